#include "platform/ui/image.h"

#include "platform/ui/pictures.h"

#include <QPainter>

namespace platform::ui {

namespace {

class ImageWidget : public QWidget {
public:
    QPixmap picture;
    bool stretch = false;
    bool border = false;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        if (!picture.isNull()) {
            if (stretch)
                painter.drawPixmap(rect(), picture);
            else
                painter.drawPixmap(0, 0, picture);
        }
        if (border) {
            painter.setPen(palette().windowText().color());
            // A one-pixel pen draws a rectangle one pixel wider and higher than its size, so a 100
            // by 50 widget needs 99 by 49 for the right and bottom lines to show.
            painter.drawRect(rect().adjusted(0, 0, -1, -1));
        }
    }
};

}  // namespace

Image::Image(Control* container, const QString& name) : Control(container, new ImageWidget, name) { makeWindowless(); }

void Image::setPicture(const QPixmap& picture) {
    picture_ = picture;
    static_cast<ImageWidget*>(widget())->picture = picture;
    fitToPicture();
    widget()->update();
}

void Image::LoadPicture(const QString& path) { setPicture(Pictures::load(path)); }

void Image::setStretch(bool value) {
    stretch_ = value;
    static_cast<ImageWidget*>(widget())->stretch = value;
    fitToPicture();
    widget()->update();
}

void Image::setBorderStyle(int style) {
    borderStyle_ = style;
    static_cast<ImageWidget*>(widget())->border = style == 1;
    widget()->update();
}

void Image::fitToPicture() {
    if (stretch_ || picture_.isNull())
        return;
    Move(Left(), Top(), Pictures::widthTwips(picture_), Pictures::heightTwips(picture_));
}

void Image::copyFrom(const Control& templateControl) {
    Control::copyFrom(templateControl);
    if (const auto* other = qobject_cast<const Image*>(&templateControl)) {
        // Stretch goes before the picture: with stretch still off, setPicture would resize the
        // control to the picture.
        setStretch(other->stretch_);
        setBorderStyle(other->borderStyle_);
        setPicture(other->picture_);
    }
}

}  // namespace platform::ui
