/*
 * Puts skinned answer rows on a form, drives them through properties and simulated mouse input,
 * and checks their layout, pictures, state and events. A test picks the skin with useSkin,
 * sometimes with single entries changed, before makeRow creates the row; without that call the row
 * has no skin. The parts of a row are found by name: the pictures IM0 to IM3 and the text LAB. The
 * rows of a test share one counter of Change events, so a test that takes several measurements
 * sets it back to zero in between.
 */
#include "controls/zqlink/zqlink.h"

#include "controls/skin/skinfile.h"
#include "platform/ui/image.h"
#include "platform/ui/interaction.h"
#include "platform/ui/label.h"

#include "zqlinkscrollcapsfixture.h"

#include "support/userinput.h"

#include <QTest>

#include <array>

using platform::ui::Image;
using platform::ui::Label;

namespace {

class ZqLinkTest : public SkinnedControlTest {
protected:
    // The size asked for, 1000 by 300, is below what the skin needs. A skinned row therefore ends
    // at 3000 by 495, while a row without skin, or with a faulty one, keeps 1000 by 300, which
    // lets the tests tell the two apart.
    zqLink& makeRow() {
        auto* row = new zqLink(form.get(), QStringLiteral("Link"));
        row->Change.connect([this] { ++changes; });
        row->Move(300, 300, 1000, 300);
        return *row;
    }

    static Image& image(const zqLink& row, const char* name) { return part<Image>(row, QLatin1String(name)); }
    static Label& text(const zqLink& row) { return part<Label>(row, QStringLiteral("LAB")); }

    int changes = 0;
};

TEST_F(ZqLinkTest, SkinLaysTheRowOutAtLeast3000Wide) {
    useSkin();
    zqLink& row = makeRow();
    row.setCaption(QStringLiteral("Вариант ответа"));
    EXPECT_TRUE(shows(image(row, "IM0"), QStringLiteral("CU")));
    EXPECT_EQ(row.Value(), zqLink::CheckOff);
    EXPECT_DOUBLE_EQ(row.Width(), 3000);
    EXPECT_DOUBLE_EQ(row.Height(), 495);
    // The pieces join without a gap: 0 + 495 = 495, 495 + 150 = 645, 645 + 2205 = 2850 and 2850 +
    // 150 = 3000, the width of the row.
    struct Place {
        const char* name;
        double left, width;
        const char* picture;
    } places[] = {
        {"IM0", 0, 495, "CU"},
        {"IM1", 495, 150, "Pic2"},
        {"IM2", 645, 2205, "Pic3"},
        {"IM3", 2850, 150, "Pic4"},
    };
    for (const Place& place : places) {
        SCOPED_TRACE(place.name);
        const Image& piece = image(row, place.name);
        EXPECT_DOUBLE_EQ(piece.Left(), place.left);
        EXPECT_DOUBLE_EQ(piece.Top(), 0);
        EXPECT_DOUBLE_EQ(piece.Width(), place.width);
        EXPECT_DOUBLE_EQ(piece.Height(), 495);
        EXPECT_TRUE(shows(piece, QLatin1String(place.picture)));
    }
    EXPECT_DOUBLE_EQ(text(row).Left(), 645);
    // The label's height depends on the font, so the centred position is worked out from the
    // measured height instead of a fixed number.
    EXPECT_DOUBLE_EQ(text(row).Top(), (495 - text(row).Height()) / 2);
    EXPECT_EQ(text(row).FontName(), QStringLiteral("Arial"));
    EXPECT_DOUBLE_EQ(text(row).FontSize(), 10);
    // The colour parts 20, 40 and 120 are packed into one number with the first in the lowest
    // byte, which makes 7874580.
    EXPECT_EQ(text(row).ForeColor(), 20u + 256u * 40 + 65536u * 120);

    row.setWidth(6000);
    // Only the middle piece stretches: IM3 keeps its 150 at the right edge, 6000 - 150 = 5850, and
    // IM2 fills the rest from 645, 5850 - 645 = 5205.
    EXPECT_DOUBLE_EQ(image(row, "IM3").Left(), 5850);
    EXPECT_DOUBLE_EQ(image(row, "IM2").Width(), 5205);
    // The height cannot be changed while the skin is in use; a request for 100 still ends at 495.
    row.setHeight(100);
    EXPECT_DOUBLE_EQ(row.Height(), 495);
}

TEST_F(ZqLinkTest, ClickFlipsTheStateAndAlwaysRaisesChange) {
    useSkin();
    // States 1 and 2 swap, and so do 3 and 4, whichever button or part is used. The values 0 and 5
    // belong to neither pair: they stay as they are and show CU, yet the click still raises
    // Change.
    struct Case {
        std::uint8_t state;
        const char* where;
        Qt::MouseButton button;
        std::uint8_t expected;
        const char* glyph;
    } cases[] = {
        {1, "IM0", Qt::LeftButton, 2, "CC"},
        {2, "IM2", Qt::LeftButton, 1, "CU"},
        {3, "LAB", Qt::RightButton, 4, "OC"},
        {4, "IM3", Qt::LeftButton, 3, "OU"},
        {0, "IM1", Qt::LeftButton, 0, "CU"},
        {5, "IM2", Qt::RightButton, 5, "CU"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.state));
        zqLink& row = makeRow();
        row.setCaption(QStringLiteral("ответ"));
        row.setValue(c.state);
        // Reset only after setValue, so that the count covers the click alone.
        changes = 0;
        // The click goes to the widget of the part, not of the row, so the test also covers the
        // way from the part to the row.
        QTest::mouseClick(part<platform::ui::Control>(row, QLatin1String(c.where)).widget(), c.button, {}, QPoint(2, 2));
        EXPECT_EQ(row.Value(), c.expected);
        EXPECT_EQ(changes, 1);
        EXPECT_TRUE(shows(image(row, "IM0"), QLatin1String(c.glyph)));
        // The rows are made at the same place on the form, so this one has to go before the next
        // is created.
        delete &row;
    }
}

