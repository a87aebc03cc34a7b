/*
 * Wraps a plain QWidget as a control, coloured when made, whose background filling can be
 * switched.
 */
#include "platform/ui/usercontrol.h"

namespace platform::ui {

UserControl::UserControl(Control* container, const QString& name)
    : Control(container, new QWidget, name) {
    applyColors();
}

void UserControl::setOpaque(bool opaque) { widget()->setAutoFillBackground(opaque); }

}  // namespace platform::ui
