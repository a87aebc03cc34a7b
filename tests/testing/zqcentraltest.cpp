/*
 * Tests the answer area of the test window, which shows a question's options as clickable rows or
 * a typed answer as a text box. The question goes in through setters in a fixed order, the rows
 * are rebuilt from the scrambled option list, and clicks or keys end up in an inner input from
 * which Answer reads. With a skin the rows or the box cover that input; in the plain look the
 * input itself is shown. Types 1 and 2 are multiple and single choice, and type 3 is a typed
 * answer.
 */
#include "testing/zqcentral/zqcentral.h"

#include "controls/skin/skinfile.h"
#include "controls/zqlink/zqlink.h"
#include "controls/zqrich/zqrich.h"
#include "controls/zqscroll/zqscroll.h"
#include "core/scramble.h"
#include "core/state.h"
#include "platform/rich/richtextbox.h"
#include "platform/ui/form.h"
#include "platform/ui/frame.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "testing/zqcontrol/zqcontrol.h"

#include "support/programfixture.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

QString s(const char* text) { return QString::fromUtf8(text); }

// An option list of plain texts.
QString options(const QStringList& texts) {
    QStringList parts;
    for (const QString& text : texts)
        parts << ScrambleText(text, true);
    // Each text is scrambled by itself, so the separators between them stay readable.
    return parts.join(u'!');
}

QStringList letters(int count) {
    QStringList list;
    for (int i = 0; i < count; ++i)
        list << QString(QChar(u'a' + i));
    return list;
}

class ZqCentralTest : public ProgramDataFixture {
protected:
    void SetUp() override {
        SkinFile::forgetReports();
        form = std::make_unique<platform::ui::Form>(QStringLiteral("TestForm"));
        form->Move(0, 0, 11000, 8000);
        form->Show();
    }
    // An area in the skin or in the plain look, as the test window places it.
    zqCentral& make(bool skinned) {
        state().SkinName = skinned ? QStringLiteral("Sky") : QString();
        area = new zqCentral(form.get(), QStringLiteral("LD"));
        area->Move(120, 0, 9210, 1695);
        if (skinned)
            area->FaceTrue(true);
        return *area;
    }
    // The question as the engine hands it over.
    void show(int type, const QString& list, const QString& stored = QString()) const {
        // The order matters: the type has to be known before the option list makes the rows, and
        // the stored answer comes last because it marks rows that must already exist.
        area->Clear();
        area->setSTAK(true);
        area->setMyType(static_cast<std::uint8_t>(type));
        area->setCutIt(list);
        area->GAnswer(stored, true);
    }
    // The value tells both kind and choice: 1 and 2 are an open and a chosen row of a multiple
    // choice, 3 and 4 the same for a single choice.
    std::vector<int> rowStates() const {
        std::vector<int> states;
        for (int i = 0; i <= area->lastRow(); ++i)
            states.push_back(area->Link()(i).Value());
        return states;
    }
    QStringList rowCaptions() const {
        QStringList captions;
        // Goes by the rows that exist and not by lastRow, so a row left over from a longer list
        // would show up.
        for (const int i : area->Link().indexes())
            captions << area->Link()(i).Caption();
        return captions;
    }
    void click(int row) const {
        QTest::mouseClick(area->Link()(row).findChild<platform::ui::Image*>("IM2")->widget(), Qt::LeftButton, {}, QPoint(3, 3));
    }

    std::unique_ptr<platform::ui::Form> form;
    zqCentral* area = nullptr;
};

TEST_F(ZqCentralTest, RowsAreMadeAndDestroyedToMatchTheOptions) {
    make(true);
    show(2, options(letters(5)));
    EXPECT_EQ(rowCaptions(), letters(5));
    EXPECT_DOUBLE_EQ(area->Link()(4).Top(), 4 * area->Link()(0).Height());
    show(2, options({"x", "y", "z"}));
    EXPECT_EQ(rowCaptions(), (QStringList{"x", "y", "z"}));
    EXPECT_FALSE(area->Link().exists(3));
    show(2, options(letters(5)));
    EXPECT_EQ(rowCaptions(), letters(5));
    show(2, QString());
    // Row 0 outlives an empty list; the frame's height of 0 is what hides it.
    EXPECT_EQ(area->Link().indexes(), std::vector<int>{0});
    EXPECT_DOUBLE_EQ(area->FR1()->Height(), 0);
    EXPECT_FALSE(area->VD()->Visible());
    show(2, options({"x", "y", "z"}));
    click(2);
    EXPECT_EQ(area->Answer(), "2");
}

