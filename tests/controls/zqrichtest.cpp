/*
 * Checks zqRich, a rich text box inside a frame of eight pictures that the active skin supplies,
 * with a plain white box as fallback. The fixture writes a small skin into a test folder, and each
 * test then resizes the control, because the resize is what reads the skin. A fault in the skin
 * must give one message and the plain look, never a half-built frame. Further tests follow mouse,
 * click and change events from the inner parts to the control's own signals, and pass text, format
 * and lock settings through to the box.
 */
#include "controls/skin/skinfile.h"
#include "controls/zqrich/zqrich.h"
#include "core/state.h"
#include "platform/rich/richtextbox.h"
#include "platform/ui/colors.h"
#include "platform/ui/form.h"
#include "platform/ui/image.h"
#include "platform/ui/interaction.h"

#include "support/programfixture.h"
#include "zqlistrichlook.h"

#include <QBuffer>
#include <QImage>
#include <QTest>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <utility>
#include <vector>

using platform::ui::Colors;
using platform::ui::Control;
using platform::ui::Form;
namespace MsgBox = platform::ui::MsgBox;

namespace {

using Geometry = std::array<double, 4>;

// Left, top, width and height in one array, so that a single EXPECT_EQ compares a whole place and
// prints all four numbers on failure.
Geometry geometry(const Control& control) {
    return {control.Left(), control.Top(), control.Width(), control.Height()};
}

// The colour of each frame picture of the test skin, by the picture's key.
const std::vector<std::pair<QString, QRgb>> PictureColors{
    {QStringLiteral("00"), qRgb(32, 48, 128)},   {QStringLiteral("LU"), qRgb(128, 160, 224)},
    {QStringLiteral("BL"), qRgb(144, 176, 240)}, {QStringLiteral("01"), qRgb(48, 80, 144)},
    {QStringLiteral("10"), qRgb(64, 96, 160)},   {QStringLiteral("LD"), qRgb(112, 144, 208)},
    {QStringLiteral("BR"), qRgb(96, 128, 192)},  {QStringLiteral("11"), qRgb(80, 112, 176)},
};

// K1 and K2 are the widths of the left and right borders, K3 and K4 the heights of the top and
// bottom ones, as the expected places below show. The broken-skin cases replace pieces of this
// text literally, so a changed line here needs the same change there.
const QString SkinText = QStringLiteral(
    "[Rich.Main]\n"
    "K1=100\nK2=200\nK3=150\nK4=250\n"
    "00=Rich00.png\n01=Rich01.png\n10=Rich10.png\n11=Rich11.png\n"
    "LU=RichLU.png\nLD=RichLD.png\nBL=RichBL.png\nBR=RichBR.png\n"
    "[Rich.RTB]\n"
    "RGB.Red=255\nRGB.Green=250\nRGB.Blue=230\n");

class ZqRichTest : public ProgramFixture {
protected:
    ZqRichTest() {
        // The memory of reported faults is shared by all controls and outlives a single one.
        // Without this, a fault already reported by an earlier test would stay silent here.
        SkinFile::forgetReports();
        form = std::make_unique<Form>(QStringLiteral("GF"));
        form->Move(0, 0, 9000, 7000);
        form->Show();
        rich = new zqRich(form.get(), QStringLiteral("RTB"));
    }

    // The test skin, with an optional change of its Main.ini; it becomes the active skin.
    void writeSkin(const QString& from = QString(), const QString& to = QString()) {
        QString text = SkinText;
        if (!from.isEmpty()) {
            // A piece that does not occur would leave the skin intact, and the case would then
            // test nothing. An empty "to" deletes the piece, which is how a missing key is made.
            ASSERT_TRUE(text.contains(from));
            text.replace(from, to);
        }
        folder.write(QStringLiteral("Face/Test/Main.ini"), text);
        for (const auto& [key, color] : PictureColors) {
            QImage image(4, 4, QImage::Format_RGB32);
            image.fill(color);
            // The mark leaves pixel (0, 0) in the picture's own colour, and that is the pixel the
            // frame test reads. PNG is lossless, so the colour can be compared exactly.
            image.setPixel(1, 1, qRgb(255, 255, 255));
            QBuffer png;
            // QImage::save needs a device that is already open for writing.
            png.open(QIODevice::WriteOnly);
            image.save(&png, "PNG");
            folder.writeBytes(QStringLiteral("Face/Test/Rich") + key + QStringLiteral(".png"), png.data());
        }
        // Only names the skin. A control picks it up at its next resize, so tests call this first
        // and Move afterwards.
        state().SkinName = QStringLiteral("Test");
    }

