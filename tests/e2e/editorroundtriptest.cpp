// A question of each answer type built in the real question editor with its buttons, saved,
// read back with the engine's reader and answered in a student's run, once right and once
// wrong: what the teacher built is what the student is graded against.

#include "e2e/studentroad.h"

#include "admin/mf/mf.h"
#include "app/startup.h"
#include "authoring/af/af.h"
#include "authoring/ff/ff.h"
#include "authoring/frm/answerstep.h"
#include "authoring/frm/frm.h"
#include "authoring/frm/questiontextstep.h"
#include "authoring/steps/attachmentsstep.h"
#include "authoring/steps/gradingstep.h"
#include "authoring/steps/variablesstep.h"
#include "controls/zqgrid/zqgrid.h"
#include "controls/zqrich/zqrich.h"
#include "core/forms.h"
#include "core/questionfile.h"
#include "core/state.h"
#include "platform/files/clsini.h"
#include "platform/rich/richtextbox.h"
#include "platform/ui/commandbutton.h"
#include "platform/ui/image.h"
#include "platform/ui/interaction.h"
#include "platform/ui/listbox.h"
#include "platform/ui/optionbutton.h"
#include "platform/ui/scrollbar.h"
#include "platform/ui/textbox.h"
#include "testing/bf/bf.h"
#include "testing/gf/gf.h"
#include "testing/zqcontrol/zqcontrol.h"
#include "testing/zqnt/zqnt.h"

#include "support/editoruser.h"
#include "support/printers.h"
#include "support/userinput.h"

#include <QFile>

#include <gtest/gtest.h>

namespace MsgBox = platform::ui::MsgBox;

namespace {

enum Button { Add, TakeBack, AddAndKeep, Delete, Insert, Prompt };

const QString TestName = QStringLiteral("Круговой");
const int Records = 25;

struct Kind {
    const char* name;
    int type;
    QStringList options;  // stored: types 1 and 2 the options, type 3 the answer box and prompt
    QString right;        // stored
    // The student's answers: the rows ticked or chosen, or the text typed.
    QList<int> rightRows, wrongRows;
    QString rightTyped, wrongTyped;
};

void PrintTo(const Kind& kind, std::ostream* out) { *out << kind.name; }

class EditorRoundTripTest : public StudentRoad, public testing::WithParamInterface<Kind> {
protected:
    QString testFolder() const { return folder.file(QStringLiteral("Data/") + TestName); }
    QString questionFile() const { return folder.file(QStringLiteral("Data/") + TestName + QStringLiteral("/0NQ.txt")); }
    QString picture(int i) const { return folder.file(QStringLiteral("Pictures/p%1.png").arg(i)); }

    static void press(AnswerStep& step, Button button, const QString& input = QString()) {
        EditorUser::retype(*step.tTT, input);
        EditorUser::click(step.ComTT(button));
    }

    // The test list: a new test from the blank one, opened in the question list.
    void makeTheTest() {
        UserInput::click(forms::MF().IMG(2).widget(), QPoint(10, 10));
        ASSERT_EQ(forms::MF().WHO(), 2);
        script->answerInput(TestName);
        UserInput::click(forms::AF().cNew->widget());
        ZQGrid& tests = *forms::AF().GRID;
        int row = -1;
        for (int r = 0; r <= tests.ToY(); ++r)
            if (tests.Value(0, r) == TestName)
                row = r;
        ASSERT_GE(row, 0);
        EditorUser::cell(tests, 0, row);
        UserInput::click(forms::AF().cED->widget());
        ASSERT_EQ(forms::MF().WHO(), 4);
    }

    // The test's parameters: 25 grade messages of four percent each and the run length.
    void writeTheGrades() {
        frm& editor = forms::frm();
        script->answerMessage(MsgBox::Ok);  // the blank test has no grade messages yet
        script->onModal(QStringLiteral("frm"), [&](platform::ui::Form&) {
            EditorUser teacher(editor);
            GradingStep& grades = *editor.grading;
            for (int i = 0; i < Records; ++i) {
                if (i > 0)
                    EditorUser::click(grades.ComClearGrid2(1));
                const QString cells[] = {QString::number(4 * i), QString::number(i == Records - 1 ? 100 : 4 * i + 3),
                                         QStringLiteral("Оценка %1").arg(i)};
                for (int column = 0; column < 3; ++column) {
                    EditorUser::cell(*grades.Grid2, column, i);
                    EditorUser::retype(*grades.TOp23, cells[column]);
                }
            }
            EXPECT_EQ(grades.VSAll->Max(), 1);
            teacher.menu(*editor.cSavEx);
        });
        UserInput::click(forms::FF().cRIG->widget());
    }

