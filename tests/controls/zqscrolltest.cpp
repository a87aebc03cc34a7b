/*
 * Drives zqScroll, a vertical scroll bar that shows either a standard bar or one built from skin
 * pictures: two arrows, a track and a thumb. Tests prepare the skin with useSkin, build the bar
 * with makeBar, and then click, drag or hover over the parts, which they find by name. They
 * compare Value(), the number of Change signals and the thumb's position, which must fit together.
 * A skin that cannot be used gives one message and leaves the standard bar in place.
 */
#include "controls/zqscroll/zqscroll.h"

#include "controls/skin/skinfile.h"
#include "platform/ui/image.h"
#include "platform/ui/interaction.h"
#include "platform/ui/scrollbar.h"

#include "zqlinkscrollcapsfixture.h"

#include <QTest>

using platform::ui::Image;
using platform::ui::ScrollBar;

namespace {

// The skin's bar 3045 high: up arrow 375, thumb 375, down arrow ("HD") 495, so the track runs
// from 375 to 2550 and the thumb travels 1800 twips (120 pixels) from 375 to 2175.
class ZqScrollTest : public SkinnedControlTest {
protected:
    // The skin must be written before this is called with true, since FaceTrue reads it. Resetting
    // changes at the end keeps signals from the set-up out of the tests' counts. A loop that
    // builds several bars deletes each one itself.
    zqScroll& makeBar(bool skinned) {
        bar = new zqScroll(form.get(), QStringLiteral("VD"));
        bar->Change.connect([this] { ++changes; });
        bar->Move(600, 150, 375, 3045);
        if (skinned)
            bar->FaceTrue(true);
        changes = 0;
        return *bar;
    }

    // Looks in the current bar, so makeBar has to come first.
    Image& image(const char* name) const { return part<Image>(*bar, QLatin1String(name)); }
    ScrollBar& standard() const { return part<ScrollBar>(*bar, QStringLiteral("VS")); }
    double thumbTop() const { return image("IMBar").Top(); }

    zqScroll* bar = nullptr;
    int changes = 0;
};

// A value outside 0 to 20 is dropped, not clamped: 25 leaves 5 and does not become 20. A negative
// Max and a Min above Max are dropped as well.
TEST_F(ZqScrollTest, LetsOutsideTheRangeAreIgnored) {
    zqScroll& scroll = makeBar(false);
    scroll.setValue(5);
    EXPECT_EQ(changes, 1);
    scroll.setValue(25);
    scroll.setValue(-1);
    EXPECT_EQ(scroll.Value(), 5);
    scroll.setMax(-1);
    EXPECT_EQ(scroll.Max(), 20);
    scroll.setMin(30);
    EXPECT_EQ(scroll.Min(), 0);
    EXPECT_EQ(changes, 1);
    // A valid Max below the value pulls the value down with it, and that counts as a change.
    scroll.setMax(3);
    EXPECT_EQ(scroll.Value(), 3);
    EXPECT_EQ(changes, 2);
}

TEST_F(ZqScrollTest, ArrowsStepByOneAndStopAtTheEnds) {
    useSkin();
    zqScroll& scroll = makeBar(true);
    struct Case {
        int value;
        const char* arrow;
        int expected;
        int changes;
    } cases[] = {{0, "IMU", 0, 0}, {20, "IMD", 20, 0}, {5, "IMU", 4, 1}, {5, "IMD", 6, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arrow + std::to_string(c.value));
        scroll.setValue(c.value);
        // Setting the start value may raise Change itself; only the click is to be counted.
        changes = 0;
        QTest::mouseClick(image(c.arrow).widget(), Qt::LeftButton, {}, QPoint(3, 3));
        EXPECT_EQ(scroll.Value(), c.expected);
        EXPECT_EQ(changes, c.changes);
        // Each step moves the thumb 1800 / 20 = 90 twips, so value 4 puts it at 735 and value 6 at
        // 915.
        EXPECT_DOUBLE_EQ(thumbTop(), 375 + 1800.0 * c.expected / 20);
    }
}

// The thumb follows the distance from the pressed point: from 5 to 65 is 60 pixels or 900 twips,
// so it goes from 375 to 1275, and 900 / 1800 * 20 * 1.005 = 10.05 gives 10. With HD at 490 the
// travel is 1805; 1800 / 1805 * 20 = 19.945, and the factor lifts it to 20.04, so Max is reached
// just short of the bottom.
TEST_F(ZqScrollTest, DraggedThumbGivesTheValueOfItsPlace) {
    struct Case {
        const char* hd;
        int pressY, moveY;  // pixels inside the thumb
        double top;
        int value;
    } cases[] = {
        {"495", 5, 400, 2175, 20},  // to the bottom: 1 * 20 * 1.005, at most Max
        {"495", 5, 65, 1275, 10},   // half way: 10.05
        {"495", 5, -300, 375, 0},   // above the track
        {"495", 0, 65, 375, 0},     // a press in the topmost half twip starts no drag
        {"490", 5, 125, 2175, 20},  // 5 twips short of the bottom: 19.945 * 1.005
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.moveY);
        useSkin({{QStringLiteral("Scroll"), QStringLiteral("HD"), QLatin1String(c.hd)}});
        zqScroll& scroll = makeBar(true);
        QWidget* thumb = image("IMBar").widget();
        QTest::mousePress(thumb, Qt::LeftButton, {}, QPoint(4, c.pressY));
        moveMouse(thumb, QPoint(4, c.moveY), Qt::LeftButton);
        EXPECT_DOUBLE_EQ(thumbTop(), c.top);
        EXPECT_EQ(scroll.Value(), c.value);
        // The bar starts at 0, so a drag that ends at 0 raises nothing, and any other raises
        // Change once.
        EXPECT_EQ(changes, c.value == 0 ? 0 : 1);
        EXPECT_TRUE(shows(image("IMBar"), QStringLiteral("BS")));
        QTest::mouseRelease(thumb, Qt::LeftButton, {}, QPoint(4, c.moveY));
        // After the release the thumb stays put, even if a move still reports the left button.
        moveMouse(thumb, QPoint(4, 100), Qt::LeftButton);
        EXPECT_DOUBLE_EQ(thumbTop(), c.top);
        delete bar;
    }
}

