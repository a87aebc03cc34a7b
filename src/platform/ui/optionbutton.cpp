/*
 * Wraps a radio button, or a checkable push button when graphical, as one choice of a group. The
 * state lives in the Qt button: Value reads it, and Qt's auto-exclusion clears the other buttons
 * under the same parent widget. A user's click raises Click through the Dispatcher, while setValue
 * blocks the button's signals and calls Click directly, only when the button becomes the chosen
 * one.
 */
#include "platform/ui/optionbutton.h"

#include "platform/ui/dispatcher.h"

#include <QPushButton>
#include <QRadioButton>

namespace platform::ui {

namespace {

QAbstractButton* makeButton(bool graphical) {
    if (graphical) {
        auto* button = new QPushButton;
        button->setCheckable(true);
        // Radio buttons are exclusive by default, push buttons are not; without this several could
        // be down at once.
        button->setAutoExclusive(true);
        return button;
    }
    return new QRadioButton;
}

}  // namespace

OptionButton::OptionButton(Control* container, const QString& name, bool graphical)
    : Control(container, makeButton(graphical), name) {
    connect(button(), &QAbstractButton::clicked, this, [this] { Dispatcher::run([this] { Click(); }); });
}

QAbstractButton* OptionButton::button() const { return static_cast<QAbstractButton*>(widget()); }

void OptionButton::setCaption(const QString& caption) {
    caption_ = caption;
    button()->setText(caption);
}

bool OptionButton::Value() const { return button()->isChecked(); }

void OptionButton::setValue(bool value) {
    // Choosing the button that is already chosen raises no second Click.
    if (value == Value())
        return;
    {
        const QSignalBlocker block(button());
        if (value) {
            button()->setChecked(true);
        } else {
            // An exclusive button cannot be cleared directly.
            button()->setAutoExclusive(false);
            button()->setChecked(false);
            button()->setAutoExclusive(true);
        }
    }
    if (value)
        Click();
}

void OptionButton::setAlignment(int alignment) {
    alignment_ = alignment;
    button()->setLayoutDirection(alignment == 1 ? Qt::RightToLeft : Qt::LeftToRight);
}

void OptionButton::copyFrom(const Control& templateControl) {
    Control::copyFrom(templateControl);
    if (const auto* other = qobject_cast<const OptionButton*>(&templateControl)) {
        // The value is not copied: choosing the new button would raise Click and clear the others
        // of its group.
        setCaption(other->caption_);
        setAlignment(other->alignment_);
    }
}

}  // namespace platform::ui
