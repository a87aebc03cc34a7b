#pragma once

#include "platform/ui/controlarray.h"
#include "platform/ui/usercontrol.h"

#include <cstdint>

namespace platform::ui {
class Image;
class Label;
}  // namespace platform::ui

// The skinned push button: IMG shows, stretched over the whole button, one of the pictures of
// the section "Caption" (normal, under the mouse, pressed), held in the hidden images Imt(1)
// to Imt(3); LAB carries the text, its font from "Captoin.Label", its size and place by the
// rules of "Caption.Label". Every skin step that fails is skipped. Click is raised at every
// release of a button that went down on it, wherever the mouse is; Hover at every move over it.
class zqCaps : public platform::ui::UserControl {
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
    void buttonUp();

    platform::ui::Image* IMG;
    platform::ui::Label* LAB;
    platform::ui::ControlArray<platform::ui::Image> Imt;
    std::uint8_t buttonState_ = Normal;
};