TEST_F(ZqScrollTest, OnlyTheLeftButtonAloneDragsAndOnlyOnATrackTallerThanTheThumb) {
    useSkin();
    zqScroll& scroll = makeBar(true);
    QWidget* thumb = image("IMBar").widget();
    QTest::mousePress(thumb, Qt::LeftButton, {}, QPoint(4, 5));
    // A second button halts the thumb but does not end the drag. Once the left button is alone
    // again, the thumb goes 55 pixels or 825 twips down from 375 to 1200.
    moveMouse(thumb, QPoint(4, 60), Qt::LeftButton | Qt::RightButton);
    EXPECT_DOUBLE_EQ(thumbTop(), 375);
    moveMouse(thumb, QPoint(4, 60), Qt::LeftButton);
    EXPECT_DOUBLE_EQ(thumbTop(), 1200);
    QTest::mouseRelease(thumb, Qt::LeftButton, {}, QPoint(4, 60));

    // The down arrow leaves the track as tall as the thumb.
    useSkin({{QStringLiteral("Scroll"), QStringLiteral("HD"), QStringLiteral("2295")}});
    scroll.setValue(0);
    // Calling it again makes the existing bar take up the changed skin. The track is now 3045 -
    // 375 - 2295 = 375 high, as tall as the thumb, so there is no travel to turn into a value.
    scroll.FaceTrue(true);
    ASSERT_DOUBLE_EQ(image("IMG").Height(), 375);
    changes = 0;
    QTest::mousePress(thumb, Qt::LeftButton, {}, QPoint(4, 5));
    moveMouse(thumb, QPoint(4, 60), Qt::LeftButton);
    QTest::mouseRelease(thumb, Qt::LeftButton, {}, QPoint(4, 60));
    EXPECT_DOUBLE_EQ(thumbTop(), 375);
    EXPECT_EQ(changes, 0);
}

