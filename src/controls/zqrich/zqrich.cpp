/*
 * Surrounds a rich text box with eight pictures from the skin and passes the box's events and
 * properties through to the host. Resize drives the layout: each run asks for the current skin,
 * reads all it needs into a SkinnedFrame, and only then moves the parts. Without a skin, or when
 * reading it raises an Error, layOutPlain hides the pictures and lets the box fill the control.
 * The text and its formatting are held by the box alone, so changing between the two looks leaves
 * them untouched.
 */
#include "controls/zqrich/zqrich.h"

#include "controls/skin/currentskin.h"
#include "controls/skin/skinfile.h"
#include "platform/errors/error.h"
#include "platform/rich/richtextbox.h"
#include "platform/text/conversions.h"
#include "platform/ui/colors.h"
#include "platform/ui/image.h"

#include <QEvent>
#include <QFont>
#include <QPixmap>

#include <algorithm>
#include <optional>

using platform::Error;
using platform::rich::RichTextBox;
using platform::ui::Colors;
using platform::ui::Image;

namespace {

constexpr double MinimumSize = 1400;
const QString FrameSection = QStringLiteral("Rich.Main");
const QString BoxSection = QStringLiteral("Rich.RTB");

struct Piece {
    const char* name;  // the image
    const char* key;   // its picture in the skin file
};

// In the order of zqRich::FramePart.
constexpr std::array<Piece, zqRich::FramePartCount> Pieces{{
    {"IM00", "00"}, {"IMLU", "LU"}, {"IMBL", "BL"}, {"IM01", "01"},
    {"IM10", "10"}, {"IMLD", "LD"}, {"IMBR", "BR"}, {"IM11", "11"},
}};

struct Rect {
    double left, top, width, height;
};

// Everything a skinned layout needs, read before anything is changed, so that a fault leaves
// the control as it was.
struct SkinnedFrame {
    // Thickness of the frame at the left, right, top and bottom, in that order.
    int k1, k2, k3, k4;
    std::array<QPixmap, zqRich::FramePartCount> pictures;
    std::uint32_t boxColor;

    // Reads the borders first and checks them against the given size, so the object fits that size
    // only and is made anew for each layout. It copies what it needs and keeps no reference to the
    // skin.
    SkinnedFrame(const SkinFile& skin, double width, double height) {
        k1 = border(skin, QStringLiteral("K1"));
        k2 = border(skin, QStringLiteral("K2"));
        k3 = border(skin, QStringLiteral("K3"));
        k4 = border(skin, QStringLiteral("K4"));
        // Equality is refused as well, because the box needs some width: at a width of 1400,
        // borders of 700 and 700 fail, while 700 and 699 leave 1.
        if (k1 + k2 >= width)
            skin.fail(Error::InvalidPropertyValue, FrameSection, QStringLiteral("K1, K2"),
                      SkinFile::wording("SkinFrameTooWide", "frame %left + %right is not narrower than the element",
                                        {{"left", QString::number(k1)}, {"right", QString::number(k2)}}));
        if (k3 + k4 >= height)
            skin.fail(Error::InvalidPropertyValue, FrameSection, QStringLiteral("K3, K4"),
                      SkinFile::wording("SkinFrameTooHigh", "frame %top + %bottom is not lower than the element",
                                        {{"top", QString::number(k3)}, {"bottom", QString::number(k4)}}));
        // The index ties Pieces to FramePart: layout later uses the same number for the picture,
        // the place and the image, so the two orders must stay equal.
        for (std::size_t i = 0; i < Pieces.size(); ++i)
            pictures[i] = skin.picture(FrameSection, QLatin1String(Pieces[i].key));
        boxColor = skin.color(BoxSection);
    }

    // Corners keep their border sizes and the four edges stretch between them: IMLU is the top,
    // IMLD the bottom, IMBL the left and IMBR the right. With w = 3000, h = 2000, k1 = k2 = 100
    // and k3 = k4 = 50, IMBR gets left 2900, top 50, width 100 and height 1900.
    Rect place(zqRich::FramePart part, double w, double h) const {
        const double middleWidth = w - k1 - k2;
        const double middleHeight = h - k3 - k4;
        switch (part) {
        case zqRich::IM00: return {0, 0, double(k1), double(k3)};
        case zqRich::IMLU: return {double(k1), 0, middleWidth, double(k3)};
        case zqRich::IMBL: return {0, double(k3), double(k1), middleHeight};
        case zqRich::IM01: return {w - k2, 0, double(k2), double(k3)};
        case zqRich::IM10: return {0, h - k4, double(k1), double(k4)};
        case zqRich::IMLD: return {double(k1), h - k4, middleWidth, double(k4)};
        case zqRich::IMBR: return {w - k2, double(k3), double(k2), middleHeight};
        case zqRich::IM11:
        default: return {w - k2, h - k4, double(k2), double(k4)};
        }
    }

