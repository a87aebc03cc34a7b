#pragma once

#include "platform/ui/control.h"

#include <QStringList>

class QListWidget;

namespace platform::ui {

// A list box, plain or with a check box before each item (chosen when it is made). A sorted
// list keeps its items in order without regard to case. Click is raised whenever the selected
// item changes and, after ItemCheck, whenever a check box changes, by the user or by code; the
// focus alone and the right mouse button select nothing.
class ListBox : public Control {
    Q_OBJECT
public:
    ListBox(Control* container, const QString& name, bool checkBoxes = false, bool sorted = false);

    void AddItem(const QString& item, int index = -1);
    void RemoveItem(int index);
    void Clear();
    QString List(int index) const;
    void setList(int index, const QString& item);
    int ListCount() const;
    // -1 when no item is selected.
    int ListIndex() const;
    void setListIndex(int index);
    // The selected item's text; empty when none.
    QString Text() const;
    // The check box of an item (check-box lists), or its selection (plain lists).
    bool Selected(int index) const;
    void setSelected(int index, bool value);
    int TopIndex() const;
    void setTopIndex(int index);
    bool Sorted() const { return sorted_; }
    int Style() const { return checkBoxes_ ? 1 : 0; }

    Event<int> ItemCheck;  // Item

protected:
    // Click comes from the change of the selected item or of a check box.
    bool clicksOnRelease() const override { return false; }
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QListWidget* list() const;
    void checkIndex(int index) const;

    bool checkBoxes_;
    bool sorted_;
};

}  // namespace platform::ui
