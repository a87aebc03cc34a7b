/*
 * The public constructor passes a plain QWidget on to the protected one, which takes any surface
 * and applies the colours straight away.
 */
#include "platform/ui/usercontrol.h"

namespace platform::ui {

UserControl::UserControl(Control* container, const QString& name) : UserControl(container, new QWidget, name) {}

UserControl::UserControl(Control* container, QWidget* surface, const QString& name)
    : Control(container, surface, name) {
    applyColors();
}

void UserControl::setOpaque(bool opaque) { widget()->setAutoFillBackground(opaque); }

}  // namespace platform::ui
