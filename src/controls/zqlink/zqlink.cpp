/*
 * Builds a clickable row from four pictures and a text, and keeps its look in step with its state
 * and the skin. The constructor puts the parts at their plain places, lets applySkin fill skin_,
 * then lays the row out; later each Resize runs layout, which goes on to placeParts and placeText.
 * Whether skin_ holds a value decides between the skinned and the plain row, so layout, setValue
 * and setCaption test it first. An Error caught while the skin is read or applied ends in
 * fallBack, which empties skin_.
 */
#include "controls/zqlink/zqlink.h"

#include "controls/skin/currentskin.h"
#include "platform/errors/error.h"
#include "platform/ui/image.h"
#include "platform/ui/keys.h"
#include "platform/ui/label.h"

#include <QFrame>

#include <algorithm>

using platform::Error;
using platform::ui::Image;
using platform::ui::Label;

namespace {

const QString Section = QStringLiteral("Link");
// Equals the sum of the plain widths in showPlain: 240 + 120 + 2520 + 120 = 3000.
constexpr double MinimumWidth = 3000;
// The smallest font, in points, to which a long option text is brought to fit its row.
constexpr double SmallestFontSize = 8;

// The glyph key of a state; empty for a state without a glyph.
QString glyphKey(std::uint8_t state) {
    switch (state) {
    case zqLink::CheckOff: return QStringLiteral("CU");
    case zqLink::CheckOn: return QStringLiteral("CC");
    case zqLink::OptionOff: return QStringLiteral("OU");
    case zqLink::OptionOn: return QStringLiteral("OC");
    default: return {};
    }
}

}  // namespace

zqLink::zqLink(platform::ui::Control* container, const QString& name) : UserControl(container, name) {
    setOpaque(false);
    IM0 = new Image(this, QStringLiteral("IM0"));
    IM1 = new Image(this, QStringLiteral("IM1"));
    IM2 = new Image(this, QStringLiteral("IM2"));
    IM3 = new Image(this, QStringLiteral("IM3"));
    LAB = new Label(this, QStringLiteral("LAB"));
    LAB->setBackStyle(0);
    LAB->setAutoSize(true);
    for (Image* image : {IM0, IM1, IM2, IM3})
        image->setStretch(true);
    for (platform::ui::Control* part : std::initializer_list<platform::ui::Control*>{IM0, IM1, IM2, IM3, LAB}) {
        part->MouseMove.connect([this](int button, int shift, double x, double y) { MouseMove(button, shift, x, y); });
        // The part that took the press receives the release, wherever the mouse is then.
        part->MouseUp.connect([this, part](int, int, double x, double y) {
            // x and y count from the part's own corner, so its place is added: a release at x = 50
            // on a part whose Left is 2880 is tested at 2930. A release outside the parts leaves
            // the state alone.
            if (overParts(part->Left() + x, part->Top() + y))
                flip();
        });
    }
    widget()->setFocusPolicy(Qt::StrongFocus);
    focusFrame_ = new QFrame(widget());
    focusFrame_->setObjectName(QStringLiteral("FocusFrame"));
    // The frame covers nearly the whole row, so without this it would take the clicks meant for
    // the parts.
    focusFrame_->setAttribute(Qt::WA_TransparentForMouseEvents);
    focusFrame_->setStyleSheet(QStringLiteral("QFrame#FocusFrame { border: 1px dotted black; background: transparent; }"));
    focusFrame_->hide();
    GotFocus.connect([this] {
        focusFrame_->raise();
        focusFrame_->show();
    });
    LostFocus.connect([this] { focusFrame_->hide(); });
    KeyUp.connect([this](int& code, int) {
        if (code == platform::ui::Keys::Space)
            flip();
    });
    showPlain();
    if (!CurrentSkinName().isEmpty())
        applySkin();
    Resize.connect([this] {
        focusFrame_->setGeometry(widget()->rect().adjusted(2, 2, -2, -2));
        layout();
    });
    // Called directly because Resize was connected only just now. setValue follows so that the
    // check box glyph replaces the picture applySkin put into IM0.
    layout();
    setValue(CheckOff);
}

QString zqLink::Caption() const { return LAB->Caption(); }

void zqLink::setCaption(const QString& vCap) {
    LAB->setCaption(vCap);
    if (skin_)
        placeText();
}

// Records the state before any picture is read, so Value is right even when the glyph fails. A
// state without a glyph leaves the old picture standing. Change is not raised here but in flip, so
// a host that sets the value hears nothing back.
void zqLink::setValue(std::uint8_t VVAL) {
    value_ = VVAL;
    const QString key = glyphKey(VVAL);
    if (!skin_ || key.isEmpty())
        return;
    try {
        IM0->setPicture(skin_->picture(Section, key));
    } catch (const Error& error) {
        fallBack(error);
    }
}

// The design places: the row as it stands without a skin.
void zqLink::showPlain() {
    IM0->Move(0, 0, 240, 240);
    IM1->Move(240, 0, 120, 240);
    IM2->Move(360, 0, 2520, 240);
    IM3->Move(2880, 0, 120, 240);
    for (Image* image : {IM0, IM1, IM2, IM3})
        image->setPicture(QPixmap());
    LAB->setFont(Font());
    LAB->setForeColor(ForeColor());
    LAB->setAlignment(0);
    LAB->Move(360, 0);
    setToolTipText(QString());
}

