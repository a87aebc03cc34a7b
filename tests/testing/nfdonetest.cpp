/*
 * Drives the registration form from typed text to the value left in state().ScriptReturn. A form
 * is built from a script and filled with simulated keys and clicks; Done then filters the texts,
 * checks the REQ and LEN rules and fills the template, or shows a message and stays open.
 * ScriptReturn is both input (the template) and output, so a case that changes it affects the next
 * one unless it is reset. Answers to messages and file dialogs are queued on the scripted
 * interaction before the click that needs them.
 */
#include "nffixture.h"

#include "platform/ui/interaction.h"
#include "testing/nf/donecheck.h"

#include "support/userinput.h"

#include <gtest/gtest.h>

namespace MsgBox = platform::ui::MsgBox;

namespace {

class NFDoneTest : public NFFixture {};

// The template separates its fields with ":" and "_", so a value holding either would blur where a
// field ends. The filter drops single characters and keeps the rest in order: "(10-b)" becomes
// "(10b)". Line breaks survive only with multiLine set, and a text made of dropped characters
// alone ends up empty.
TEST(NFFilterTest, KeepsOnlyWhatAReturnedValueMayHold) {
    struct Case {
        QString typed;
        bool multiLine;
        QString kept;
    };
    const Case cases[] = {
        {"Ив_ан:ов", false, "Иванов"},
        {"Пётр Ёжиков", false, "Пётр Ёжиков"},
        {"Petrov, A. (10-b) !@#%$;", false, "Petrov, A. (10b) !@#"},
        {"строка\r\nещё", true, "строка\r\nещё"},
        {"строка\r\nещё", false, "строкаещё"},
        {"_:ё", false, "ё"},
        {"_:", false, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DoneCheck::filtered(c.typed, c.multiLine), c.kept) << c.typed.toStdString();
}

TEST_F(NFDoneTest, EachRuleHoldsOrShowsItsText) {
    struct Case {
        const char* name;
        QString script;
        QStringList typed;  // into the box, one line each
        // The number is passed to language(), which looks up the expected message, so the cases
        // don't repeat the Russian wording.
        int brokenText;     // 0: every rule holds
    };
    // Rules run on the filtered text: "ab__" shrinks to "ab", length 2, and fails LEN:>3, while
    // "_:" shrinks to nothing and fails REQ. A line break counts as two characters, so "a" and "b"
    // on separate lines give 1 + 2 + 1 = 4. In the last case both boxes break their rule, and text
    // 7 instead of 13 shows that the text box is checked first although the script creates it
    // second.
    const Case cases[] = {
        {"REQ on an empty input box", "NEW=INP;SCRIPT=REQ:;", {}, 13},
        {"REQ on a filled input box", "NEW=INP;SCRIPT=REQ:;", {"a"}, 0},
        {"REQ after the filter emptied it", "NEW=INP;SCRIPT=REQ:;", {"_:"}, 13},
        {"REQ on an empty text box", "NEW=TXT;SCRIPT=REQ:;", {}, 13},
        {"REQ on a file button", "NEW=LOAD;SCRIPT=REQ:;", {}, 4},
        {"REQ on a check box checks nothing", "NEW=CHECK;SCRIPT=REQ:;", {}, 0},
        {"LEN > fails at n", "NEW=INP;SCRIPT=LEN:>3;", {"abc"}, 7},
        {"LEN > holds above n", "NEW=INP;SCRIPT=LEN:>3;", {"abcd"}, 0},
        {"LEN = fails on another length", "NEW=INP;SCRIPT=LEN:=3;", {"ab"}, 11},
        {"LEN = holds at n", "NEW=INP;SCRIPT=LEN:=3;", {"abc"}, 0},
        {"LEN < fails at n", "NEW=INP;SCRIPT=LEN:<3;", {"abc"}, 9},
        {"LEN < holds below n", "NEW=INP;SCRIPT=LEN:<3;", {"ab"}, 0},
        {"a line break counts two", "NEW=TXT;SCRIPT=LEN:=4;", {"a", "b"}, 0},
        {"the filtered length counts", "NEW=INP;SCRIPT=LEN:>3;", {"ab__"}, 7},
        {"another operator checks nothing", "NEW=INP;SCRIPT=LEN:!3;", {}, 0},
        {"the first broken rule shows", "NEW=INP;SCRIPT=LEN:<3;SCRIPT=REQ:;", {"abc"}, 9},
        {"text boxes are checked before input boxes", "NEW=INP;SCRIPT=REQ:;NEW=TXT;SCRIPT=LEN:>3;", {}, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NF& nf = build(c.script);
        if (!c.typed.isEmpty()) {
            // The cast gives both branches one type. INP(1) is reached only by cases that type
            // something, so scripts holding just a check box or a file button don't ask for a
            // missing input box.
            platform::ui::Control& box = nf.count(ControlKind::TextBox) ? static_cast<platform::ui::Control&>(nf.TXT(1))
                                                                         : nf.INP(1);
            for (qsizetype i = 0; i < c.typed.size(); ++i) {
                // Return is pressed between lines and not after the last one, so two entries
                // produce exactly one line break.
                if (i > 0)
                    QTest::keyClick(box.widget(), Qt::Key_Return);
                type(box, c.typed[i]);
            }
        }
        // The record of messages keeps growing across the cases, so the count taken here lets
        // mid() pick out just those this click adds.
        const qsizetype shown = script->texts(QStringLiteral("message")).size();
        // An answer is queued only where a message is expected, and before the click, because the
        // check and its message are over by the time the click returns.
        if (c.brokenText != 0)
            script->answerMessage(MsgBox::Ok);
        click(*nf.Com1);
        const QStringList messages = script->texts(QStringLiteral("message")).mid(shown);
        if (c.brokenText != 0) {
            EXPECT_EQ(messages, QStringList{language(c.brokenText)});
            EXPECT_TRUE(nf.isLoaded());
            EXPECT_EQ(state().ScriptReturn, Template);
            // A broken rule leaves the form loaded, so it is unloaded by hand to let the next case
            // build on an empty one.
            nf.unload();
        } else {
            EXPECT_TRUE(messages.isEmpty());
            EXPECT_FALSE(nf.isLoaded());
            // Later cases compare ScriptReturn with Template, so it is put back whatever a
            // successful Done left there.
            state().ScriptReturn = Template;
        }
    }
}

// Two fields compete for NOTE and two for GROUP. The text box beats the input box although it
// comes later in the script, and the input box beats the file button. The result also shows a line
// break turned into %st, a check box giving Да only for the ticked state, with the grey value 2
// counting as Нет, and RETURN:name matching %NAME in spite of its case.
TEST_F(NFDoneTest, FillsTheTemplateFromEveryKindOfField) {
    // The ATRS statement of the script replaces this template, so nothing of it may turn up in the
    // result.
    state().ScriptReturn = QStringLiteral("NAME:%NAME_\r\nGROUP:%GROUP_");
    NF& nf = build(
        "ATRS=NAME:%NAME_GROUP:%GROUP_NOTE:%NOTE_PHOTO:&F:%PHOTO_ON:%ON_OFF:%OFF_GREY:%GREY_;"
        "NEW=INP;SCRIPT=RETURN:name;NEW=INP;SCRIPT=RETURN:GROUP;NEW=INP;SCRIPT=RETURN:NOTE;"
        "NEW=TXT;SCRIPT=RETURN:NOTE;NEW=LOAD;SCRIPT=TYPE:PHOTO;SCRIPT=RETURN:PHOTO;SCRIPT=RETURN:GROUP;"
        "NEW=CHECK;SCRIPT=RETURN:ON;NEW=CHECK;SCRIPT=RETURN:OFF;NEW=CHECK;VAL=2;SCRIPT=RETURN:GREY;");
    type(nf.INP(1), QStringLiteral("Иван_ов"));
    type(nf.INP(2), QStringLiteral("10А"));
    type(nf.INP(3), QStringLiteral("из поля ввода"));
    type(nf.TXT(1), QStringLiteral("первая"));
    QTest::keyClick(nf.TXT(1).widget(), Qt::Key_Return);
    type(nf.TXT(1), QStringLiteral("вторая"));
    script->answerOpenFile(QStringLiteral("/home/ученик/фото.png"));
    click(nf.CMD(1));
    QTest::keyClick(nf.CH(1).widget(), Qt::Key_Space);
    click(*nf.Com1);
    EXPECT_EQ(state().ScriptReturn, QStringLiteral("NAME:Иванов_GROUP:10А_NOTE:первая%stвторая_"
                                                   "PHOTO:&F:/home/ученик/фото.png_ON:Да_OFF:Нет_GREY:Нет_"));
    EXPECT_FALSE(state().NFOpen);
}

// Filtering comes before checking and its result is written back to the boxes, even to the text
// box that has no rule. Here "ё:x" becomes "ёx", whose length of 2 fails LEN:>5, so the template
// stays unfilled.
TEST_F(NFDoneTest, ABrokenRuleKeepsTheFilteredTextsAndTheTemplate) {
    NF& nf = build("NEW=TXT;NEW=INP;SCRIPT=LEN:>5;SCRIPT=RETURN:NAME;");
    type(nf.TXT(1), QStringLiteral("а_б"));
    type(nf.INP(1), QStringLiteral("ё:x"));
    script->answerMessage(MsgBox::Ok);
    click(*nf.Com1);
    EXPECT_EQ(nf.TXT(1).Text(), QStringLiteral("аб"));
    EXPECT_EQ(nf.INP(1).Text(), QStringLiteral("ёx"));
    EXPECT_EQ(state().ScriptReturn, Template);
    EXPECT_TRUE(state().NFOpen);
}

TEST_F(NFDoneTest, TheFileButtonOpensTheDialogOfItsType) {
    NF& nf = build("NEW=LOAD;SCRIPT=TYPE:photo;NEW=LOAD;SCRIPT=TYPE:NOSUCH;NEW=LOAD;SCRIPT=REQ:;");
    script->answerOpenFile(QStringLiteral("/pictures/a.png"));
    click(nf.CMD(1));
    EXPECT_EQ(nf.CMD(1).ToolTipText(), QStringLiteral("/pictures/a.png"));
    EXPECT_TRUE(script->texts(QStringLiteral("open")).value(0).startsWith(QStringLiteral("Фотографии (")));

    // An empty file name stands for a cancelled dialog and must leave the earlier choice in place.
    script->answerOpenFile(QString());
    click(nf.CMD(1));
    EXPECT_EQ(nf.CMD(1).ToolTipText(), QStringLiteral("/pictures/a.png"));

    // The underscore in this path is a character the filter would drop, so the path is refused
    // with a message and the earlier choice stays.
    script->answerOpenFile(QStringLiteral("/pictures/my_photo.png"));
    script->answerMessage(MsgBox::Ok);
    click(nf.CMD(1));
    EXPECT_EQ(nf.CMD(1).ToolTipText(), QStringLiteral("/pictures/a.png"));
    EXPECT_TRUE(script->texts(QStringLiteral("message")).value(0).contains(QStringLiteral("/pictures/my_photo.png")));

    // A type without an entry in Sys.ini is reported by file and key, yet the dialog still opens,
    // with the filter for all files.
    script->answerMessage(MsgBox::Ok);
    script->answerOpenFile(QStringLiteral("/b.txt"));
    click(nf.CMD(2));
    const QString missingKey = script->texts(QStringLiteral("message")).value(1);
    EXPECT_TRUE(missingKey.contains(folder.file(QStringLiteral("Zero/Sys.ini"))) && missingKey.contains(QStringLiteral("NOSUCH")))
        << missingKey.toStdString();
    EXPECT_EQ(script->texts(QStringLiteral("open")).last(), QStringLiteral("Все файлы|*.*"));
    EXPECT_EQ(nf.CMD(2).ToolTipText(), QStringLiteral("/b.txt"));

    // The third button has no TYPE, so its click opens nothing. The count stays at the four
    // dialogs so far: chosen, cancelled, refused and the one with the unknown type.
    click(nf.CMD(3));
    EXPECT_EQ(script->texts(QStringLiteral("open")).size(), 4);
}

TEST_F(NFDoneTest, QuitAsksAndHandsOverQuitsOnYes) {
    struct Case {
        int answer;
        QString handedOver;
        bool open;
    };
    // The No case has to come first: Yes leaves QUITS in ScriptReturn, and nothing in the loop
    // restores the Template that the No case expects.
    for (const Case& c : {Case{MsgBox::No, Template, true}, Case{MsgBox::Yes, QStringLiteral("QUITS"), false}}) {
        NF& nf = build("NEW=INP;");
        type(nf.INP(1), QStringLiteral("Петров"));
        script->answerMessage(c.answer);
        click(*nf.Com2);
        EXPECT_EQ(script->prompts().last().text, language(5));
        EXPECT_EQ(script->prompts().last().style, MsgBox::YesNo + MsgBox::Critical);
        EXPECT_EQ(state().ScriptReturn, c.handedOver);
        EXPECT_EQ(state().NFOpen, c.open);
        if (c.open) {
            EXPECT_EQ(nf.INP(1).Text(), QStringLiteral("Петров"));
            nf.unload();
        }
    }
}

// Closing the window gives the same result as Quit answered with Yes, but asks nothing. The empty
// REQ box doesn't hold it back, since rules belong to Done.
TEST_F(NFDoneTest, ACloseRequestIsAConfirmedQuit) {
    NF& nf = build("NEW=INP;SCRIPT=REQ:;");
    nf.window()->close();
    EXPECT_EQ(state().ScriptReturn, QStringLiteral("QUITS"));
    EXPECT_FALSE(state().NFOpen);
    EXPECT_EQ(forms::peekNF(), nullptr);
    EXPECT_TRUE(script->prompts().isEmpty());
    // The next registration starts afresh.
    EXPECT_EQ(build("").count(ControlKind::InputBox), 0);
}

TEST_F(NFDoneTest, TheShippedScriptRegistersAStudent) {
    NF& nf = forms::NF();
    nf.Init(platform::files::ProgramFolder::path() + QStringLiteral("\\Zero\\REG=RA.txt"));
    EXPECT_TRUE(script->prompts().isEmpty());
    EXPECT_FALSE(nf.VS->Enabled());
    // The sets are called with numbers that start at 1. A kind the script doesn't use has a count
    // of 0 and passes without a check.
    const auto insideTheCanvas = [&nf](const auto& set, ControlKind kind) {
        for (int i = 1; i <= nf.count(kind); ++i) {
            EXPECT_GE(set(i).Left(), 0);
            EXPECT_LE(set(i).Left() + set(i).Width(), nf.Canvas->Width());
        }
    };
    insideTheCanvas(nf.LBL, ControlKind::Label);
    insideTheCanvas(nf.TXT, ControlKind::TextBox);
    insideTheCanvas(nf.INP, ControlKind::InputBox);
    insideTheCanvas(nf.CH, ControlKind::CheckBox);
    insideTheCanvas(nf.CMD, ControlKind::FileButton);
    // The handler must be registered before Show(1), which returns only after the form has closed;
    // the typing and the click on Done happen inside that call.
    script->onModal(QStringLiteral("NF"), [&](platform::ui::Form&) {
        type(nf.INP(1), QStringLiteral("Иванов Петр"));
        type(nf.INP(2), QStringLiteral("10А"));
        click(*nf.Com1);
    });
    nf.Show(1);
    EXPECT_TRUE(state().ScriptReturn.startsWith(QStringLiteral("NAME:Иванов Петр_GROUP:10А_"))) << state().ScriptReturn.toStdString();
    EXPECT_FALSE(state().NFOpen);
}

// A student without a mouse: the focus starts in the first field, so the space of a name does
// not press Done, and Tab leaves the multi-line box instead of typing a tab into it.
TEST_F(NFDoneTest, TheShippedFormIsFilledByKeyboardAlone) {
    NF& nf = forms::NF();
    nf.Init(platform::files::ProgramFolder::path() + QStringLiteral("\\Zero\\REG=RA.txt"));
    script->onModal(QStringLiteral("NF"), [&](platform::ui::Form&) {
        QWidget* surface = nf.widget();
        EXPECT_EQ(UserInput::focus(surface), nf.INP(1).widget());
        UserInput::type(surface, QStringLiteral("Ivan Petrov"));
        // The space in the name has been typed by now, so an open form shows that it went into the
        // field.
        EXPECT_TRUE(state().NFOpen);
        UserInput::key(surface, Qt::Key_Tab);
        UserInput::type(surface, QStringLiteral("10A"));
        // Two Tabs are needed because another stop lies between the second input box and the text
        // box.
        UserInput::key(surface, Qt::Key_Tab);
        UserInput::key(surface, Qt::Key_Tab);
        // Typing goes to whatever has the focus, so the handler ends here if that isn't the text
        // box.
        ASSERT_EQ(UserInput::focus(surface), nf.TXT(1).widget());
        UserInput::type(surface, QStringLiteral("Люблю физику"));
        UserInput::key(surface, Qt::Key_Tab);
        EXPECT_NE(UserInput::focus(surface), nf.TXT(1).widget());
        EXPECT_EQ(nf.TXT(1).Text(), QStringLiteral("Люблю физику"));
        // The number of stops before Done is left open. The visibility check ends the loop if the
        // form closes on the way.
        while (UserInput::focus(surface) != nf.Com1->widget() && nf.widget()->isVisible())
            UserInput::key(surface, Qt::Key_Tab);
        UserInput::key(surface, Qt::Key_Space);
    });
    nf.Show(1);
    EXPECT_TRUE(state().ScriptReturn.startsWith(QStringLiteral("NAME:Ivan Petrov_GROUP:10A_"))) << state().ScriptReturn.toStdString();
    EXPECT_TRUE(state().ScriptReturn.contains(QStringLiteral("_О себе:Люблю физику_"))) << state().ScriptReturn.toStdString();
    EXPECT_FALSE(state().NFOpen);
}

}  // namespace
