#pragma once

#include "platform/ui/control.h"

class QAbstractButton;

namespace platform::ui {

// A check box with the states 0 clear, 1 ticked, 2 grey; in the graphical style (chosen when
// it is made) it looks like a push button that stays down. Click is raised whenever the state
// changes, also by code; a click by the user ticks a clear box and clears any other.
class CheckBox : public Control {
    Q_OBJECT
public:
    CheckBox(Control* container, const QString& name, bool graphical = false);

    QString Caption() const { return caption_; }
    void setCaption(const QString& caption);
    int Value() const { return value_; }
    void setValue(int value);
    // 0 the box left of the caption, 1 right of it.
    int Alignment() const { return alignment_; }
    void setAlignment(int alignment);

    void copyFrom(const Control& templateControl) override;

protected:
    bool clicksOnRelease() const override { return false; }

private:
    QAbstractButton* button() const;
    void show(int value);

    bool graphical_;
    QString caption_;
    int value_ = 0;
    int alignment_ = 0;
};

}  // namespace platform::ui
