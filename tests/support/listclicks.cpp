/*
 * Turns a row number into a point inside the list's viewport and sends a mouse event there, so a
 * test passes through the widget's own hit testing instead of setting the selection or check state
 * directly.
 */
#include "support/listclicks.h"

#include "platform/ui/listbox.h"

#include <QListWidget>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTest>

namespace {

QListWidget* view(const platform::ui::ListBox& list) { return qobject_cast<QListWidget*>(list.widget()); }

QPoint rowCentre(const platform::ui::ListBox& list, int row) {
    return view(list)->visualItemRect(view(list)->item(row)).center();
}

QPoint checkBoxCentre(const platform::ui::ListBox& list, int row) {
    QListWidget* v = view(list);
    // Rebuilds enough of the option a delegate paints with: the style derives the indicator's
    // place from the rect, features and text.
    QStyleOptionViewItem option;
    option.initFrom(v);
    option.rect = v->visualItemRect(v->item(row));
    option.features = QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDisplay;
    option.text = v->item(row)->text();
    return v->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, v).center();
}

}  // namespace

void ListClicks::checkBox(const platform::ui::ListBox& list, int row) {
    // visualItemRect gives viewport coordinates, so the event goes to the viewport, not to the
    // list widget around it.
    QTest::mouseClick(view(list)->viewport(), Qt::LeftButton, {}, checkBoxCentre(list, row));
}

void ListClicks::row(const platform::ui::ListBox& list, int row) {
    QTest::mouseClick(view(list)->viewport(), Qt::LeftButton, {}, rowCentre(list, row));
}

void ListClicks::doubleRow(const platform::ui::ListBox& list, int row) {
    QTest::mouseDClick(view(list)->viewport(), Qt::LeftButton, {}, rowCentre(list, row));
}