    // The question: its text, options, right answer, score, variable and attachments, built
    // with the editor's buttons, a preview between, and saved.
    void buildTheQuestion(const Kind& kind) {
        frm& editor = forms::frm();
        UserInput::click(forms::FF().cNew->widget());
        ZQGrid& list = *forms::FF().Grid;
        ASSERT_EQ(list.ToY(), 0);
        script->onModal(QStringLiteral("frm"), [&](platform::ui::Form&) {
            EditorUser teacher(editor);
            // Step 1: the text, with an expression of the variable.
            teacher.step(0);
            EditorUser::click(*editor.questionText->RTB);
            UserInput::key(editor.questionText->RTB->widget(), Qt::Key_A, Qt::ControlModifier);
            UserInput::type(editor.questionText->RTB->widget(), QStringLiteral("Сколько будет [get(1)+1]?"));
            // Step 2: the options, inserted, moved and deleted.
            teacher.step(1);
            AnswerStep& answer = *editor.answer;
            if (kind.type != 1)
                EditorUser::choose(*answer.cbTT, kind.type - 1);
            if (kind.type == 3) {
                EditorUser::click(answer.ComTT(Delete));  // the answer box, filled from the options, emptied
                press(answer, Prompt, QStringLiteral("Ответ:"));
                EditorUser::retype(*answer.tTN, QStringLiteral("[get(1)*2]"));
            } else {
                while (answer.LD->Counted() > 0) {
                    EditorUser::row(*answer.LD, 0);
                    EditorUser::click(answer.ComTT(Delete));
                }
                for (const char* option : {"A", "B", "C"})
                    press(answer, Add, QLatin1String(option));
                EditorUser::row(*answer.LD, 1);
                press(answer, Insert, QStringLiteral("D"));  // A D B C
                EditorUser::row(*answer.LD, 3);
                EditorUser::click(answer.ComTT(TakeBack));  // C back into the input
                EditorUser::row(*answer.LD, 0);
                EditorUser::click(answer.ComTT(Insert));  // C A D B
                EditorUser::row(*answer.LD, 2);
                EditorUser::click(answer.ComTT(Delete));  // C A B
                if (kind.type == 1) {
                    EditorUser::checkBox(*answer.LD, 1);
                    EditorUser::checkBox(*answer.LD, 2);
                } else {
                    EditorUser::row(*answer.LD, 1);
                }
            }
            // Step 3: 5 points for a right answer.
            teacher.step(2);
            EditorUser::retype(editor.grading->TOp21(0), QStringLiteral("5"));
            // Step 4: one variable, 2+3.
            teacher.step(3);
            EditorUser::retype(*editor.variables->TPer11, QStringLiteral("1"));
            EditorUser::retype(*editor.variables->TPer12, QStringLiteral("2+3"));
            EditorUser::click(editor.variables->ComP(0));
            // Step 5: 25 pictures with their captions, and the title.
            teacher.step(4);
            AttachmentsStep& files = *editor.attachments;
            for (int i = 0; i < Records; ++i) {
                script->answerPopup(QStringLiteral("Изображение"));
                script->answerOpenFile(picture(i));
                EditorUser::click(files.CommDob(0));
                EditorUser::cell(*files.Grid3, 2, i);
                EditorUser::retype(*files.tPril1, QStringLiteral("Рисунок %1").arg(i));
            }
            EditorUser::retype(*files.tTitle, QStringLiteral("До показа"));
            // The preview shows the question as the student will see it; back in the editor
            // the title is changed and the question saved.
            script->onModal(QStringLiteral("frm"), [&](platform::ui::Form&) {
                EditorUser back(editor);
                back.step(4);
                EditorUser::retype(*files.tTitle, QStringLiteral("Круглый вопрос"));
                script->answerMessage(MsgBox::Ok);  // the values of the new formulas
                back.menu(*editor.cSavEx);
            });
            teacher.key(Qt::Key_F8, Qt::ControlModifier);
            ASSERT_EQ(state().RunMode, State::Preview);
            EXPECT_TRUE(forms::GF().RTB->RTB()->Text().contains(QStringLiteral("Сколько будет 6?")));
            UserInput::click(forms::GF().Com3->widget());
        });
        EditorUser::doubleCell(list, 0, 0);
        EXPECT_FALSE(editor.window()->isVisible());
        EXPECT_EQ(list.Value(0, 0), QStringLiteral("Круглый вопрос"));
    }

