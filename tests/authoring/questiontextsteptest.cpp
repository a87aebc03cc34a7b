/*
 * Exercises the text step of the question editor: formatting controls, font size, import of an RTF
 * file and the clipboard buttons. Each test starts with a question already open, since the
 * fixture's constructor opens it. The tests select text in the rich text box, have the step take
 * over that selection, work its controls and read the result from the box. Prompts are answered
 * from a script whose answers have to be queued before the click that raises them.
 */
#include "editorfixture.h"

#include "authoring/frm/questiontextstep.h"
#include "core/state.h"
#include "platform/files/clsini.h"
#include "platform/files/programfolder.h"
#include "platform/rich/richtextbox.h"
#include "platform/ui/commandbutton.h"
#include "platform/ui/interaction.h"
#include "platform/ui/scrollbar.h"
#include "platform/ui/textbox.h"

#include "support/printers.h"
#include "support/richcorpus.h"
#include "support/tempprogramfolder.h"
#include "support/userinput.h"

#include <QFile>
#include <QTextEdit>

#include <gtest/gtest.h>

using platform::files::ProgramFolder;
namespace MsgBox = platform::ui::MsgBox;

namespace {

class QuestionTextStepTest : public EditorFixture {
protected:
    QuestionTextStepTest() { open(question(1, {QStringLiteral("A")})); }

    QuestionTextStep& step() const { return *editor->questionText; }
    platform::rich::RichTextBox& box() const { return *step().RTB; }

    // Moves the selection from code and then calls syncSelection(), so that the step's controls
    // stand for the new selection before a test reads or uses them.
    void select(int start, int length) const {
        box().setSelStart(start);
        box().setSelLength(length);
        step().syncSelection();
    }

    QString lang(const QString& key) const { return state().Lang().Value(QStringLiteral("RGF"), key); }

