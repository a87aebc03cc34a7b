/*
 * Wraps a QPushButton and raises Click for the user's click or for press. The default and cancel
 * roles are kept as flags here and also registered with the form, if the button lies on one.
 */
#include "platform/ui/commandbutton.h"

#include "platform/ui/dispatcher.h"
#include "platform/ui/form.h"

#include <QPushButton>

namespace platform::ui {

CommandButton::CommandButton(Control* container, const QString& name)
    : Control(container, new QPushButton, name) {
    // Qt would otherwise let a button in a dialog become the default merely by taking the focus.
    button()->setAutoDefault(false);
    connect(button(), &QPushButton::clicked, this, [this] { Dispatcher::run([this] { Click(); }); });
}

QPushButton* CommandButton::button() const { return static_cast<QPushButton*>(widget()); }

void CommandButton::setCaption(const QString& caption) {
    caption_ = caption;
    // Only the copy gets its line ends changed, so Caption returns the text as it was set.
    QString shown = caption;
    // "&" marks the access key; "&&" shows one "&".
    button()->setText(shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

void CommandButton::setDefault(bool value) {
    default_ = value;
    button()->setDefault(value);
    if (Form* f = form())
        f->setDefaultButton(value ? this : nullptr);
}

void CommandButton::setCancel(bool value) {
    cancel_ = value;
    if (Form* f = form())
        f->setCancelButton(value ? this : nullptr);
}

void CommandButton::press() { Click(); }

void CommandButton::copyFrom(const Control& templateControl) {
    Control::copyFrom(templateControl);
    // The default and cancel roles are not copied to the new element.
    if (const auto* other = qobject_cast<const CommandButton*>(&templateControl))
        setCaption(other->caption_);
}

}  // namespace platform::ui
