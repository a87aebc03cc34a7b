/*
 * Shows a picture at its own size inside an optional border, and can size the control to fit both.
 * Setters keep each value in the control and copy what painting needs into a private widget, whose
 * paintEvent reads only its own fields. Changes of picture, border or AutoSize all run
 * fitToPicture, since each of them can alter the size needed.
 */
#include "platform/ui/picturebox.h"

#include "platform/ui/pictures.h"
#include "platform/ui/twips.h"

#include <QPainter>

namespace platform::ui {

namespace {

constexpr int BorderPixels = 2;

class PictureWidget : public QWidget {
public:
    QPixmap picture;
    bool border = true;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        // With a border the picture starts at 2, 2, so the lines drawn after it do not cover its
        // left and top edges.
        const int inset = border ? BorderPixels : 0;
        if (!picture.isNull())
            painter.drawPixmap(inset, inset, picture);
        if (border) {
            painter.setPen(palette().dark().color());
            painter.drawRect(rect().adjusted(0, 0, -1, -1));
            painter.setPen(palette().shadow().color());
            // The second line lies just inside the first: in a 100 by 50 widget the outer
            // rectangle is 99 by 49 at 0, 0 and the inner one 97 by 47 at 1, 1.
            painter.drawRect(rect().adjusted(1, 1, -2, -2));
        }
    }
};

}  // namespace

PictureBox::PictureBox(Control* container, const QString& name)
    : Control(container, new PictureWidget, name) {
    applyColors();
}

void PictureBox::setPicture(const QPixmap& picture) {
    picture_ = picture;
    static_cast<PictureWidget*>(widget())->picture = picture;
    fitToPicture();
    widget()->update();
}

void PictureBox::LoadPicture(const QString& path) { setPicture(Pictures::load(path)); }

void PictureBox::setAutoSize(bool value) {
    autoSize_ = value;
    fitToPicture();
}

void PictureBox::setBorderStyle(int style) {
    borderStyle_ = style;
    static_cast<PictureWidget*>(widget())->border = style == 1;
    fitToPicture();
    widget()->update();
}

void PictureBox::fitToPicture() {
    if (!autoSize_ || picture_.isNull())
        return;
    // The border counts on both sides, so a picture 100 pixels wide needs 104.
    const double border = borderStyle_ == 1 ? toTwips(2 * BorderPixels) : 0;
    Move(Left(), Top(), Pictures::widthTwips(picture_) + border, Pictures::heightTwips(picture_) + border);
}

void PictureBox::copyFrom(const Control& templateControl) {
    Control::copyFrom(templateControl);
    if (const auto* other = qobject_cast<const PictureBox*>(&templateControl)) {
        // The picture comes last: a new control has none yet, so fitToPicture does nothing until
        // border and auto size are both in place.
        setBorderStyle(other->borderStyle_);
        setAutoSize(other->autoSize_);
        setPicture(other->picture_);
    }
}

}  // namespace platform::ui