    // Gives access to the Qt document behind the box, for checks of pictures and tables that plain
    // text would not show. The box's widget has to be a QTextEdit: for another type the cast
    // yields null, which is dereferenced here.
    static QTextDocument& documentOf(const platform::rich::RichTextBox& box) {
        return *qobject_cast<QTextEdit*>(box.widget())->document();
    }
};

TEST_F(QuestionTextStepTest, TheBarFollowsTheSelectionWithoutChangingIt) {
    box().setTextRTF(QStringLiteral("{\\rtf1\\ansi {\\b bold} plain}"));
    select(2, 0);
    EXPECT_EQ(step().CK(0).Value(), 1);
    EXPECT_TRUE(step().cCK(0).Checked());
    // Eight characters reach past the bold word into the plain one. For such a mixed selection the
    // two controls differ: CK(0) goes to 0 while cCK(0) stays checked.
    select(0, 8);
    EXPECT_EQ(step().CK(0).Value(), 0);
    EXPECT_TRUE(step().cCK(0).Checked());
    // Setting CK(0) to 0 for the mixed selection could have been taken as a command to remove the
    // bold. The word being bold still shows that following the selection changes no formatting.
    select(0, 4);
    EXPECT_TRUE(box().SelBold());
}

TEST_F(QuestionTextStepTest, TheBoxesApplyTheirStyle) {
    box().setText(QStringLiteral("word"));
    select(0, 4);
    // Both rows of controls share one numbering, in which 0 is bold, 1 underline and 2 italic. One
    // style is applied through each row.
    step().CK(2).setValue(1);
    EXPECT_TRUE(box().SelItalic());
    step().cCK(1).Click();
    EXPECT_TRUE(step().cCK(1).Checked());
    EXPECT_TRUE(box().SelUnderline());
}

TEST_F(QuestionTextStepTest, TheFontSizeStaysBetweenTwoAnd255) {
    box().setText(QStringLiteral("word"));
    select(0, 4);
    const struct {
        const char* typed;
        const char* shown;
        int stepper;
    } cases[] = {{"300", "255", 255}, {"20", "20", 20}, {"1", "1", 20}, {"abc", "abc", 20}};
    for (const auto& c : cases) {
        step().TS->setText(QLatin1String(c.typed));
        EXPECT_EQ(step().TS->Text(), QLatin1String(c.shown)) << c.typed;
        EXPECT_EQ(step().VTS->Value(), c.stepper) << c.typed;
        EXPECT_EQ(box().SelFontSize(), c.stepper) << c.typed;
    }
    // The stepper is held to the limit from its own side too: 256 comes back as 255 in both
    // controls.
    step().VTS->setValue(256);
    EXPECT_EQ(step().TS->Text(), QStringLiteral("255"));
    EXPECT_EQ(step().VTS->Value(), 255);
}

TEST_F(QuestionTextStepTest, TheImportAsksBeforeReplacingAText) {
    folder.write(QStringLiteral("import.rtf"), QStringLiteral("{\\rtf1\\ansi Imported}"));
    const QString file = folder.file(QStringLiteral("import.rtf"));
    box().setText(QStringLiteral("Mine"));

    // Three tries must leave the text alone: an empty path for a cancelled dialog, a file that
    // does not exist, and a refusal to replace the text. Only the fourth, answered with Yes,
    // imports.
    script->answerOpenFile(QString());
    step().cWordPad->Click();
    script->answerOpenFile(ProgramFolder::path() + QStringLiteral("\\missing.rtf"));
    script->answerMessage(MsgBox::Ok);
    step().cWordPad->Click();
    script->answerOpenFile(file);
    script->answerMessage(MsgBox::No);
    step().cWordPad->Click();
    EXPECT_EQ(box().Text(), QStringLiteral("Mine"));

    script->answerOpenFile(file);
    script->answerMessage(MsgBox::Yes);
    step().cWordPad->Click();
    EXPECT_EQ(box().Text().trimmed(), QStringLiteral("Imported"));
    const QStringList messages = script->texts(QStringLiteral("message"));
    // The cancelled dialog says nothing, so four clicks give three messages: the missing file
    // first, then the question about replacing, asked twice.
    ASSERT_EQ(messages.size(), 3);
    EXPECT_EQ(messages[0], lang(QStringLiteral("S.6")).replace(QStringLiteral("%st"), QStringLiteral("\r\n")));
    EXPECT_EQ(messages[1], lang(QStringLiteral("S.5")));
}

// Files as word processors write them, imported by the button, saved into the question file
// and opened again: superscripts, pictures, tables, highlights and every character stay.
TEST_F(QuestionTextStepTest, AnImportedFileKeepsItsContentThroughSaveAndReopening) {
    editor->Show();
    // The content is compared after the import, after the save and after the reopening, so a
    // failure shows at which of these the loss happened.
    for (const QString& file : RichCorpus::files()) {
        SCOPED_TRACE(file.toStdString());
        folder.writeBytes(QStringLiteral("import.rtf"), TempProgramFolder::fixture(file));
        script->answerOpenFile(folder.file(QStringLiteral("import.rtf")));
        script->answerMessage(MsgBox::Yes);
        UserInput::click(step().cWordPad->widget());
        RichCorpus::expectContent(file, documentOf(box()));

        editor->cSaved(false);
        RichCorpus::expectContent(file, documentOf(box()));
        // The pictures are in the question file itself.
        QFile::remove(folder.file(QStringLiteral("import.rtf")));
        QuestionFile::read(questionPath());
        editor->InitMe(false, 0);
        RichCorpus::expectContent(file, documentOf(box()));
    }
}

TEST_F(QuestionTextStepTest, ClipboardCommandsWorkOnTheSelection) {
    box().setText(QStringLiteral("one two"));
    // The selection takes in the space after the word, so the cut leaves "two". Pasting at
    // position 3, its end, gives "twoone ", and deleting the first three characters leaves "one ".
    select(0, 4);
    step().cCut->Click();
    EXPECT_EQ(box().Text(), QStringLiteral("two"));
    select(3, 0);
    step().cPaste->Click();
    EXPECT_EQ(box().Text(), QStringLiteral("twoone "));
    select(0, 3);
    step().cDel->Click();
    EXPECT_EQ(box().Text(), QStringLiteral("one "));
}

}  // namespace
