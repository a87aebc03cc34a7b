/*
 * Drives the open question editor through its step controls, saves, and compares the stored line
 * with what was entered. Control values go through cSaved(false) into the question's own file and
 * into the shared fields that QuestionFile::current() returns; readFields() then gives the stored
 * fields back for comparison. A reopening takes two calls in order: QuestionFile::read() loads the
 * shared fields, then InitMe() fills the controls from them. cSaved(true) writes a preview copy
 * instead, or the grade messages and run length when the editor was opened with InitMe(true, ...).
 * The cSavEx button saves and then hides the window, unless the write fails.
 */
#include "editorfixture.h"

#include "authoring/frm/answerstep.h"
#include "authoring/frm/questiontextstep.h"
#include "authoring/steps/attachmentsstep.h"
#include "authoring/steps/gradingstep.h"
#include "core/bracketedexpressions.h"
#include "core/scramble.h"
#include "core/state.h"
#include "platform/files/clsini.h"
#include "platform/files/filesystem.h"
#include "platform/files/programfolder.h"
#include "platform/rich/richtextbox.h"
#include "platform/ui/combobox.h"
#include "platform/ui/commandbutton.h"
#include "platform/ui/interaction.h"
#include "platform/ui/optionbutton.h"
#include "platform/ui/scrollbar.h"
#include "platform/ui/textbox.h"
#include "testing/zqcontrol/zqcontrol.h"

#include "support/printers.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

using platform::files::FileSystem;
using platform::files::ProgramFolder;
namespace MsgBox = platform::ui::MsgBox;

namespace {

class QuestionSaveTest : public EditorFixture {
protected:
    // The fields of the file's line: tag letter and raw value, in the order written.
    QList<std::pair<QChar, QString>> rawFields(const QString& path) const {
        // A question file is a single line ended by CR LF. The check on the ending is an EXPECT
        // because a gtest ASSERT cannot be used in a function that returns a value; the chop then
        // drops those two characters so that they do not end up in the last field.
        QString line = FileSystem::readText(path);
        EXPECT_TRUE(line.endsWith(QStringLiteral("\r\n")));
        line.chop(2);
        QList<std::pair<QChar, QString>> fields;
        // Skipping empty parts means a leading or doubled @ yields no field, so at(0) has a tag
        // letter to read.
        for (const QString& field : line.split(u'@', Qt::SkipEmptyParts))
            fields.append({field.at(0), field.mid(1)});
        return fields;
    }

    // Relies on the text being the last field written (the t that ends the tag order) and on the
    // file holding at least one field, since last() needs a non-empty list.
    QString rawText(const QString& path) const { return rawFields(path).last().second; }

    void typeOption(const QString& text) {
        editor->answer->tTT->setText(text);
        editor->answer->ComTT(0).Click();
    }

