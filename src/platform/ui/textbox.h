#pragma once

#include "platform/ui/control.h"

class QLineEdit;
class QPlainTextEdit;

namespace platform::ui {

// A text box, single-line or multi-line (chosen when it is made). Line breaks of a multi-line
// box read and write as CR LF; a single-line box drops every line break given or pasted in.
// Tab moves the focus on in both. Change is raised on every change, also those made by code.
class TextBox : public Control {
    Q_OBJECT
public:
    TextBox(Control* container, const QString& name, bool multiLine = false);

    bool MultiLine() const { return multiLine_; }
    QString Text() const;
    void setText(const QString& text);
    // 0 means no limit.
    int MaxLength() const { return maxLength_; }
    void setMaxLength(int length);
    // The character shown in place of what is typed; empty shows the text.
    QString PasswordChar() const { return passwordChar_; }
    void setPasswordChar(const QString& character);
    bool Locked() const { return locked_; }
    void setLocked(bool value);
    // 0 left, 1 right, 2 centred.
    int Alignment() const { return alignment_; }
    void setAlignment(int alignment);
    // 0 none, 1 horizontal, 2 vertical, 3 both (multi-line boxes).
    int ScrollBars() const { return scrollBars_; }
    void setScrollBars(int value);
    // 0 none, 1 fixed single.
    int BorderStyle() const { return borderStyle_; }
    void setBorderStyle(int style);

    int SelStart() const;
    void setSelStart(int start);
    int SelLength() const;
    void setSelLength(int length);
    QString SelText() const;
    void setSelText(const QString& text);

    bool acceptsReturn() const override { return multiLine_; }
    void copyFrom(const Control& templateControl) override;

private:
    QLineEdit* line() const;
    QPlainTextEdit* area() const;
    void enforceMaxLength();

    bool multiLine_;
    int maxLength_ = 0;
    QString passwordChar_;
    bool locked_ = false;
    int alignment_ = 0;
    int scrollBars_ = 0;
    int borderStyle_ = 1;
};

}  // namespace platform::ui
