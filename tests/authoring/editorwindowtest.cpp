// The question editor as a teacher meets it: opened from the question list with a double
// click, worked with clicks and keys on its real window, left with its menu.

#include "editorwindowfixture.h"

#include "authoring/ff/ff.h"
#include "authoring/frm/answerstep.h"
#include "authoring/frm/questiontextstep.h"
#include "authoring/steps/attachmentsstep.h"
#include "authoring/steps/variablesstep.h"
#include "controls/zqgrid/zqgrid.h"
#include "core/forms.h"
#include "core/state.h"
#include "platform/files/clsini.h"
#include "platform/files/filesystem.h"
#include "platform/files/programfolder.h"
#include "platform/rich/richtextbox.h"
#include "platform/ui/commandbutton.h"
#include "platform/ui/interaction.h"
#include "platform/ui/listbox.h"
#include "platform/ui/scrollbar.h"
#include "platform/ui/textbox.h"
#include "testing/gf/gf.h"

#include "support/printers.h"
#include "support/userinput.h"

#include <QMainWindow>

#include <gtest/gtest.h>

using platform::files::FileSystem;
using platform::files::ProgramFolder;
namespace MsgBox = platform::ui::MsgBox;

namespace {

// Starts every test with one question, q1.txt, of type 2 with two options and the title "Старое
// название", already listed so that edit() finds its row.
class EditorWindowTest : public EditorWindowFixture {
protected:
    EditorWindowTest() {
        QuestionParts parts = question(2, {QStringLiteral("A"), QStringLiteral("B")});
        parts.right = QStringLiteral("1");
        parts.title = QStringLiteral("Старое название");
        writeQuestion(QStringLiteral("q1.txt"), parts);
    }