    void give(const Kind& kind, bool right) const {
        const QList<int>& rows = right ? kind.rightRows : kind.wrongRows;
        if (kind.type == 3)
            type(right ? kind.rightTyped : kind.wrongTyped);
        else if (kind.type == 2)
            choose(rows.value(0));
        else
            for (const int row : rows)
                tick(row);
    }

    // A student's run of the test, answered right or wrong; the results report.
    QString studentRun(const Registration& student, const Kind& kind, bool right) {
        startProgram([&](BF& bf) {
            registerStudent(bf, student);
            chooseTest(bf, TestName);
            enter(bf);
        });
        EXPECT_TRUE(state().GFOpen) << script->texts(QStringLiteral("message")).join(u'|').toStdString();
        if (!state().GFOpen)
            return QString();
        EXPECT_TRUE(questionText().contains(QStringLiteral("Сколько будет 6?"))) << questionText().toStdString();
        give(kind, right);
        answer();
        EXPECT_EQ(state().RunMode, State::RunFinished);
        const QString report = window().RTW->RTB()->Text();
        closeResults();
        die();
        return report;
    }
};

TEST_P(EditorRoundTripTest, TheQuestionBuiltInTheEditorIsTheOneTheStudentIsGradedAgainst) {
    const Kind& kind = GetParam();
    useSkin(QString());
    for (int i = 0; i < Records; ++i)
        folder.writeBytes(QStringLiteral("Pictures/p%1.png").arg(i), folder.readBytes(QStringLiteral("Zero/Face/tests.png")));

    Main(QStringLiteral("ADMIN:admin;"));
    ASSERT_EQ(state().RunMode, State::AdminAtWork);
    makeTheTest();
    writeTheGrades();
    buildTheQuestion(kind);
    die();

    // Read back as the engine reads it.
    QuestionFile::read(questionFile());
    const QuestionParts stored = QuestionFile::parts(QuestionFile::current());
    EXPECT_EQ(stored.type, kind.type);
    EXPECT_EQ((kind.type == 3 ? QStringList{stored.preset, stored.prompt} : stored.options), kind.options);
    EXPECT_EQ(stored.right, kind.right);
    EXPECT_EQ(stored.title, QStringLiteral("Круглый вопрос"));
    EXPECT_EQ(stored.variables, (VarBlock{1, {{1, QStringLiteral("2+3")}}}));
    EXPECT_EQ(stored.score, (ScoreBlock{u'0', {5, 0}}));
    ASSERT_EQ(stored.attachments.size(), static_cast<std::size_t>(Records));
    for (int i = 0; i < Records; ++i)
        EXPECT_EQ(stored.attachments[static_cast<std::size_t>(i)],
                  (Attachment{picture(i), 1, QStringLiteral("Рисунок %1").arg(i)})) << i;
    const QString grades = folder.read(QStringLiteral("Data/") + TestName + QStringLiteral("/msg.cfg"));
    EXPECT_EQ(grades.count(u'>'), Records);

    const QString right = studentRun({QStringLiteral("Анна Петрова"), QStringLiteral("8Б"), QStringLiteral("Мария Ивановна"), {}, true, QString()},
                                     kind, true);
    EXPECT_TRUE(right.contains(QStringLiteral("Оценка 24"))) << right.toStdString();
    const QString wrong = studentRun({QStringLiteral("Иван Сидоров"), QStringLiteral("8Б"), QStringLiteral("Мария Ивановна"), {}, true, QString()},
                                     kind, false);
    EXPECT_TRUE(wrong.contains(QStringLiteral("Оценка 0"))) << wrong.toStdString();
    const QStringList results = records(QStringLiteral("Zero/SN.cfg"));
    EXPECT_EQ(results.filter(QStringLiteral("RA=")), (QStringList{"RA=1000", "RA=0"}));
}

// The right answers: the options C A B with A and B ticked or A chosen; 2 times the variable
// (5) typed.
INSTANTIATE_TEST_SUITE_P(
    Types, EditorRoundTripTest,
    testing::Values(Kind{"Checklist", 1, {"C", "A", "B"}, "1;2", {1, 2}, {0, 1}, {}, {}},
                    Kind{"Choice", 2, {"C", "A", "B"}, "1", {1}, {2}, {}, {}},
                    Kind{"Typed", 3, {"", "Ответ:"}, "[get(1)*2]", {}, {}, "10", "12"}),
    [](const testing::TestParamInfo<Kind>& kind) { return std::string(kind.param.name); });

}  // namespace
