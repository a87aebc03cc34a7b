/*
 * Drives a zqCaps button through synthetic mouse and keyboard input and checks its state, the
 * picture it shows, the place of its label and its Click and Hover events. The fixture keeps one
 * current button and two counters fed by its signals, and the part lookups go through that button.
 * Tests that need a skin call useSkin before making the button. Sizing is a separate step from
 * making, so a test can look at the label before Move applies the placement rules.
 */
#include "controls/zqcaps/zqcaps.h"

#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/textbox.h"

#include "zqlinkscrollcapsfixture.h"

#include "support/userinput.h"

#include <QApplication>
#include <QFrame>
#include <QTest>

using platform::ui::Image;
using platform::ui::Label;

namespace {

// A button 2000 x 735 twips (133 x 49 pixels).
class ZqCapsTest : public SkinnedControlTest {
protected:
    // Made with its caption but not yet sized.
    zqCaps& createButton(const QString& caption) {
        // A second call replaces the pointer without deleting the earlier button, while both
        // counters run on across buttons.
        button = new zqCaps(form.get(), QStringLiteral("Cap1"));
        button->Click.connect([this] { ++clicks; });
        button->Hover.connect([this] { ++hovers; });
        button->setCaption(caption);
        return *button;
    }

    zqCaps& makeButton(const QString& caption = QStringLiteral("Далее")) {
        createButton(caption).Move(300, 300, 2000, 735);
        return *button;
    }

    Image& picture() const { return part<Image>(*button, QStringLiteral("IMG")); }
    Label& text() const { return part<Label>(*button, QStringLiteral("LAB")); }
    // The 735 is the height that makeButton gives, so the result holds only while the button keeps
    // that height.
    double centred() const { return (735 - text().Height()) / 2; }

    zqCaps* button = nullptr;
    int clicks = 0;
    int hovers = 0;
};

TEST_F(ZqCapsTest, TextSizeAndPlaceFollowTheRulesOfTheSkin) {
    // Both sentinels lie far outside the positions used here and are copied unchanged into the
    // table, so comparing them with == is exact.
    constexpr double kept = -1e9;     // where the Caption let put it
    constexpr double centre = -2e9;   // centred in the button
    // The same sign scales differently by key. For the font size, %50 of the width gives 2000 * 50
    // / 10000 = 10, and %1 gives 0.2, which drops to 0 and leaves 8.25. For the place it is a
    // plain fraction: %0.5 of 735 is 367.5 and %0,25 of 2000 is 500, with either decimal sign
    // accepted.
    struct Case {
        const char *kWidth, *kHeight, *kTop, *kLeft;
        double size, top, left;
    } cases[] = {
        {"F10", "F14", nullptr, nullptr, 14, kept, 120},
        {"%50", nullptr, nullptr, nullptr, 10, kept, 120},
        {"%50", "%40", nullptr, nullptr, 2, kept, 120},       // 735 * 40 / 10000 = 2.94
        {"F1", "%40", nullptr, nullptr, 1, kept, 120},        // only ever lowers
        {"%1", nullptr, nullptr, nullptr, 8.25, kept, 120},   // size 0 is skipped
        {"x10", "y", "Fабв", "?", 8.25, kept, 120},            // no rule letter, no number
        {"F10", "F12", "%0.5", "%0,25", 12, 367.5, 500},
        {"F10", "F12", "F100", "F200", 12, 100, 200},
        {"F10", "F12", "C", "C", 12, centre, centre},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kWidth) + " " + (c.kTop ? c.kTop : "-"));
        // A null value becomes an empty optional, which keeps "no value" apart from a text that
        // merely holds no usable rule.
        const auto rule = [](const char* key, const char* value) {
            return Edit{QStringLiteral("Caption.Label"), QLatin1String(key),
                        value ? std::optional<QString>(QString::fromUtf8(value)) : std::nullopt};
        };
        useSkin({rule("KWidth", c.kWidth), rule("KHeight", c.kHeight), rule("KTop", c.kTop), rule("KLeft", c.kLeft)});
        createButton(QStringLiteral("Далее"));
        // Has to be read before Move, which applies the placement rules; the kept cases expect
        // this same top afterwards.
        const double captionTop = text().Top();
        button->Move(300, 300, 2000, 735);
        EXPECT_DOUBLE_EQ(text().FontSize(), c.size);
        const double expectedTop = c.top == kept ? captionTop : c.top == centre ? centred() : c.top;
        const double expectedLeft = c.left == centre ? (2000 - text().Width()) / 2 : c.left;
        EXPECT_DOUBLE_EQ(text().Top(), expectedTop);
        EXPECT_DOUBLE_EQ(text().Left(), expectedLeft);
        button->setCaption(QStringLiteral("Готово"));
        // A new caption centres the label vertically in every case, even where KTop had fixed it
        // at 100.
        EXPECT_DOUBLE_EQ(text().Top(), centred());
        // The next pass makes another button with the same name on the same form, under a
        // different skin. The pointer dangles until createButton sets it again.
        delete button;
    }
}

