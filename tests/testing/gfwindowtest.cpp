// The test window's own behaviour: its layout and views, the attachment menu, the buttons'
// special cases, the skinned buttons' hover and the close of the results view.

#include "testing/gfrunfixture.h"

#include "app/mdi.h"
#include "controls/zqcaps/zqcaps.h"
#include "controls/zqrich/zqrich.h"
#include "core/forms.h"
#include "core/state.h"
#include "platform/files/clsini.h"
#include "platform/ui/commandbutton.h"
#include "platform/ui/frame.h"
#include "platform/ui/image.h"
#include "platform/ui/interaction.h"
#include "platform/ui/label.h"
#include "platform/ui/listbox.h"
#include "platform/ui/menu.h"
#include "testing/gf/gf.h"
#include "testing/zqcentral/zqcentral.h"
#include "testing/zqcontrol/zqcontrol.h"
#include "testing/zqnt/zqnt.h"

#include "support/pixels.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>

#include <gtest/gtest.h>

using platform::ui::MsgBox::No;
using platform::ui::MsgBox::Yes;

namespace {

QString s(const char* text) { return QString::fromUtf8(text); }

// Shared by the tests that run in both looks and by those that fix one look.
class WindowFixture : public RunFixture {
protected:
    // A choice whose right row is 0, then a typed question. The single grade covers 0 to 100
    // percent, so the message is the same whatever share of the points is earned.
    void writeQuestions() const {
        writeQuestion("q1.txt", choice(2, "q1", {"a", "b"}, "0"));
        writeQuestion("q2.txt", typed("q2", "1"));
        writeRunLength(2);
        writeGrades({{0, 100, "%r1"}});
    }
    // The second field cycles through 1, 2, 3, 0, so five attachments give 1, 2, 3, 0, 1. The
    // paths lead nowhere: these tests look at the menu and open no file.
    static std::vector<Attachment> attachments(int count) {
        std::vector<Attachment> list;
        for (int i = 1; i <= count; ++i)
            list.push_back({QStringLiteral("/nowhere/%1.rtf").arg(i), i % 4, s("Материал %1").arg(i)});
        return list;
    }
    // The captions of the attachment menu's visible items.
    QStringList menu() const {
        // Items can stay in the array while hidden, so counting the array would give more than the
        // student sees.
        QStringList captions;
        for (const int k : window().cPR.indexes())
            if (window().cPR(k).Visible())
                captions << window().cPR(k).Caption();
        return captions;
    }
    // Sends the move straight to the button's image, without moving the real cursor. sendEvent()
    // delivers it before returning, so the button's state can be checked on the next line.
    static void hover(zqCaps* button) {
        QWidget* surface = button->findChild<platform::ui::Image*>("IMG")->widget();
        QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), surface->mapToGlobal(QPointF(5, 5)), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(surface, &move);
    }
};

class WindowTest : public WindowFixture, public testing::WithParamInterface<bool> {
protected:
    // The look is set first, so it is in place when a test calls start().
    void SetUp() override {
        useSkin(GetParam());
        writeQuestions();
    }
};

// The parts form a chain from top to bottom: the question box, the button frame and the answer
// area, with gaps of 120. The answer area takes whatever height is left.
TEST_P(WindowTest, TheQuestionViewFollowsTheMainWindowsHeight) {
    start();
    MDI& main = forms::MDI();
    main.setWindowState(0);
    main.Move(0, 0, 12000, 9000);
    GF& gf = window();
    // With a main height of 9000 the window is 8350 high, the question box 0.599 of that, 5001.65,
    // and the answer area ends at 8110.
    EXPECT_DOUBLE_EQ(gf.Height(), main.Height() - 650);
    EXPECT_DOUBLE_EQ(gf.Width(), 9405);
    EXPECT_DOUBLE_EQ(gf.RTB->Height(), 0.599 * gf.Height());
    EXPECT_DOUBLE_EQ(gf.Frame1->Top(), gf.RTB->Top() + gf.RTB->Height() + 120);
    EXPECT_DOUBLE_EQ(gf.Frame2->Top(), gf.Frame1->Top());
    EXPECT_DOUBLE_EQ(gf.LD->Top(), gf.Frame1->Top() + gf.Frame1->Height() + 120);
    EXPECT_DOUBLE_EQ(gf.LD->Top() + gf.LD->Height(), gf.Height() - 240);
    // Both button frames share one top. The one not in use is parked far to the left and also
    // disabled, so it can take neither clicks nor focus.
    platform::ui::Frame* shown = skinned() ? gf.Frame2 : gf.Frame1;
    platform::ui::Frame* parked = skinned() ? gf.Frame1 : gf.Frame2;
    EXPECT_DOUBLE_EQ(shown->Left(), 0);
    EXPECT_TRUE(shown->Enabled());
    EXPECT_DOUBLE_EQ(parked->Left(), -20000);
    EXPECT_FALSE(parked->Enabled());
    EXPECT_EQ(gf.PCom->Visible(), !skinned());
    EXPECT_EQ(gf.pCap->Visible(), skinned());
    EXPECT_EQ(gf.Com1->Caption(), s("Пропустить"));
    // The skinned buttons get no captions in the plain look, while the plain buttons have theirs
    // in both.
    EXPECT_EQ(gf.Cap2->Caption(), skinned() ? s("Ответить") : QString());
    EXPECT_EQ(gf.BackColor(), main.BackColor());
    EXPECT_EQ(gf.Frame1->BackColor(), main.BackColor());
}

