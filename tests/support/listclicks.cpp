/*
 * Finds where a row or its check box is drawn and passes that point to UserInput together with the
 * list's viewport. The points are viewport coordinates, so the click must name the viewport and
 * not the list widget, whose frame would shift them.
 */
#include "support/listclicks.h"

#include "platform/ui/listbox.h"

#include "support/userinput.h"

#include <QListWidget>
#include <QStyle>
#include <QStyleOptionViewItem>

namespace {

QListWidget* view(const platform::ui::ListBox& list) { return qobject_cast<QListWidget*>(list.widget()); }

}  // namespace

QPoint ListClicks::rowPoint(const platform::ui::ListBox& list, int row) {
    QListWidget* v = view(list);
    // Scrolling comes first because the item's rectangle moves with the scroll position.
    v->scrollToItem(v->item(row));
    return v->visualItemRect(v->item(row)).center();
}

QPoint ListClicks::checkBoxPoint(const platform::ui::ListBox& list, int row) {
    QListWidget* v = view(list);
    v->scrollToItem(v->item(row));
    QStyleOptionViewItem option;
    option.initFrom(v);
    option.rect = v->visualItemRect(v->item(row));
    // The style places a check box only when the option declares one; the display flag and the
    // text let it lay the row out with its label.
    option.features = QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDisplay;
    option.text = v->item(row)->text();
    return v->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, v).center();
}

void ListClicks::checkBox(const platform::ui::ListBox& list, int row) {
    UserInput::click(view(list)->viewport(), checkBoxPoint(list, row));
}

void ListClicks::row(const platform::ui::ListBox& list, int row) { UserInput::click(view(list)->viewport(), rowPoint(list, row)); }

void ListClicks::doubleRow(const platform::ui::ListBox& list, int row) {
    UserInput::doubleClick(view(list)->viewport(), rowPoint(list, row));
}
