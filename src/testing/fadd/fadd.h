#pragma once

#include "platform/ui/form.h"

#include <cstdint>

namespace platform::media {
class MediaPlayer;
}
namespace platform::rich {
class RichTextBox;
}
namespace platform::ui {
class Frame;
class Image;
class PictureBox;
}  // namespace platform::ui

// The attachment viewer, a child window of the main window: one text, picture, audio or
// video file of the current question. The part in use stands at the left edge and is
// enabled, the others are parked and disabled. It takes the test window's colour, writes its
// steps to the student's own log and enables the test window again when it unloads. Escape
// closes it, as its close box does.
class fAdd : public platform::ui::Form {
    Q_OBJECT
public:
    fAdd();

    // Shows the file FileN of type Typ (0 text, 1 picture, 2 audio, 3 video) under the
    // caption Capss and shows the window. A missing file or one that cannot be shown is
    // reported; the window is then not shown, and a sound or video that the player fails on
    // later closes it. A text cut off is shown as far as it goes and reported. Raises nothing.
    void Init(const QString& FileN, std::uint8_t Typ, const QString& Capss = QString());

    platform::ui::Frame* Frame1;
    platform::ui::PictureBox* PIC;
    platform::ui::Image* IMG;
    platform::rich::RichTextBox* RTB;
    platform::media::MediaPlayer* WMP;

private:
    void Form_Load();
    void Form_KeyDown(int& KeyCode);
    void Form_Unload(int& Cancel);
    // Gives the keyboard to the part that shows the attachment.
    void focusPart(std::uint8_t Typ);
    void fitToWindow();
    // Brings one part to the left edge and parks the others.
    void use(platform::ui::Control* part);
    // The picture at its natural size, brought into the window keeping its ratio.
    void showPicture(const QString& path);
    void cannotShow();
    void message(const QString& text);
};
