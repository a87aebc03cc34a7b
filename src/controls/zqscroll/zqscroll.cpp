#include "controls/zqscroll/zqscroll.h"

#include "controls/skin/skinfile.h"
#include "platform/errors/error.h"
#include "platform/ui/image.h"
#include "platform/ui/scrollbar.h"

#include <cmath>
#include <optional>

using platform::Error;
using platform::ui::Image;
using platform::ui::ScrollBar;

namespace {

const QString Section = QStringLiteral("Scroll");
constexpr double MinimumHeight = 2000;
constexpr double PlainWidth = 400;
// A Left far enough outside the control to keep the unused look out of view.
constexpr double Parked = -1000;
// Lets a thumb dragged to the bottom reach Max although the quotient is then just below 1.
constexpr double DragReach = 1.005;

}  // namespace

zqScroll::zqScroll(platform::ui::Control* container, const QString& name) : UserControl(container, name) {
    IMU = new Image(this, QStringLiteral("IMU"));
    IMU->Move(0, 0, 375, 375);
    IMG = new Image(this, QStringLiteral("IMG"));
    IMG->Move(0, 480, 375, 495);
    IMBar = new Image(this, QStringLiteral("IMBar"));
    IMBar->Move(0, 1560, 375, 375);
    IMD = new Image(this, QStringLiteral("IMD"));
    IMD->Move(0, 3240, 375, 495);
    for (Image* image : {IMU, IMG, IMBar, IMD})
        image->setStretch(true);
    // Made last, so that the standard bar lies over the images.
    VS = new ScrollBar(this, QStringLiteral("VS"));
    VS->Move(600, 0, 375, 3735);
    VS->setMin(0);
    VS->setMax(20);
    VS->setEnabled(false);

    VS->Change.connect([this] { Change(); });
    IMU->Click.connect([this] { arrowUp(); });
    IMD->Click.connect([this] { arrowDown(); });
    IMU->MouseMove.connect([this](int, int, double, double) { hover(IMU, QStringLiteral("US")); });
    IMD->MouseMove.connect([this](int, int, double, double) { hover(IMD, QStringLiteral("DS")); });
    IMG->MouseMove.connect([this](int, int, double, double) { Lose(); });
    IMBar->MouseDown.connect([this](int button, int, double, double y) { thumbDown(button, y); });
    IMBar->MouseUp.connect([this](int button, int, double, double) { thumbUp(button); });
    IMBar->MouseMove.connect([this](int button, int, double, double y) { thumbMove(button, y); });
    Resize.connect([this] { layout(); });
}

void zqScroll::Lose() { hover(nullptr, QString()); }

int zqScroll::Value() const { return VS->Value(); }

void zqScroll::setValue(int vValue) {
    // A value out of range is ignored, not clamped: with 0 to 20, setting 25 changes nothing.
    if (vValue < Min() || vValue > Max())
        return;
    VS->setValue(vValue);
    placeThumb();
}

int zqScroll::Max() const { return VS->Max(); }

void zqScroll::setMax(int vMax) {
    if (vMax < Min())
        return;
    VS->setMax(vMax);
    if (skinMode_)
        placeThumb();
}

int zqScroll::Min() const { return VS->Min(); }

void zqScroll::setMin(int vMin) {
    // The order of calls matters when the range moves. From 0 to 20 up to 30 to 50, Max must be
    // set first, since a Min of 30 is ignored while Max is 20; on the way back Min goes first.
    if (vMin > Max())
        return;
    VS->setMin(vMin);
    if (skinMode_)
        placeThumb();
}

void zqScroll::FaceTrue(bool FaceVal) {
    skinMode_ = FaceVal;
    if (FaceVal) {
        dragAnchor_ = -1;
        try {
            const SkinFile skin;
            const int width = skin.wholeSize(Section, QStringLiteral("W"));
            IMU->Move(0, 0, width);
            IMU->setPicture(skin.picture(Section, QStringLiteral("UU")));
            IMD->Move(0, IMD->Top(), width, skin.size(Section, QStringLiteral("HD")));
            // Needs the height set just above, so that the arrow's lower edge meets the control's.
            IMD->setTop(Height() - IMD->Height());
            IMD->setPicture(skin.picture(Section, QStringLiteral("DU")));
            IMG->Move(0, IMU->Height(), width);
            IMG->setPicture(skin.picture(Section, QStringLiteral("Li")));
            IMBar->Move(0, IMU->Height(), width);
            IMBar->setPicture(skin.picture(Section, QStringLiteral("BU")));
            VS->setEnabled(false);
            VS->setVisible(false);
            VS->setLeft(Parked);
        } catch (const Error& error) {
            fallBack(error);
        }
    } else {
        showPlain();
    }
    // Needed after a failed load too, as skinMode_ is then false and the standard bar has yet to
    // be sized.
    layout();
}

