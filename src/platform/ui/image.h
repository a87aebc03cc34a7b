#pragma once

#include "platform/ui/control.h"

#include <QPixmap>

namespace platform::ui {

// An image: shows a picture, stretched to the control's size or at its own size (the control
// then takes the picture's size). It has no background of its own.
class Image : public Control {
    Q_OBJECT
public:
    Image(Control* container, const QString& name);

    const QPixmap& Picture() const { return picture_; }
    void setPicture(const QPixmap& picture);
    // Loads the picture of a file (Error 53 / 481).
    void LoadPicture(const QString& path);
    bool Stretch() const { return stretch_; }
    void setStretch(bool value);
    // 0 none, 1 fixed single.
    int BorderStyle() const { return borderStyle_; }
    void setBorderStyle(int style);

    void copyFrom(const Control& templateControl) override;

private:
    void fitToPicture();

    QPixmap picture_;
    bool stretch_ = false;
    int borderStyle_ = 0;
};

}  // namespace platform::ui