void zqLink::applySkin() {
    try {
        SkinFile skin;
        const double height = skin.size(Section, QStringLiteral("H"));
        IM0->Move(0, 0, skin.size(Section, QStringLiteral("W1")), height);
        IM0->setPicture(skin.picture(Section, QStringLiteral("OC")));
        IM1->Move(IM1->Left(), 0, skin.size(Section, QStringLiteral("W2")), height);
        IM1->setPicture(skin.picture(Section, QStringLiteral("Pic2")));
        IM3->Move(IM3->Left(), 0, skin.size(Section, QStringLiteral("W4")), height);
        IM3->setPicture(skin.picture(Section, QStringLiteral("Pic4")));
        IM2->Move(IM2->Left(), 0, IM2->Width(), height);
        IM2->setPicture(skin.picture(Section, QStringLiteral("Pic3")));
        LAB->setFontName(skin.requiredText(Section, QStringLiteral("Font")));
        fontSize_ = skin.number(Section, QStringLiteral("FontSize"));
        LAB->setFontSize(fontSize_);
        LAB->setForeColor(skin.color(Section));
        // Set last, once every key above has been read, so that the row never counts as skinned
        // with half of its parts prepared.
        skin_ = std::move(skin);
    } catch (const Error& error) {
        fallBack(error);
    }
}

void zqLink::layout() {
    if (!skin_)
        return;
    double height = 0;
    try {
        height = skin_->size(Section, QStringLiteral("H"));
    } catch (const Error& error) {
        fallBack(error);
        return;
    }
    // Both raise Resize, which lays the row out anew before going on here.
    setHeight(height);
    if (Width() < MinimumWidth)
        setWidth(MinimumWidth);
    // The layouts nested in setHeight and setWidth may have met a fault and emptied skin_, which
    // placeParts needs.
    if (!skin_)
        return;
    try {
        placeParts();
    } catch (const Error& error) {
        fallBack(error);
    }
}

// Places the pieces from both ends and gives the middle what is left. With W1 = 240, W2 = 120, W4
// = 120 and a width of 3000, IM1 starts at 240, IM2 at 360 and IM3 at 2880, so IM2 is 2520 wide.
// The alignment must be set before placeText, which reads it.
void zqLink::placeParts() {
    IM1->setLeft(IM0->Width());
    IM3->setLeft(Width() - IM3->Width());
    IM2->setLeft(IM1->Left() + IM1->Width());
    if (IM3->Left() < IM2->Left())
        skin_->fail(Error::InvalidPropertyValue, Section, QStringLiteral("W4"),
                    SkinFile::wording("SkinRowTooNarrow", "W1, W2 and W4 together are wider than the row"));
    IM2->setWidth(IM3->Left() - IM2->Left());
    LAB->Move(IM2->Left(), LAB->Top(), IM2->Width());
    applyAlignment();
    placeText();
}

// A text wider than the middle piece is shown in a smaller font, down to SmallestFontSize;
// what still does not fit is cut at the piece's right edge, and the row's tooltip then holds
// the whole text.
void zqLink::placeText() {
    // Starts again from the skin's size each time, so a short caption after a long one gets its
    // full size back. A size of 9.25 can shrink to 8.75, 8.25 and then 8, where std::max stops it.
    LAB->setFontSize(fontSize_);
    LAB->setAutoSize(true);
    while (LAB->Width() > IM2->Width() && LAB->FontSize() > SmallestFontSize)
        LAB->setFontSize(std::max(SmallestFontSize, LAB->FontSize() - 0.5));
    const bool cut = LAB->Width() > IM2->Width();
    if (cut) {
        LAB->setAutoSize(false);
        LAB->setWidth(IM2->Width());
    }
    setToolTipText(cut ? LAB->Caption() : QString());
    LAB->setTop((Height() - LAB->Height()) / 2);
    // With IM2 at 360 and 2520 wide, a text of 1000 leaves 1520: right-aligned it starts at 1880,
    // centred at 1120. A cut text leaves no room, so all alignments agree.
    const double room = IM2->Width() - LAB->Width();
    switch (LAB->Alignment()) {
    case 1: LAB->setLeft(IM2->Left() + room); break;
    case 2: LAB->setLeft(IM2->Left() + room / 2); break;
    default: LAB->setLeft(IM2->Left()); break;
    }
}

// "0" left, "1" right, "2" centred; anything else keeps the alignment.
void zqLink::applyAlignment() {
    const QString align = skin_->text(Section, QStringLiteral("Align"));
    if (align == QLatin1String("0") || align == QLatin1String("1") || align == QLatin1String("2"))
        LAB->setAlignment(align.toInt());
}

bool zqLink::overParts(double x, double y) const {
    for (const platform::ui::Control* part : std::initializer_list<const platform::ui::Control*>{IM0, IM1, IM2, IM3, LAB})
        if (x >= part->Left() && x < part->Left() + part->Width() && y >= part->Top() && y < part->Top() + part->Height())
            return true;
    return false;
}

void zqLink::flip() {
    switch (value_) {
    case CheckOff: setValue(CheckOn); break;
    case CheckOn: setValue(CheckOff); break;
    case OptionOff: setValue(OptionOn); break;
    case OptionOn: setValue(OptionOff); break;
    default: break;
    }
    Change();
}

void zqLink::fallBack(const Error& error) {
    // Emptied for good, since only the constructor calls applySkin: later resizes and values no
    // longer touch the pictures.
    skin_.reset();
    showPlain();
    SkinFile::reportOnce(error);
}
