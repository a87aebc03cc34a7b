// The right answer of a list question is the one the editor's window shows when it is saved,
// whatever was inserted, deleted, taken back or retyped before.

#include "editorwindowfixture.h"

#include "authoring/frm/answerstep.h"
#include "core/state.h"
#include "platform/ui/combobox.h"
#include "platform/ui/commandbutton.h"
#include "platform/ui/interaction.h"
#include "platform/ui/listbox.h"
#include "platform/ui/textbox.h"
#include "testing/zqcontrol/zqcontrol.h"

#include "support/printers.h"

#include <QListWidget>

#include <functional>

#include <gtest/gtest.h>

namespace MsgBox = platform::ui::MsgBox;

namespace {

// The values serve as indexes into the step's ComTT buttons, so their order has to follow the
// buttons': Add is 0 and Prompt is 5.
enum Button { Add, TakeBack, AddAndKeep, Delete, Insert, Prompt };

// Types the input and presses one of the option buttons.
void press(AnswerStep& step, Button button, const QString& input = QString()) {
    // The input box is retyped on each press, with an empty text if none is given. A text that has
    // to survive from an earlier step therefore needs a direct click on the button.
    EditorUser::retype(*step.tTT, input);
    EditorUser::click(step.ComTT(button));
}

class RightAnswerTest : public EditorWindowFixture {
protected:
    AnswerStep& step() const { return *editor->answer; }

    // The options with the right ones as the window shows them: a ticked box in a check list,
    // the highlighted row in a single-choice list ("B*").
    QStringList shown() const {
        const auto* list = qobject_cast<const QListWidget*>(EditorUser::rows(*step().LD).widget());
        QStringList rows;
        for (int i = 0; i < list->count(); ++i) {
            const QListWidgetItem* item = list->item(i);
            // The two list types mark the right answer differently: type 1 by ticks, where a
            // highlighted row means nothing, and any other type by the highlighted row itself.
            const bool marked = step().LD->MyType() == 1 ? item->checkState() == Qt::Checked : item->isSelected();
            rows << item->text() + (marked ? QStringLiteral("*") : QString());
        }
        return rows;
    }

