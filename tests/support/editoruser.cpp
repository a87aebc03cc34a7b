/*
 * Turns a teacher's actions into clicks and keys at points of the real widgets. An action works
 * out its point, from the menu bar's geometry, ListClicks or cellPlace, brings the widget's window
 * to the front with active(), and hands the event to UserInput. Menus and keys go to the editor
 * given to the constructor; the static methods work on whatever control they are passed, in any
 * window.
 */
#include "support/editoruser.h"

#include "authoring/frm/frm.h"
#include "controls/zqgrid/zqgrid.h"
#include "platform/ui/combobox.h"
#include "platform/ui/label.h"
#include "platform/ui/listbox.h"
#include "platform/ui/menu.h"
#include "platform/ui/scrollbar.h"
#include "testing/zqcontrol/zqcontrol.h"

#include "support/gridclicks.h"
#include "support/listclicks.h"
#include "support/userinput.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QMainWindow>
#include <QMenuBar>
#include <QTest>

#include <gtest/gtest.h>

#include <utility>

using platform::ui::ListBox;

namespace {

// A window manager gives the focus to a window that is shown and to one that is clicked.
QWidget* active(QWidget* widget) {
    // Does a window manager's part, for keys need an active window. A hidden window is left as it
    // is. The widget is returned so that the call can stand inside the click or key that follows.
    QWidget* top = widget->window();
    if (top->isVisible() && !top->isActiveWindow()) {
        top->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(top));
    }
    return widget;
}

QListWidget* view(const ListBox& list) { return qobject_cast<QListWidget*>(list.widget()); }

// A cell below the grid's visible part is brought into view with clicks on the down arrow of
// the grid's scroll bar, as the user scrolls to it. The place is its column and a point in it.
std::pair<QWidget*, QPoint> cellPlace(const ZQGrid& grid, int column, int row) {
    QWidget* cells = grid.COL(column).widget();
    QWidget* bar = grid.VS().widget();
    // Evaluated anew after every click, since scrolling moves the cell. Both points are compared
    // in the grid's coordinates, and a cell point that lies under a scroll bar counts as not
    // shown, because the bar would take the click.
    const auto shown = [&] {
        const QPoint corner = cells->mapTo(grid.widget(), GridClicks::cellPoint(grid, column, row));
        return grid.widget()->rect().contains(corner) && !bar->geometry().contains(corner) &&
               !grid.HS().widget()->geometry().contains(corner);
    };
    // The clicks only go down, so the row must not lie above the visible part. The limit ends the
    // loop for a row that does not come into view.
    for (int turn = 0; turn < 1000 && !shown(); ++turn)
        UserInput::click(active(bar), QPoint(bar->width() / 2, bar->height() - 4));
    return {cells, GridClicks::cellPoint(grid, column, row)};
}

}  // namespace

// A failed ASSERT leaves only this method; the calling test runs on unless it checks for the
// failure.
void EditorUser::menu(const platform::ui::Menu& item) const {
    auto* window = qobject_cast<QMainWindow*>(editor_.window());
    ASSERT_NE(window, nullptr);
    QMenuBar* bar = window->menuBar();
    const QRect place = bar->actionGeometry(item.action());
    ASSERT_TRUE(place.isValid()) << "the menu " << item.Name().toStdString() << " is not in the menu bar";
    UserInput::click(active(bar), place.center());
}

// Qt numbers the function keys in sequence, so k = 2 gives F6. The range of k is not checked.
void EditorUser::step(int k) const { key(Qt::Key(Qt::Key_F4 + k)); }

void EditorUser::key(Qt::Key key, Qt::KeyboardModifiers modifiers) const {
    UserInput::key(active(editor_.widget()), key, modifiers);
}

void EditorUser::click(const platform::ui::Control& control) { UserInput::click(active(control.widget())); }

// End and then Shift+Home select the line that the cursor is in, and Delete removes it before the
// typing starts. The window is made active again before each step, in case a handler has brought
// another one forward.
void EditorUser::retype(const platform::ui::Control& box, const QString& text) {
    UserInput::click(active(box.widget()));
    UserInput::key(active(box.widget()), Qt::Key_End);
    UserInput::key(active(box.widget()), Qt::Key_Home, Qt::ShiftModifier);
    UserInput::key(active(box.widget()), Qt::Key_Delete);
    UserInput::type(active(box.widget()), text);
}

void EditorUser::choose(const platform::ui::ComboBox& combo, int item) {
    auto* box = qobject_cast<QComboBox*>(combo.widget());
    ASSERT_NE(box, nullptr);
    UserInput::click(active(box));
    QAbstractItemView* list = box->view();
    // The list is a popup that exists on screen only after the click on the box, so its visibility
    // is checked before a point in it is used.
    ASSERT_TRUE(list->isVisible()) << "the list of " << combo.Name().toStdString() << " did not open";
    // Items count from 0, and the rectangle is in the coordinates of the viewport, which is
    // therefore the widget to click.
    UserInput::click(active(list->viewport()), list->visualRect(box->model()->index(item, 0)).center());
}

// Type 1 has its rows in the check list "LST", any other type in "lkt". It throws when there is
// none, because a method that returns a reference cannot use ASSERT.
const ListBox& EditorUser::rows(const ZQControl& answer) {
    const char* name = answer.MyType() == 1 ? "LST" : "lkt";
    auto* list = answer.findChild<ListBox*>(QString::fromLatin1(name));
    if (!list)
        throw std::runtime_error("the answer control has no list");
    return *list;
}

void EditorUser::row(const ZQControl& answer, int row) { listRow(rows(answer), row); }

void EditorUser::checkBox(const ZQControl& answer, int row) {
    const ListBox& list = rows(answer);
    UserInput::click(active(view(list)->viewport()), ListClicks::checkBoxPoint(list, row));
}

void EditorUser::doubleRow(const ZQControl& answer, int row) {
    const ListBox& list = rows(answer);
    UserInput::doubleClick(active(view(list)->viewport()), ListClicks::rowPoint(list, row));
}

void EditorUser::listRow(const ListBox& list, int row) { UserInput::click(active(view(list)->viewport()), ListClicks::rowPoint(list, row)); }

void EditorUser::cell(const ZQGrid& grid, int column, int row) {
    // cellPlace may scroll the grid, so the point holds for the grid as it stands after the call
    // and should be used at once.
    const auto [cells, point] = cellPlace(grid, column, row);
    UserInput::click(active(cells), point);
}

void EditorUser::doubleCell(const ZQGrid& grid, int column, int row) {
    const auto [cells, point] = cellPlace(grid, column, row);
    UserInput::doubleClick(active(cells), point);
}
