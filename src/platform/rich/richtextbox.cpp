/*
 * Puts a RichText into a form control and decides when Change is raised. Typing reaches it through
 * the changed signal and the dispatcher; content set by code goes through change(), which raises
 * it directly, and formatting goes through format(), which raises nothing.
 */
#include "platform/rich/richtextbox.h"

#include "platform/ui/dispatcher.h"

#include <QKeyEvent>
#include <QTextEdit>

namespace platform::rich {

// The base class must receive the QTextEdit first, since edit() reads it back through widget().
RichTextBox::RichTextBox(ui::Control* container, const QString& name)
    : Control(container, new QTextEdit, name), rich_(new RichText(edit())) {
    setBackColor(0x80000005);
    watch(edit()->viewport());
    edit()->setAcceptRichText(false);
    edit()->setTabChangesFocus(true);
    connect(rich_, &RichText::changed, this, [this] { ui::Dispatcher::run([this] { Change(); }); });
}

QTextEdit* RichTextBox::edit() const { return static_cast<QTextEdit*>(widget()); }

// However many signals apply causes, Change comes once, after the blocker's scope has ended. If
// apply throws, signals are restored and Change is not raised.
void RichTextBox::change(const std::function<void()>& apply) {
    {
        const QSignalBlocker block(rich_);
        apply();
    }
    Change();
}

// QTextEdit reports formatting as a text change too, hence the blocker.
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

bool RichTextBox::eventFilter(QObject* watched, QEvent* event) {
    if (Control::eventFilter(watched, event))
        return true;
    // Enter that no button took breaks no line where the box takes none.
    if (event->type() == QEvent::KeyPress && !acceptsReturn()) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        return key == Qt::Key_Return || key == Qt::Key_Enter;
    }
    return false;
}

void RichTextBox::setBorderStyle(int style) {
    borderStyle_ = style;
    edit()->setFrameStyle(style == 1 ? (QFrame::StyledPanel | QFrame::Sunken) : QFrame::NoFrame);
}

}  // namespace platform::rich
