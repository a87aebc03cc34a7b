#pragma once

#include "platform/ui/control.h"
#include "platform/ui/pressable.h"

class QPushButton;

namespace platform::ui {

// A push button; it may be the form's default button (Enter) or cancel button (Escape).
class CommandButton : public Control, public Pressable {
    Q_OBJECT
public:
    CommandButton(Control* container, const QString& name);

    QString Caption() const { return caption_; }
    void setCaption(const QString& caption);
    bool Default() const { return default_; }
    void setDefault(bool value);
    bool Cancel() const { return cancel_; }
    void setCancel(bool value);

    // Presses the button from code: raises Click.
    void press() override;

    void copyFrom(const Control& templateControl) override;

protected:
    bool clicksOnRelease() const override { return false; }

private:
    QPushButton* button() const;

    QString caption_;
    bool default_ = false;
    bool cancel_ = false;
};

}  // namespace platform::ui
