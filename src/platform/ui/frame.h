#pragma once

#include "platform/ui/control.h"

namespace platform::ui {

// A frame: holds and clips other controls; with a border it shows its caption on the border.
class Frame : public Control {
    Q_OBJECT
public:
    Frame(Control* container, const QString& name);

    QString Caption() const { return caption_; }
    void setCaption(const QString& caption);
    // 0 none, 1 fixed single.
    int BorderStyle() const { return borderStyle_; }
    void setBorderStyle(int style);

    void copyFrom(const Control& templateControl) override;

private:
    QString caption_;
    int borderStyle_ = 1;
};

}  // namespace platform::ui