// Two answers end the two-question run, which switches the window to its results view.
TEST_P(WindowTest, TheResultsViewTakesTheWindowAndOnlyItsCloseButtonActs) {
    start();
    choose(0);
    answer();
    type("1");
    answer();
    GF& gf = window();
    // The question parts are moved aside as well as hidden, so both are checked.
    for (platform::ui::Control* part : std::initializer_list<platform::ui::Control*>{gf.Frame1, gf.Frame2, gf.RTB, gf.LD}) {
        EXPECT_DOUBLE_EQ(part->Left(), -20000);
        EXPECT_FALSE(part->Visible());
    }
    EXPECT_DOUBLE_EQ(gf.FR3->Left(), 0);
    EXPECT_TRUE(gf.FR3->Visible());
    EXPECT_DOUBLE_EQ(gf.FR3->Width(), gf.Width());
    EXPECT_DOUBLE_EQ(gf.FR3->Height(), gf.Height() - 1000);
    EXPECT_TRUE(gf.RTW->Visible());
    EXPECT_DOUBLE_EQ(gf.RTW->Width(), gf.Width() - 240);
    EXPECT_DOUBLE_EQ(gf.RTW->Top() + gf.RTW->Height(), gf.FR3->Height());
    EXPECT_EQ(gf.PLab->Caption().split("\r\n").size(), 2);

    // The handler is called directly because the button's frame is parked and hidden. The empty
    // prompt list shows that it returned without asking.
    gf.Com3_Click();  // no question in the results view
    EXPECT_TRUE(script->prompts().isEmpty());
    closeResults();
    EXPECT_FALSE(state().MDIOpen);
    EXPECT_FALSE(state().GFOpen);
    EXPECT_FALSE(state().ZQNTOpen);
    // The has... calls ask whether the objects exist without fetching them; engine() and window()
    // are not used after the close.
    EXPECT_FALSE(state().hasTestEngine());
    EXPECT_FALSE(state().hasLang());
    // The log is read from disk, so it can still be checked once the engine is gone.
    EXPECT_EQ(studentLog().last(), "<SYS:MdiGF:EXIT BY USER>");
}

// The questions hold five, three and no attachments in turn, so the menu has to shrink and then
// empty while the run goes on.
TEST_P(WindowTest, TheAttachmentMenuHoldsTheItemsOfTheQuestionOnScreen) {
    QuestionParts five = choice(2, "q1", {"a"}, "0");
    five.attachments = attachments(5);
    QuestionParts three = choice(2, "q2", {"a"}, "0");
    three.attachments = attachments(3);
    // The first two files take the place of those from SetUp, and the third makes a new run length
    // necessary.
    writeQuestion("q1.txt", five);
    writeQuestion("q2.txt", three);
    writeQuestion("q3.txt", choice(2, "q3", {"a"}, "0"));
    writeRunLength(3);
    start();
    EXPECT_EQ(menu().size(), 5);
    // The first item's tag carries the number of attachments: "5" here and "0" on the last
    // question.
    EXPECT_EQ(window().cPR(0).Tag(), "5");
    skip();
    EXPECT_EQ(menu(), (QStringList{s("Материал 1"), s("Материал 2"), s("Материал 3")}));
    // One item more than the three visible ones: the array keeps a hidden item.
    EXPECT_EQ(window().cPR.Count(), 4);
    EXPECT_TRUE(window().Com4->Enabled());
    EXPECT_EQ(window().Cap4->Visible(), true);
    skip();
    // A menu without attachments still holds one visible item, the "///" placeholder, so only the
    // tag tells it from a menu with one attachment.
    EXPECT_EQ(menu(), QStringList{"///"});
    EXPECT_EQ(window().cPR(0).Tag(), "0");
    EXPECT_FALSE(window().Com4->Enabled());
    EXPECT_FALSE(window().Cap4->Visible());
    if (!skinned()) {
        // Enabling the button by hand lets the click reach its handler although the question has
        // no attachments. The reply is queued before the click that opens the menu; choosing the
        // placeholder is logged and leaves the question on screen.
        window().Com4->setEnabled(true);
        script->answerPopup("///");
        QTest::mouseClick(window().Com4->widget(), Qt::LeftButton);
        EXPECT_EQ(script->texts("popup"), QStringList{"cPril"});
        EXPECT_EQ(studentLog().last(), "<SYS:GFF:APC>");
        EXPECT_EQ(shownFile(), "q3.txt");
    }
}

