/*
 * Checks the password prompt from the typed text to the run mode, the frames on show, the message
 * boxes and the log. The fixture's constructor calls open() before each test, so a test starts at
 * a fresh prompt with the password pending. The work is reached either by signIn, which types and
 * presses OK, or by writing the token to AFSK. Message boxes take their answers from a script, so
 * an answer is queued before the action that brings the box up.
 */
#include "kffixture.h"

#include "admin/mf/mf.h"
#include "admin/sf/sf.h"
#include "core/product.h"
#include "platform/ui/checkbox.h"
#include "platform/ui/frame.h"
#include "platform/ui/keys.h"
#include "platform/ui/scrollbar.h"

#include <gtest/gtest.h>

namespace MsgBox = platform::ui::MsgBox;

namespace {

using KFPromptTest = KFFixture;

// The match is exact: another case or a trailing space is refused, while an empty entry is
// accepted when the stored password is itself empty.
TEST_F(KFPromptTest, ThePromptOpensTheAdministratorsWorkOnlyForTheExactPassword) {
    struct Case {
        QString stored;
        QString typed;
        bool accepted;
    } cases[] = {
        {QStringLiteral("admin"), QStringLiteral("admin"), true},
        {QStringLiteral("admin"), QStringLiteral("Admin"), false},
        {QStringLiteral("admin"), QString(), false},
        {QStringLiteral("admin"), QStringLiteral("admin "), false},
        {QString(), QString(), true},
        {QStringLiteral("Пароль: 1;2"), QStringLiteral("Пароль: 1;2"), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.stored + QStringLiteral(" / ") + c.typed).toStdString());
        storePassword(c.stored);
        // An accepted case leaves the work open, so the prompt is built anew before the next
        // password is typed.
        open();
        EXPECT_EQ(state().LoginMark, QStringLiteral("LOAD"));
        EXPECT_EQ(forms::MDI().Caption(), ProductTitle() + QStringLiteral(" ") + lang("S52"));
        // Messages pile up across the cases, so each case looks only at those past this mark.
        const qsizetype shown = messages().size();
        if (!c.accepted)
            script->answerMessage(MsgBox::Ok);
        signIn(c.typed);
        EXPECT_EQ(state().RunMode, c.accepted ? State::AdminAtWork : State::PasswordPending);
        // AFSK does not read back what was written to it: the token is K:Q; but the reading is
        // ADMIN or <NONE>.
        EXPECT_EQ(kf().AFSK(), c.accepted ? QStringLiteral("ADMIN") : QStringLiteral("<NONE>"));
        EXPECT_EQ(forms::MDI().AFSK(), kf().AFSK());
        // One frame is enabled at a time, FR1 with the prompt or FR2 with the settings. The other
        // is parked at -20000, out of sight on the left.
        EXPECT_EQ(kf().FR1->Enabled(), !c.accepted);
        EXPECT_EQ(kf().FR2->Enabled(), c.accepted);
        EXPECT_EQ(kf().VS->Enabled(), c.accepted);
        if (c.accepted) {
            EXPECT_TRUE(state().LoginMark.isEmpty());
            EXPECT_DOUBLE_EQ(kf().FR1->Left(), -20000);
            EXPECT_DOUBLE_EQ(kf().FR2->Left(), 120);
            // The toolbar has switched to the settings view, which names itself.
            EXPECT_EQ(forms::MDI().Caption(), ProductTitle() + lang("S50"));
            EXPECT_TRUE(state().MFOpen);
            EXPECT_EQ(messages().size(), shown);
        } else {
            EXPECT_EQ(messages().mid(shown), QStringList{lang("S4")});
            // A refused entry stays in the box, so it can be corrected instead of typed again.
            EXPECT_EQ(kf().TIn->Text(), c.typed);
            EXPECT_DOUBLE_EQ(kf().FR2->Left(), -20000);
        }
    }
}