// The width is fixed by the mode, 400 for the standard bar and 300 in this skin, whatever Move
// asks for. The height is at least 2000 in both. Parts of the unused look are parked at Left
// -1000.
TEST_F(ZqScrollTest, SizeFollowsTheMode) {
    useSkin();
    zqScroll& scroll = makeBar(false);
    scroll.Move(600, 150, 1000, 1500);
    EXPECT_DOUBLE_EQ(scroll.Height(), 2000);
    EXPECT_DOUBLE_EQ(scroll.Width(), 400);
    EXPECT_TRUE(standard().Visible());
    EXPECT_TRUE(standard().Enabled());
    EXPECT_DOUBLE_EQ(standard().Left(), 0);
    EXPECT_DOUBLE_EQ(standard().Height(), 2000);

    scroll.FaceTrue(true);
    EXPECT_DOUBLE_EQ(scroll.Width(), 300);
    EXPECT_FALSE(standard().Visible());
    EXPECT_FALSE(standard().Enabled());
    EXPECT_DOUBLE_EQ(standard().Left(), -1000);
    EXPECT_DOUBLE_EQ(image("IMD").Top(), 2000 - 495);
    EXPECT_DOUBLE_EQ(image("IMG").Top(), 375);
    EXPECT_DOUBLE_EQ(image("IMG").Height(), 2000 - 495 - 375);
    for (const char* name : {"IMU", "IMG", "IMBar", "IMD"}) {
        EXPECT_DOUBLE_EQ(image(name).Left(), 0) << name;
        EXPECT_DOUBLE_EQ(image(name).Width(), 300) << name;
    }
    scroll.setHeight(1200);
    EXPECT_DOUBLE_EQ(scroll.Height(), 2000);
    EXPECT_DOUBLE_EQ(scroll.Width(), 300);

    scroll.FaceTrue(false);
    EXPECT_DOUBLE_EQ(scroll.Width(), 400);
    EXPECT_TRUE(standard().Visible());
    for (const char* name : {"IMU", "IMG", "IMBar", "IMD"})
        EXPECT_DOUBLE_EQ(image(name).Left(), -1000) << name;
}

TEST_F(ZqScrollTest, ResizeInTheSkinPutsTheThumbAtTheTopUntilTheNextPlacing) {
    useSkin();
    zqScroll& scroll = makeBar(true);
    scroll.setValue(7);
    EXPECT_DOUBLE_EQ(thumbTop(), 375 + 1800.0 * 7 / 20);
    // The travel is now 4245 - 375 - 495 - 375 = 3000. The resize itself puts the thumb at the top
    // without touching the value; the next step places it again, at 375 + 3000 * 8 / 20 = 1575.
    scroll.setHeight(4245);
    EXPECT_DOUBLE_EQ(thumbTop(), 375);
    EXPECT_EQ(scroll.Value(), 7);
    QTest::mouseClick(image("IMD").widget(), Qt::LeftButton, {}, QPoint(3, 3));
    EXPECT_DOUBLE_EQ(thumbTop(), 375 + 3000.0 * 8 / 20);
}

TEST_F(ZqScrollTest, MaxZeroKeepsTheThumbAtTheTop) {
    useSkin();
    zqScroll& scroll = makeBar(true);
    scroll.setValue(5);
    // With Max at 0 the position cannot be worked out as value / Max, so the thumb has to stay at
    // 375.
    scroll.setMax(0);
    EXPECT_EQ(scroll.Value(), 0);
    EXPECT_DOUBLE_EQ(thumbTop(), 375);
    scroll.setValue(0);
    QTest::mouseClick(image("IMD").widget(), Qt::LeftButton, {}, QPoint(3, 3));
    QWidget* thumb = image("IMBar").widget();
    QTest::mousePress(thumb, Qt::LeftButton, {}, QPoint(4, 5));
    moveMouse(thumb, QPoint(4, 60), Qt::LeftButton);
    QTest::mouseRelease(thumb, Qt::LeftButton, {}, QPoint(4, 60));
    EXPECT_EQ(scroll.Value(), 0);
    // The drag still moves the thumb by 825 twips, but any share of a Max of 0 is 0.
    EXPECT_DOUBLE_EQ(thumbTop(), 1200);
}