// Every release of a button over the row's pictures or text flips it, wherever the press began
// on the row: both clicks of a double click, and a press that drifts off the row and back.
TEST_F(ZqLinkTest, EveryReleaseOverTheRowFlipsIt) {
    useSkin();
    zqLink& row = makeRow();
    row.setCaption(QStringLiteral("ответ"));
    QWidget* glyph = image(row, "IM0").widget();
    QWidget* middle = image(row, "IM2").widget();
    const QPoint inside(3, 3);

    // A double click holds two releases, so the state goes from off to on and back to off. The
    // value alone would look like no click at all; the two events prove that both counted.
    UserInput::doubleClick(middle, inside);
    EXPECT_EQ(row.Value(), zqLink::CheckOff);
    EXPECT_EQ(changes, 2);

    changes = 0;
    // The press starts on one piece and the release falls on another, with a detour over the form.
    // That still makes one flip, because the place of the release decides.
    UserInput::press(glyph, inside);
    UserInput::move(form->widget(), QPoint(2, 2));
    UserInput::move(middle, inside);
    UserInput::release(middle, inside);
    EXPECT_EQ(row.Value(), zqLink::CheckOn);
    EXPECT_EQ(changes, 1);

    // A release away from the row is no click on it.
    changes = 0;
    UserInput::press(text(row).widget(), QPoint(1, 1));
    UserInput::move(form->widget(), QPoint(2, 2));
    UserInput::release(form->widget(), QPoint(2, 2));
    EXPECT_EQ(row.Value(), zqLink::CheckOn);
    EXPECT_EQ(changes, 0);
}

TEST_F(ZqLinkTest, MovesOverAPartArePassedOnInThePartsCoordinates) {
    useSkin();
    zqLink& row = makeRow();
    row.setCaption(QStringLiteral("ответ"));
    std::vector<std::array<double, 4>> moves;
    row.MouseMove.connect([&](int button, int shift, double x, double y) { moves.push_back({double(button), double(shift), x, y}); });
    moveMouse(image(row, "IM2").widget(), QPoint(10, 5), Qt::LeftButton);
    moveMouse(text(row).widget(), QPoint(1, 2));
    ASSERT_EQ(moves.size(), 2u);
    // A pixel is 15 units, so (10, 5) arrives as (150, 75). The offset of IM2 in the row, 645, is
    // not added. The left button is reported as 1, no button as 0.
    EXPECT_EQ(moves[0], (std::array<double, 4>{1, 0, 150, 75}));
    EXPECT_EQ(moves[1], (std::array<double, 4>{0, 0, 15, 30}));
}

TEST_F(ZqLinkTest, AlignmentLaysTheTextIntoTheMiddlePiece) {
    // Align 0 puts the text at the left edge of IM2, 1 at the right edge and 2 in the middle; 3
    // gives the same place as 0. With 600 units of room, 2 would place the text at 645 + 300 =
    // 945.
    struct Case {
        const char* align;
        double share;  // of the room left beside the text
    } cases[] = {{"0", 0}, {"1", 1}, {"2", 0.5}, {"3", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.align);
        useSkin({{QStringLiteral("Link"), QStringLiteral("Align"), QLatin1String(c.align)}});
        zqLink& row = makeRow();
        row.setCaption(QStringLiteral("короткий ответ"));
        const Image& middle = image(row, "IM2");
        const double room = middle.Width() - text(row).Width();
        // Without room beside the text, the alignments would give the same position and the next
        // check would prove nothing.
        EXPECT_GT(room, 0);
        EXPECT_DOUBLE_EQ(text(row).Left(), middle.Left() + c.share * room);
        delete &row;
    }
}

