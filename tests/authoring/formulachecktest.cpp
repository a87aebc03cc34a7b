// At the save the editor tries the question's arithmetic: a formula that cannot be read is
// named in a warning (the teacher may save anyway), one that fails for the sample values is
// shown, and the values of new formulas are shown so that the teacher sees them before a
// student does.

#include "editorwindowfixture.h"

#include "authoring/frm/answerstep.h"
#include "authoring/frm/formulacheck.h"
#include "authoring/frm/questiontextstep.h"
#include "authoring/steps/variablesstep.h"
#include "core/forms.h"
#include "core/state.h"
#include "platform/files/clsini.h"
#include "platform/rich/richtextbox.h"
#include "platform/ui/commandbutton.h"
#include "platform/ui/interaction.h"
#include "platform/ui/listbox.h"
#include "platform/ui/scrollbar.h"
#include "platform/ui/textbox.h"
#include "testing/gf/gf.h"

#include "support/printers.h"
#include "support/programfixture.h"
#include "support/userinput.h"

#include <gtest/gtest.h>

namespace MsgBox = platform::ui::MsgBox;

namespace {

// The check's texts come from the language files.
using FormulaCheckTest = LanguageFixture;

// Operators of equal rank group from the right here: 8-2-2 is 8-(2-2) = 8 and 12/3/2 is 12/(3/2) =
// 8, while (8-2)-2 keeps its brackets and gives 4. Later formulas see the results of earlier ones,
// so [get(1)+1] is 8+1 = 9.
TEST_F(FormulaCheckTest, EveryFormulaIsTriedWithTheSampleValuesOfTheRunBeforeIt) {
    // The block declares three variables but also carries an entry numbered 5, which must be
    // reported as out of range. Variable 2 cannot be read, and variable 3, which divides by it, is
    // then expected to fail as a division by zero and not as a second syntax error.
    const VarBlock variables{3, {{1, QStringLiteral("8-2-2")}, {2, QStringLiteral("get(1)*(+")}, {3, QStringLiteral("12/get(2)")}, {5, QStringLiteral("1")}}};
    const FormulaCheck check(variables, {{QStringLiteral("текст вопроса"), QStringLiteral("Сколько [get(1)+1], [(8-2)-2] и [12/3/2]?")},
                                         {QStringLiteral("вариант ответа 1"), QStringLiteral("[1/0] или [abc(1)]")}});
    EXPECT_EQ(check.lines(), (QStringList{
                                 QStringLiteral("переменная 1 = 8-2-2 → 8"),
                                 QStringLiteral("переменная 2 = get(1)*(+: ошибка в записи: скобки не парные"),
                                 QStringLiteral("переменная 3 = 12/get(2): при этих значениях деление на ноль"),
                                 QStringLiteral("переменная 5 = 1: номер вне числа переменных (3)"),
                                 QStringLiteral("текст вопроса: [get(1)+1] → 9"),
                                 QStringLiteral("текст вопроса: [(8-2)-2] → 4"),
                                 QStringLiteral("текст вопроса: [12/3/2] → 8"),
                                 QStringLiteral("вариант ответа 1: [1/0]: при этих значениях деление на ноль"),
                                 QStringLiteral("вариант ответа 1: [abc(1)]: ошибка в записи: неизвестная функция (Unknown function ABC detected)"),
                             }));
    // The two flags cover different faults: brackets that do not pair and the unknown function are
    // errors of syntax, a division by zero is a failure for the sample values.
    EXPECT_TRUE(check.hasSyntaxErrors());
    EXPECT_TRUE(check.hasFailures());
    // The five faults are variables 2, 3 and 5 and the formulas [1/0] and [abc(1)]. The nine lines
    // are those five and the four formulas that gave a value.
    EXPECT_EQ(check.faults().size(), 5);
    EXPECT_EQ(check.lines().size(), 9);
    EXPECT_TRUE(state().VarValues.empty()) << "the run's values stay as they were";

    // A formula is recognised by its square brackets. The codes %91 and %93 in a text do not count
    // as such, so this text has nothing to try.
    const FormulaCheck none(VarBlock{}, {{QStringLiteral("текст вопроса"), QStringLiteral("Без формул, %91скобки%93")}});
    EXPECT_FALSE(none.hasFormulas());
}

// Runs the check through the real save commands of the editor window. A test queues its answer
// with script->answerMessage before the click that raises the message, because the message is
// dealt with inside that click.
class FormulaSaveTest : public EditorWindowFixture {
protected:
    // The stored question has the plain answer 4 and no variables, so a formula met by the check
    // was put there by the test itself.
    FormulaSaveTest() {
        QuestionParts parts = question(3, {QString(), QStringLiteral("Ответ:")});
        parts.right = QStringLiteral("4");
        parts.title = QStringLiteral("Формулы");
        writeQuestion(QStringLiteral("q1.txt"), parts);
    }