    // A part of the message shown when a list question is saved without a right answer; it has to
    // match the program's own wording.
    QString noRightAnswer() const { return QStringLiteral("не отмечен правильный ответ"); }
};

// One run of the editor: the work done on a question and what has to follow from it, both in the
// window and in the file.
struct Case {
    const char* what;
    int type;
    std::function<void(AnswerStep&)> work;
    QStringList shown;  // the window before the save
    const char* right;  // the right answer stored
};

TEST_F(RightAnswerTest, TheStoredRightAnswerIsTheOneTheWindowShows) {
    const auto rowOf = [](AnswerStep& a, int row) { EditorUser::row(*a.LD, row); };
    // Each case starts from A, B, C with B right, stored as row 1. Rows count from zero, and the
    // stored answer has to move with its option: D inserted before B gives A, D, B, C and the
    // answer 2, while removing A gives 0. The last two cases change the type through cbTT, where
    // index 0 is the check list (type 1) and index 1 the single choice (type 2); B stays right in
    // both directions.
    const Case cases[] = {
        {"one choice: insert before the right option", 2,
         [&](AnswerStep& a) {
             rowOf(a, 1);
             press(a, Insert, QStringLiteral("D"));
         },
         {"A", "D", "B*", "C"}, "2"},
        {"check list: insert before the right option", 1,
         [&](AnswerStep& a) {
             // Highlights B as the place to insert at. In a check list this must not touch the
             // ticks, which is why B is still the only marked row afterwards.
             rowOf(a, 1);
             press(a, Insert, QStringLiteral("D"));
         },
         {"A", "D", "B*", "C"}, "2"},
        {"check list: delete the option before it", 1,
         [&](AnswerStep& a) {
             rowOf(a, 0);
             press(a, Delete);
         },
         {"B*", "C"}, "0"},
        {"check list: take the first option back and insert it after the right one", 1,
         [&](AnswerStep& a) {
             // Take back moves A from the list into the input box, leaving B and C. The buttons
             // are clicked directly because press() would retype the box and lose A. Row 1 is then
             // C, so A goes in between B and C.
             rowOf(a, 0);
             EditorUser::click(a.ComTT(TakeBack));
             rowOf(a, 1);
             EditorUser::click(a.ComTT(Insert));
         },
         {"B*", "A", "C"}, "0"},
        {"check list: a double click takes an option back", 1,
         [&](AnswerStep& a) { EditorUser::doubleRow(*a.LD, 0); },
         {"B*", "C"}, "0"},
        {"check list: a second right option ticked, then an option added", 1,
         [&](AnswerStep& a) {
             // Ticks C in addition to B. The stored answer lists both rows, joined by a semicolon,
             // and the added D arrives without a tick.
             EditorUser::checkBox(*a.LD, 2);
             press(a, Add, QStringLiteral("D"));
         },
         {"A", "B*", "C*", "D"}, "1;2"},
        {"check list turned into one choice", 1,
         [&](AnswerStep& a) { EditorUser::choose(*a.cbTT, 1); },
         {"A", "B*", "C"}, "1"},
        {"one choice turned into a check list", 2,
         [&](AnswerStep& a) { EditorUser::choose(*a.cbTT, 0); },
         {"A", "B*", "C"}, "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QuestionParts parts = question(c.type, {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
        parts.right = QStringLiteral("1");
        // Writing the question anew for each case keeps the cases independent of what the one
        // before saved.
        writeQuestion(QStringLiteral("q1.txt"), parts);
        QStringList before;
        edit(QStringLiteral("q1.txt"), [&](EditorUser& teacher) {
            teacher.step(1);
            c.work(step());
            // Read before the save is chosen, as the claim under test is that the file agrees with
            // the window as it stood at that moment.
            before = shown();
            teacher.menu(*editor->cSavEx);
        });
        EXPECT_EQ(before, c.shown);
        EXPECT_EQ(readBack(QStringLiteral("q1.txt")).right, QLatin1String(c.right));
    }
    // No case leaves the question without a right answer, so none of the saves may have asked
    // anything.
    EXPECT_TRUE(script->texts(QStringLiteral("message")).isEmpty());
}

TEST_F(RightAnswerTest, DeletingTheRightOptionLeavesNoneAndTheSaveSaysSo) {
    for (int type : {1, 2}) {
        SCOPED_TRACE(type);
        QuestionParts parts = question(type, {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
        parts.right = QStringLiteral("1");
        writeQuestion(QStringLiteral("q1.txt"), parts);
        edit(QStringLiteral("q1.txt"), [&](EditorUser& teacher) {
            teacher.step(1);
            EditorUser::row(*step().LD, 1);
            EditorUser::click(step().ComTT(Delete));
            // Neither row carries a mark: the tick or highlight of the deleted B must not pass to
            // C, which takes over its row.
            EXPECT_EQ(shown(), (QStringList{"A", "C"}));
            // Told, the teacher keeps editing; nothing is written.
            script->answerMessage(MsgBox::No);
            teacher.menu(*editor->cSavEx);
            EXPECT_TRUE(editor->window()->isVisible());
            EXPECT_EQ(readBack(QStringLiteral("q1.txt")).options, (QStringList{"A", "B", "C"}));
            // Told again, the teacher saves it so.
            script->answerMessage(MsgBox::Yes);
            teacher.menu(*editor->cSavEx);
        });
        const QStringList messages = script->texts(QStringLiteral("message"));
        // The script keeps its messages over both rounds, and each round adds two. The total is
        // therefore 2 after type 1 and 4 after type 2, a formula that holds only while the types
        // run 1, 2 in that order.
        ASSERT_EQ(messages.size(), 2 * type);
        EXPECT_TRUE(messages.last().contains(noRightAnswer())) << messages.last().toStdString();
        const QuestionParts saved = readBack(QStringLiteral("q1.txt"));
        EXPECT_EQ(saved.options, (QStringList{"A", "C"}));
        // The save that was confirmed stores an empty right answer and does not fall back on some
        // other row.
        EXPECT_EQ(saved.right, QString());
    }
}

}  // namespace