TEST_F(ZqCapsTest, FontComesFromTheSectionSpelledCaptoin) {
    useSkin({{QStringLiteral("Captoin.Label"), QStringLiteral("Font"), QStringLiteral("Courier New")}});
    EXPECT_EQ(makeButton().findChild<Label*>(QStringLiteral("LAB"))->FontName(), QStringLiteral("Courier New"));
    delete button;
    // With no font under Captoin.Label the button falls back to Comic Sans MS, the font it also
    // has without a skin, and the Courier New under Caption.Label is not used.
    useSkin({{QStringLiteral("Captoin.Label"), QStringLiteral("Font"), std::nullopt},
             {QStringLiteral("Caption.Label"), QStringLiteral("Font"), QStringLiteral("Courier New")}});
    makeButton();
    EXPECT_EQ(text().FontName(), QStringLiteral("Comic Sans MS"));
}

// A press dragged off the button and released elsewhere is cancelled; one that comes back
// over the button before the release clicks it.
TEST_F(ZqCapsTest, PressDragOffAndReleaseElsewhereRaisesNothing) {
    useSkin();
    makeButton();
    QWidget* surface = picture().widget();
    UserInput::press(surface, QPoint(10, 10));
    EXPECT_EQ(button->ButtonState(), zqCaps::Pressed);
    EXPECT_TRUE(shows(picture(), QStringLiteral("Down")));
    // A pressed label sits 20 twips lower than a centred one, so the picture and the label's top
    // must change together.
    EXPECT_DOUBLE_EQ(text().Top(), centred() + 20);
    UserInput::move(surface, QPoint(-20, 10));
    // Dragging off with the left button held changes only the look: the state stays Pressed, which
    // lets the return to the button show Down again.
    EXPECT_EQ(button->ButtonState(), zqCaps::Pressed);
    EXPECT_TRUE(shows(picture(), QStringLiteral("Sel")));
    EXPECT_DOUBLE_EQ(text().Top(), centred());
    UserInput::move(surface, QPoint(10, 10));
    EXPECT_TRUE(shows(picture(), QStringLiteral("Down")));
    UserInput::move(surface, QPoint(-20, 10));
    UserInput::release(surface, QPoint(-20, 10));
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(button->ButtonState(), zqCaps::Normal);
    EXPECT_TRUE(shows(picture(), QStringLiteral("Free")));
    EXPECT_DOUBLE_EQ(text().Top(), centred());

    UserInput::press(surface, QPoint(10, 10));
    UserInput::move(surface, QPoint(-20, 10));
    // The pointer comes back over the label instead of the picture that took the press. The click
    // still counts, because either part stands for the whole button.
    UserInput::move(text().widget(), QPoint(2, 2));
    UserInput::release(text().widget(), QPoint(2, 2));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(button->ButtonState(), zqCaps::UnderMouse);
    EXPECT_TRUE(shows(picture(), QStringLiteral("Sel")));
    // A lower bound rather than an exact count; the test makes five moves in all.
    EXPECT_GT(hovers, 3);
}