// Leaving a part does not restore its picture by itself. That happens when the mouse reaches
// another part, the track included, or when Lose() is called.
TEST_F(ZqScrollTest, HoverPictureStaysUntilAnotherPartOrLose) {
    useSkin();
    zqScroll& scroll = makeBar(true);
    const auto normal = [&] {
        return shows(image("IMU"), QStringLiteral("UU")) && shows(image("IMD"), QStringLiteral("DU")) &&
               shows(image("IMBar"), QStringLiteral("BU")) && shows(image("IMG"), QStringLiteral("Li"));
    };
    EXPECT_TRUE(normal());
    moveMouse(image("IMU").widget(), QPoint(3, 3));
    EXPECT_TRUE(shows(image("IMU"), QStringLiteral("US")));
    moveMouse(image("IMD").widget(), QPoint(3, 3));
    EXPECT_TRUE(shows(image("IMD"), QStringLiteral("DS")));
    EXPECT_TRUE(shows(image("IMU"), QStringLiteral("UU")));
    moveMouse(image("IMG").widget(), QPoint(3, 3));
    EXPECT_TRUE(normal());
    moveMouse(image("IMBar").widget(), QPoint(3, 3));
    EXPECT_TRUE(shows(image("IMBar"), QStringLiteral("BS")));
    scroll.Lose();
    EXPECT_TRUE(normal());
}

// With HD at 2700 the track would be 3045 - 375 - 2700 = -30 high, which is refused, while a track
// exactly as tall as the thumb is accepted.
TEST_F(ZqScrollTest, SkinFaultIsShownOnceAndTheStandardBarStays) {
    struct Case {
        Edit edit;
        const char* named;
    } cases[] = {
        {{QStringLiteral("Scroll"), QStringLiteral("HD"), std::nullopt}, "HD"},
        {{QStringLiteral("Scroll"), QStringLiteral("W"), QStringLiteral("40000")}, "W"},
        {{QStringLiteral("Scroll"), QStringLiteral("HD"), QStringLiteral("2700")}, "HD"},
        {{QStringLiteral("Scroll"), QStringLiteral("BU"), QStringLiteral("none.png")}, "none.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.named);
        SkinFile::forgetReports();
        useSkin({c.edit});
        const auto shown = script->texts(QStringLiteral("message")).size();
        script->answerMessage(platform::ui::MsgBox::Ok);
        // The second bar meets the same fault and must fall back without another message.
        for (int i = 0; i < 2; ++i) {
            zqScroll& scroll = makeBar(true);
            EXPECT_DOUBLE_EQ(scroll.Width(), 400);
            EXPECT_TRUE(standard().Visible());
            EXPECT_DOUBLE_EQ(standard().Left(), 0);
            // Lose() on a bar that fell back must not bring any skin picture in.
            scroll.Lose();
            EXPECT_TRUE(image("IMBar").Picture().isNull());
            delete bar;
        }
        const QStringList messages = script->texts(QStringLiteral("message"));
        ASSERT_EQ(messages.size(), shown + 1);
        EXPECT_TRUE(messages.last().contains(QStringLiteral("Main.ini"))) << messages.last().toStdString();
        EXPECT_TRUE(messages.last().contains(QLatin1String(c.named))) << messages.last().toStdString();
    }
}

// The bar comes up in the skin although the file for US is missing, because the fault shows only
// when the hover picture is needed. The first hover then turns the whole bar back to standard.
TEST_F(ZqScrollTest, HoverPictureThatCannotBeLoadedTurnsTheBarStandard) {
    useSkin({{QStringLiteral("Scroll"), QStringLiteral("US"), QStringLiteral("gone.png")}});
    zqScroll& scroll = makeBar(true);
    script->answerMessage(platform::ui::MsgBox::Ok);
    moveMouse(image("IMU").widget(), QPoint(3, 3));
    EXPECT_DOUBLE_EQ(scroll.Width(), 400);
    EXPECT_TRUE(standard().Visible());
    EXPECT_DOUBLE_EQ(image("IMU").Left(), -1000);
    ASSERT_EQ(script->texts(QStringLiteral("message")).size(), 1);
}

TEST_F(ZqScrollTest, LookInTheSkin) {
    useSkin();
    zqScroll& scroll = makeBar(true);
    // Puts the thumb at 375 + 1800 * 12 / 20 = 1455, clear of both ends in the saved picture.
    scroll.setValue(12);
    saveLook(scroll, QStringLiteral("zqscroll"));
}

}  // namespace
