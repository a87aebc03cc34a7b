/*
 * Checks how the administrator tries out the question in the editor, from the button press to the
 * return. The preview writes the question to the folder Zero\Temp, copies the test's two parameter
 * files beside it and runs the test engine on that folder while the editor and the question list
 * are hidden and disabled. When it ends, or fails to start, the engine is dropped, the run mode
 * goes back and the editor is shown modally again. That modal show happens inside the ending call,
 * so its handler must be registered beforehand.
 */
#include "admin/kf/kf.h"
#include "admin/mf/mf.h"
#include "app/mdi.h"
#include "authoring/ff/ff.h"
#include "authoring/steps/attachmentsstep.h"
#include "authoring/steps/variablesstep.h"
#include "core/forms.h"
#include "core/questionfile.h"
#include "core/scramble.h"
#include "core/state.h"
#include "platform/files/clsini.h"
#include "platform/files/filesystem.h"
#include "platform/files/programfolder.h"
#include "platform/ui/commandbutton.h"
#include "platform/ui/interaction.h"
#include "platform/ui/textbox.h"
#include "testing/gf/gf.h"
#include "testing/zqnt/zqnt.h"

#include "editorfixture.h"
#include "support/printers.h"
#include "support/programfixture.h"

#include <gtest/gtest.h>

#include <functional>

using platform::files::FileSystem;
using platform::files::ProgramFolder;
namespace MsgBox = platform::ui::MsgBox;

namespace {

class CopyIfAbsentTest : public ProgramFixture {};

TEST_F(CopyIfAbsentTest, CopiesOnlyWhereNoFileIs) {
    folder.write(QStringLiteral("Data/Demo/msg.cfg"), QStringLiteral("new"));
    folder.write(QStringLiteral("Zero/Temp/old.cfg"), QStringLiteral("old"));
    struct Case {
        const char* source;
        const char* destination;
        bool copied;
        const char* after;  // the destination's text afterwards; null: no file
    };
    // The cases share one folder. The last spells the paths in another letter case and still finds
    // its source, so the copy does not depend on how a path is capitalised.
    const Case cases[] = {
        {"Data\\Demo\\msg.cfg", "Zero\\Temp\\msg.cfg", true, "new"},
        {"Data\\Demo\\msg.cfg", "Zero\\Temp\\old.cfg", false, "old"},  // present: left alone
        {"Data\\Demo\\Alls.cfg", "Zero\\Temp\\Alls.cfg", false, nullptr},  // no source
        {"Data\\Demo\\msg.cfg", "Zero\\Missing\\msg.cfg", false, nullptr},  // no folder
        {"data\\DEMO\\MSG.cfg", "zero\\temp\\Copy.cfg", true, "new"},
    };
    for (const Case& c : cases) {
        const QString destination = QString::fromLatin1(c.destination);
        // The result tells whether a copy was made, so a file already present gives false although
        // the destination exists afterwards.
        EXPECT_EQ(MF::CopyIfAbsent(QString::fromLatin1(c.source), destination), c.copied) << c.destination;
        if (c.after)
            EXPECT_EQ(FileSystem::readText(destination), QString::fromLatin1(c.after)) << c.destination;
        else
            EXPECT_FALSE(FileSystem::exists(destination)) << c.destination;
    }
}

// The administrator at work with the question list of Data\Demo open and a question of
// one choice in the editor.
class PreviewTest : public EditorFixture {
protected:
    PreviewTest() {
        // The order follows a real session: the main window opens while the password is pending,
        // the login puts the administrator to work, and then the question list is opened.
        state().RunMode = State::PasswordPending;
        forms::MDI().Show();
        forms::KF().TIn->setText(QStringLiteral("admin"));
        forms::KF().Com2->press();
        // gFold() ends in a separator, which is cut off for the list.
        forms::FF().InitMe(gFold().chopped(1));
        QuestionParts parts = question(2, {QStringLiteral("A"), QStringLiteral("B")});
        parts.right = QStringLiteral("1");
        open(parts);
        // One message for 0 to 100 percent, stored as 100 and 200, so any result finds its
        // message.
        folder.write(QStringLiteral("Data/Demo/msg.cfg"), QStringLiteral("100200") + ScrambleText(QStringLiteral("Итог"), true) + QStringLiteral(">\r\n"));
        // The stored 0 counts from zero and means a run of one question, which is as many as a
        // preview has.
        folder.write(QStringLiteral("Data/Demo/Alls.cfg"), QStringLiteral("[Inf]\r\nAlled=") + ScrambleText(QStringLiteral("0"), true) + QStringLiteral("\r\n"));
        // A leftover that must be gone once a new preview has filled the folder.
        folder.write(QStringLiteral("Zero/Temp/left.txt"), QStringLiteral("from an earlier preview"));
    }

