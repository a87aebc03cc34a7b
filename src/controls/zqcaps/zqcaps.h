#pragma once

#include "platform/ui/controlarray.h"
#include "platform/ui/pressable.h"
#include "platform/ui/usercontrol.h"

#include <cstdint>

class QFrame;

namespace platform::ui {
class Image;
class Label;
}  // namespace platform::ui

// The skinned push button: IMG shows, stretched over the whole button, one of the pictures of
// the section "Caption" (normal, under the mouse, pressed), held in the hidden images Imt(1)
// to Imt(3); LAB carries the text, its font from "Captoin.Label", its size and place by the
// rules of "Caption.Label". Every skin step that fails is skipped. Click is raised at the
// release of a mouse button that went down on it when the mouse is still over it (a press
// dragged away and released elsewhere is cancelled), and by the keyboard: the button takes the
// focus by Tab, shows it with a dotted frame, and Space or Enter press it. Hover is raised at
// every move over it.
class zqCaps : public platform::ui::UserControl, public platform::ui::Pressable {
    Q_OBJECT
public:
    // Button states.
    static constexpr std::uint8_t Normal = 1;
    static constexpr std::uint8_t UnderMouse = 2;
    static constexpr std::uint8_t Pressed = 3;

    zqCaps(platform::ui::Control* container, const QString& name);

    QString Caption() const;
    void setCaption(const QString& vCap);
    void Lose();
    bool Style() const { return false; }
    void setStyle(bool vStyle) {}

    std::uint8_t ButtonState() const { return buttonState_; }
    // Raises Click, as a click on the button does.
    void press() override;

    platform::ui::Event<> Hover;

protected:
    // Click comes from the release routine, for every part alike.
    bool clicksOnRelease() const override { return false; }

private:
    void layout();
    void showPicture(std::uint8_t state);
    void centreText(double offset = 0);
    void buttonDown();
    void buttonMove(int button, double x, double y);
    // The release at a point in the button's coordinates.
    void buttonUp(double x, double y);
    void keyDown(int KeyCode);
    void keyUp(int KeyCode);

    platform::ui::Image* IMG;
    platform::ui::Label* LAB;
    platform::ui::ControlArray<platform::ui::Image> Imt;
    // The dotted frame that shows the focus over the pictures and the text.
    QFrame* focusFrame_;
    std::uint8_t buttonState_ = Normal;
};
