// What a teacher types into a field whose value is stored in the code page of the data files:
// a character it cannot hold is named with its field, and nothing is stored until it is changed.

#include "editorwindowfixture.h"

#include "authoring/frm/answerstep.h"
#include "authoring/steps/attachmentsstep.h"
#include "authoring/steps/gradingstep.h"
#include "controls/zqgrid/zqgrid.h"
#include "core/scramble.h"
#include "core/state.h"
#include "platform/files/filesystem.h"
#include "platform/ui/commandbutton.h"
#include "platform/ui/interaction.h"
#include "platform/ui/textbox.h"
#include "testing/zqcontrol/zqcontrol.h"

#include "support/printers.h"

#include <functional>

#include <gtest/gtest.h>

using platform::files::FileSystem;
namespace MsgBox = platform::ui::MsgBox;

namespace {

class CodePageFieldsTest : public EditorWindowFixture {
protected:
    // Takes a bare file name, since gFold() already ends with a separator. It returns the file's
    // text as stored, without parsing it, so a save that wrote anything different shows up as a
    // changed string.
    QString fileText(const QString& name) const { return FileSystem::readText(gFold() + name); }
};

// One row describes a field from both ends: type_in reaches it through the window and stored picks
// it out of the file read back. That lets one loop drive fields that sit on different steps.
struct Case {
    const char* field;
    int type;
    // Types the value with the character into the field, and then a value without it.
    std::function<void(frm&, EditorUser&, const QString&)> type_in;
    const char* bad;
    // For the title "Число π ≤ 4" this is "π ≤": both characters in the order they stand in the
    // value, with one space between them.
    const char* named;  // the characters named
    const char* good;
    std::function<QString(const QuestionParts&)> stored;
};

// Both save commands are tried with the bad value and then one with the good value, all in a
// single showing of the editor. This proves that a refused save leaves the window usable and the
// typed work correctable.
TEST_F(CodePageFieldsTest, AQuestionIsNotSavedUntilItsFieldsHoldOnlyCharactersOfTheCodePage) {
    const Case cases[] = {
        {"Название вопроса", 2,
         [](frm& e, EditorUser& t, const QString& v) {
             // Steps count from 0, so index 4 is the fifth step, where the title and the
             // attachments are edited.
             t.step(4);
             EditorUser::retype(*e.attachments->tTitle, v);
         },
         "Число π ≤ 4", "π ≤", "Число пи не больше 4", [](const QuestionParts& p) { return p.title; }},
        {"Правильный ответ", 3,
         [](frm& e, EditorUser& t, const QString& v) {
             t.step(1);
             EditorUser::retype(*e.answer->tTN, v);
         },
         "√2", "√", "1,41", [](const QuestionParts& p) { return p.right; }},
        {"Подпись вложения 1", 2,
         [](frm& e, EditorUser& t, const QString& v) {
             t.step(4);
             // The row is clicked first because the caption box works on the selected attachment.
             // Grid rows count from 0 while the message counts from 1, so row 0 is named "Подпись
             // вложения 1".
             EditorUser::cell(*e.attachments->Grid3, 0, 0);
             EditorUser::retype(*e.attachments->tPril1, v);
         },
         "Рисунок α", "α", "Рисунок А", [](const QuestionParts& p) { return p.attachments.at(0).caption; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        QuestionParts parts = question(c.type, {QStringLiteral("A"), QStringLiteral("B")});
        // For type 3 this field holds the answer text itself, which is why the second case can
        // later store "1,41" in it.
        parts.right = c.type == 3 ? QStringLiteral("1") : QStringLiteral("0");
        // Given in all the cases, though only the caption case needs it: without an attachment
        // there would be no row 0 to click.
        parts.attachments = {{QStringLiteral("/files/a.png"), 1, QStringLiteral("Рисунок")}};
        writeQuestion(QStringLiteral("q1.txt"), parts);
        // Read before the editor opens, so it is the reference that both refused saves are
        // compared with.
        const QString before = fileText(QStringLiteral("q1.txt"));
        edit(QStringLiteral("q1.txt"), [&](EditorUser& teacher) {
            c.type_in(*editor, teacher, QString::fromUtf8(c.bad));
            for (const platform::ui::Menu* save : {editor->cSav, editor->cSavEx}) {
                // The answer is queued before the menu command because the message blocks until it
                // is answered. One answer is needed for each of the two refused saves.
                script->answerMessage(MsgBox::Ok);
                teacher.menu(*save);
                EXPECT_TRUE(editor->window()->isVisible());
                EXPECT_EQ(fileText(QStringLiteral("q1.txt")), before);
                // Messages pile up over the loop, so the newest one belongs to the save just made.
                const QString told = script->texts(QStringLiteral("message")).last();
                EXPECT_TRUE(told.contains(QString::fromUtf8(c.field) + QStringLiteral(": ") + QString::fromUtf8(c.named)))
                    << told.toStdString();
            }
            // The editor is still open after the refusals, so the value is replaced in place. No
            // answer is queued here, because this save should raise no message.
            c.type_in(*editor, teacher, QString::fromUtf8(c.good));
            teacher.menu(*editor->cSavEx);
        });
        EXPECT_EQ(c.stored(readBack(QStringLiteral("q1.txt"))), QString::fromUtf8(c.good));
    }
}

// An option, and the answer box's text and prompt of a typed answer, are checked as they go
// into the answer control; a text refused stays in the input.
TEST_F(CodePageFieldsTest, AnOptionIsNotAddedUntilItHoldsOnlyCharactersOfTheCodePage) {
    // The values serve as indexes of the ComTT buttons, so their order must follow the buttons:
    // Add is 0 and Prompt is 5. TakeBack and Delete appear in no case but hold places 1 and 3.
    enum Button { Add, TakeBack, AddAndKeep, Delete, Insert, Prompt };
    struct Option {
        const char* how;
        int type;
        Button button;
        const char* field;
    };
    const Option cases[] = {
        {"add", 2, Add, "Вариант ответа"},
        {"add and keep", 1, AddAndKeep, "Вариант ответа"},
        {"insert", 2, Insert, "Вариант ответа"},
        {"the answer box's text", 3, Add, "Текст в поле ответа"},
        {"the prompt", 3, Prompt, "Подсказка над полем ответа"},
    };
    for (const Option& c : cases) {
        SCOPED_TRACE(c.how);
        QuestionParts parts = question(c.type, {QStringLiteral("A"), QStringLiteral("B")});
        parts.right = c.type == 3 ? QStringLiteral("1") : QStringLiteral("0");
        writeQuestion(QStringLiteral("q1.txt"), parts);
        edit(QStringLiteral("q1.txt"), [&](EditorUser& teacher) {
            AnswerStep& step = *editor->answer;
            teacher.step(1);
            const QString before = step.LD->CutIt();  // each text scrambled anew on every reading
            EditorUser::retype(*step.tTT, QStringLiteral("≈ 3.14"));
            script->answerMessage(MsgBox::Ok);
            EditorUser::click(step.ComTT(c.button));
            const QString told = script->texts(QStringLiteral("message")).last();
            EXPECT_TRUE(told.contains(QString::fromUtf8(c.field) + QStringLiteral(": ≈"))) << told.toStdString();
            EXPECT_EQ(step.tTT->Text(), QStringLiteral("≈ 3.14"));
            // Both sides are compared after splitting, because two readings of an unchanged
            // control differ as raw text. Type 3 holds a box text and a prompt instead of options
            // and so needs the other split.
            if (c.type == 3) {
                EXPECT_EQ(step.answerBox(), QuestionFile::splitAnswerBox(before));
            } else {
                EXPECT_EQ(step.optionTexts(), QuestionFile::splitOptions(before));
            }
            // The tilde is plain ASCII and fits the code page, so the same button now accepts the
            // text that differs in this one character.
            EditorUser::retype(*step.tTT, QStringLiteral("~ 3.14"));
            EditorUser::click(step.ComTT(c.button));
            teacher.menu(*editor->cSavEx);
        });
        const QuestionParts saved = readBack(QStringLiteral("q1.txt"));
        // Type 3 keeps its two texts in preset and prompt, so they are put into one list and a
        // single check serves all five cases. The place of the new text in the list is not
        // checked.
        const QStringList texts = c.type == 3 ? QStringList{saved.preset, saved.prompt} : saved.options;
        EXPECT_TRUE(texts.contains(QStringLiteral("~ 3.14"))) << texts.join(u'|').toStdString();
    }
}

TEST_F(CodePageFieldsTest, GradeMessagesAreNotSavedUntilTheyHoldOnlyCharactersOfTheCodePage) {
    // The fixture's constructor wrote this file with one message, "Итог", so there is something
    // for a wrongly accepted save to change.
    const QString before = fileText(QStringLiteral("msg.cfg"));
    editParameters([&](EditorUser& teacher) {
        // Row 0 is the first grade message, which the refusal below names as number 1.
        EditorUser::cell(*editor->grading->Grid2, 2, 0);
        EditorUser::retype(*editor->grading->TOp23, QStringLiteral("Молодец ☺"));
        script->answerMessage(MsgBox::Ok);
        teacher.menu(*editor->cSavEx);
        EXPECT_TRUE(editor->window()->isVisible());
        EXPECT_EQ(fileText(QStringLiteral("msg.cfg")), before);
        EXPECT_TRUE(script->texts(QStringLiteral("message")).last().contains(QStringLiteral("Сообщение об оценке 1: ☺")))
            << script->texts(QStringLiteral("message")).last().toStdString();
        EditorUser::retype(*editor->grading->TOp23, QStringLiteral("Молодец!"));
        teacher.menu(*editor->cSavEx);
    });
    EXPECT_TRUE(fileText(QStringLiteral("msg.cfg")).startsWith(QStringLiteral("100200")));
    // Drops the six characters of "100200" and takes what stands before the first ">", which is
    // the first message still scrambled. Unscrambling it must give the text typed last.
    EXPECT_EQ(UnscrambleText(fileText(QStringLiteral("msg.cfg")).mid(6).section(u'>', 0, 0), true), QStringLiteral("Молодец!"));
}

}  // namespace
