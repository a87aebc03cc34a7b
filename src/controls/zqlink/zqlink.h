#pragma once

#include "controls/skin/skinfile.h"
#include "platform/ui/usercontrol.h"

#include <cstdint>
#include <optional>

class QFrame;

namespace platform {
class Error;
}
namespace platform::ui {
class Image;
class Label;
}  // namespace platform::ui

// One row of the skinned answer area: a state glyph (IM0), a left cap (IM1), a stretched
// middle piece (IM2) carrying the option text (LAB) and a right cap (IM3), drawn from the
// section "Link" of the active skin. The skin file is read once, when the row is made, and
// kept until the row goes. A click on any part flips the state and raises Change; MouseMove
// passes on every move over a part in that part's coordinates.
//
// Without a skin, or after a fault of the skin (reported once), the row lays out nothing and
// loads no picture: its parts keep their design places and Value only records the state.
class zqLink : public platform::ui::UserControl {
    Q_OBJECT
public:
    // Row states: check box off and on, option off and on.
    static constexpr std::uint8_t CheckOff = 1;
    static constexpr std::uint8_t CheckOn = 2;
    static constexpr std::uint8_t OptionOff = 3;
    static constexpr std::uint8_t OptionOn = 4;

    zqLink(platform::ui::Control* container, const QString& name);

    QString Caption() const;
    void setCaption(const QString& vCap);
    std::uint8_t Value() const { return value_; }
    void setValue(std::uint8_t VVAL);

private:
    void showPlain();
    void applySkin();
    void layout();
    void placeParts();
    // Lays the auto-sized text into the middle piece by the skin's alignment; a text too long
    // for it is made smaller, and cut when even that is not enough.
    void placeText();
    void applyAlignment();
    // The point, in the row's coordinates, lies over one of its pictures or its text.
    bool overParts(double x, double y) const;
    void flip();
    void fallBack(const platform::Error& error);

    platform::ui::Image* IM0;
    platform::ui::Image* IM1;
    platform::ui::Image* IM2;
    platform::ui::Image* IM3;
    platform::ui::Label* LAB;
    // The skin's copy while the row shows the skin.
    std::optional<SkinFile> skin_;
    // The skin's font size of the option text.
    double fontSize_ = 0;
    // The dotted frame that shows the focus over the pictures and the text.
    QFrame* focusFrame_;
    std::uint8_t value_ = 0;
};