    // A negative border must be caught here, since the sum checks could miss it: -200 and 1500 add
    // up to 1300, which passes at a width of 1400. Zero is allowed and gives that side no
    // thickness.
    static int border(const SkinFile& skin, const QString& key) {
        const int value = skin.wholeNumber(FrameSection, key);
        if (value < 0)
            skin.fail(Error::InvalidPropertyValue, FrameSection, key,
                      SkinFile::wording("SkinBelowZero", "%value is below zero", {{"value", QString::number(value)}}));
        return value;
    }
};

platform::ui::FontSpec boxFont() {
    platform::ui::FontSpec font;
    font.name = QStringLiteral("Comic Sans MS");
    font.size = 14.25;
    font.charset = 204;
    return font;
}

}  // namespace

zqRich::zqRich(platform::ui::Control* container, const QString& name) : UserControl(container, name) {
    // The frame lies beneath the box, as pictures lie beneath windowed controls.
    for (std::size_t i = 0; i < Pieces.size(); ++i) {
        Image* image = new Image(this, QLatin1String(Pieces[i].name));
        image->setStretch(true);
        // Stays hidden until a skinned layout has given it a place and a picture.
        image->setVisible(false);
        image->MouseMove.connect([this, image](int button, int shift, double x, double y) {
            // Adds the image's place so that the host gets a point in the control: x = 10 over an
            // image at 2900 is passed on as 2910. The box's events below go out in the box's own
            // coordinates.
            MouseMove(button, shift, x + image->Left(), y + image->Top());
        });
        frame_[i] = image;
    }
    rtb_ = new RichTextBox(this, QStringLiteral("RTB"));
    rtb_->setFont(boxFont());
    widget()->setFocusProxy(rtb_->widget());
    rtb_->MouseDown.connect([this](int b, int s, double x, double y) { MouseDown(b, s, x, y); });
    rtb_->MouseMove.connect([this](int b, int s, double x, double y) { MouseMove(b, s, x, y); });
    rtb_->MouseUp.connect([this](int b, int s, double x, double y) { MouseUp(b, s, x, y); });
    rtb_->Click.connect([this] { Click(); });
    rtb_->DblClick.connect([this] { DbClick(); });
    rtb_->Change.connect([this] { Change(); });
    Resize.connect([this] { layout(); });
}

// Button events on the control's own widget skip the base class's filter; returning false lets Qt
// deliver them to the widget as usual. Other events, and those of other watched objects, still go
// through UserControl.
bool zqRich::eventFilter(QObject* watched, QEvent* event) {
    if (watched == widget()) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
            return false;
        default:
            break;
        }
    }
    return UserControl::eventFilter(watched, event);
}

void zqRich::layout() {
    if (Width() < MinimumSize || Height() < MinimumSize) {
        // Re-enters the layout at the corrected size.
        Move(Left(), Top(), std::max(Width(), MinimumSize), std::max(Height(), MinimumSize));
        // The nested run has already placed everything, so nothing is left to do at the old size.
        // A control of 1000 by 2000 becomes 1400 by 2000; the larger side is kept.
        return;
    }
    if (CurrentSkinName().isEmpty()) {
        layOutPlain();
        return;
    }
    const double w = Width();
    const double h = Height();
    // Declared outside the try block because the placing below needs it, and optional because a
    // SkinnedFrame cannot exist without a skin that was read in full.
    std::optional<SkinnedFrame> skinned;
    try {
        skinned.emplace(SkinFile(), w, h);
    } catch (const Error& error) {
        SkinFile::reportOnce(error);
        layOutPlain();
        return;
    }
    for (std::size_t i = 0; i < Pieces.size(); ++i) {
        const Rect r = skinned->place(FramePart(i), w, h);
        frame_[i]->Move(r.left, r.top, r.width, r.height);
        frame_[i]->setPicture(skinned->pictures[i]);
        frame_[i]->setVisible(true);
    }
    // The pictures form the border now, so the box gives up its own. It takes the space inside
    // them: 2800 by 1900 at (100, 50) for a control of 3000 by 2000 with side borders of 100 and
    // top and bottom borders of 50.
    rtb_->setBorderStyle(0);
    rtb_->Move(skinned->k1, skinned->k3, w - skinned->k1 - skinned->k2, h - skinned->k3 - skinned->k4);
    rtb_->setBackColor(skinned->boxColor);
}

