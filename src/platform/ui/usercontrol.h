#pragma once

#include "platform/ui/control.h"

namespace platform::ui {

// The surface of a control of the program's own, made of other controls.
class UserControl : public Control {
    Q_OBJECT
public:
    UserControl(Control* container, const QString& name);

protected:
    // A control that draws its surface itself.
    UserControl(Control* container, QWidget* surface, const QString& name);
    // Whether the surface paints its back colour (false leaves it transparent).
    void setOpaque(bool opaque);
};

}  // namespace platform::ui
