#pragma once

#include "platform/ui/usercontrol.h"

#include <array>
#include <cstdint>

namespace platform::rich {
class RichTextBox;
}
namespace platform::ui {
class Image;
}

// A rich-text box that, with an active skin, sits in a frame of eight stretched pictures read
// from the skin file at every resize. Text and formatting pass straight through to the box;
// the box's mouse, click and change events are relayed, and a mouse move over a frame picture
// arrives in the control's coordinates.
class zqRich : public platform::ui::UserControl {
    Q_OBJECT
public:
    // The frame pictures, in the order they are laid out.
    enum FramePart { IM00, IMLU, IMBL, IM01, IM10, IMLD, IMBR, IM11, FramePartCount };

    zqRich(platform::ui::Control* container, const QString& name);

    // 0 inverts Locked, 1 locks, 2 unlocks; any other value does nothing.
    void DeLock(std::uint8_t ReL = 0);
    void LoadFile(const QString& FileName);

    QString TextRTF() const;
    void setTextRTF(const QString& value);
    QString Text() const;
    void setText(const QString& value);
    QString SelText() const;
    void setSelText(const QString& value);
    bool SelUnderline() const;
    void setSelUnderline(bool value);
    bool SelBold() const;
    void setSelBold(bool value);
    bool SelItalic() const;
    void setSelItalic(bool value);
    bool SelStrikeThru() const;
    void setSelStrikeThru(bool value);
    std::uint32_t SelColor() const;
    void setSelColor(std::uint32_t value);
    int SelFontSize() const;
    void setSelFontSize(int value);
    QString SelFontName() const;
    void setSelFontName(const QString& value);
    bool SelBullet() const;
    void setSelBullet(bool value);
    std::int32_t SelStart() const;
    void setSelStart(std::int32_t value);
    std::int32_t SelLength() const;
    void setSelLength(std::int32_t value);
    std::uint8_t SelAlignment() const;
    void setSelAlignment(std::uint8_t value);
    bool Locked() const;
    void setLocked(bool value);
    // False: Enter breaks no line and goes to the form's default button.
    bool MultiLine() const;
    void setMultiLine(bool value);

    platform::rich::RichTextBox* RTB() const { return rtb_; }
    platform::ui::Image* frame(FramePart part) const { return frame_[part]; }

    platform::ui::Event<> DbClick;

protected:
    // The control's own surface relays mouse moves only.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void layout();
    void layOutPlain();

    std::array<platform::ui::Image*, FramePartCount> frame_{};
    platform::rich::RichTextBox* rtb_;
};
