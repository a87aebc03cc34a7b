#include "platform/ui/label.h"

#include "platform/ui/twips.h"

#include <QFontMetrics>
#include <QLabel>

namespace platform::ui {

namespace {

Qt::Alignment qtAlignment(int alignment) {
    switch (alignment) {
    case 1: return Qt::AlignRight | Qt::AlignTop;
    case 2: return Qt::AlignHCenter | Qt::AlignTop;
    default: return Qt::AlignLeft | Qt::AlignTop;
    }
}

}  // namespace

Label::Label(Control* container, const QString& name) : Control(container, new QLabel, name) {
    makeWindowless();
    label()->setTextFormat(Qt::PlainText);
    label()->setAlignment(qtAlignment(alignment_));
    label()->setMargin(0);
    label()->setWordWrap(true);
    applyColors();
}

QLabel* Label::label() const { return static_cast<QLabel*>(widget()); }

void Label::setCaption(const QString& caption) {
    caption_ = caption;
    QString shown = caption;
    // Only the copy that is shown changes; Caption() still gives the text with its own line ends.
    label()->setText(shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    fitToText();
}

void Label::setAlignment(int alignment) {
    alignment_ = alignment;
    label()->setAlignment(qtAlignment(alignment));
}

void Label::setAutoSize(bool value) {
    autoSize_ = value;
    applyWrapping();
}

void Label::setWordWrap(bool value) {
    wordWrap_ = value;
    applyWrapping();
}

void Label::applyWrapping() {
    // A label of a fixed size breaks its text at its width; one that sizes itself only does
    // so when it keeps its width and grows downwards.
    label()->setWordWrap(!autoSize_ || wordWrap_);
    fitToText();
}

void Label::setBackStyle(int style) {
    backStyle_ = style;
    applyColors();
}

void Label::setBorderStyle(int style) {
    borderStyle_ = style;
    label()->setFrameStyle(style == 1 ? (QFrame::Box | QFrame::Plain) : QFrame::NoFrame);
    fitToText();
}

void Label::applyColors() {
    Control::applyColors();
    widget()->setAutoFillBackground(backStyle_ == 1);
}

void Label::applyFont() {
    Control::applyFont();
    fitToText();
}

void Label::fitToText() {
    if (!autoSize_)
        return;
    const QFontMetrics metrics(Font().toQFont());
    // The frame takes room on both sides: a frame width of 1 adds 2 pixels to each dimension.
    const int frame = borderStyle_ == 1 ? 2 * label()->frameWidth() : 0;
    const QString text = label()->text();
    if (wordWrap_) {
        const int width = std::max(1, toPixels(Width()) - frame);
        // The width makes the text break, and is kept at 1 or more in case the frame takes it all;
        // the large height only leaves room to grow.
        const QRect box = metrics.boundingRect(QRect(0, 0, width, 100000), Qt::TextWordWrap, text);
        Move(Left(), Top(), Width(), toTwips(box.height() + frame));
        return;
    }
    // Empty text is measured as a blank to get the height of one line, while its width counts as
    // 0.
    const QRect box = metrics.boundingRect(QRect(0, 0, 100000, 100000), 0, text.isEmpty() ? QStringLiteral(" ") : text);
    const int width = text.isEmpty() ? 0 : box.width();
    Move(Left(), Top(), toTwips(width + frame), toTwips(box.height() + frame));
}

void Label::copyFrom(const Control& templateControl) {
    Control::copyFrom(templateControl);
    if (const auto* other = qobject_cast<const Label*>(&templateControl)) {
        setAlignment(other->alignment_);
        setBackStyle(other->backStyle_);
        setBorderStyle(other->borderStyle_);
        // Word wrap is set before auto size. The other way round, auto size would first fit the
        // width to the text on one line, and the width to wrap at would be lost.
        setWordWrap(other->wordWrap_);
        setAutoSize(other->autoSize_);
        setCaption(other->caption_);
    }
}

}  // namespace platform::ui
