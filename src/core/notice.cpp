/*
 * Shows a message in a box of the current Interaction; warn and inform differ only in the icon
 * they pass.
 */
#include "core/notice.h"

#include "core/product.h"
#include "platform/ui/interaction.h"

namespace notice {

void warn(const QString& message) {
    platform::ui::Interaction::current().messageBox(message, platform::ui::MsgBox::Exclamation, ProductTitle());
}

void inform(const QString& message) {
    platform::ui::Interaction::current().messageBox(message, platform::ui::MsgBox::Information, ProductTitle());
}

}  // namespace notice