// The token is compared exactly too. Any other value leaves the mode alone and only centres the
// prompt again, and ADMIN, which AFSK returns once at work, does not count as the token.
TEST_F(KFPromptTest, OnlyTheTokenWrittenToAFSKOpensTheWork) {
    for (const QString value : {"k:q;", "", "ADMIN", "K:Q; "}) {
        SCOPED_TRACE(value.toStdString());
        // Moved off centre first, so that the check below sees the setter itself put it back.
        kf().FR1->setLeft(0);
        forms::MDI().setAFSK(value);
        EXPECT_DOUBLE_EQ(kf().FR1->Left(), (kf().Width() - kf().FR1->Width()) / 2);
        EXPECT_EQ(state().RunMode, State::PasswordPending);
        EXPECT_EQ(tags().last(), QStringLiteral("<KGF.AFSK=true.09>"));
    }
    // The refused values have each logged a 09 tag; emptying the log keeps them out of the exact
    // list compared below.
    folder.write(QStringLiteral("Zero/SYS.log"), QString());
    forms::MDI().setAFSK(QStringLiteral("K:Q;"));
    EXPECT_EQ(state().RunMode, State::AdminAtWork);
    QStringList own;
    // Other windows log their own tags in between while they load, so the setter's steps are
    // picked out by prefix.
    for (const QString& tag : tags())
        if (tag.startsWith(QStringLiteral("<KGF.AFSK")))
            own << tag;
    // The accepted path logs its end, E, and then still passes the 09 step that a refused value
    // reaches.
    EXPECT_EQ(own, (QStringList{"<KGF.AFSK=true.B>", "<KGF.AFSK=true.00>", "<KGF.AFSK=true.01>", "<KGF.AFSK=true.02>",
                                "<KGF.AFSK=true.03>", "<KGF.AFSK=true.03a>", "<KGF.AFSK=true.03b>", "<KGF.AFSK=true.03c>",
                                "<KGF.AFSK=true.04>", "<KGF.AFSK=true.05>", "<KGF.AFSK=true.06>", "<KGF.AFSK=true.07>",
                                "<KGF.AFSK=true.08>", "<KGF.AFSK=true.E>",
                                "<KGF.AFSK=true.09>"}));
    // The toolbar loads before its step, the statistics window before its own, and the
    // settings view is chosen last.
    const QStringList logged = tags();
    // Compares the first occurrence of each tag in a log that begins with the token.
    const auto before = [&logged](const char* first, const char* second) {
        return logged.indexOf(QLatin1String(first)) < logged.indexOf(QLatin1String(second));
    };
    EXPECT_TRUE(before("<MGF.Load=5>", "<KGF.AFSK=true.03>"));
    EXPECT_TRUE(before("<KGF.AFSK=true.03a>", "<SGF.LOAD.B>"));
    EXPECT_TRUE(before("<SGF.LOAD.E>", "<KGF.AFSK=true.03b>"));
    EXPECT_TRUE(before("<KGF.AFSK=true.07>", "<MGF.Who=K0B>"));
    EXPECT_TRUE(before("<MGF.Who=K0E>", "<KGF.AFSK=true.08>"));
    const MF& toolbar = forms::MF();
    EXPECT_DOUBLE_EQ(toolbar.Left(), 0);
    EXPECT_DOUBLE_EQ(toolbar.Top(), 0);
    EXPECT_DOUBLE_EQ(toolbar.Width(), forms::MDI().Width() - 200);
    EXPECT_DOUBLE_EQ(kf().Top(), toolbar.Height());
    EXPECT_DOUBLE_EQ(forms::SF().Left(), 0);
    EXPECT_DOUBLE_EQ(forms::SF().Top(), toolbar.Height());
    // The statistics window is loaded and placed under the toolbar during sign-in, but stays
    // hidden until its view is chosen.
    EXPECT_FALSE(forms::SF().window()->isVisible());
    EXPECT_DOUBLE_EQ(kf().Height(), forms::MDI().Height() - toolbar.Height() - 650 - 120);
}

// The return value tells whether the window took the key. It is true even when the password is
// refused, and false once the work has begun.
TEST_F(KFPromptTest, EnterPressesOkAtThePromptAndNothingOnceTheWorkHasBegun) {
    kf().TIn->setText(QStringLiteral("wrong"));
    script->answerMessage(MsgBox::Ok);
    EXPECT_TRUE(kf().handleDialogKey(kf().TIn, platform::ui::Keys::Return));
    EXPECT_EQ(messages(), QStringList{lang("S4")});

    kf().TIn->setText(QStringLiteral("admin"));
    EXPECT_TRUE(kf().handleDialogKey(kf().TIn, platform::ui::Keys::Return));
    EXPECT_EQ(state().RunMode, State::AdminAtWork);
    // The prompt box still exists in its parked frame, so the same call can be made; an unchanged
    // message count shows that OK was not pressed again.
    EXPECT_FALSE(kf().handleDialogKey(kf().TIn, platform::ui::Keys::Return));
    EXPECT_EQ(messages().size(), 1);
}

