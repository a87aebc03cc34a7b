#pragma once

#include "platform/ui/usercontrol.h"

namespace platform {
class Error;
}
namespace platform::ui {
class Image;
class ScrollBar;
}  // namespace platform::ui

// A vertical scroll bar with two looks: the standard bar VS (plain mode) or, after
// FaceTrue(True), up arrow IMU, track IMG, thumb IMBar and down arrow IMD drawn from the
// section "Scroll" of the active skin, each with a picture for the mouse over it. VS holds
// Min, Max and Value in both modes; Change is raised on every change of its value.
//
// The skin file is read afresh for every layout and picture change. A fault of the skin is
// reported once and the bar goes back to the standard bar.
class zqScroll : public platform::ui::UserControl {
    Q_OBJECT
public:
    zqScroll(platform::ui::Control* container, const QString& name);

    // Gives the skin's parts their normal pictures again (skin mode only).
    void Lose();
    int Value() const;
    void setValue(int vValue);
    int Max() const;
    void setMax(int vMax);
    int Min() const;
    void setMin(int vMin);
    void FaceTrue(bool FaceVal);

private:
    void layout();
    void layoutSkin();
    void placeThumb();
    void arrowUp();
    void arrowDown();
    void hover(platform::ui::Image* part, const QString& key);
    void thumbDown(int button, double y);
    void thumbUp(int button);
    void thumbMove(int button, double y);
    void showPlain();
    void fallBack(const platform::Error& error);

    platform::ui::ScrollBar* VS;
    platform::ui::Image* IMU;
    platform::ui::Image* IMG;
    platform::ui::Image* IMBar;
    platform::ui::Image* IMD;
    bool skinMode_ = false;
    // The offset inside the thumb where the left button went down; -1 without a drag. The thumb
    // follows the mouse only while it is above 0.
    int dragAnchor_ = 0;
};