    // The box must cover the whole control, and each frame part must be hidden and hold no
    // picture. It compares with the control's actual size, so it also holds where a small size was
    // raised to the minimum.
    void expectPlain() const {
        EXPECT_EQ(geometry(*rich->RTB()), (Geometry{0, 0, rich->Width(), rich->Height()}));
        EXPECT_EQ(rich->RTB()->BackColor(), Colors::rgb(255, 255, 255));
        for (int part = 0; part < zqRich::FramePartCount; ++part) {
            EXPECT_TRUE(rich->frame(zqRich::FramePart(part))->Picture().isNull()) << part;
            EXPECT_FALSE(rich->frame(zqRich::FramePart(part))->Visible()) << part;
        }
    }

    std::unique_ptr<Form> form;
    zqRich* rich = nullptr;
};

// The box gets what the borders leave: at 3000 x 2000 that is 3000 - 100 - 200 = 2700 wide and
// 2000 - 150 - 250 = 1600 high, starting at 100, 150. The right border begins at 2800 and the
// bottom one at 1750. A size of 1000 x 800 is raised to 1400 x 1400 first, which leaves 1100 x
// 1000.
TEST_F(ZqRichTest, SkinnedFrameSurroundsTheBoxWithItsBorderSizes) {
    writeSkin();
    struct Case {
        double width, height;
        Geometry control;
        // In the order of zqRich::FramePart, then the box.
        std::array<Geometry, zqRich::FramePartCount + 1> places;
    } cases[] = {
        {3000, 2000, {0, 0, 3000, 2000},
         {{{0, 0, 100, 150}, {100, 0, 2700, 150}, {0, 150, 100, 1600}, {2800, 0, 200, 150},
           {0, 1750, 100, 250}, {100, 1750, 2700, 250}, {2800, 150, 200, 1600}, {2800, 1750, 200, 250},
           {100, 150, 2700, 1600}}}},
        {1000, 800, {0, 0, 1400, 1400},
         {{{0, 0, 100, 150}, {100, 0, 1100, 150}, {0, 150, 100, 1000}, {1200, 0, 200, 150},
           {0, 1150, 100, 250}, {100, 1150, 1100, 250}, {1200, 150, 200, 1000}, {1200, 1150, 200, 250},
           {100, 150, 1100, 1000}}}},
        {4500, 1500, {0, 0, 4500, 1500},
         {{{0, 0, 100, 150}, {100, 0, 4200, 150}, {0, 150, 100, 1100}, {4300, 0, 200, 150},
           {0, 1250, 100, 250}, {100, 1250, 4200, 250}, {4300, 150, 200, 1100}, {4300, 1250, 200, 250},
           {100, 150, 4200, 1100}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        rich->Move(0, 0, c.width, c.height);
        EXPECT_EQ(geometry(*rich), c.control);
        for (int part = 0; part < zqRich::FramePartCount; ++part) {
            const platform::ui::Image* image = rich->frame(zqRich::FramePart(part));
            EXPECT_EQ(geometry(*image), c.places[part]) << image->Name().toStdString();
            EXPECT_TRUE(image->Visible());
            EXPECT_TRUE(image->Stretch());
            ASSERT_FALSE(image->Picture().isNull());
            // PictureColors is indexed by frame part, so its entries must stay in the order of
            // zqRich::FramePart. The unscaled picture is read, so stretching does not blur the
            // colour.
            EXPECT_EQ(image->Picture().toImage().pixel(0, 0), PictureColors[part].second)
                << image->Name().toStdString();
        }
        // The entry after the last frame part is the place of the box.
        EXPECT_EQ(geometry(*rich->RTB()), c.places[zqRich::FramePartCount]);
        EXPECT_EQ(rich->RTB()->BackColor(), Colors::rgb(255, 250, 230));
    }
    // A sound skin must raise no message at any of the sizes.
    EXPECT_TRUE(script->texts(QStringLiteral("message")).isEmpty());
}

TEST_F(ZqRichTest, PlainLookFillsTheControlWithAWhiteBox) {
    rich->Move(0, 0, 1000, 800);
    // The minimum of 1400 x 1400 holds without a skin too.
    EXPECT_EQ(geometry(*rich), (Geometry{0, 0, 1400, 1400}));
    expectPlain();
    rich->Move(300, 200, 5000, 2500);
    expectPlain();
}

// Each case breaks one thing and names the key that the message must mention. The two frame cases
// use up the control exactly: 2800 + 200 = 3000 wide and 1750 + 250 = 2000 high, which leaves
// nothing for the box. 40000 exceeds the signed 16-bit limit of 32767, and Main.ini exists as a
// file but is no picture.
TEST_F(ZqRichTest, BrokenSkinIsReportedOnceAndShowsThePlainLook) {
    struct Case {
        const char* what;
        QString skinName, from, to;
        QString named;  // section and key in the message
    } cases[] = {
        {"no skin file", QStringLiteral("Nothing"), {}, {}, QStringLiteral("[Rich.Main] K1")},
        {"missing key", {}, QStringLiteral("K3=150\n"), {}, QStringLiteral("[Rich.Main] K3")},
        {"no number", {}, QStringLiteral("K2=200"), QStringLiteral("K2=zwei"), QStringLiteral("[Rich.Main] K2")},
        {"beyond 16 bits", {}, QStringLiteral("K1=100"), QStringLiteral("K1=40000"), QStringLiteral("[Rich.Main] K1")},
        {"negative", {}, QStringLiteral("K4=250"), QStringLiteral("K4=-5"), QStringLiteral("[Rich.Main] K4")},
        {"picture missing", {}, QStringLiteral("LU=RichLU.png"), QStringLiteral("LU=none.png"),
         QStringLiteral("[Rich.Main] LU")},
        {"no picture", {}, QStringLiteral("BR=RichBR.png"), QStringLiteral("BR=Main.ini"),
         QStringLiteral("[Rich.Main] BR")},
        {"frame as wide as the control", {}, QStringLiteral("K1=100"), QStringLiteral("K1=2800"),
         QStringLiteral("[Rich.Main] K1, K2")},
        {"frame as high as the control", {}, QStringLiteral("K3=150"), QStringLiteral("K3=1750"),
         QStringLiteral("[Rich.Main] K3, K4")},
        {"box colour beyond a byte", {}, QStringLiteral("RGB.Red=255"), QStringLiteral("RGB.Red=256"),
         QStringLiteral("[Rich.RTB] RGB.Red")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Makes the same skin file reportable again, since nearly all cases share the name Test.
        SkinFile::forgetReports();
        writeSkin(c.from, c.to);
        // Must follow writeSkin, which sets the name to Test itself.
        if (!c.skinName.isEmpty())
            state().SkinName = c.skinName;
        // The script gathers messages over all cases, so only those after this count belong to the
        // current one.
        const qsizetype before = script->texts(QStringLiteral("message")).size();
        // The answer has to be waiting before Move, because the message appears during the resize.
        script->answerMessage(MsgBox::Ok);
        rich->Move(0, 0, 3000, 2000);
        expectPlain();
        // The second resize meets the same broken skin. It must stay plain and add no message,
        // which the count of one below confirms.
        rich->Move(0, 0, 2900, 1900);
        expectPlain();
        const QStringList messages = script->texts(QStringLiteral("message")).mid(before);
        ASSERT_EQ(messages.size(), 1);
        EXPECT_TRUE(messages[0].contains(QStringLiteral("Face/") + state().SkinName + QStringLiteral("/Main.ini")))
            << messages[0].toStdString();
        EXPECT_TRUE(messages[0].contains(c.named)) << messages[0].toStdString();
        rich->Move(0, 0, 100, 100);  // the next case starts from a fresh size
    }
}

TEST_F(ZqRichTest, EveryResizeReadsTheSkinAnew) {
    writeSkin();
    rich->Move(0, 0, 3000, 2000);
    // The copy is needed because replace changes the string in place and SkinText is constant.
    folder.write(QStringLiteral("Face/Test/Main.ini"), QString(SkinText).replace(QStringLiteral("K2=200"), QStringLiteral("K2=300")));
    // The height differs from the last Move, so that a resize really takes place. With K2=300 the
    // right border starts at 3000 - 300 = 2700 and the box is 3000 - 100 - 300 = 2600 wide.
    rich->Move(0, 0, 3000, 2100);
    EXPECT_EQ(geometry(*rich->frame(zqRich::IMBR)), (Geometry{2700, 150, 300, 1700}));
    EXPECT_EQ(geometry(*rich->RTB()), (Geometry{100, 150, 2600, 1700}));

    // A picture lost between two resizes: one message, also for a second control with the
    // same skin, and the frame comes back once the picture does.
    QFile::rename(folder.file(QStringLiteral("Face/Test/RichLD.png")), folder.file(QStringLiteral("Face/Test/moved.png")));
    script->answerMessage(MsgBox::Ok);
    rich->Move(0, 0, 3000, 2000);
    expectPlain();
    // The second control meets a fault that the first has already reported, so it goes plain
    // silently.
    auto* second = new zqRich(form.get(), QStringLiteral("RTW"));
    second->Move(0, 2500, 3000, 2000);
    EXPECT_EQ(geometry(*second->RTB()), (Geometry{0, 0, 3000, 2000}));
    EXPECT_EQ(script->texts(QStringLiteral("message")).size(), 1);
    QFile::rename(folder.file(QStringLiteral("Face/Test/moved.png")), folder.file(QStringLiteral("Face/Test/RichLD.png")));
    // A reported fault is not held against the skin: the files are read again, and the frame
    // returns with K2 still at 300.
    rich->Move(0, 0, 3000, 2100);
    EXPECT_EQ(geometry(*rich->RTB()), (Geometry{100, 150, 2600, 1700}));
    EXPECT_TRUE(rich->frame(zqRich::IMLD)->Visible());
    EXPECT_FALSE(rich->frame(zqRich::IMLD)->Picture().isNull());
}

TEST_F(ZqRichTest, MouseOverTheFrameArrivesInTheControlsCoordinates) {
    writeSkin();
    rich->Move(0, 0, 3000, 2000);
    struct Call {
        QString what;
        double x, y;
        // Lets the vectors of calls be compared as a whole. The doubles may be compared exactly,
        // since the expected values are whole numbers.
        bool operator==(const Call&) const = default;
    };
    std::vector<Call> calls;
    rich->MouseMove.connect([&](int, int, double x, double y) { calls.push_back({QStringLiteral("move"), x, y}); });
    rich->MouseDown.connect([&](int, int, double x, double y) { calls.push_back({QStringLiteral("down"), x, y}); });
    rich->MouseUp.connect([&](int, int, double x, double y) { calls.push_back({QStringLiteral("up"), x, y}); });

    // This one is raised directly in twips, the others arrive as pixels at 15 twips each. IMBR
    // stands at 2800, 150, so 10, 20 becomes 2810, 170, and pixel 2, 3 becomes 2800 + 30, 150 +
    // 45. IMLD stands at 100, 1750, so pixel 4, 0 becomes 160, 1750.
    rich->frame(zqRich::IMBR)->MouseMove(0, 0, 10, 20);
    QTest::mouseMove(rich->frame(zqRich::IMBR)->widget(), QPoint(2, 3));
    QTest::mouseMove(rich->frame(zqRich::IM00)->widget(), QPoint(1, 1));
    QTest::mouseMove(rich->frame(zqRich::IMLD)->widget(), QPoint(4, 0));
    // Buttons over the frame are not relayed.
    QTest::mouseClick(rich->frame(zqRich::IMBR)->widget(), Qt::LeftButton, Qt::NoModifier, QPoint(2, 3));
    // The click on IMBR leaves no trace here: neither a down nor an up may appear among the moves.
    const std::vector<Call> frame{
        {QStringLiteral("move"), 2810, 170},
        {QStringLiteral("move"), 2830, 195},
        {QStringLiteral("move"), 15, 15},
        {QStringLiteral("move"), 160, 1750},
    };
    EXPECT_EQ(calls, frame);

    // The box passes its own coordinates.
    calls.clear();
    QWidget* viewport = static_cast<QTextEdit*>(rich->RTB()->widget())->viewport();
    // The events go to the viewport, but the box reports positions relative to its own corner, so
    // the distance between the two has to be added. The box's place at 100, 150 in the control is
    // not added, unlike with the frame parts.
    const QPoint offset = viewport->mapTo(rich->RTB()->widget(), QPoint(0, 0));
    QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, QPoint(5, 6));
    QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, QPoint(5, 6));
    const std::vector<Call> box{
        {QStringLiteral("down"), (5 + offset.x()) * 15.0, (6 + offset.y()) * 15.0},
        {QStringLiteral("up"), (5 + offset.x()) * 15.0, (6 + offset.y()) * 15.0},
    };
    EXPECT_EQ(calls, box);
}

TEST_F(ZqRichTest, BoxEventsAreRelayed) {
    rich->Move(0, 0, 3000, 2000);
    int clicks = 0, doubleClicks = 0, changes = 0;
    rich->Click.connect([&] { ++clicks; });
    rich->DbClick.connect([&] { ++doubleClicks; });
    rich->Change.connect([&] { ++changes; });
    QWidget* viewport = static_cast<QTextEdit*>(rich->RTB()->widget())->viewport();
    QTest::mouseClick(viewport, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QTest::mouseDClick(viewport, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    // The double click must not count as another Click.
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(doubleClicks, 1);
    rich->setText(QStringLiteral("Ответ"));
    QTest::keyClicks(rich->RTB()->widget(), QStringLiteral("!"));
    // One change from setText and one from the typed key: setting the text in code raises Change
    // as well.
    EXPECT_EQ(changes, 2);
    rich->SetFocus();
    // The control hands the focus on to its box. Asking the window for its focus widget also works
    // when the window is not the active one.
    EXPECT_EQ(form->window()->focusWidget(), rich->RTB()->widget());
}

TEST_F(ZqRichTest, MembersPassToTheBox) {
    rich->Move(0, 0, 3000, 2000);
    EXPECT_EQ(rich->SelFontName(), QStringLiteral("Comic Sans MS"));
    EXPECT_EQ(rich->SelFontSize(), 14);  // 14.25 as a whole number
    // The empty text in the middle matters: after it there are no characters left to carry the
    // font, yet the next text must have it again.
    for (const QString& text : {QStringLiteral("Первый"), QString(), QStringLiteral("Второй")}) {
        rich->setText(text);
        rich->setSelStart(0);
        rich->setSelLength(static_cast<std::int32_t>(text.size()));
        EXPECT_EQ(rich->SelFontName(), QStringLiteral("Comic Sans MS")) << text.toStdString();
        EXPECT_DOUBLE_EQ(rich->RTB()->SelFontSize(), 14.25) << text.toStdString();
    }
    // A typed character must come in the same font as text set in code.
    QTest::keyClicks(rich->RTB()->widget(), QStringLiteral("!"));
    rich->setSelStart(0);
    rich->setSelLength(8);
    EXPECT_EQ(rich->SelFontName(), QStringLiteral("Comic Sans MS"));
    EXPECT_TRUE(rich->TextRTF().contains("Comic Sans MS"));

    rich->setText(QStringLiteral("Вопрос номер один"));
    // "Вопрос" and the space take positions 0 to 6, so the second word starts at 7 and is 5
    // characters long.
    rich->setSelStart(7);
    rich->setSelLength(5);
    EXPECT_EQ(rich->SelText(), QStringLiteral("номер"));
    EXPECT_EQ(rich->Text(), QStringLiteral("Вопрос номер один"));
    rich->setSelBold(true);
    rich->setSelColor(Colors::rgb(200, 0, 0));
    rich->setSelFontSize(18);
    rich->setSelAlignment(2);
    EXPECT_TRUE(rich->SelBold());
    EXPECT_EQ(rich->SelColor(), Colors::rgb(200, 0, 0));
    EXPECT_EQ(rich->SelFontSize(), 18);
    EXPECT_EQ(rich->SelAlignment(), 2);
    // Replaces just the selected word; the text on both sides stays.
    rich->setSelText(QStringLiteral("два"));
    EXPECT_EQ(rich->Text(), QStringLiteral("Вопрос два один"));
    const QString rtf = rich->TextRTF();
    // Emptied first, so the text found afterwards can only come from the RTF. Reading and writing
    // must also reproduce the RTF character for character.
    rich->setText(QString());
    rich->setTextRTF(rtf);
    EXPECT_EQ(rich->Text(), QStringLiteral("Вопрос два один"));
    EXPECT_EQ(rich->TextRTF(), rtf);

    // DeLock: 0 inverts, 1 locks, 2 unlocks, anything else leaves it.
    const std::pair<int, bool> steps[] = {{0, true}, {0, false}, {5, false}, {1, true}, {5, true}, {1, true},
                                          {2, false}, {2, false}};
    // The steps build on one another from the unlocked state. Repeating 1 or 2 changes nothing,
    // whereas repeating 0 switches back, and 5 is tried in both states.
    EXPECT_FALSE(rich->Locked());
    for (const auto& [reL, locked] : steps) {
        rich->DeLock(static_cast<std::uint8_t>(reL));
        EXPECT_EQ(rich->Locked(), locked) << reL;
        // The control and its box must agree after each step.
        EXPECT_EQ(rich->RTB()->Locked(), locked) << reL;
    }
}

TEST_F(ZqRichTest, LooksAreSavedForTheEye) {
    rich->Move(120, 120, 4000, 2400);
    rich->setText(QStringLiteral("Простой вид: белое поле без рамки."));
    EXPECT_TRUE(saveLook(*rich, QStringLiteral("zqrich-plain")));
    writeSkin();
    // The height differs from the plain picture's 2400, so this Move is a resize and brings in the
    // skin written just before.
    rich->Move(120, 120, 4000, 2500);
    rich->setText(QStringLiteral("Оформление: рамка из восьми рисунков."));
    EXPECT_TRUE(saveLook(*rich, QStringLiteral("zqrich-skinned")));
}

}  // namespace