    static QStringList previewFiles() { return FileSystem::fileNames(ProgramFolder::path() + QStringLiteral("\\Zero\\Temp")); }

    // The editor shown modally again at the end of the preview is closed by the handler.
    void expectEditorBack() {
        script->onModal(QStringLiteral("frm"), [this](platform::ui::Form& window) {
            // Read while the window is being shown, so the flag turns true just when the editor is
            // back and usable too. Hiding it lets the modal show return.
            editorShownAgain = window.Enabled();
            window.Hide();
        });
    }

    void preview() { editor->attachments->ComTEST->press(); }

    bool editorShownAgain = false;
};

TEST_F(PreviewTest, TheEditedQuestionRunsAndTheEditorComesBack) {
    preview();
    EXPECT_EQ(state().RunMode, State::Preview);
    EXPECT_EQ(forms::MF().WHO(), 5);
    // The earlier leftover is gone, and the folder holds the question and its two parameter files,
    // nothing else.
    EXPECT_EQ(previewFiles(), (QStringList{"Alls.cfg", "msg.cfg", "Testt.txt"}));
    // Uses peekGF and stops the test on null, as the next line dereferences the result.
    ASSERT_TRUE(forms::peekGF());
    EXPECT_TRUE(forms::peekGF()->window()->isVisible());
    EXPECT_EQ(state().TestEngine().MyName(), QStringLiteral("TestName"));
    EXPECT_TRUE(state().TestEngine().MyFolder().endsWith(QStringLiteral("\\Zero\\Temp")));
    EXPECT_EQ(state().TestEngine().run().QuestionFiles.size(), 1U);
    EXPECT_FALSE(editor->window()->isVisible());
    EXPECT_FALSE(editor->Enabled());
    EXPECT_FALSE(forms::FF().window()->isVisible());
    EXPECT_FALSE(forms::FF().Enabled());
    const QString written = ProgramFolder::path() + QStringLiteral("\\Zero\\Temp\\Testt.txt");
    // The written question has to be complete, since the engine runs from this file and not from
    // the editor's controls.
    EXPECT_TRUE(QuestionFile::isWhole(written));
    EXPECT_EQ(state().TestEngine().run().QuestionFiles.front(), written);

    expectEditorBack();
    // Setting 6 on the main window ends the preview. The editor is shown and hidden again before
    // the call returns, so the results can be checked right below.
    forms::MF().setWHO(6);
    EXPECT_TRUE(editorShownAgain);
    EXPECT_EQ(state().RunMode, State::AdminAtWork);
    EXPECT_FALSE(state().hasTestEngine());
    EXPECT_TRUE(forms::FF().window()->isVisible() && forms::FF().Enabled());
    // The editor was shown modally once, at the end and not at the start of the preview.
    EXPECT_EQ(script->texts(QStringLiteral("modal")), QStringList{QStringLiteral("frm")});
}

TEST_F(PreviewTest, AMissingParameterFileIsReportedAndLeadsBackToTheEditor) {
    struct Case {
        const char* missing;
        QStringList left;  // in the preview folder afterwards
    };
    // The removed files are not put back between the cases: the second runs with both missing,
    // which is why just the question is left. It also shows that the msg.cfg copied by the first
    // case does not survive into the next preview.
    const Case cases[] = {{"Alls.cfg", {"msg.cfg", "Testt.txt"}}, {"msg.cfg", {"Testt.txt"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.missing);
        FileSystem::remove(gFold() + QLatin1String(c.missing));
        script->answerMessage(MsgBox::Ok);
        expectEditorBack();
        // Reset for each case, or the first return of the editor would satisfy the second check as
        // well.
        editorShownAgain = false;
        preview();
        // The script gathers messages across the cases, so the newest one is compared.
        EXPECT_EQ(script->texts(QStringLiteral("message")).last(), state().Lang().Value(QStringLiteral("MGF"), QStringLiteral("S0")));
        EXPECT_TRUE(editorShownAgain);
        EXPECT_EQ(previewFiles(), c.left);
        EXPECT_EQ(state().RunMode, State::AdminAtWork);
        EXPECT_FALSE(state().hasTestEngine());
        EXPECT_EQ(forms::peekGF(), nullptr);
    }
}

TEST_F(PreviewTest, AnErrorOfTheEngineIsReportedAndTheEditorKeepsItsQuestion) {
    QuestionParts parts = question(3, {QString(), QStringLiteral("Ответ?")});
    parts.right = QStringLiteral("1");
    // The formula consists of two opening brackets and cannot be computed, so the engine fails
    // although the files are in order.
    parts.variables = VarBlock{1, {Variable{1, QStringLiteral("((")}}};
    open(parts);
    script->answerMessage(MsgBox::Ok);
    expectEditorBack();
    preview();
    // The general text, and the formula that cannot be computed.
    const QStringList messages = script->texts(QStringLiteral("message"));
    // Both parts come in a single message: the general text first, then the variable with its
    // formula and the reason.
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages.first().startsWith(state().Lang().Value(QStringLiteral("MGF"), QStringLiteral("S0"))));
    EXPECT_TRUE(messages.first().contains(QStringLiteral("переменная 1 = ((: ошибка в записи: скобки не парные")))
        << messages.first().toStdString();
    EXPECT_TRUE(editorShownAgain);
    EXPECT_EQ(state().RunMode, State::AdminAtWork);
    EXPECT_FALSE(state().hasTestEngine());
    // The faulty formula is still in the editor as it was entered, ready to be corrected.
    EXPECT_EQ(editor->variables->VarBlock(), QStringLiteral("001$1#(($"));
}

TEST_F(PreviewTest, ThePreviewEndsByTheExitButtonByTheVerdictAndByTheMainWindowsClose) {
    struct Case {
        const char* how;
        std::function<void()> end;
        QStringList messages;
    };
    const QString right = state().Lang().Value(QStringLiteral("GGF"), QStringLiteral("07"));
    const Case cases[] = {
        {"exit button", [] { forms::GF().Com3_Click(); }, {}},
        {"verdict", [] { state().TestEngine().CheckAns(QStringLiteral("1"), true); }, {right}},
        // Last: once the editor is back, the close goes on and ends the program.
        {"main window's close", [] { forms::MDI().window()->close(); }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        preview();
        // Without a running preview the ending action would do something else, so the test stops
        // here.
        ASSERT_EQ(state().RunMode, State::Preview);
        // Messages pile up over the cases; the count taken here lets the check below look at this
        // case alone.
        const qsizetype shown = script->texts(QStringLiteral("message")).size();
        for (qsizetype i = 0; i < c.messages.size(); ++i)
            script->answerMessage(MsgBox::Ok);
        expectEditorBack();
        editorShownAgain = false;
        c.end();
        EXPECT_TRUE(editorShownAgain);
        EXPECT_EQ(script->texts(QStringLiteral("message")).mid(shown), c.messages);
        EXPECT_FALSE(state().hasTestEngine());
    }
    // After the last case the close that was held up by the preview has gone through, and the main
    // window counts as closed.
    EXPECT_FALSE(state().MDIOpen);
}

}  // namespace
