#pragma once

#include "platform/ui/control.h"

class QComboBox;

namespace platform::ui {

// A combo box: 0 drop-down combo (the text can be typed), 2 drop-down list (choice only).
// Click is raised when the chosen item changes, Change when the typed text changes.
class ComboBox : public Control {
    Q_OBJECT
public:
    ComboBox(Control* container, const QString& name, int style = 0, bool sorted = false);

    int Style() const { return style_; }
    void AddItem(const QString& item, int index = -1);
    void RemoveItem(int index);
    void Clear();
    QString List(int index) const;
    int ListCount() const;
    int ListIndex() const;
    void setListIndex(int index);
    QString Text() const;
    // A drop-down list takes only the text of one of its items (Error 383 otherwise).
    void setText(const QString& text);
    bool Sorted() const { return sorted_; }

protected:
    // Click comes from the change of the chosen item.
    bool clicksOnRelease() const override { return false; }

private:
    QComboBox* combo() const;

    int style_;
    bool sorted_;
};

}  // namespace platform::ui
