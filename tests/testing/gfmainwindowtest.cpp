// The main window around a run: what closing it means before and after the run's end.

#include "testing/gfrunfixture.h"

#include "app/mdi.h"
#include "core/forms.h"
#include "core/state.h"
#include "platform/ui/form.h"
#include "platform/ui/frame.h"
#include "platform/ui/interaction.h"
#include "testing/gf/gf.h"
#include "testing/zqnt/zqnt.h"

#include <QCoreApplication>
#include <QWidget>

#include <gtest/gtest.h>

using platform::ui::MsgBox::No;
using platform::ui::MsgBox::Yes;

namespace {

// Closes the main window at different points of a run and checks what becomes of the run, the open
// windows and the student's log. SetUp has already started a two-question run, so each test begins
// in the middle of one. Answers to message boxes are queued in script before the call that shows
// the box, and the outcome is read from the shared state() and engine().
class MainWindowRunTest : public RunFixture {
protected:
    void SetUp() override {
        writeQuestion("q1.txt", choice(2, "q1", {"a", "b"}, "0"));
        writeQuestion("q2.txt", choice(2, "q2", {"a", "b"}, "0"));
        writeRunLength(2);
        writeGrades({{0, 100, "%r1"}});
        start();
    }
    // Goes through QWidget::close, as a click on the close box does; the tests of other closes
    // call unload and name the reason themselves.
    void closeBox() const { forms::MDI().window()->close(); }
};

TEST_F(MainWindowRunTest, TheCloseBoxDuringARunAsksAndKeepsTheWindowEitherWay) {
    script->answerMessage(No);
    closeBox();
    EXPECT_EQ(studentLog().last(), "<SYS.FGF.Exit by User:NOT>");
    EXPECT_EQ(state().RunMode, State::Testing);
    EXPECT_TRUE(state().MDIOpen);
    script->answerMessage(Yes);
    closeBox();
    EXPECT_EQ(state().RunMode, State::RunFinished);
    EXPECT_TRUE(engine().IsEND());
    EXPECT_TRUE(state().MDIOpen);
    EXPECT_TRUE(state().GFOpen);
    EXPECT_TRUE(window().FR3->Visible());
}

TEST_F(MainWindowRunTest, AnyOtherCloseDuringARunFinishesTheRunAndIsRefused) {
    EXPECT_FALSE(forms::MDI().unload(platform::ui::UnloadMode::AppWindows));
    EXPECT_TRUE(script->prompts().isEmpty());
    EXPECT_TRUE(engine().IsEND());
    EXPECT_TRUE(state().MDIOpen);
    EXPECT_TRUE(state().GFOpen);
    EXPECT_TRUE(folder.read("Zero/SN.cfg").startsWith("[1]"));
    int cancel = 0;
    // Only the mode is set back. The engine still reports IsEND, so the handler has no run to
    // finish and must leave cancel at 0.
    state().RunMode = State::Testing;
    forms::MDI().MDIForm_Unload(cancel);  // finished: nothing to do again
    EXPECT_EQ(cancel, 0);
}

TEST_F(MainWindowRunTest, ClosingAfterTheRunEndsTheProgramWithoutTheExitRoutine) {
    script->answerMessage(Yes);
    window().Com3_Click();
    closeBox();
    EXPECT_FALSE(state().MDIOpen);
    EXPECT_FALSE(state().GFOpen);
    EXPECT_TRUE(state().hasLang());
    EXPECT_TRUE(state().hasTestEngine());
    EXPECT_EQ(studentLog().last(), "<SYS:MdiGF:EXIT BY USER>");
}

TEST_F(MainWindowRunTest, FinishingAgainRunsTheExitRoutine) {
    script->answerMessage(Yes);
    window().Com3_Click();
    const QByteArray results = folder.readBytes("Zero/SN.cfg");
    // Com3_Click has already finished the run, so this second finish closes the windows and drops
    // the language; the unchanged bytes of SN.cfg show that it adds no second result record.
    engine().Crack();
    EXPECT_FALSE(state().MDIOpen);
    EXPECT_FALSE(state().GFOpen);
    EXPECT_FALSE(state().ZQNTOpen);
    EXPECT_FALSE(state().hasLang());
    EXPECT_EQ(folder.readBytes("Zero/SN.cfg"), results);
}

TEST_F(MainWindowRunTest, ThePreviewsCloseGoesOn) {
    state().RunMode = State::Preview;
    closeBox();
    EXPECT_FALSE(state().MDIOpen);
    EXPECT_FALSE(state().GFOpen);
}

}  // namespace