    // A question text of exactly that many RTF characters.
    void setTextLength(int length) {
        // The RTF markup around the letters has a length not known in advance, so the search
        // begins 200 letters short and adds one letter at a time until the RTF is long enough: for
        // 4999 it starts with 4799 letters. It works only while the markup takes no more than 200
        // characters; beyond that the first try overshoots and the ASSERT reports it. That ASSERT
        // leaves this helper only, and the calling test runs on.
        platform::rich::RichTextBox* box = editor->questionText->RTB;
        int letters = length - 200;
        do {
            box->setText(QString(letters++, u'x'));
        } while (box->TextRTF().size() < length);
        ASSERT_EQ(box->TextRTF().size(), length);
    }
};

// Pins the exact layout of a stored question: which fields there are, their order and the coding
// of each value. Files already stored depend on it, so a change here is a change of format.
TEST_F(QuestionSaveTest, AnOptionQuestionIsStoredFieldByField) {
    open(question(2, {}));
    typeOption(QStringLiteral("A"));
    typeOption(QStringLiteral("B"));
    // Answers are rows counted from zero, so "1" marks B, the second option typed.
    editor->answer->LD->GAnswer(QStringLiteral("1"), true);
    editor->grading->Op2(0).setValue(true);
    editor->grading->TOp21(0).setText(QStringLiteral("5"));
    editor->grading->TOp21(1).setText(QStringLiteral("0"));
    editor->attachments->tTitle->setText(QStringLiteral("T"));
    // Taken before the save, so the stored text is compared with what the author had in the box
    // and not with anything the save may put there.
    const QString rtf = editor->questionText->RTB->TextRTF();
    editor->cSaved(false);

    const auto raw = rawFields(questionPath());
    QString tags;
    for (const auto& [tag, value] : raw)
        tags += tag;
    // The order matters as well as the set: rawText() takes the last field for the text.
    EXPECT_EQ(tags, QStringLiteral("wevrokat"));
    const QuestionFields read = QuestionFile::readFields(questionPath());
    EXPECT_EQ(read.QType, QStringLiteral("2"));
    EXPECT_EQ(read.QVars, QStringLiteral("000$"));
    // The ! stands between options and not after each, so two options give one.
    EXPECT_EQ(read.QOptions.count(u'!'), 1);
    EXPECT_EQ(QuestionFile::splitOptions(read.QOptions), (QStringList{"A", "B"}));
    EXPECT_EQ(read.QRight, QStringLiteral("1"));
    EXPECT_EQ(read.QTitle, QStringLiteral("T"));
    // The first digit is the chosen scoring option; each score follows as three digits with 499
    // added, which keeps negative scores free of a sign. Here 5 becomes 504 and 0 becomes 499,
    // giving 0 504 499.
    EXPECT_EQ(read.QScore, QStringLiteral("0504499"));
    EXPECT_EQ(read.QAttach, QString());
    EXPECT_EQ(raw.last().second, QStringLiteral("ASD") + ScrambleText(rtf, true).left(0) + raw.last().second.mid(3));
    // The mark ASD takes three characters, and the scrambled text begins right after it.
    EXPECT_EQ(UnscrambleText(raw.last().second.mid(3), true), rtf);
    // The shared fields are what a reader of the file leaves.
    EXPECT_EQ(QuestionFile::current(), read);
}

TEST_F(QuestionSaveTest, TheTextIsScrambledBelowFiveThousandCharacters) {
    open(question(1, {QStringLiteral("A")}));
    // 4999 is the last length that is scrambled. The shared field still has 4999 characters after
    // the save, because it holds the text unscrambled and without the mark.
    setTextLength(4999);
    editor->cSaved(false);
    EXPECT_TRUE(rawText(questionPath()).startsWith(QStringLiteral("ASD")));
    EXPECT_EQ(state().QText.size(), 4999);

    // 5000 is the first length stored plain. The missing mark is how a reader can tell the two
    // forms apart, so the limit and the mark have to change together.
    setTextLength(5000);
    const QString rtf = editor->questionText->RTB->TextRTF();
    editor->cSaved(false);
    const QString stored = rawText(questionPath());
    EXPECT_FALSE(stored.startsWith(QStringLiteral("ASD")));
    EXPECT_EQ(shown(stored), shown(rtf));
    EXPECT_EQ(QuestionFile::readFields(questionPath()).QText, state().QText);
}

TEST_F(QuestionSaveTest, BracketedBodiesAreScrambledInTheFileAndPlainInTheEditor) {
    // For type 3 the two strings are not options to choose from but the preset of the answer box
    // and its prompt, the pair splitAnswerBox() returns below.
    QuestionParts parts = question(3, {QStringLiteral("[1+1] м"), QStringLiteral("Подсказка [3]")});
    parts.right = QStringLiteral("[2*3]");
    open(parts);
    // Holds one closed formula and one bracket that never closes. Only the closed one may be
    // scrambled; the open one has to come through as ordinary text.
    editor->questionText->RTB->setText(QStringLiteral("Сколько [2+3]? и [без конца"));
    editor->cSaved(false);

    EXPECT_TRUE(editor->questionText->RTB->Text().startsWith(QStringLiteral("Сколько [2+3]? и [без конца")));
    const QuestionFields read = QuestionFile::readFields(questionPath());
    // A body of three characters such as 2+3 is scrambled into twelve digits, so this matches the
    // scrambled form and cannot match the plain one. Formulas of another length would need another
    // count.
    const QRegularExpression scrambledBody(QStringLiteral("\\[(\\d{12})\\]"));
    const QString text = shown(read.QText);
    const QRegularExpressionMatch body = scrambledBody.match(text);
    ASSERT_TRUE(body.hasMatch()) << text.toStdString();
    EXPECT_EQ(UnscrambleText(body.captured(1), true), QStringLiteral("2+3"));
    EXPECT_TRUE(text.contains(QStringLiteral("[без конца")));
    // With formulas in it, the text is scrambled body by body and does not carry the mark for a
    // text scrambled as a whole.
    EXPECT_FALSE(read.QText.startsWith(QStringLiteral("ASD")));
    EXPECT_EQ(UnscrambleText(scrambledBody.match(read.QRight).captured(1), true), QStringLiteral("2*3"));
    const auto [preset, prompt] = QuestionFile::splitAnswerBox(read.QOptions);
    EXPECT_EQ(BracketedExpressions::unscramble(preset), QStringLiteral("[1+1] м"));
    // The comparison above would also pass if the preset had been stored plain; this one proves
    // that the file holds something else.
    EXPECT_NE(preset, QStringLiteral("[1+1] м"));
    EXPECT_EQ(BracketedExpressions::unscramble(prompt), QStringLiteral("Подсказка [3]"));

    // Reopening is the other half of the check: the shared fields come from the file with
    // scrambled bodies, and InitMe() has to show them plain again, in the text and in the right
    // answer.
    QuestionFile::read(questionPath());
    editor->InitMe(false, 0);
    EXPECT_TRUE(editor->questionText->RTB->Text().startsWith(QStringLiteral("Сколько [2+3]? и [без конца")));
    EXPECT_EQ(editor->answer->tTN->Text(), QStringLiteral("[2*3]"));
}

// An author makes one digit of a formula bold: the body is stored whole between its brackets
// (its formatting dropped), and the editor shows the formula as typed before and after.
TEST_F(QuestionSaveTest, AFormulaWithABoldDigitIsStoredWhole) {
    open(question(3, {QString(), QString()}));
    platform::rich::RichTextBox* box = editor->questionText->RTB;
    const QString typed = QStringLiteral("Сколько [2+3]? Всё");
    box->setText(typed);
    // Selects the single digit 3, at position 11 of the typed text. Making it bold puts formatting
    // inside the brackets, between the + and the 3, which is what could split the body when it is
    // scrambled.
    box->setSelStart(static_cast<std::int32_t>(typed.indexOf(u'3')));
    box->setSelLength(1);
    box->setSelBold(true);
    editor->cSaved(false);

    EXPECT_TRUE(box->Text().startsWith(typed));
    const QString stored = QuestionFile::readFields(questionPath()).QText;
    // Twelve digits in a row between the brackets show that the three characters were scrambled
    // together and that no formatting was left among them.
    const QRegularExpressionMatch body = QRegularExpression(QStringLiteral("\\[(\\d{12})\\]")).match(stored);
    ASSERT_TRUE(body.hasMatch()) << stored.toStdString();
    EXPECT_EQ(UnscrambleText(body.captured(1), true), QStringLiteral("2+3"));
    QuestionFile::read(questionPath());
    editor->InitMe(false, 0);
    EXPECT_TRUE(editor->questionText->RTB->Text().startsWith(typed));
}

TEST_F(QuestionSaveTest, ThePreviewCopyLeavesTheSharedFieldsAndTheQuestionFile) {
    open(question(2, {QStringLiteral("A"), QStringLiteral("B")}));
    const QuestionFields before = QuestionFile::current();
    // The raw bytes are kept because comparing parsed fields could miss a rewrite that changes the
    // file but not its meaning.
    const QByteArray file = FileSystem::readBytes(questionPath());
    editor->attachments->tTitle->setText(QStringLiteral("Просмотр"));
    // With true the changed title goes to Testt.txt in the temporary folder only. If it reached
    // the shared fields or the question file, a mere preview would count as a save.
    editor->cSaved(true);
    EXPECT_EQ(QuestionFile::current(), before);
    EXPECT_EQ(FileSystem::readBytes(questionPath()), file);
    const QString preview = ProgramFolder::path() + QStringLiteral("\\Zero\\Temp\\Testt.txt");
    EXPECT_EQ(QuestionFile::readFields(preview).QTitle, QStringLiteral("Просмотр"));
}

// Every question of the sample tests, read by the program's reader, opened and saved, reads
// back as the same question.
TEST_F(QuestionSaveTest, SampleQuestionsComeBackUnchanged) {
    int questions = 0;
    const QString data = ProgramFolder::path() + QStringLiteral("\\Data\\");
    for (const QString& test : FileSystem::folders(data)) {
        for (const QString& name : FileSystem::fileNames(data + test, QStringLiteral("*.txt"))) {
            const QString path = data + test + QStringLiteral("\\") + name;
            QuestionFile::read(path);
            const QuestionParts before = QuestionFile::parts(QuestionFile::current());
            editor->setgFold(data + test + QStringLiteral("\\"));
            editor->InitMe(false, 0);
            editor->cSaved(false);
            QuestionParts after = QuestionFile::parts(QuestionFile::readFields(path));
            EXPECT_EQ(shown(after.text), shown(before.text)) << path.toStdString();
            // The editor may write the same text as different RTF, so the text was compared in its
            // shown form above. Copying it over lets the next line compare the remaining parts
            // exactly.
            after.text = before.text;
            EXPECT_EQ(after, before) << path.toStdString();
            ++questions;
        }
    }
    // Without this the test would pass with nothing checked if the sample folder were empty or not
    // found.
    EXPECT_GT(questions, 3);
}

TEST_F(QuestionSaveTest, AWrittenQuestionComesBackWithEveryPart) {
    QuestionParts parts = question(1, {QStringLiteral("x = [1+1]"), QStringLiteral("y"), QStringLiteral("z")});
    parts.right = QStringLiteral("0;2");
    parts.title = QStringLiteral("Всё");
    // Six scores, some negative, to cover the coding with 499 added: 5 gives 504, -2 gives 497, 0
    // gives 499, -1 gives 498 and 1 gives 500, after the leading option digit 1.
    parts.score = {u'1', {5, -2, 0, 0, -1, 1}};
    parts.variables = {1, {{1, QStringLiteral("rnd(9)")}}};
    parts.attachments = {{QStringLiteral("/tmp/a.rtf"), 0, QStringLiteral("Текст")},
                         {QStringLiteral("/tmp/b.png"), 1, QStringLiteral("Рисунок")}};
    open(parts);
    // The box writes its own RTF for the text it was given, so that form is what the saved file
    // has to match.
    parts.text = editor->questionText->RTB->TextRTF();
    editor->cSaved(false);
    const QuestionParts saved = QuestionFile::parts(QuestionFile::readFields(questionPath()));
    EXPECT_EQ(saved, parts);
    EXPECT_EQ(QuestionFile::readFields(questionPath()).QScore, QStringLiteral("1504497499499498500"));
}

TEST_F(QuestionSaveTest, AFileThatCannotBeWrittenIsNamedAndTheWindowStays) {
    QuestionParts parts = question(2, {QStringLiteral("A")});
    parts.right = QStringLiteral("0");
    open(parts);
    // Kept before the path is changed, so that the final check can allow for the path and nothing
    // else.
    const QuestionFields before = QuestionFile::current();
    // The question read names a file in a folder that is gone.
    state().QFile = ProgramFolder::path() + QStringLiteral("\\Data\\Missing\\q.txt");
    editor->InitMe(false, 0);
    editor->Show();
    // The answer is queued before the click, because the message comes up while the click is still
    // being handled.
    script->answerMessage(MsgBox::Ok);
    editor->cSavEx->Click();
    EXPECT_TRUE(script->texts(QStringLiteral("message")).value(0).contains(QStringLiteral("q.txt")));
    EXPECT_TRUE(editor->window()->isVisible());
    // A failed save must not leave half of its values in the shared fields: apart from the path
    // set above, they equal those from before.
    QuestionFields expected = before;
    expected.QFile = state().QFile;
    EXPECT_EQ(QuestionFile::current(), expected);
}

TEST_F(QuestionSaveTest, SaveAndLeaveHidesTheWindow) {
    QuestionParts parts = question(2, {QStringLiteral("A")});
    // A list question without a right answer makes the save ask first; with row 0 marked it goes
    // straight through.
    parts.right = QStringLiteral("0");
    open(parts);
    editor->Show();
    editor->attachments->tTitle->setText(QStringLiteral("Новый"));
    editor->cSavEx->Click();
    EXPECT_FALSE(editor->window()->isVisible());
    EXPECT_EQ(QuestionFile::readFields(questionPath()).QTitle, QStringLiteral("Новый"));
}

TEST_F(QuestionSaveTest, TheAllParametersModeWritesGradeMessagesAndRunLength) {
    // Alled is stored scrambled, while Other is a plain neighbour that the save has no business
    // with and must keep.
    folder.write(QStringLiteral("Data/Demo/Alls.cfg"),
                 QStringLiteral("[Inf]\r\nAlled=") + ScrambleText(QStringLiteral("1"), true) + QStringLiteral("\r\nOther=1\r\n"));
    folder.write(QStringLiteral("Data/Demo/msg.cfg"), QStringLiteral("100149") + ScrambleText(QStringLiteral("F"), true) +
                                                          QStringLiteral(">150200") + ScrambleText(QStringLiteral("P"), true) +
                                                          QStringLiteral(">\r\n"));
    editor->InitMe(true, 9);
    editor->grading->VSAll->setValue(5);
    // In this mode the same call writes the settings of the whole test, so no preview copy may
    // appear.
    editor->cSaved(true);
    EXPECT_FALSE(FileSystem::exists(ProgramFolder::path() + QStringLiteral("\\Zero\\Temp\\Testt.txt")));
    const QString grades = FileSystem::readText(gFold() + QStringLiteral("msg.cfg"));
    EXPECT_TRUE(grades.startsWith(QStringLiteral("100149")));
    EXPECT_TRUE(grades.contains(QStringLiteral(">150200")));
    ClsINI alls;
    alls.setFileName(gFold() + QStringLiteral("Alls.cfg"));
    // The bar was set to 5 and the file holds 4: the stored value is one below the bar's.
    EXPECT_EQ(UnscrambleText(alls.Value(QStringLiteral("Inf"), QStringLiteral("Alled")), true), QStringLiteral("4"));
    EXPECT_EQ(alls.Value(QStringLiteral("Inf"), QStringLiteral("Other")), QStringLiteral("1"));
}

}  // namespace