TEST_F(KFPromptTest, AMissingOrDamagedStoredPasswordIsNamedAndOpensNothing) {
    for (const QString& dove : {QString(), QStringLiteral("1"), QStringLiteral("ABC")}) {
        SCOPED_TRACE(dove.toStdString());
        ClsINI ini;
        ini.setFileName(sysIni());
        // An empty entry stands for a removed key; the other two are stored texts too damaged to
        // yield a password.
        if (dove.isEmpty())
            ini.RemoveValue(QStringLiteral("Main"), QStringLiteral("DoVe"));
        else
            ini.setValue(QStringLiteral("Main"), QStringLiteral("DoVe"), dove);
        ini.UpdateFile();
        const qsizetype shown = messages().size();
        script->answerMessage(MsgBox::Ok);
        // An empty password is typed because it would match a stored empty one: a missing or
        // damaged entry must not pass for that.
        signIn(QString());
        ASSERT_EQ(messages().size(), shown + 1);
        EXPECT_TRUE(messages().last().contains(QStringLiteral("Sys.ini")));
        EXPECT_TRUE(messages().last().contains(QStringLiteral("DoVe")));
        EXPECT_EQ(state().RunMode, State::PasswordPending);
    }
}

// A first click on the box clears the mask character and a second restores it. Check2 governs all
// three password boxes of the settings page at once.
TEST_F(KFPromptTest, TheMasksFollowTheirBoxes) {
    EXPECT_EQ(kf().TIn->PasswordChar(), QStringLiteral("|"));
    clickBox(kf().Check1);
    EXPECT_EQ(kf().TIn->PasswordChar(), QString());
    clickBox(kf().Check1);
    EXPECT_EQ(kf().TIn->PasswordChar(), QStringLiteral("|"));

    forms::MDI().setAFSK(QStringLiteral("K:Q;"));
    clickBox(kf().Check2);
    for (platform::ui::TextBox* box : {kf().TPO, kf().TP1, kf().TP2})
        EXPECT_EQ(box->PasswordChar(), QString());
    clickBox(kf().Check2);
    for (platform::ui::TextBox* box : {kf().TPO, kf().TP1, kf().TP2}) {
        EXPECT_EQ(box->PasswordChar(), QStringLiteral("|"));
        EXPECT_EQ(box->MaxLength(), 120);
    }
}

TEST_F(KFPromptTest, TheMainWindowSizesThePromptAndTheSettingsPageScrolls) {
    MDI& mdi = forms::MDI();
    mdi.setWindowState(0);
    mdi.Move(0, 0, 12000, 9000);
    // For a main window of 12000 by 9000 the prompt window becomes 11800 wide and 8250 high, with
    // FR1 centred in it both ways.
    EXPECT_DOUBLE_EQ(kf().Width(), mdi.Width() - 200);
    EXPECT_DOUBLE_EQ(kf().Height(), mdi.Height() - 650 - 100);
    EXPECT_DOUBLE_EQ(kf().FR1->Left(), (kf().Width() - kf().FR1->Width()) / 2);
    EXPECT_DOUBLE_EQ(kf().FR1->Top(), (kf().Height() - kf().FR1->Height()) / 2);

    signIn(QStringLiteral("admin"));
    mdi.Move(0, 0, 13000, 9500);
    EXPECT_DOUBLE_EQ(kf().FR2->Width(), kf().Width() - kf().VS->Width() - 360);
    // FR2 starts at 120, so its right edge is where the scroll bar begins, and the bar ends 240
    // short of the window's right edge.
    EXPECT_DOUBLE_EQ(kf().VS->Left(), kf().FR2->Width() + 120);
    // Once signed in, a resize must not centre the prompt frame again, or it would come back into
    // view.
    EXPECT_DOUBLE_EQ(kf().FR1->Left(), -20000);

    for (int value : {50, 100, 0}) {
        kf().VS->setValue(value);
        // At 0 the page stands at the top. At 100 its top is the window height less the page
        // height less 1000, so its bottom edge lies 1000 above the window's; 50 is halfway.
        EXPECT_DOUBLE_EQ(kf().FR2->Top(), (kf().Height() - kf().FR2->Height() - 1000) * value / 100);
    }
}

TEST_F(KFPromptTest, ExitEndsTheProgramThroughTheMainWindow) {
    click(kf().Com1);
    EXPECT_FALSE(state().MDIOpen);
    EXPECT_FALSE(state().KFOpen);
    // The button closes the main window, which takes this one with it; the count of one shows that
    // the two do not unload it twice.
    EXPECT_EQ(tags().count(QStringLiteral("<KGF.UnLoad>")), 1);
    EXPECT_EQ(tags().count(QStringLiteral("<SYS.MdiGF.EXIT BY ADMIN>")), 1);
}

}  // namespace