    QString previewCopy() const { return ProgramFolder::path() + QStringLiteral("\\Zero\\Temp\\Testt.txt"); }
};

// The same editor object is opened five times, so a size that grew or shrank a little at each open
// would show by the last one. The sizes are gathered while the window is up and compared after the
// loop.
TEST_F(EditorWindowTest, TheEditorHasItsSizeAtEveryOpen) {
    QList<QSize> clients;
    QList<std::pair<double, double>> sizes;
    for (int open = 0; open < 5; ++open) {
        edit(QStringLiteral("q1.txt"), [&](EditorUser& teacher) {
            clients << editor->widget()->size();
            sizes.append({editor->Width(), editor->Height()});
            teacher.menu(*editor->cSavEx);
        });
        // Stops the test if the editor stayed open, since the next round needs it closed to open
        // it again.
        ASSERT_FALSE(editor->window()->isVisible()) << "open " << open;
    }
    ASSERT_EQ(clients.size(), 5);
    for (int open = 0; open < 5; ++open) {
        EXPECT_EQ(clients[open], QSize(594, 423)) << "open " << open;
        // The form's own units come to 15 per pixel: 594 × 15 = 8910 and 423 × 15 = 6345. Both
        // sizes are checked so that neither can drift from the other.
        EXPECT_EQ(sizes[open], std::make_pair(8910.0, 6345.0)) << "open " << open;
    }
    // The preview button at the bottom of step 5 stays inside the window.
    edit(QStringLiteral("q1.txt"), [&](EditorUser& teacher) {
        teacher.step(4);
        QWidget* button = editor->attachments->ComTEST->widget();
        // The button's position is relative to its parent, so it is mapped into the editor's
        // coordinates before the rectangles are compared.
        EXPECT_TRUE(editor->widget()->rect().contains(QRect(button->mapTo(editor->widget(), QPoint()), button->size())));
        teacher.menu(*editor->cSavEx);
    });
}

TEST_F(EditorWindowTest, EditsMadeAfterAPreviewAreSavedToTheQuestionsFile) {
    edit(QStringLiteral("q1.txt"), [&](EditorUser& teacher) {
        teacher.step(4);
        teacher.retype(*editor->attachments->tTitle, QStringLiteral("До показа"));
        // Registered from inside the first showing, before the preview starts, because the
        // editor's return from the preview is a second modal show that needs its own handler. This
        // nested work does the saving and closes the editor.
        whenShownAgain([&](EditorUser& back) {
            back.step(4);
            back.retype(*editor->attachments->tTitle, QStringLiteral("После показа"));
            back.menu(*editor->cSavEx);
        });
        teacher.key(Qt::Key_F8, Qt::ControlModifier);
        ASSERT_EQ(state().RunMode, State::Preview);
        // Leaves the preview, after which the editor is shown again and the handler registered
        // above runs.
        EditorUser::click(*forms::GF().Com3);
    });
    EXPECT_EQ(readBack(QStringLiteral("q1.txt")).title, QStringLiteral("После показа"));
    // The shared path must name the question again after the preview; were it left on the
    // preview's copy, the later save would go there.
    EXPECT_EQ(state().QFile, gFold() + QStringLiteral("q1.txt"));
    // The copy keeps the title from before the preview while q1.txt has the later one, which shows
    // that the two saves went to different files.
    EXPECT_EQ(QuestionFile::parts(QuestionFile::readFields(previewCopy())).title, QStringLiteral("До показа"));
    EXPECT_EQ(forms::FF().Grid->Value(0, listRow(QStringLiteral("q1.txt"))), QStringLiteral("После показа"));
}

// A preview that fails before the engine reads its copy, and one that fails after.
TEST_F(EditorWindowTest, EditsMadeAfterAFailedPreviewAreSavedToTheQuestionsFile) {
    struct Case {
        const char* how;
        const char* missing;    // a parameter file taken from the test
        const char* variables;  // the question's variables
    };
    // The variables are written as a three-digit number, "$", and then items of number, "#",
    // formula and "$". "001$1#1/0$" is thus variable 1 with the formula 1/0, which cannot be
    // worked out, and "000$" has no variables.
    const Case cases[] = {{"without a run length", "Alls.cfg", "000$"}, {"the engine fails", nullptr, "001$1#1/0$"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        QuestionParts parts = question(2, {QStringLiteral("A"), QStringLiteral("B")});
        parts.right = QStringLiteral("1");
        parts.title = QStringLiteral("Старое название");
        parts.variables = QuestionFile::splitVarBlock(QLatin1String(c.variables));
        writeQuestion(QStringLiteral("q1.txt"), parts);
        if (c.missing)
            FileSystem::remove(gFold() + QLatin1String(c.missing));
        edit(QStringLiteral("q1.txt"), [&](EditorUser& teacher) {
            teacher.step(4);
            script->answerMessage(MsgBox::Ok);
            // Remembers how many messages there were before the preview, so that the check below
            // reads the first new one. If none came, value() gives an empty string instead of
            // indexing past the end.
            const qsizetype told = script->texts(QStringLiteral("message")).size();
            whenShownAgain([&](EditorUser& back) {
                back.step(4);
                back.retype(*editor->attachments->tTitle, QStringLiteral("После показа"));
                // A formula that fails for its sample values is shown at every save.
                const bool failing = QuestionFile::splitVarBlock(QLatin1String(c.variables)).count > 0;
                // Saves twice, once staying in the editor and once leaving it. With the failing
                // formula each save raises its own message, so an answer is queued inside the
                // loop.
                for (const platform::ui::Menu* save : {editor->cSav, editor->cSavEx}) {
                    if (failing)
                        script->answerMessage(MsgBox::Ok);
                    back.menu(*save);
                }
            });
            teacher.click(*editor->attachments->ComTEST);
            EXPECT_TRUE(script->texts(QStringLiteral("message")).value(told).startsWith(
                state().Lang().Value(QStringLiteral("MGF"), QStringLiteral("S0"))));
        });
        EXPECT_EQ(readBack(QStringLiteral("q1.txt")).title, QStringLiteral("После показа"));
        // The copy was made before the title was retyped, so it still has the old one.
        EXPECT_EQ(QuestionFile::parts(QuestionFile::readFields(previewCopy())).title, QStringLiteral("Старое название"));
        EXPECT_EQ(state().QFile, gFold() + QStringLiteral("q1.txt"));
    }
}

TEST_F(EditorWindowTest, AFileThatIsNoRtfIsNamedAndTheQuestionTextStays) {
    folder.writeBytes(QStringLiteral("notes.rtf"), QByteArrayLiteral("Plain text, no rich text at all\r\n"));
    // The length is given because the data holds zero bytes, and without it the array would end at
    // the first of them. The 16 bytes are 8 + 4 + 4.
    folder.writeBytes(QStringLiteral("picture.rtf"), QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16));
    for (const char* name : {"notes.rtf", "picture.rtf"}) {
        SCOPED_TRACE(name);
        const QString path = folder.file(QLatin1String(name));
        QString before;
        edit(QStringLiteral("q1.txt"), [&](EditorUser& teacher) {
            before = editor->questionText->RTB->TextRTF();
            // The three answers are queued in the order the program asks for them: the file, the
            // question about replacing the text, and the message that the file is refused.
            script->answerOpenFile(path);
            script->answerMessage(MsgBox::Yes);  // the box holds text: replace it?
            script->answerMessage(MsgBox::Ok);
            teacher.click(*editor->questionText->cWordPad);
            EXPECT_EQ(editor->questionText->RTB->TextRTF(), before);
            teacher.menu(*editor->cSavEx);
        });
        EXPECT_FALSE(script->ended());
        EXPECT_TRUE(script->texts(QStringLiteral("message")).last().contains(path)) << script->texts(QStringLiteral("message")).last().toStdString();
        // Saving after the refusal must write the RTF the box held at the start, so the refused
        // file has left no trace in the question either.
        EXPECT_EQ(readBack(QStringLiteral("q1.txt")).text, before);
    }
}

TEST_F(EditorWindowTest, EveryAttachmentIsShownAndKeptAlsoPastTheTwentieth) {
    QuestionParts parts = question(2, {QStringLiteral("A"), QStringLiteral("B")});
    parts.right = QStringLiteral("0");
    // Makes 25 attachments, five past the twentieth, and i % 4 gives the second member the values
    // 0 to 3 in turn, so a mix-up between rows would be noticed.
    for (int i = 0; i < 25; ++i)
        parts.attachments.push_back({QStringLiteral("/files/f%1.png").arg(i), i % 4, QStringLiteral("Файл %1").arg(i)});
    writeQuestion(QStringLiteral("q1.txt"), parts);
    edit(QStringLiteral("q1.txt"), [&](EditorUser& teacher) {
        teacher.step(4);
        EXPECT_EQ(editor->attachments->Grid3->ToY(), 24);
        // Row 24 is the last of the 25, as rows count from 0.
        EditorUser::cell(*editor->attachments->Grid3, 2, 24);
        EditorUser::retype(*editor->attachments->tPril1, QStringLiteral("Последний"));
        teacher.menu(*editor->cSavEx);
    });
    // The expected list changes in this one caption, so comparing the whole list also proves that
    // the other 24 attachments came through the save unchanged.
    parts.attachments.back().caption = QStringLiteral("Последний");
    EXPECT_EQ(readBack(QStringLiteral("q1.txt")).attachments, parts.attachments);
}

// The variables step's take back puts the formula alone back into its box, and the number
// bar on the item's number, so that adding it again gives the same item.
TEST_F(EditorWindowTest, TakeBackOfAVariablePutsBackItsFormulaAlone) {
    edit(QStringLiteral("q1.txt"), [&](EditorUser& teacher) {
        VariablesStep& step = *editor->variables;
        teacher.step(3);
        EditorUser::retype(*step.TPer11, QStringLiteral("3"));
        // The number bar, moved with clicks on its arrows.
        QWidget* bar = step.VSPer->widget();
        // Clicks near the right end while the value is too low and near the left end while it is
        // too high, for at most ten turns. A bar that does not move thus ends in a failed
        // assertion and not in an endless loop.
        const auto number = [&](int wanted) {
            for (int turn = 0; turn < 10 && step.VSPer->Value() != wanted; ++turn)
                UserInput::click(bar, QPoint(step.VSPer->Value() < wanted ? bar->width() - 4 : 4, bar->height() / 2));
            ASSERT_EQ(step.VSPer->Value(), wanted);
        };
        number(2);
        EditorUser::retype(*step.TPer12, QStringLiteral("7"));
        EditorUser::click(step.ComP(0));
        EditorUser::retype(*step.TPer12, QStringLiteral("get(2)*3"));
        number(3);
        EditorUser::click(step.ComP(0));
        // The leading 003 is the number typed into TPer11 and not a count of items, for two items
        // follow it here.
        ASSERT_EQ(step.VarBlock(), QStringLiteral("003$2#7$3#get(2)*3$"));

        // Row 0 is item 2 with the formula 7. Taking it back removes it from the list, and adding
        // it again puts it at the end, so item 3 comes first in the next expected block.
        EditorUser::listRow(*step.lstPer, 0);
        EditorUser::click(step.ComP(1));
        EXPECT_EQ(step.TPer12->Text(), QStringLiteral("7"));
        EXPECT_EQ(step.VSPer->Value(), 2);
        EditorUser::click(step.ComP(0));
        EXPECT_EQ(step.VarBlock(), QStringLiteral("003$3#get(2)*3$2#7$"));
        EditorUser::listRow(*step.lstPer, 0);
        EditorUser::click(step.ComP(1));
        EXPECT_EQ(step.TPer12->Text(), QStringLiteral("get(2)*3"));
        EXPECT_EQ(step.VSPer->Value(), 3);
        // ComP(4) puts the item back in front of the remaining one, where ComP(0) would have put
        // it last. The block saved at the end therefore has item 3 before item 2.
        EditorUser::click(step.ComP(4));
        script->answerMessage(MsgBox::Ok);  // the values of the new formulas
        teacher.menu(*editor->cSavEx);
    });
    EXPECT_EQ(QuestionFile::joinVarBlock(readBack(QStringLiteral("q1.txt")).variables), QStringLiteral("003$3#get(2)*3$2#7$"));
}

}  // namespace