TEST_F(ZqCentralTest, RowsShowTheStoredAnswerAndClicksGoIntoTheInput) {
    make(true);
    show(1, options(letters(3)), "0;2");
    EXPECT_EQ(rowStates(), (std::vector<int>{2, 1, 2}));
    click(1);
    EXPECT_EQ(area->Answer(), "0;1;2");

    show(2, options(letters(4)), "1");
    EXPECT_EQ(rowStates(), (std::vector<int>{3, 4, 3, 3}));
    click(3);
    EXPECT_EQ(rowStates(), (std::vector<int>{3, 3, 3, 4}));
    EXPECT_EQ(area->Answer(), "3");
    // A click on the chosen option leaves it chosen, on screen as in the input.
    click(3);
    EXPECT_EQ(rowStates(), (std::vector<int>{3, 3, 3, 4}));
    EXPECT_EQ(area->Answer(), "3");
}

TEST_F(ZqCentralTest, OverflowingRowsScrollInStepsOfTwentyTwips) {
    make(true);
    // Seven rows of 495 twips in an area of 2160: 1305 twips too high.
    area->setHeight(2160);
    show(1, options(letters(7)));
    EXPECT_DOUBLE_EQ(area->FR1()->Height(), 7 * 495);
    EXPECT_TRUE(area->VD()->Visible());
    // The overhang is 7 * 495 - 2160 = 1305, which holds 65 whole steps of 20, so the full scroll
    // is 1300.
    EXPECT_EQ(area->VD()->Max(), 65);
    area->VD()->setValue(65);
    EXPECT_DOUBLE_EQ(area->FR1()->Top(), -1300);
    show(1, options(letters(7)));
    EXPECT_EQ(area->VD()->Value(), 0);
    EXPECT_DOUBLE_EQ(area->FR1()->Top(), 0);
    // A typed answer after overflowing rows shows no scroll bar.
    show(3, ScrambleText(s("12,5"), true) + "!>" + ScrambleText(s("Сколько?"), true));
    EXPECT_FALSE(area->VD()->Visible());
    show(1, options(letters(2)));
    EXPECT_FALSE(area->VD()->Visible());
}

// Only setCutIt replaces the rows; until then the old ones stay, even after Clear and a new type.
TEST_F(ZqCentralTest, ClearAndTheTypeLeaveTheRowsUntilTheOptionsCome) {
    make(true);
    show(2, options(letters(3)));
    area->Clear();
    area->setMyType(2);
    EXPECT_EQ(rowCaptions(), letters(3));
    area->setCutIt(options({"p", "q"}));
    EXPECT_EQ(rowCaptions(), (QStringList{"p", "q"}));
}

TEST_F(ZqCentralTest, ATypedAnswerIsTypedIntoTheSkinnedBox) {
    make(true);
    // The first text of the list fills the box, and the one marked with > becomes the question
    // above it.
    show(3, ScrambleText(s("12,5"), true) + "!>" + ScrambleText(s("Сколько?"), true));
    EXPECT_EQ(area->RTB()->Text(), s("12,5"));
    EXPECT_EQ(area->LAB()->Caption(), s("Сколько?"));
    EXPECT_DOUBLE_EQ(area->FR2()->Left(), 0);
    // The part not in use is parked at -20000, out of view, and not destroyed.
    EXPECT_DOUBLE_EQ(area->FR1()->Left(), -20000);
    EXPECT_FALSE(area->ZQC()->Visible());
    QTest::keyClicks(area->RTB()->RTB()->widget(), "7");
    EXPECT_EQ(area->Answer(), area->RTB()->Text());
    EXPECT_TRUE(area->Answer().contains(u'7'));
}

TEST_F(ZqCentralTest, ThePlainLookShowsTheInputItself) {
    make(false);
    area->Move(120, 0, 1000, 1000);
    // The area does not shrink below 2010 by 1210, whatever smaller size is asked for.
    EXPECT_DOUBLE_EQ(area->Width(), 2010);
    EXPECT_DOUBLE_EQ(area->Height(), 1210);
    area->Move(120, 0, 9210, 1695);
    EXPECT_TRUE(area->ZQC()->Visible());
    EXPECT_DOUBLE_EQ(area->ZQC()->Width(), 9210);
    show(2, options(letters(3)), "1");
    EXPECT_EQ(area->Answer(), "1");
    EXPECT_EQ(area->Counted(), 3);
    EXPECT_EQ(area->Valke(2), "c");
    EXPECT_DOUBLE_EQ(area->FR1()->Left(), -20000);
    EXPECT_DOUBLE_EQ(area->FR2()->Left(), -20000);
    EXPECT_DOUBLE_EQ(area->ZQC()->Left(), 120);
}

TEST_F(ZqCentralTest, AMoveOverARowDropsTheScrollBarsHover) {
    make(true);
    show(1, options(letters(2)));
    int losed = 0;
    // Connected only after the question is shown, so signals raised while it is set up are not
    // counted.
    area->Losed.connect([&losed] { ++losed; });
    QWidget* part = area->Link()(1).findChild<platform::ui::Image*>("IM2")->widget();
    QMouseEvent move(QEvent::MouseMove, QPointF(3, 3), part->mapToGlobal(QPointF(3, 3)), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    // Sent straight to the row's image, so the result does not depend on where the real pointer
    // is.
    QApplication::sendEvent(part, &move);
    EXPECT_EQ(losed, 1);
}

}  // namespace