TEST_F(ZqCapsTest, RightButtonPressesAndClicksToo) {
    useSkin();
    makeButton();
    QWidget* label = text().widget();
    QTest::mousePress(label, Qt::RightButton, {}, QPoint(2, 2));
    EXPECT_TRUE(shows(picture(), QStringLiteral("Down")));
    // Unlike a left drag, a right drag off the button leaves the Down picture in place. The
    // release outside still raises no click.
    moveMouse(label, QPoint(-200, 2), Qt::RightButton);
    EXPECT_EQ(button->ButtonState(), zqCaps::Pressed);
    EXPECT_TRUE(shows(picture(), QStringLiteral("Down")));
    QTest::mouseRelease(label, Qt::RightButton, {}, QPoint(-200, 2));
    EXPECT_EQ(clicks, 0);
    QTest::mouseClick(label, Qt::RightButton, {}, QPoint(2, 2));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(button->ButtonState(), zqCaps::UnderMouse);
}

// A student without a mouse: Tab brings the focus, which a dotted frame shows, and Space and
// Enter press the button.
TEST_F(ZqCapsTest, TheKeyboardFocusesAndPressesTheButton) {
    useSkin();
    // Made ahead of the button because Qt's default tab order follows construction; Tab from here
    // then reaches the button, and Shift+Tab returns.
    auto* before = new platform::ui::TextBox(form.get(), QStringLiteral("Text1"));
    before->Move(300, 2000, 2000, 400);
    makeButton();
    auto* frame = button->widget()->findChild<QFrame*>(QStringLiteral("FocusFrame"));
    ASSERT_NE(frame, nullptr);
    UserInput::click(before->widget());
    ASSERT_EQ(UserInput::focus(form->widget()), before->widget());
    EXPECT_FALSE(frame->isVisible());
    UserInput::key(form->widget(), Qt::Key_Tab);
    ASSERT_EQ(UserInput::focus(form->widget()), button->widget());
    EXPECT_TRUE(frame->isVisible());
    UserInput::key(form->widget(), Qt::Key_Space);
    EXPECT_EQ(clicks, 1);
    UserInput::key(form->widget(), Qt::Key_Return);
    EXPECT_EQ(clicks, 2);
    UserInput::key(form->widget(), Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(UserInput::focus(form->widget()), before->widget());
    EXPECT_FALSE(frame->isVisible());
}

TEST_F(ZqCapsTest, MovesChangeTheStateOnlyStrictlyInside) {
    useSkin();
    makeButton();
    // The steps run in sequence on one button, so each starts from the state the last one left.
    // That is why {0, 10} gives Normal at first but UnderMouse once the pointer has been inside: a
    // border point changes nothing. A held left button inside shows Down without making the state
    // Pressed, and only the last step, outside with both buttons held, resets it.
    struct Step {
        QPoint at;  // pixels of the picture, which covers the button
        Qt::MouseButtons buttons;
        std::uint8_t state;
        const char* shown;
    } steps[] = {
        {{0, 10}, Qt::NoButton, zqCaps::Normal, "Free"},        // left border
        {{10, 49}, Qt::NoButton, zqCaps::Normal, "Free"},       // bottom border (735 twips)
        {{10, 10}, Qt::NoButton, zqCaps::UnderMouse, "Sel"},
        {{0, 10}, Qt::NoButton, zqCaps::UnderMouse, "Sel"},
        {{10, 10}, Qt::LeftButton, zqCaps::UnderMouse, "Down"},
        {{-5, 10}, Qt::LeftButton, zqCaps::UnderMouse, "Down"},
        {{-5, 10}, Qt::LeftButton | Qt::RightButton, zqCaps::Normal, "Free"},
    };
    int count = 0;
    for (const Step& step : steps) {
        SCOPED_TRACE(++count);
        moveMouse(picture().widget(), step.at, step.buttons);
        EXPECT_EQ(button->ButtonState(), step.state);
        EXPECT_TRUE(shows(picture(), QLatin1String(step.shown)));
        // Hover comes once for every move, including those that leave the state alone.
        EXPECT_EQ(hovers, count);
    }
    EXPECT_EQ(clicks, 0);
}

TEST_F(ZqCapsTest, LabelMovesCountInButtonCoordinates) {
    useSkin();
    makeButton();
    // The next move is at x = 0 of the label, which would be a border point if taken in label
    // coordinates. Only a label set in from the button's left edge tells the two apart.
    ASSERT_GT(text().Left(), 0);
    moveMouse(text().widget(), QPoint(0, 1));
    EXPECT_EQ(button->ButtonState(), zqCaps::UnderMouse);
    EXPECT_EQ(hovers, 1);
}

TEST_F(ZqCapsTest, LoseAndLossOfFocusGiveTheNormalPicture) {
    useSkin();
    auto* other = new platform::ui::TextBox(form.get(), QStringLiteral("Text1"));
    other->Move(300, 2000, 2000, 400);
    makeButton();
    moveMouse(picture().widget(), QPoint(10, 10));
    ASSERT_EQ(button->ButtonState(), zqCaps::UnderMouse);
    const double top = text().Top();
    button->Lose();
    EXPECT_EQ(button->ButtonState(), zqCaps::Normal);
    EXPECT_TRUE(shows(picture(), QStringLiteral("Free")));
    // The label was not shifted under the mouse, so Lose has nothing to move back.
    EXPECT_DOUBLE_EQ(text().Top(), top);

    // Qt reports hasFocus only for a widget in the active window, so the form is activated before
    // the click that should bring the focus.
    QApplication::setActiveWindow(form->window());
    QTest::mouseClick(picture().widget(), Qt::LeftButton, {}, QPoint(10, 10));
    ASSERT_TRUE(button->hasFocus());
    ASSERT_EQ(button->ButtonState(), zqCaps::UnderMouse);
    other->SetFocus();
    EXPECT_EQ(button->ButtonState(), zqCaps::Normal);
}

TEST_F(ZqCapsTest, WithoutSkinTheButtonShowsNoPictureButStillWorks) {
    makeButton();
    EXPECT_TRUE(picture().Picture().isNull());
    for (Image* held : button->findChildren<Image*>(QStringLiteral("Imt")))
        EXPECT_TRUE(held->Picture().isNull());
    // The three held pictures exist even without a skin; they are just empty.
    EXPECT_EQ(button->findChildren<Image*>(QStringLiteral("Imt")).size(), 3);
    EXPECT_EQ(text().FontName(), QStringLiteral("Comic Sans MS"));
    EXPECT_DOUBLE_EQ(text().FontSize(), 8.25);
    EXPECT_DOUBLE_EQ(text().Left(), 120);
    EXPECT_DOUBLE_EQ(picture().Width(), 2000);
    QTest::mouseClick(picture().widget(), Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(clicks, 1);
    // Without a skin the style cannot be switched on: the setter is accepted but Style still reads
    // false.
    button->setStyle(true);
    EXPECT_FALSE(button->Style());
}

TEST_F(ZqCapsTest, LookInTheSkin) {
    useSkin();
    const char* names[] = {"zqcaps-normal", "zqcaps-hover", "zqcaps-pressed"};
    for (int i = 0; i < 3; ++i) {
        zqCaps& shown = makeButton(QStringLiteral("Ответить"));
        // Tops of 300, 1300 and 2300 leave 265 twips between buttons 735 high. All three stay on
        // the form, and picture() refers to the newest.
        shown.setTop(300 + 1000 * i);
        if (i == 1)
            moveMouse(picture().widget(), QPoint(10, 10));
        if (i == 2)
            QTest::mousePress(picture().widget(), Qt::LeftButton, {}, QPoint(10, 10));
        // The picture is saved while the mouse is still held down, since a release would end the
        // pressed look; the release follows only afterwards.
        saveLook(shown, QLatin1String(names[i]));
        if (i == 2)
            QTest::mouseRelease(picture().widget(), Qt::LeftButton, {}, QPoint(10, 10));
    }
}

}  // namespace