    // Count 1 and the formula of variable 1, added with the step's buttons.
    static void formula(EditorUser& teacher, frm& editor, const QString& text) {
        // The step has to be shown before its boxes are typed into, hence teacher.step(3) ahead of
        // the rest.
        VariablesStep& step = *editor.variables;
        teacher.step(3);
        EditorUser::retype(*step.TPer11, QStringLiteral("1"));
        // A list that already has a row gets its first row selected and ComP(3) clicked before the
        // new text is typed. An empty list has no row 0 to select.
        if (step.lstPer->ListCount() > 0) {
            EditorUser::listRow(*step.lstPer, 0);
            EditorUser::click(step.ComP(3));
        }
        EditorUser::retype(*step.TPer12, text);
        EditorUser::click(step.ComP(0));
    }

    // With no message shown the index is -1, for which value() gives an empty string, so the
    // calling test fails on its expectation instead of reading outside the list.
    QString lastMessage() const { return script->texts(QStringLiteral("message")).value(script->texts(QStringLiteral("message")).size() - 1); }
};

TEST_F(FormulaSaveTest, AFormulaThatCannotBeReadIsNamedAndTheTeacherChooses) {
    edit(QStringLiteral("q1.txt"), [&](EditorUser& teacher) {
        formula(teacher, *editor, QStringLiteral("get(1)*(+"));
        // No must cancel the whole save: the window stays open and the file on disk still has an
        // empty variable block.
        script->answerMessage(MsgBox::No);
        teacher.menu(*editor->cSavEx);
        EXPECT_TRUE(editor->window()->isVisible());
        // The low four bits of a message box style hold the set of buttons. The mask drops the
        // rest, such as the icon, from the comparison.
        EXPECT_EQ(script->prompts().last().style & 0xF, MsgBox::YesNo);
        EXPECT_TRUE(lastMessage().contains(QStringLiteral("переменная 1 = get(1)*(+: ошибка в записи: скобки не парные"))) << lastMessage().toStdString();
        EXPECT_EQ(readBack(QStringLiteral("q1.txt")).variables, VarBlock{});
        // Told again, the teacher saves it anyway.
        script->answerMessage(MsgBox::Yes);
        teacher.menu(*editor->cSavEx);
    });
    // After Yes the formula is stored exactly as typed, unreadable as it is.
    EXPECT_EQ(readBack(QStringLiteral("q1.txt")).variables, (VarBlock{1, {{1, QStringLiteral("get(1)*(+")}}}));
}

TEST_F(FormulaSaveTest, TheValuesOfNewFormulasAreShownWithHowTheyGroup) {
    edit(QStringLiteral("q1.txt"), [&](EditorUser& teacher) {
        // 8-2-2 gives 8, so [get(1)/2] in the right answer gives 4. The message must also show the
        // other grouping, (8-2)-2 = 4, so that a teacher who meant that one notices the
        // difference.
        formula(teacher, *editor, QStringLiteral("8-2-2"));
        teacher.step(1);
        EditorUser::retype(*editor->answer->tTN, QStringLiteral("[get(1)/2]"));
        script->answerMessage(MsgBox::Ok);
        // cSav saves and leaves the editor open, which lets the same session save a second time
        // below.
        teacher.menu(*editor->cSav);
        EXPECT_EQ(script->prompts().last().style & 0xF, MsgBox::OkOnly);
        const QString told = lastMessage();
        EXPECT_TRUE(told.contains(QStringLiteral("переменная 1 = 8-2-2 → 8"))) << told.toStdString();
        EXPECT_TRUE(told.contains(QStringLiteral("правильный ответ: [get(1)/2] → 4"))) << told.toStdString();
        EXPECT_TRUE(told.contains(QStringLiteral("(8-2)-2 = 4"))) << told.toStdString();
        // Saved again unchanged: nothing more to show.
        teacher.menu(*editor->cSavEx);
    });
    // The count covers both saves, so a second showing of the same values would make it 2.
    EXPECT_EQ(script->texts(QStringLiteral("message")).size(), 1);
    EXPECT_EQ(readBack(QStringLiteral("q1.txt")).right, QStringLiteral("[get(1)/2]"));
}

TEST_F(FormulaSaveTest, AFormulaThatFailsForTheSampleValuesIsShownAndSaved) {
    edit(QStringLiteral("q1.txt"), [&](EditorUser& teacher) {
        // Variable 1 is 0, which is a valid formula by itself. The fault appears in the question
        // text, where [1/get(1)] becomes 1/0.
        formula(teacher, *editor, QStringLiteral("0"));
        teacher.step(0);
        // The click gives the box the focus and Ctrl+End puts the cursor behind the existing text,
        // so the formula is appended and does not split a word.
        EditorUser::click(*editor->questionText->RTB);
        UserInput::key(editor->questionText->RTB->widget(), Qt::Key_End, Qt::ControlModifier);
        UserInput::type(editor->questionText->RTB->widget(), QStringLiteral(" [1/get(1)]"));
        // A failure for the sample values is told with a single OK and does not stop the save: the
        // window closes and the text reaches the file.
        script->answerMessage(MsgBox::Ok);
        teacher.menu(*editor->cSavEx);
        EXPECT_TRUE(lastMessage().contains(QStringLiteral("текст вопроса: [1/get(1)]: при этих значениях деление на ноль")))
            << lastMessage().toStdString();
    });
    EXPECT_FALSE(editor->window()->isVisible());
    EXPECT_TRUE(readBack(QStringLiteral("q1.txt")).text.contains(QStringLiteral("[1/get(1)]")));
}

TEST_F(FormulaSaveTest, ThePreviewsMessageNamesTheFormulaThatFailed) {
    edit(QStringLiteral("q1.txt"), [&](EditorUser& teacher) {
        formula(teacher, *editor, QStringLiteral("get(1)*(+"));
        script->answerMessage(MsgBox::Ok);
        // What happens on the editor's return is registered before Ctrl+F8 is pressed, since the
        // preview takes the editor away and brings it back within that key press. The Yes inside
        // belongs to the later save, the Ok above to the preview's own message.
        whenShownAgain([&](EditorUser& back) {
            script->answerMessage(MsgBox::Yes);
            back.menu(*editor->cSavEx);
        });
        teacher.key(Qt::Key_F8, Qt::ControlModifier);
    });
    const QStringList messages = script->texts(QStringLiteral("message"));
    // first() needs a list that is not empty, so the test stops here if no message came. The
    // preview's message is the first one; the warning of the closing save follows it.
    ASSERT_GE(messages.size(), 1);
    EXPECT_TRUE(messages.first().startsWith(state().Lang().Value(QStringLiteral("MGF"), QStringLiteral("S0"))));
    EXPECT_TRUE(messages.first().contains(QStringLiteral("переменная 1 = get(1)*(+: ошибка в записи: скобки не парные"))) << messages.first().toStdString();
}

}  // namespace