// Undoes everything a skinned layout sets, since one may have run before: pictures, border style,
// place and colour. Whatever is added to the skinned branch of layout needs its counterpart here.
void zqRich::layOutPlain() {
    for (Image* image : frame_) {
        image->setVisible(false);
        image->setPicture(QPixmap());
    }
    rtb_->setBorderStyle(1);
    rtb_->Move(0, 0, Width(), Height());
    rtb_->setBackColor(Colors::rgb(255, 255, 255));
}

// 0 switches the lock over, 1 locks and 2 unlocks; other values change nothing. The state is the
// one that Locked reads.
void zqRich::DeLock(std::uint8_t ReL) {
    switch (ReL) {
    case 0: rtb_->setLocked(!rtb_->Locked()); break;
    case 1: rtb_->setLocked(true); break;
    case 2: rtb_->setLocked(false); break;
    default: break;
    }
}

// Catches nothing, so an error raised by the box while loading reaches the caller.
void zqRich::LoadFile(const QString& FileName) { rtb_->LoadFile(FileName); }

QString zqRich::TextRTF() const { return rtb_->TextRTF(); }
void zqRich::setTextRTF(const QString& value) { rtb_->setTextRTF(value); }
QString zqRich::Text() const { return rtb_->Text(); }
void zqRich::setText(const QString& value) { rtb_->setText(value); }
QString zqRich::SelText() const { return rtb_->SelText(); }
void zqRich::setSelText(const QString& value) { rtb_->setSelText(value); }
bool zqRich::SelUnderline() const { return rtb_->SelUnderline(); }
void zqRich::setSelUnderline(bool value) { rtb_->setSelUnderline(value); }
bool zqRich::SelBold() const { return rtb_->SelBold(); }
void zqRich::setSelBold(bool value) { rtb_->setSelBold(value); }
bool zqRich::SelItalic() const { return rtb_->SelItalic(); }
void zqRich::setSelItalic(bool value) { rtb_->setSelItalic(value); }
bool zqRich::SelStrikeThru() const { return rtb_->SelStrikeThru(); }
void zqRich::setSelStrikeThru(bool value) { rtb_->setSelStrikeThru(value); }
std::uint32_t zqRich::SelColor() const { return rtb_->SelColor(); }
void zqRich::setSelColor(std::uint32_t value) { rtb_->setSelColor(value); }
// Whole points only: a fractional size such as the initial 14.25 cannot be returned exactly, so
// writing back a size that was read may change the text.
int zqRich::SelFontSize() const { return platform::text::Conversions::toInteger(rtb_->SelFontSize()); }
void zqRich::setSelFontSize(int value) { rtb_->setSelFontSize(value); }
QString zqRich::SelFontName() const { return rtb_->SelFontName(); }
void zqRich::setSelFontName(const QString& value) { rtb_->setSelFontName(value); }
bool zqRich::SelBullet() const { return rtb_->SelBullet(); }
void zqRich::setSelBullet(bool value) { rtb_->setSelBullet(value); }
std::int32_t zqRich::SelStart() const { return rtb_->SelStart(); }
void zqRich::setSelStart(std::int32_t value) { rtb_->setSelStart(value); }
std::int32_t zqRich::SelLength() const { return rtb_->SelLength(); }
void zqRich::setSelLength(std::int32_t value) { rtb_->setSelLength(value); }
// The cast keeps the low eight bits, so the result lies between 0 and 255.
std::uint8_t zqRich::SelAlignment() const { return static_cast<std::uint8_t>(rtb_->SelAlignment()); }
void zqRich::setSelAlignment(std::uint8_t value) { rtb_->setSelAlignment(value); }
bool zqRich::Locked() const { return rtb_->Locked(); }
void zqRich::setLocked(bool value) { rtb_->setLocked(value); }
bool zqRich::MultiLine() const { return rtb_->MultiLine(); }
void zqRich::setMultiLine(bool value) { rtb_->setMultiLine(value); }
