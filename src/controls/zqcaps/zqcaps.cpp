/*
 * Draws a push button from three skin pictures and a label, and turns mouse and key events into
 * state changes and Click. Events from the picture, the label and the control itself run into the
 * same handlers, in the button's coordinates. buttonState_ holds the logical state, while
 * showPicture sets only the look, so the two can differ during a drag. The pictures are loaded
 * once at construction, but the text rules are read from the current skin again at every Resize.
 */
#include "controls/zqcaps/zqcaps.h"

#include "controls/skin/skinfile.h"
#include "platform/errors/error.h"
#include "platform/text/conversions.h"
#include "platform/ui/image.h"
#include "platform/ui/keys.h"
#include "platform/ui/label.h"

#include <QFrame>

#include <cmath>
#include <optional>

using platform::ignoreErrors;
using platform::text::Conversions;
using platform::ui::Image;
using platform::ui::Label;

namespace {

const QString LabelSection = QStringLiteral("Caption.Label");
// The font section is spelled so in every skin.
const QString FontSection = QStringLiteral("Captoin.Label");
constexpr double PressedDrop = 20;

// A layout rule: a letter and the number after it.
struct Rule {
    QChar letter;
    QString rest;

    // "F12" splits into the letter F and the text "12". An empty value gives a null letter, which
    // matches no rule. The number is converted only on request, so a malformed one fails inside
    // layout's ignoreErrors and not here.
    explicit Rule(const QString& value) : letter(value.isEmpty() ? QChar() : value.at(0)), rest(value.mid(1)) {}
    double number() const { return SkinFile::toNumber(rest); }
    double wholeNumber() const { return Conversions::toInteger(number()); }
};

}  // namespace

zqCaps::zqCaps(platform::ui::Control* container, const QString& name)
    : UserControl(container, name), Imt([this](int) {
          // These images are never shown; they only store the pictures that showPicture copies to
          // IMG.
          auto* image = new Image(this, QStringLiteral("Imt"));
          image->setVisible(false);
          return image;
      }) {
    setOpaque(false);
    widget()->setFocusPolicy(Qt::StrongFocus);
    IMG = new Image(this, QStringLiteral("IMG"));
    IMG->setStretch(true);
    LAB = new Label(this, QStringLiteral("LAB"));
    LAB->setFont(platform::ui::FontSpec{.name = QStringLiteral("Comic Sans MS"), .size = 8.25});
    LAB->setAlignment(2);
    LAB->setBackStyle(0);
    LAB->setAutoSize(true);
    LAB->Move(120, 60);
    // The indexes are the state constants Normal, UnderMouse and Pressed, as showPicture looks a
    // picture up by its state.
    for (int index = 1; index <= 3; ++index)
        Imt.create(index);
    focusFrame_ = new QFrame(widget());
    focusFrame_->setObjectName(QStringLiteral("FocusFrame"));
    // The frame lies over the picture and the text and would otherwise take the mouse events meant
    // for them.
    focusFrame_->setAttribute(Qt::WA_TransparentForMouseEvents);
    focusFrame_->setStyleSheet(QStringLiteral("QFrame#FocusFrame { border: 1px dotted black; background: transparent; }"));
    focusFrame_->hide();

    IMG->MouseDown.connect([this](int, int, double, double) { buttonDown(); });
    IMG->MouseMove.connect([this](int button, int, double x, double y) { buttonMove(button, x, y); });
    IMG->MouseUp.connect([this](int, int, double x, double y) { buttonUp(x, y); });
    LAB->MouseDown.connect([this](int, int, double, double) { buttonDown(); });
    LAB->MouseMove.connect([this](int button, int, double x, double y) {
        // The label reports points relative to itself. With the label at 120, 60, its point 10, 5
        // is 130, 65 on the button.
        buttonMove(button, x + LAB->Left(), y + LAB->Top());
    });
    LAB->MouseUp.connect([this](int, int, double x, double y) { buttonUp(x + LAB->Left(), y + LAB->Top()); });
    MouseDown.connect([this](int, int, double, double) { buttonDown(); });
    MouseMove.connect([this](int button, int, double x, double y) { buttonMove(button, x, y); });
    MouseUp.connect([this](int, int, double x, double y) { buttonUp(x, y); });
    KeyDown.connect([this](int& code, int) { keyDown(code); });
    KeyUp.connect([this](int& code, int) { keyUp(code); });
    GotFocus.connect([this] {
        focusFrame_->raise();
        focusFrame_->show();
    });
    // Losing the focus also drops a press by Space: keyUp then finds the state no longer Pressed
    // and raises no Click.
    LostFocus.connect([this] {
        focusFrame_->hide();
        Lose();
    });
    Resize.connect([this] { layout(); });

    // Every step that fails is skipped.
    buttonState_ = Normal;
    std::optional<SkinFile> skin;
    ignoreErrors([&] { skin.emplace(); });
    if (skin) {
        // In the order of the states 1 to 3. Each picture is loaded under its own ignoreErrors, so
        // one bad file does not cost the others.
        const char* keys[] = {"Free", "Sel", "Down"};
        for (int index = 1; index <= 3; ++index)
            ignoreErrors([&] { Imt(index).setPicture(skin->picture(QStringLiteral("Caption"), QLatin1String(keys[index - 1]))); });
        ignoreErrors([&] { LAB->setFontName(skin->requiredText(FontSection, QStringLiteral("Font"))); });
    }
    showPicture(Normal);
}

QString zqCaps::Caption() const { return LAB->Caption(); }

void zqCaps::setCaption(const QString& vCap) {
    LAB->setCaption(vCap);
    // The label sizes itself to its text, so its top is worked out again from the new height.
    centreText();
}

