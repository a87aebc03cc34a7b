#pragma once

#include "platform/ui/control.h"

class QLabel;

namespace platform::ui {

// A label: text that may size itself to its caption, with a transparent or opaque background.
class Label : public Control {
    Q_OBJECT
public:
    Label(Control* container, const QString& name);

    QString Caption() const { return caption_; }
    void setCaption(const QString& caption);
    // 0 left, 1 right, 2 centred.
    int Alignment() const { return alignment_; }
    void setAlignment(int alignment);
    bool AutoSize() const { return autoSize_; }
    void setAutoSize(bool value);
    bool WordWrap() const { return wordWrap_; }
    void setWordWrap(bool value);
    // 0 transparent, 1 opaque.
    int BackStyle() const { return backStyle_; }
    void setBackStyle(int style);
    // 0 none, 1 fixed single.
    int BorderStyle() const { return borderStyle_; }
    void setBorderStyle(int style);

    void copyFrom(const Control& templateControl) override;

protected:
    void applyColors() override;
    void applyFont() override;

private:
    QLabel* label() const;
    void fitToText();
    void applyWrapping();

    QString caption_;
    int alignment_ = 0;
    bool autoSize_ = false;
    bool wordWrap_ = false;
    int backStyle_ = 1;
    int borderStyle_ = 0;
};

}  // namespace platform::ui
