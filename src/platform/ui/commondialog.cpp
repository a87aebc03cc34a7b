/*
 * Keeps the dialog properties between calls and has the current Interaction run each dialog with
 * them.
 */
#include "platform/ui/commondialog.h"

#include "platform/ui/interaction.h"

namespace platform::ui {

CommonDialog::CommonDialog(QObject* parent, const QString& name) : QObject(parent) {
    setObjectName(name);
}

void CommonDialog::ShowOpen() {
    // The present name is passed in before the result overwrites it, even when that is empty.
    fileName_ = Interaction::current().openFile({filter_, filterIndex_, fileName_, title_});
}

void CommonDialog::ShowColor() {
    if (const auto chosen = Interaction::current().chooseColor(color_))
        color_ = *chosen;
}

void CommonDialog::ShowFont() {
    if (const auto chosen = Interaction::current().chooseFont(font_))
        font_ = *chosen;
}

}  // namespace platform::ui
