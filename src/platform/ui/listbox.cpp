#include "platform/ui/listbox.h"

#include "platform/errors/error.h"
#include "platform/ui/dispatcher.h"

#include <QListWidget>
#include <QMouseEvent>

namespace platform::ui {

ListBox::ListBox(Control* container, const QString& name, bool checkBoxes, bool sorted)
    : Control(container, new QListWidget, name), checkBoxes_(checkBoxes), sorted_(sorted) {
    setBackColor(0x80000005);
    watch(list()->viewport());
    list()->setSelectionMode(QAbstractItemView::SingleSelection);
    // The selection, not the current row: the view makes its first row current when it gets
    // the focus, and that chooses nothing.
    connect(list(), &QListWidget::itemSelectionChanged, this, [this] { Dispatcher::run([this] { Click(); }); });
    connect(list(), &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
        const int row = list()->row(item);
        Dispatcher::run([this, row] {
            ItemCheck(row);
            Click();
        });
    });
}

QListWidget* ListBox::list() const { return static_cast<QListWidget*>(widget()); }

void ListBox::checkIndex(int index) const {
    if (index < 0 || index >= list()->count())
        Error::raise(Error::InvalidPropertyArrayIndex, objectName());
}

void ListBox::AddItem(const QString& item, int index) {
    auto* entry = new QListWidgetItem(item);
    if (checkBoxes_) {
        entry->setFlags(entry->flags() | Qt::ItemIsUserCheckable);
        entry->setCheckState(Qt::Unchecked);
    }
    int row = index;
    if (sorted_) {
        // After every item that sorts before it or with it, found by halving.
        const QString key = item.toUpper();
        row = 0;
        for (int end = list()->count(); row < end;) {
            const int middle = row + (end - row) / 2;
            if (list()->item(middle)->text().toUpper() <= key)
                row = middle + 1;
            else
                end = middle;
        }
    } else if (index < 0) {
        row = list()->count();
    } else if (index > list()->count()) {
        delete entry;
        Error::raise(Error::InvalidArgument, objectName());
    }
    const QSignalBlocker block(list());
    list()->insertItem(row, entry);
}

void ListBox::RemoveItem(int index) {
    checkIndex(index);
    const QSignalBlocker block(list());
    // takeItem gives up ownership of the item, so it must be deleted here.
    delete list()->takeItem(index);
}

void ListBox::Clear() {
    const QSignalBlocker block(list());
    list()->clear();
}

QString ListBox::List(int index) const {
    // Out of range gives an empty text instead of an error; Text() relies on this when ListIndex()
    // is -1.
    if (index < 0 || index >= list()->count())
        return QString();
    return list()->item(index)->text();
}

void ListBox::setList(int index, const QString& item) {
    checkIndex(index);
    const QSignalBlocker block(list());
    list()->item(index)->setText(item);
}

int ListBox::ListCount() const { return list()->count(); }

int ListBox::ListIndex() const {
    const QList<QListWidgetItem*> selected = list()->selectedItems();
    return selected.isEmpty() ? -1 : list()->row(selected.first());
}

void ListBox::setListIndex(int index) {
    if (index < -1 || index >= list()->count())
        Error::raise(Error::InvalidPropertyValue, objectName());
    if (index == ListIndex())
        return;
    {
        const QSignalBlocker block(list());
        if (index < 0) {
            list()->clearSelection();
            list()->setCurrentRow(-1);
        } else {
            list()->setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
        }
    }
    Click();
}

QString ListBox::Text() const { return List(ListIndex()); }

bool ListBox::Selected(int index) const {
    checkIndex(index);
    if (checkBoxes_)
        return list()->item(index)->checkState() == Qt::Checked;
    return list()->item(index)->isSelected();
}

void ListBox::setSelected(int index, bool value) {
    checkIndex(index);
    if (!checkBoxes_) {
        list()->item(index)->setSelected(value);
        return;
    }
    if (Selected(index) == value)
        return;
    {
        // Unblocked, itemChanged would raise ItemCheck and Click a second time. The block ends
        // before the events so that their handlers run with the signals working again.
        const QSignalBlocker block(list());
        list()->item(index)->setCheckState(value ? Qt::Checked : Qt::Unchecked);
    }
    ItemCheck(index);
    Click();
}

// The right button chooses nothing, as on the original platform; its events are raised all
// the same.
bool ListBox::eventFilter(QObject* watched, QEvent* event) {
    const bool handled = Control::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
        if (watched == list()->viewport() && (static_cast<QMouseEvent*>(event)->button() == Qt::RightButton ||
                                              static_cast<QMouseEvent*>(event)->buttons() & Qt::RightButton))
            return true;
        break;
    default:
        break;
    }
    return handled;
}

int ListBox::TopIndex() const {
    const QListWidgetItem* top = list()->itemAt(0, 0);
    // An empty list has no item at its top and gives 0.
    return top ? list()->row(top) : 0;
}

void ListBox::setTopIndex(int index) {
    checkIndex(index);
    list()->scrollToItem(list()->item(index), QAbstractItemView::PositionAtTop);
}

}  // namespace platform::ui
