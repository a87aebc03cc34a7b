/*
 * Checks the prompts a program puts to its user, both as a script answers them and as the Qt
 * dialogs build them. A test queues answers on the script first, then runs code that asks, and
 * compares the results with the recorded prompts. Errors thrown in event handlers and the ending
 * of the program take the same route. The tests of QtInteraction bypass the script and look at
 * real message boxes, error texts and file filters, some of which depend on the language held in
 * the shared state.
 */
#include "core/state.h"
#include "platform/errors/error.h"
#include "platform/files/clsini.h"
#include "platform/ui/commandbutton.h"
#include "platform/ui/commondialog.h"
#include "platform/ui/dispatcher.h"
#include "platform/ui/form.h"
#include "platform/ui/menu.h"
#include "platform/ui/qtinteraction.h"

#include "support/tempprogramfolder.h"
#include "support/testscript.h"
#include "support/userinput.h"

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace platform::ui;

namespace {

TEST(InteractionTest, PromptsAreAnsweredInOrderAndRecorded) {
    TestScript script;
    // The answers are queued before anything asks. Interaction::current() is the scripted one
    // while script lives, so code under test needs no changes to be answered.
    script->answerMessage(MsgBox::No);
    script->answerInput(QStringLiteral("ответ"));
    Interaction& user = Interaction::current();
    EXPECT_EQ(user.messageBox(QStringLiteral("Продолжить?"), MsgBox::YesNo | MsgBox::Question, {}), MsgBox::No);
    EXPECT_EQ(user.inputBox(QStringLiteral("Имя"), {}, {}), QStringLiteral("ответ"));
    ASSERT_EQ(script->prompts().size(), 2);
    EXPECT_EQ(script->prompts()[0].text, QStringLiteral("Продолжить?"));
    EXPECT_EQ(script->prompts()[0].style, MsgBox::YesNo | MsgBox::Question);
    EXPECT_EQ(script->prompts()[1].kind, QStringLiteral("input"));
}

TEST(InteractionTest, UnexpectedPromptIsReportedAndGetsTheFirstButton) {
    QStringList failures;
    // Built directly with a callback, so that an unexpected prompt lands in failures and does not
    // fail this test.
    ScriptedInteraction script([&](const QString& failure) { failures << failure; });
    // An answer of the wrong kind: the message box must not consume it, so it is still pending at
    // the end. The box reports a failure and falls back to Yes, the first of its three buttons.
    script.answerInput(QStringLiteral("x"));
    EXPECT_EQ(script.messageBox(QStringLiteral("Вопрос"), MsgBox::YesNoCancel, {}), MsgBox::Yes);
    ASSERT_EQ(failures.size(), 1);
    EXPECT_TRUE(failures[0].contains(QStringLiteral("Вопрос")));
    EXPECT_TRUE(script.pendingAnswers());
}

TEST(InteractionTest, FailureInAHandlerShowsTheErrorBoxAndEndsTheProgram) {
    TestScript script;
    Form form(QStringLiteral("GF"));
    form.Show();
    auto* button = new CommandButton(&form, QStringLiteral("Com2"));
    int clicks = 0;
    button->Click.connect([&] {
        ++clicks;
        throw platform::Error(701, QStringLiteral("701,a \r\nНет файла"));
    });
    // Announces the error box before the click that causes it. The exception must not leave
    // mouseClick; it ends up as the box's text, number first, and as exit code 1.
    script->expectErrorBox();
    QTest::mouseClick(button->widget(), Qt::LeftButton);
    EXPECT_TRUE(script->ended());
    EXPECT_EQ(script->exitCode(), 1);
    EXPECT_EQ(script->texts(QStringLiteral("error")), QStringList{"701: 701,a \r\nНет файла"});
    // Once ended, no further handler runs.
    QTest::mouseClick(button->widget(), Qt::LeftButton);
    EXPECT_EQ(clicks, 1);
}

TEST(InteractionTest, EndingTheProgramInsideAHandlerReachesTheCaller) {
    TestScript script;
    // The end of the program travels as an exception, so the code after endProgram() does not run
    // and the caller sees ProgramEnded.
    EXPECT_THROW(Interaction::current().endProgram(0), ProgramEnded);
    EXPECT_TRUE(script->ended());
    // The helper that ignores a statement's failure does not swallow the end.
    EXPECT_THROW(platform::ignoreErrors([] { Interaction::current().endProgram(0); }), ProgramEnded);
    // ignoreErrors returns true when the call went through and false when it raised a platform
    // error.
    EXPECT_TRUE(platform::ignoreErrors([] {}));
    EXPECT_FALSE(platform::ignoreErrors([] { platform::Error::raise(platform::Error::Overflow); }));
}

TEST(InteractionTest, PopupMenuChoiceRaisesTheItemsClick) {
    TestScript script;
    Form form(QStringLiteral("GF"));
    Menu popup(&form, QStringLiteral("cPril"));
    popup.setVisible(false);
    // Both items bear the same name, so the script picks by caption. Two popups open but chosen
    // ends with one entry, since the second answer raises no Click.
    Menu first(&form, QStringLiteral("cPR"), &popup);
    first.setCaption(QStringLiteral("///"));
    Menu second(&form, QStringLiteral("cPR"), &popup);
    second.setCaption(QStringLiteral("Рисунок"));
    QStringList chosen;
    first.Click.connect([&] { chosen << first.Caption(); });
    second.Click.connect([&] { chosen << second.Caption(); });
    script->answerPopup(QStringLiteral("Рисунок"));
    script->answerPopup(QString());
    form.PopupMenu(popup, 0, 0);
    form.PopupMenu(popup, 0, 0);
    EXPECT_EQ(chosen, QStringList{"Рисунок"});
}

TEST(InteractionTest, CommonDialogKeepsItsValuesAfterACancel) {
    TestScript script;
    CommonDialog dialog;
    dialog.setFilter(QStringLiteral("Тексты (*.rtf)|*.rtf|Рисунки|*.bmp;*.jpg"));
    dialog.setFilterIndex(2);
    script->answerOpenFile(QStringLiteral("/tmp/a.jpg"));
    dialog.ShowOpen();
    EXPECT_EQ(dialog.FileName(), QStringLiteral("/tmp/a.jpg"));
    // For a file prompt the script records the filter index as the style, here 2.
    EXPECT_EQ(script->prompts().back().style, 2);
    dialog.setColor(255);
    // An empty optional stands for Cancel, after which the colour must still be 255.
    script->answerColor(std::nullopt);
    dialog.ShowColor();
    EXPECT_EQ(dialog.Color(), 255u);
    script->answerFont(FontSpec{QStringLiteral("Arial"), 12, true});
    dialog.ShowFont();
    EXPECT_EQ(dialog.FontName(), QStringLiteral("Arial"));
    EXPECT_TRUE(dialog.FontBold());
}

TEST(InteractionTest, FiltersOfTheOriginalBecomeQtNameFilters) {
    // A filter is a run of description|patterns pairs. Semicolons between patterns become spaces,
    // as Qt wants them, and a description without patterns yields no filter at all.
    struct Case {
        QString filter;
        QStringList expected;
    } cases[] = {
        {QStringLiteral("Тексты|*.rtf"), {QStringLiteral("Тексты (*.rtf)")}},
        {QStringLiteral("Рисунки|*.bmp;*.jpg;*.gif|Все|*.*"),
         {QStringLiteral("Рисунки (*.bmp *.jpg *.gif)"), QStringLiteral("Все (*.*)")}},
        {QStringLiteral("нет шаблона"), {}},
        {QString(), {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(QtInteraction::nameFilters(c.filter), c.expected) << c.filter.toStdString();
}

TEST(InteractionTest, EnterInAMessageBoxPressesTheDefaultButtonTheStyleNames) {
    struct Case {
        const char* what;
        int style;
        int answer;
    } cases[] = {
        {"the first by default", MsgBox::YesNo, MsgBox::Yes},
        {"the second", MsgBox::YesNo | MsgBox::Question | MsgBox::DefaultButton2, MsgBox::No},
        {"the third", MsgBox::YesNoCancel | MsgBox::DefaultButton3, MsgBox::Cancel},
        {"a second that the box does not have", MsgBox::OkOnly | MsgBox::DefaultButton2, MsgBox::Ok},
    };
    QtInteraction user;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // messageBox blocks in its own event loop, so the key has to come from a timer that fires
        // inside it. Until the box is up and visible, a tick returns and waits for the next.
        QTimer poll;
        poll.setInterval(10);
        bool pressed = false;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            // Stopped before the key is sent, so a tick cannot come in again while the key is
            // handled.
            poll.stop();
            UserInput::key(box, Qt::Key_Return);
            pressed = !box->isVisible();
            // If Enter did not close the box, it is closed by force so that the test cannot hang.
            // pressed stays false then, which matters where Cancel is the expected answer too.
            if (!pressed)
                box->done(QMessageBox::Cancel);
        });
        poll.start();
        EXPECT_EQ(user.messageBox(QStringLiteral("Стереть?"), c.style, QStringLiteral("Экзаменатор")), c.answer);
        EXPECT_TRUE(pressed);
    }
}

// The error box names the error in the language ("Ошибка 703" under Russian).
TEST(InteractionTest, TheErrorBoxSpeaksTheLanguage) {
    const TempProgramFolder folder(TempProgramFolder::Content::Languages);
    // Drops whatever language an earlier test left in the shared state, so the first text comes
    // out in Russian. The reset at the end keeps English from reaching later tests.
    resetState();
    const QString message = QStringLiteral("703.a \r\nx");
    // The text is the heading, a blank line and the message, with its CR LF turned into a plain
    // line feed.
    EXPECT_EQ(QtInteraction::errorText(703, message), QStringLiteral("Ошибка 703\n\n703.a \nx"));
    state().Lang().setFileName(folder.file(QStringLiteral("Zero/English=LANG.TXT")));
    EXPECT_EQ(QtInteraction::errorText(703, message), QStringLiteral("Error 703\n\n703.a \nx"));
    resetState();
}

// The dialog's descriptions follow the language, by the patterns they describe.
TEST(InteractionTest, TheLanguageDescribesTheFiltersItNames) {
    const TempProgramFolder folder;
    // Each key is a whole pattern list as the filter writes it. "*.bmp;*.png" matches and takes
    // the description from the file, while "*.*" has no entry and stays "All".
    folder.write(QStringLiteral("Zero/Russian=LANG.TXT"),
                 QStringLiteral("[FILTERS]\r\n*.rtf=Тексты RTF\r\n*.bmp;*.png=Рисунки\r\n"));
    resetState();
    EXPECT_EQ(QtInteraction::nameFilters(QStringLiteral("RTF texts|*.rtf|Pictures|*.bmp;*.png|All|*.*")),
              (QStringList{QStringLiteral("Тексты RTF (*.rtf)"), QStringLiteral("Рисунки (*.bmp *.png)"),
                           QStringLiteral("All (*.*)")}));
    // Other patterns, or the same in another order, keep the filter's own words.
    EXPECT_EQ(QtInteraction::nameFilters(QStringLiteral("Pictures|*.png;*.bmp")),
              QStringList{QStringLiteral("Pictures (*.png *.bmp)")});
    resetState();
}

}  // namespace
