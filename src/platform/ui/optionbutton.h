#pragma once

#include "platform/ui/control.h"

class QAbstractButton;

namespace platform::ui {

// An option button; the option buttons of one container form one group. Click is raised when
// the button becomes the chosen one, also by code.
class OptionButton : public Control {
    Q_OBJECT
public:
    OptionButton(Control* container, const QString& name, bool graphical = false);

    QString Caption() const { return caption_; }
    void setCaption(const QString& caption);
    bool Value() const;
    void setValue(bool value);
    // 0 the button left of the caption, 1 right of it.
    int Alignment() const { return alignment_; }
    void setAlignment(int alignment);

    void copyFrom(const Control& templateControl) override;

protected:
    bool clicksOnRelease() const override { return false; }

private:
    QAbstractButton* button() const;

    QString caption_;
    int alignment_ = 0;
};

}  // namespace platform::ui
