#pragma once

#include "platform/rich/richtext.h"
#include "platform/ui/control.h"

class QTextEdit;

namespace platform::rich {

// The rich-text box as a control of a form: the content as RTF or plain text, the selection
// and its formatting, loading an RTF file. Change is raised for every change of the content,
// by the user or by code. Tab and Shift+Tab move the focus on; Enter breaks the line only in
// an unlocked multi-line box, and otherwise goes to the form's default button.
class RichTextBox : public ui::Control {
    Q_OBJECT
public:
    RichTextBox(ui::Control* container, const QString& name);

    QString TextRTF() const { return rich_->TextRTF(); }
    void setTextRTF(const QString& rtf);
    QString Text() const { return rich_->Text(); }
    void setText(const QString& text);

    int SelStart() const { return rich_->SelStart(); }
    void setSelStart(int start) { rich_->setSelStart(start); }
    int SelLength() const { return rich_->SelLength(); }
    void setSelLength(int length) { rich_->setSelLength(length); }
    QString SelText() const { return rich_->SelText(); }
    void setSelText(const QString& text);

    bool SelBold() const { return rich_->SelBold(); }
    void setSelBold(bool on) { format([&] { rich_->setSelBold(on); }); }
    bool SelItalic() const { return rich_->SelItalic(); }
    void setSelItalic(bool on) { format([&] { rich_->setSelItalic(on); }); }
    bool SelUnderline() const { return rich_->SelUnderline(); }
    void setSelUnderline(bool on) { format([&] { rich_->setSelUnderline(on); }); }
    bool SelStrikeThru() const { return rich_->SelStrikeThru(); }
    void setSelStrikeThru(bool on) { format([&] { rich_->setSelStrikeThru(on); }); }
    std::uint32_t SelColor() const { return rich_->SelColor(); }
    void setSelColor(std::uint32_t color) { format([&] { rich_->setSelColor(color); }); }
    QString SelFontName() const { return rich_->SelFontName(); }
    void setSelFontName(const QString& name) { format([&] { rich_->setSelFontName(name); }); }
    double SelFontSize() const { return rich_->SelFontSize(); }
    void setSelFontSize(double size) { format([&] { rich_->setSelFontSize(size); }); }
    bool SelBullet() const { return rich_->SelBullet(); }
    void setSelBullet(bool on) { format([&] { rich_->setSelBullet(on); }); }
    int SelAlignment() const { return rich_->SelAlignment(); }
    void setSelAlignment(int alignment) { format([&] { rich_->setSelAlignment(alignment); }); }

    bool Locked() const { return rich_->Locked(); }
    void setLocked(bool locked) { rich_->setLocked(locked); }
    // 0 none, 1 fixed single.
    int BorderStyle() const { return borderStyle_; }
    void setBorderStyle(int style);

    // False: a box of one paragraph, in which Enter breaks no line.
    bool MultiLine() const { return multiLine_; }
    void setMultiLine(bool value) { multiLine_ = value; }

    void LoadFile(const QString& path);

    bool acceptsReturn() const override { return multiLine_ && !Locked(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QTextEdit* edit() const;
    // Runs a change made by code with the box's own signal held back, then raises Change.
    void change(const std::function<void()>& apply);
    // Runs a formatting change, which raises nothing.
    void format(const std::function<void()>& apply);

    RichText* rich_;
    int borderStyle_ = 1;
    bool multiLine_ = true;
};

}  // namespace platform::rich
