#pragma once

#include "platform/ui/control.h"

#include <QPixmap>

namespace platform::ui {

// A picture box: shows a picture at its top left corner, may size itself to the picture, and
// holds other controls.
class PictureBox : public Control {
    Q_OBJECT
public:
    PictureBox(Control* container, const QString& name);

    const QPixmap& Picture() const { return picture_; }
    void setPicture(const QPixmap& picture);
    void LoadPicture(const QString& path);
    bool AutoSize() const { return autoSize_; }
    void setAutoSize(bool value);
    // 0 none, 1 fixed single.
    int BorderStyle() const { return borderStyle_; }
    void setBorderStyle(int style);

    void copyFrom(const Control& templateControl) override;

private:
    void fitToPicture();

    QPixmap picture_;
    bool autoSize_ = false;
    int borderStyle_ = 1;
};

}  // namespace platform::ui
