/*
 * Wraps a RichText around the QTextEdit it creates as its widget; content setters go through
 * change(), which raises Change once itself, while formatting setters go through format() and
 * raise nothing.
 */
#include "platform/rich/richtextbox.h"

#include "platform/ui/dispatcher.h"

#include <QTextEdit>

namespace platform::rich {

RichTextBox::RichTextBox(ui::Control* container, const QString& name)
    : Control(container, new QTextEdit, name), rich_(new RichText(edit())) {
    setBackColor(0x80000005);
    watch(edit()->viewport());
    edit()->setAcceptRichText(false);
    connect(rich_, &RichText::changed, this, [this] { ui::Dispatcher::run([this] { Change(); }); });
}

QTextEdit* RichTextBox::edit() const { return static_cast<QTextEdit*>(widget()); }

void RichTextBox::change(const std::function<void()>& apply) {
    {
        // The inner scope lifts the block before Change is raised, so what a handler edits in turn
        // is signalled again. If apply throws, the block is undone and Change is not raised.
        const QSignalBlocker block(rich_);
        apply();
    }
    Change();
}

void RichTextBox::format(const std::function<void()>& apply) {
    const QSignalBlocker block(rich_);
    apply();
}

void RichTextBox::setTextRTF(const QString& rtf) {
    change([&] { rich_->setTextRTF(rtf); });
}

void RichTextBox::setText(const QString& text) {
    change([&] { rich_->setText(text); });
}

void RichTextBox::setSelText(const QString& text) {
    change([&] { rich_->setSelText(text); });
}

void RichTextBox::LoadFile(const QString& path) {
    change([&] { rich_->LoadFile(path); });
}

void RichTextBox::setBorderStyle(int style) {
    borderStyle_ = style;
    edit()->setFrameStyle(style == 1 ? (QFrame::StyledPanel | QFrame::Sunken) : QFrame::NoFrame);
}

}  // namespace platform::rich
