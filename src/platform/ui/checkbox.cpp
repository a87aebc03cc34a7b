/*
 * Shows a three-state value on either a Qt check box or a checkable push button. value_ is the
 * authority: a user's click and setValue both update it first, then call show to paint the widget,
 * then raise Click. The click goes through Dispatcher::run, while setValue raises Click within the
 * caller's own call.
 */
#include "platform/ui/checkbox.h"

#include "platform/errors/error.h"
#include "platform/ui/dispatcher.h"

#include <QCheckBox>
#include <QPushButton>

namespace platform::ui {

namespace {

QAbstractButton* makeButton(bool graphical) {
    if (graphical) {
        auto* button = new QPushButton;
        button->setCheckable(true);
        return button;
    }
    auto* box = new QCheckBox;
    box->setTristate(true);
    return box;
}

}  // namespace

CheckBox::CheckBox(Control* container, const QString& name, bool graphical)
    : Control(container, makeButton(graphical), name), graphical_(graphical) {
    // The user's click: clear becomes ticked, ticked and grey become clear.
    connect(button(), &QAbstractButton::clicked, this, [this] {
        // Qt has already moved the widget to its own next state, for a clear tristate box the grey
        // one, so show must put value_ back on screen.
        value_ = value_ == 0 ? 1 : 0;
        show(value_);
        Dispatcher::run([this] { Click(); });
    });
}

QAbstractButton* CheckBox::button() const { return static_cast<QAbstractButton*>(widget()); }

void CheckBox::show(int value) {
    const QSignalBlocker block(button());
    if (auto* box = qobject_cast<QCheckBox*>(button()))
        box->setCheckState(value == 1 ? Qt::Checked : value == 2 ? Qt::PartiallyChecked : Qt::Unchecked);
    else
        button()->setChecked(value != 0);
}

void CheckBox::setCaption(const QString& caption) {
    caption_ = caption;
    button()->setText(caption);
}

void CheckBox::setValue(int value) {
    if (value < 0 || value > 2)
        Error::raise(Error::InvalidPropertyValue, objectName());
    // Setting the present value again raises no Click.
    if (value == value_)
        return;
    value_ = value;
    show(value);
    Click();
}

void CheckBox::setAlignment(int alignment) {
    alignment_ = alignment;
    button()->setLayoutDirection(alignment == 1 ? Qt::RightToLeft : Qt::LeftToRight);
}

void CheckBox::copyFrom(const Control& templateControl) {
    Control::copyFrom(templateControl);
    // The value is not taken over, so a new element starts clear.
    if (const auto* other = qobject_cast<const CheckBox*>(&templateControl)) {
        setCaption(other->caption_);
        setAlignment(other->alignment_);
    }
}

}  // namespace platform::ui
