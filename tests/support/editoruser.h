#pragma once

#include <QString>
#include <Qt>

class frm;
class ZQControl;
class ZQGrid;

namespace platform::ui {
class ComboBox;
class Control;
class ListBox;
class Menu;
}  // namespace platform::ui

// A teacher's mouse and keys on the question editor's window and on the grids and lists of
// the authoring windows: every action is a click or a key at a point of the real window
// (UserInput), never a call of a handler.
class EditorUser {
public:
    explicit EditorUser(frm& editor) : editor_(editor) {}

    // A click on a menu of the window's menu bar.
    void menu(const platform::ui::Menu& item) const;
    // F4 to F8: step k (0 to 4).
    void step(int k) const;
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) const;
    static void click(const platform::ui::Control& control);
    // Clicks into a box, takes its whole text away and types the new one key by key.
    static void retype(const platform::ui::Control& box, const QString& text);
    // Opens a drop-down list and clicks its item.
    static void choose(const platform::ui::ComboBox& combo, int item);

    // The answer control's rows: a click on the row, on its check box, a double click.
    static void row(const ZQControl& answer, int row);
    static void checkBox(const ZQControl& answer, int row);
    static void doubleRow(const ZQControl& answer, int row);
    // The answer control's list of the type on show (check list or single choice).
    static const platform::ui::ListBox& rows(const ZQControl& answer);
    // A click on a row of a plain list box.
    static void listRow(const platform::ui::ListBox& list, int row);

    // A click and a double click on a cell of a grid.
    static void cell(const ZQGrid& grid, int column, int row);
    static void doubleCell(const ZQGrid& grid, int column, int row);

private:
    frm& editor_;
};