void zqScroll::layout() {
    // Raises Resize, which lays the bar out anew before going on here.
    if (Height() < MinimumHeight)
        setHeight(MinimumHeight);
    if (skinMode_)
        layoutSkin();
    // Not an else branch: layoutSkin() may have fallen back and cleared skinMode_, and the plain
    // layout must then follow in the same pass.
    if (!skinMode_) {
        VS->setEnabled(true);
        VS->setVisible(true);
        VS->setLeft(0);
        VS->setHeight(Height());
        setWidth(PlainWidth);
    }
}

// The thumb goes back to the top of the track whatever the value.
void zqScroll::layoutSkin() {
    int width = 0;
    std::optional<SkinFile> skin;
    try {
        skin.emplace();
        width = skin->wholeSize(Section, QStringLiteral("W"));
    } catch (const Error& error) {
        fallBack(error);
        return;
    }
    setWidth(width);
    if (!skinMode_)
        return;
    try {
        IMD->setTop(Height() - IMD->Height());
        const double track = IMD->Top() - IMU->Height();
        if (track < 0)
            skin->fail(Error::InvalidPropertyValue, Section, QStringLiteral("HD"),
                       SkinFile::wording("SkinScrollNoRoom", "the down arrow leaves no room for the track"));
        IMG->setHeight(track);
        IMBar->setTop(IMU->Height());
    } catch (const Error& error) {
        fallBack(error);
        return;
    }
    VS->setEnabled(false);
    VS->setVisible(false);
    VS->setLeft(Parked);
}

// With Max 0 the thumb stays at the top of the track.
void zqScroll::placeThumb() {
    // The cast avoids integer division, which would give 0 for every value below Max. With Max 20,
    // Value 5, a track of 2000 at 375 and a thumb of 400, the top becomes 1600 * 0.25 + 375 = 775.
    const double share = Max() == 0 ? 0.0 : static_cast<double>(Value()) / Max();
    IMBar->setTop((IMG->Height() - IMBar->Height()) * share + IMG->Top());
}

void zqScroll::arrowUp() {
    if (Value() > Min())
        VS->setValue(Value() - 1);
    if (skinMode_)
        placeThumb();
}

void zqScroll::arrowDown() {
    if (Value() < Max())
        VS->setValue(Value() + 1);
    if (skinMode_)
        placeThumb();
}

// Normal pictures for all parts, then the hover picture for one of them.
void zqScroll::hover(Image* part, const QString& key) {
    if (!skinMode_)
        return;
    try {
        const SkinFile skin;
        // Resetting all four also clears the hover picture of the part the mouse has just left.
        // The part under the mouse must come last or it would be overwritten.
        IMU->setPicture(skin.picture(Section, QStringLiteral("UU")));
        IMD->setPicture(skin.picture(Section, QStringLiteral("DU")));
        IMBar->setPicture(skin.picture(Section, QStringLiteral("BU")));
        IMG->setPicture(skin.picture(Section, QStringLiteral("Li")));
        if (part)
            part->setPicture(skin.picture(Section, key));
    } catch (const Error& error) {
        fallBack(error);
        layout();
    }
}

void zqScroll::thumbDown(int button, double y) {
    if (skinMode_ && button == platform::ui::Mouse::Left)
        dragAnchor_ = static_cast<int>(std::nearbyint(y));
}

void zqScroll::thumbUp(int button) {
    if (skinMode_ && button == platform::ui::Mouse::Left)
        dragAnchor_ = -1;
}

// The thumb stays where the mouse puts it; the value follows its place. A track no taller
// than the thumb leaves no room to drag.
void zqScroll::thumbMove(int button, double y) {
    if (!skinMode_)
        return;
    const double travel = IMG->Height() - IMBar->Height();
    // With travel above 0 the two limits below cannot cross, and the division is defined.
    if (button == platform::ui::Mouse::Left && dragAnchor_ > 0 && travel > 0) {
        double top = IMBar->Top() + y - dragAnchor_;
        if (top < IMU->Height())
            top = IMU->Height();
        if (top + IMBar->Height() > IMD->Top())
            top = IMD->Top() - IMBar->Height();
        IMBar->setTop(top);
        // With Max 20, a thumb at 0.996 of its travel gives 20.02, which is capped to 20; without
        // the factor, floor would make 19 of 19.92.
        double value = (top - IMU->Height()) / travel * Max() * DragReach;
        if (value > Max())
            value = Max();
        if (value < Min())
            value = Min();
        // Goes to VS directly, because this class's setValue() would call placeThumb() and pull
        // the thumb from the mouse to the place of the whole step.
        VS->setValue(static_cast<int>(std::floor(value)));
    }
    hover(IMBar, QStringLiteral("BS"));
}

void zqScroll::showPlain() {
    VS->setLeft(0);
    VS->setVisible(true);
    VS->setEnabled(true);
    // Only Left changes here. FaceTrue(true) is what brings the images back to 0; layoutSkin()
    // does not.
    for (Image* image : {IMU, IMG, IMBar, IMD})
        image->setLeft(Parked);
}

void zqScroll::fallBack(const Error& error) {
    // Cleared first, so that a layout set off from here on takes the plain path.
    skinMode_ = false;
    for (Image* image : {IMU, IMG, IMBar, IMD})
        image->setPicture(QPixmap());
    showPlain();
    SkinFile::reportOnce(error);
}
