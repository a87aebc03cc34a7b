/*
 * Paints a group box and keeps its caption and border style. Frame holds the values that callers
 * read and copy, while the private widget holds what painting needs; each setter writes both and
 * requests a repaint.
 */
#include "platform/ui/frame.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

namespace platform::ui {

namespace {

// The frame's surface: an etched border with the caption set into its top edge.
class FrameWidget : public QWidget {
public:
    QString caption;
    bool border = true;

protected:
    void paintEvent(QPaintEvent*) override {
        // Without a border the caption is not drawn either.
        if (!border)
            return;
        QPainter painter(this);
        const QFontMetrics metrics(font());
        // With a font height of 16 the border starts at 8, level with the middle of the caption.
        const int top = caption.isEmpty() ? 0 : metrics.height() / 2;
        QStyleOptionFrame option;
        option.initFrom(this);
        option.rect = rect().adjusted(0, top, 0, 0);
        option.frameShape = QFrame::Box;
        option.state |= QStyle::State_Sunken;
        option.lineWidth = 1;
        style()->drawPrimitive(QStyle::PE_FrameGroupBox, &option, &painter, this);
        if (!caption.isEmpty()) {
            // A caption 40 pixels wide gets a box of 44, leaving 2 pixels free on each side.
            // Filling it after the border is drawn breaks the line behind the text.
            const QRect text(6, 0, metrics.horizontalAdvance(caption) + 4, metrics.height());
            painter.fillRect(text, palette().window());
            painter.setPen(palette().windowText().color());
            painter.drawText(text, Qt::AlignCenter, caption);
        }
    }
};

}  // namespace

Frame::Frame(Control* container, const QString& name) : Control(container, new FrameWidget, name) {
    applyColors();
}

void Frame::setCaption(const QString& caption) {
    caption_ = caption;
    // The cast relies on the constructor having passed a FrameWidget to Control.
    static_cast<FrameWidget*>(widget())->caption = caption;
    widget()->update();
}

void Frame::setBorderStyle(int style) {
    borderStyle_ = style;
    static_cast<FrameWidget*>(widget())->border = style != 0;
    widget()->update();
}

// ControlArray::load uses this to fill a new element. The setters are used so that the widget's
// values follow; a template of another type supplies only what Control copies.
void Frame::copyFrom(const Control& templateControl) {
    Control::copyFrom(templateControl);
    if (const auto* other = qobject_cast<const Frame*>(&templateControl)) {
        setCaption(other->caption_);
        setBorderStyle(other->borderStyle_);
    }
}

}  // namespace platform::ui