TEST_F(ZqLinkTest, WithoutSkinTheRowOnlyRecordsItsState) {
    zqLink& row = makeRow();
    EXPECT_DOUBLE_EQ(row.Width(), 1000);
    EXPECT_DOUBLE_EQ(row.Height(), 300);
    // IM3 stays at 2880 although the row is only 1000 wide: without a skin the pieces are not
    // fitted to the row.
    EXPECT_DOUBLE_EQ(image(row, "IM3").Left(), 2880);
    row.setValue(zqLink::OptionOff);
    QTest::mouseClick(image(row, "IM0").widget(), Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_EQ(row.Value(), zqLink::OptionOn);
    EXPECT_EQ(changes, 1);
    for (const char* name : {"IM0", "IM1", "IM2", "IM3"})
        EXPECT_TRUE(image(row, name).Picture().isNull()) << name;
}

TEST_F(ZqLinkTest, SkinFaultIsShownOnceAndTheRowFallsBack) {
    // Each entry spoils one setting of the skin: a value taken away, a text where a number
    // belongs, a picture that does not exist, and a readable number that does not suit. The
    // message has to contain the word in named.
    struct Case {
        Edit edit;
        const char* named;
    } cases[] = {
        {{QStringLiteral("Link"), QStringLiteral("W2"), std::nullopt}, "W2"},
        {{QStringLiteral("Link"), QStringLiteral("FontSize"), QStringLiteral("десять")}, "FontSize"},
        {{QStringLiteral("Link"), QStringLiteral("Pic3"), QStringLiteral("none.png")}, "none.png"},
        {{QStringLiteral("Link"), QStringLiteral("W4"), QStringLiteral("2600")}, "W4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.named);
        SkinFile::forgetReports();
        useSkin({c.edit});
        // The script keeps the messages of earlier cases, so the count before the rows are made is
        // the base. Two rows with the same fault may add only one message.
        const auto shown = script->texts(QStringLiteral("message")).size();
        // The answer has to be ready before makeRow, because the message comes up while the rows
        // are being created.
        script->answerMessage(platform::ui::MsgBox::Ok);
        zqLink& first = makeRow();
        zqLink& second = makeRow();
        const QStringList messages = script->texts(QStringLiteral("message"));
        ASSERT_EQ(messages.size(), shown + 1);
        EXPECT_TRUE(messages.last().contains(QStringLiteral("Main.ini"))) << messages.last().toStdString();
        EXPECT_TRUE(messages.last().contains(QLatin1String(c.named))) << messages.last().toStdString();
        for (zqLink* row : {&first, &second}) {
            EXPECT_DOUBLE_EQ(row->Width(), 1000);
            EXPECT_DOUBLE_EQ(image(*row, "IM3").Left(), 2880);
            // Changing the state must not bring a picture back once the row has fallen back to the
            // plain form.
            row->setValue(zqLink::CheckOn);
            for (const char* name : {"IM0", "IM1", "IM2", "IM3"})
                EXPECT_TRUE(image(*row, name).Picture().isNull()) << name;
            delete row;
        }
    }
}

TEST_F(ZqLinkTest, GlyphThatCannotBeLoadedAtAClickTurnsTheRowPlain) {
    useSkin({{QStringLiteral("Link"), QStringLiteral("CC"), QStringLiteral("gone.png")}});
    zqLink& row = makeRow();
    // The faulty CC entry does no harm yet, since the row starts with CU. The fault comes out only
    // when a click first needs the other glyph.
    ASSERT_TRUE(shows(image(row, "IM0"), QStringLiteral("CU")));
    script->answerMessage(platform::ui::MsgBox::Ok);
    QTest::mouseClick(image(row, "IM2").widget(), Qt::LeftButton, {}, QPoint(2, 2));
    // The failed picture does not stop the click: the state is changed and Change is raised all
    // the same.
    EXPECT_EQ(row.Value(), zqLink::CheckOn);
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(image(row, "IM0").Picture().isNull());
    ASSERT_EQ(script->texts(QStringLiteral("message")).size(), 1);
    EXPECT_TRUE(script->texts(QStringLiteral("message")).first().contains(QStringLiteral("gone.png")));
}

// No expectation is stated here; the pictures are meant to be looked at. The first row ends at 300
// + 495 = 795, so the second, at 900, does not cover it, and its width of 4500 shows the stretched
// middle piece.
TEST_F(ZqLinkTest, LookInTheSkin) {
    useSkin();
    zqLink& check = makeRow();
    check.setCaption(QStringLiteral("Флажок выключен"));
    zqLink& option = makeRow();
    option.Move(300, 900, 4500);
    option.setValue(zqLink::OptionOn);
    option.setCaption(QStringLiteral("Выбранный вариант"));
    saveLook(check, QStringLiteral("zqlink-check"));
    saveLook(option, QStringLiteral("zqlink-option"));
}

}  // namespace
