#include "editorfixture.h"

#include "authoring/frm/answerstep.h"
#include "core/state.h"
#include "platform/files/clsini.h"
#include "platform/ui/combobox.h"
#include "platform/ui/commandbutton.h"
#include "platform/ui/label.h"
#include "platform/ui/textbox.h"
#include "testing/zqcontrol/zqcontrol.h"

#include "support/printers.h"

#include <gtest/gtest.h>

namespace {

// The values are indexes into the ComTT button array, so their order must stay that of the
// buttons.
enum Button { Add, TakeBack, AddAndKeep, Delete, Insert, Prompt };

class AnswerStepTest : public EditorFixture {
protected:
    AnswerStep& step() const { return *editor->answer; }

    // The input is overwritten before the click. A test of what an earlier click left there has to
    // click the button directly.
    void press(Button button, const QString& input) {
        step().tTT->setText(input);
        step().ComTT(button).Click();
    }
};

TEST_F(AnswerStepTest, InsertPutsTheOptionBeforeTheChosenOne) {
    open(question(2, {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}));
    // Index 1 is B, so the new option goes in between A and B.
    step().LD->GAnswer(QStringLiteral("1"), true);
    press(Insert, QStringLiteral("N"));
    EXPECT_EQ(step().optionTexts(), (QStringList{"A", "N", "B", "C"}));
    EXPECT_EQ(step().tTT->Text(), QString());
    EXPECT_EQ(step().tTT->SelStart(), 0);
}

TEST_F(AnswerStepTest, AddAndKeepLeavesTheTextInTheInput) {
    open(question(1, {}));
    press(AddAndKeep, QStringLiteral("A"));
    // Clicked without press(), which would type the text again: the second A can come only from
    // what the first click left.
    step().ComTT(AddAndKeep).Click();
    EXPECT_EQ(step().optionTexts(), (QStringList{"A", "A"}));
    EXPECT_EQ(step().tTT->Text(), QStringLiteral("A"));
    // An empty input adds nothing, and add empties the input.
    press(Add, QString());
    press(Add, QStringLiteral("B"));
    EXPECT_EQ(step().optionTexts(), (QStringList{"A", "A", "B"}));
    EXPECT_EQ(step().tTT->Text(), QString());
}

TEST_F(AnswerStepTest, TakeBackAndDeleteWorkOnTheChosenOptionOnly) {
    open(question(2, {QStringLiteral("A"), QStringLiteral("B")}));
    // Nothing is chosen yet, so both buttons must leave the options and the typed text alone.
    press(TakeBack, QStringLiteral("typed"));
    press(Delete, QStringLiteral("typed"));
    EXPECT_EQ(step().optionTexts(), (QStringList{"A", "B"}));
    EXPECT_EQ(step().tTT->Text(), QStringLiteral("typed"));

    step().LD->GAnswer(QStringLiteral("1"), true);
    // Taking back moves B from the list into the input, whereas the delete below drops A and the
    // input gets nothing.
    press(TakeBack, QString());
    EXPECT_EQ(step().optionTexts(), (QStringList{"A"}));
    EXPECT_EQ(step().tTT->Text(), QStringLiteral("B"));
    step().LD->GAnswer(QStringLiteral("0"), true);
    press(Delete, QString());
    EXPECT_EQ(step().optionTexts(), QStringList());
}

TEST_F(AnswerStepTest, ATypedAnswerHasAnAnswerBoxAndAPrompt) {
    open(question(3, {}));
    press(Add, QStringLiteral("X"));
    press(Prompt, QStringLiteral("Y"));
    EXPECT_EQ(step().answerBox(), std::make_pair(QStringLiteral("X"), QStringLiteral("Y")));
    // There is no list to insert into: the input is emptied, but neither stored text changes.
    press(Insert, QStringLiteral("ignored"));
    EXPECT_EQ(step().tTT->Text(), QString());
    EXPECT_EQ(step().answerBox(), std::make_pair(QStringLiteral("X"), QStringLiteral("Y")));
    press(TakeBack, QString());
    // Taking back brings Y, the second text, into the input and empties the first.
    EXPECT_EQ(step().tTT->Text(), QStringLiteral("Y"));
    EXPECT_EQ(step().answerBox().first, QString());
}

TEST_F(AnswerStepTest, ChangingTheTypeKeepsTheTextsAndShowsTheTypedAnswerControls) {
    open(question(3, {QStringLiteral("X"), QStringLiteral("Y")}));
    // List index 0 is type 1. The two texts of the typed answer turn into two options, so a change
    // of type loses no text.
    step().cbTT->setListIndex(0);
    EXPECT_EQ(step().LD->MyType(), 1);
    EXPECT_EQ(step().optionTexts(), (QStringList{"X", "Y"}));
    for (int index : {0, 1, 2}) {
        step().cbTT->setListIndex(index);
        // Index 2 is the typed answer, the one type that shows the prompt's controls.
        const bool typed = index == 2;
        EXPECT_EQ(step().tTN->Visible(), typed) << index;
        EXPECT_EQ(step().Label10->Visible(), typed) << index;
        EXPECT_EQ(step().ComTT(Prompt).Visible(), typed) << index;
    }
    EXPECT_EQ(step().cbTT->List(0), state().Lang().Value(QStringLiteral("RGF"), QStringLiteral("S.8")));
}

}  // namespace