void zqCaps::Lose() {
    buttonState_ = Normal;
    showPicture(Normal);
}

// The font size and the place of the text by the rules of the skin; a rule that fails or
// starts with no rule letter changes nothing.
void zqCaps::layout() {
    // The order of the steps counts: the picture and the focus frame are fitted even without a
    // skin, then the font size is set, and only then the place, because centring uses the label's
    // size, which follows the font.
    IMG->Move(0, 0, Width(), Height());
    focusFrame_->setGeometry(widget()->rect().adjusted(4, 4, -4, -4));
    std::optional<SkinFile> skin;
    ignoreErrors([&] { skin.emplace(); });
    if (!skin)
        return;
    // For "%" the size is number * width / 10000, rounded down: "%50" on a width of 3000 gives 15.
    const Rule kWidth(skin->text(LabelSection, QStringLiteral("KWidth")));
    ignoreErrors([&] {
        if (kWidth.letter == QLatin1Char('F'))
            LAB->setFontSize(kWidth.wholeNumber());
        else if (kWidth.letter == QLatin1Char('%'))
            LAB->setFontSize(std::floor(kWidth.number() * Width() / 10000));
    });
    const Rule kHeight(skin->text(LabelSection, QStringLiteral("KHeight")));
    ignoreErrors([&] {
        if (kHeight.letter == QLatin1Char('F')) {
            LAB->setFontSize(kHeight.wholeNumber());
        } else if (kHeight.letter == QLatin1Char('%')) {
            // A "%" height rule can only shrink the font that the width rule left: "%200" on a
            // height of 600 gives 12, which replaces 15 but not 10. An "F" rule replaces the size
            // in any case.
            const double factor = kHeight.number();
            if (std::floor(Height() / 10000 * factor) < LAB->FontSize())
                LAB->setFontSize(std::floor(Height() * factor / 10000));
        }
    });
    // Here "%" is a plain fraction of the height, without the division by 10000 used for the font:
    // "%0.25" on a height of 600 puts the top at 150. "F" gives the position itself.
    const Rule kTop(skin->text(LabelSection, QStringLiteral("KTop")));
    ignoreErrors([&] {
        if (kTop.letter == QLatin1Char('C'))
            LAB->setTop((Height() - LAB->Height()) / 2);
        else if (kTop.letter == QLatin1Char('%'))
            LAB->setTop(kTop.number() * Height());
        else if (kTop.letter == QLatin1Char('F'))
            LAB->setTop(kTop.number());
    });
    // Same letters as KTop, measured against the width.
    const Rule kLeft(skin->text(LabelSection, QStringLiteral("KLeft")));
    ignoreErrors([&] {
        if (kLeft.letter == QLatin1Char('C'))
            LAB->setLeft((Width() - LAB->Width()) / 2);
        else if (kLeft.letter == QLatin1Char('%'))
            LAB->setLeft(kLeft.number() * Width());
        else if (kLeft.letter == QLatin1Char('F'))
            LAB->setLeft(kLeft.number());
    });
}

void zqCaps::showPicture(std::uint8_t state) { IMG->setPicture(Imt(state).Picture()); }

// A label 200 high on a button 600 high gets its top at 200, or at 220 with the offset of a press.
void zqCaps::centreText(double offset) { LAB->setTop((Height() - LAB->Height()) / 2 + offset); }

// Shared by the mouse and Space; which mouse button went down is not looked at.
void zqCaps::buttonDown() {
    buttonState_ = Pressed;
    showPicture(Pressed);
    centreText(PressedDrop);
}

// Only a move strictly inside changes the look; a move on the border changes nothing.
void zqCaps::buttonMove(int button, double x, double y) {
    const double width = Width();
    const double height = Height();
    const bool leftAlone = button == platform::ui::Mouse::Left;
    if (x >= 0 && x <= width && y >= 0 && y <= height) {
        if (x > 0 && x < width && y > 0 && y < height) {
            if (buttonState_ == Normal) {
                buttonState_ = UnderMouse;
                showPicture(UnderMouse);
                centreText();
            } else if (leftAlone) {
                // Reached when a held press comes back over the button; the pressed look returns
                // while the state is left alone.
                showPicture(Pressed);
                centreText(PressedDrop);
            }
        }
    } else if (leftAlone && buttonState_ == Pressed) {
        // Dragged off while held: only the look is released. buttonState_ stays Pressed, so coming
        // back shows the press again.
        showPicture(UnderMouse);
        centreText();
    } else if (!leftAlone && buttonState_ == UnderMouse) {
        buttonState_ = Normal;
        showPicture(Normal);
    }
    // Raised after each handled move, whether or not the look changed.
    Hover();
}

// A release away from the button cancels the press.
void zqCaps::buttonUp(double x, double y) {
    // The left and top edges count as over the button, the right and bottom ones do not: on a
    // width of 1500, x = 0 clicks and x = 1500 cancels.
    const bool over = x >= 0 && x < Width() && y >= 0 && y < Height();
    buttonState_ = over ? UnderMouse : Normal;
    showPicture(buttonState_);
    centreText();
    // Comes last, so that handlers find the state and the picture already settled.
    if (over)
        Click();
}

// Leaves the state and the picture untouched.
void zqCaps::press() { Click(); }

void zqCaps::keyDown(int KeyCode) {
    // Repeated key-down events while Space is held just set the same state again.
    if (KeyCode == platform::ui::Keys::Space)
        buttonDown();
}

void zqCaps::keyUp(int KeyCode) {
    // Without a press begun here, a Space released on this button does nothing, for instance when
    // the key went down while another control had the focus.
    if (KeyCode != platform::ui::Keys::Space || buttonState_ != Pressed)
        return;
    Lose();
    Click();
}