TEST_P(WindowTest, ExitAsksFirstAndNoLeavesTheRunAsItWas) {
    start();
    choose(1);
    // The reply must be queued before exit(), because the click brings up the question.
    script->answerMessage(No);
    exit();
    EXPECT_EQ(script->texts("message"), QStringList{state().Lang().Value("GGF", "05").replace("%1", "\r\n")});
    EXPECT_EQ(state().RunMode, State::Testing);
    EXPECT_EQ(shownFile(), "q1.txt");
    // After No, the row chosen but not yet submitted is still held by the answer area.
    EXPECT_EQ(window().LD->Answer(), "1");
    script->answerMessage(Yes);
    exit();
    EXPECT_EQ(state().RunMode, State::RunFinished);
    EXPECT_TRUE(engine().IsEND());
    // Leaving does not submit the pending choice: row 1 was still selected, yet the first answer
    // is empty.
    EXPECT_EQ(engine().run().Answers[0], QString());
}

// Each typed ampersand is stored as two, so the text kept by the engine differs from the bare
// marker. The skip leads to the typed question, and its answer goes to index 1 although question 0
// is still open.
TEST_P(WindowTest, ATypedWrongMarkerReachesTheEngineDoubled) {
    start();
    skip();
    type("&WRONG&");
    answer();
    EXPECT_EQ(engine().run().Answers[1], "&&WRONG&&");
}

INSTANTIATE_TEST_SUITE_P(Looks, WindowTest, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& look) { return look.param ? "Skinned" : "Plain"; });

// SetUp leaves the look alone; each test sets its own before start().
class OneLookWindowTest : public WindowFixture {
protected:
    void SetUp() override { writeQuestions(); }
};

TEST_F(OneLookWindowTest, ASkinThatCannotBeReadLeavesTheRunInThePlainLook) {
    state().SkinName = QStringLiteral("Missing");
    // The question box, the answer row and the engine each report the fault once.
    for (int i = 0; i < 3; ++i)
        script->answerMessage(platform::ui::MsgBox::Ok);
    start();
    EXPECT_TRUE(script->texts("message").last().contains(QStringLiteral("Missing/Main.ini, [form] RGB.Red")));
    // This asks the window itself. The fixture's skinned() goes by the skin name alone, not by
    // whether the skin could be read.
    EXPECT_FALSE(window().skinned());
    EXPECT_DOUBLE_EQ(window().Frame1->Left(), 0);
    EXPECT_DOUBLE_EQ(window().Frame2->Left(), -20000);
    EXPECT_TRUE(window().LD->ZQC()->Visible());
    EXPECT_TRUE(window().PCom->Visible());
}

// The key goes to the list itself, with no button involved. Row 1 is a wrong answer here, and the
// run still moves on.
TEST_F(OneLookWindowTest, EnterGivesTheAnswer) {
    useSkin(false);
    start();
    choose(1);
    QTest::keyClick(window().LD->ZQC()->findChild<platform::ui::ListBox*>("lkt")->widget(), Qt::Key_Return);
    EXPECT_EQ(engine().run().Answers[0], "1");
    EXPECT_EQ(shownFile(), "q2.txt");
}

// No leave event is sent to the first button, so it has to go dark because of the move over the
// second.
TEST_F(OneLookWindowTest, MovingFromOneSkinnedButtonToAnotherLeavesOnlyTheSecondLit) {
    useSkin(true);
    start();
    hover(window().Cap1);
    EXPECT_EQ(window().Cap1->ButtonState(), zqCaps::UnderMouse);
    hover(window().Cap2);
    EXPECT_EQ(window().Cap2->ButtonState(), zqCaps::UnderMouse);
    for (zqCaps* other : {window().Cap1, window().Cap3, window().Cap4})
        EXPECT_EQ(other->ButtonState(), zqCaps::Normal);
    // A move over the window's own surface, outside the buttons, puts out the last lit one.
    QMouseEvent move(QEvent::MouseMove, QPointF(3, 3), QPointF(3, 3), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(window().widget(), &move);
    EXPECT_EQ(window().Cap2->ButtonState(), zqCaps::Normal);
}

// Only the first question is rewritten; the second, from SetUp, has no attachments, so one skip
// reaches the disabled state.
TEST_F(OneLookWindowTest, TheAttachmentsButtonLooksDisabledForAQuestionWithoutAttachments) {
    useSkin(false);
    QuestionParts withAttachment = choice(2, "q1", {"a"}, "0");
    withAttachment.attachments = attachments(1);
    writeQuestion("q1.txt", withAttachment);
    start();
    ASSERT_TRUE(window().Com4->Enabled());
    // Measured before the skip, while the caption is drawn in its enabled colour. A greyed caption
    // has no pixel as dark, so its darkest value must be more than 60 higher.
    const int enabled = Pixels::darkest(window().Com4->widget());
    skip();
    ASSERT_FALSE(window().Com4->widget()->isEnabled());
    // The caption shows greyed.
    EXPECT_GT(Pixels::darkest(window().Com4->widget()), enabled + 60);
}

}  // namespace
