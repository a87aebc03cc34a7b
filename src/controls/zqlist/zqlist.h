#pragma once

#include "platform/ui/usercontrol.h"

#include <QStringList>

#include <cstdint>

namespace platform::ui {
class ListBox;
class TextBox;
}  // namespace platform::ui

// A one-line box over a sorted list of names. The list shows the names that begin with the
// box's text, without regard to case; after every filtering the host learns whether the text
// names an item exactly. A click on a listed name copies it into the box.
class zqList : public platform::ui::UserControl {
    Q_OBJECT
public:
    zqList(platform::ui::Control* container, const QString& name);

    // Inserts What at Index (-1: after the last item); the later items move up. Filters again.
    void Add(const QString& What, int Index = -1);
    // Adds the names after the last item, in their order, and filters once.
    void AddAll(const QStringList& What);
    // Deletes the item at Index; the later items move down. Does not filter.
    void Remove(int Index);
    // The item at Index, read or replaced without filtering.
    QString List(int Index) const;
    void setList(int Index, const QString& What);
    // The box's text; a new text filters the list as typing does.
    QString Text() const;
    void setText(const QString& text);
    int Count() const;
    // True when the text equals an item without regard to case, and for an empty text.
    bool Wrong() const;
    // Empties the box and shows every item.
    void Refresh();
    // Puts the caret at the end of the text.
    void SelS();
    // Removes every item and empties the box.
    void Clear();
    // The control's background becomes One, the box's and the list's Two.
    void BackedCol(std::uint32_t One, std::uint32_t Two);

    platform::ui::TextBox* TXT() const { return txt_; }
    platform::ui::ListBox* LST() const { return lst_; }

    platform::ui::Event<bool> Filtered;  // FULL

private:
    void filter();
    void layout();
    void checkIndex(int index, int last) const;

    // The items in the order they were added; the last one is always the empty sentinel.
    QStringList items_;
    platform::ui::TextBox* txt_;
    platform::ui::ListBox* lst_;
    // Set while the control changes the text itself and filters afterwards.
    bool quiet_ = false;
};
