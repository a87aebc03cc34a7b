// The administrator's road on the shipped data: from the entry form to the password prompt,
// the sign-in with the shipped password, a new password, and the next start that carries it.

#include "e2e/studentroad.h"

#include "admin/kf/kf.h"
#include "controls/zqlist/zqlist.h"
#include "core/clsini.h"
#include "core/forms.h"
#include "core/mdi.h"
#include "core/startup.h"
#include "core/state.h"
#include "platform/ui/commandbutton.h"
#include "platform/ui/frame.h"
#include "platform/ui/interaction.h"
#include "platform/ui/textbox.h"
#include "testing/bf/bf.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

class AdminRoadTest : public StudentRoad {
protected:
    static void typeInto(platform::ui::Control* box, const QString& text) { QTest::keyClicks(box->widget(), text); }
    static void press(platform::ui::Control* box, Qt::Key key) { QTest::keyClick(box->widget(), key); }
    static QString kgf(const char* key) { return state().Lang().Value(QStringLiteral("KGF"), QString::fromLatin1(key)); }
};

TEST_F(AdminRoadTest, TheAdministratorSignsInChangesThePasswordAndTheNextStartCarriesIt) {
    startProgram([](BF& bf) { typeInto(bf.ltN->TXT(), QStringLiteral("ADMIN")); });
    ASSERT_EQ(state().RunMode, State::PasswordPending);
    KF& prompt = forms::KF();
    ASSERT_TRUE(prompt.window()->isVisible());

    script->answerMessage(platform::ui::MsgBox::Ok);
    typeInto(prompt.TIn, QStringLiteral("Admin"));
    press(prompt.TIn, Qt::Key_Return);
    EXPECT_EQ(script->texts(QStringLiteral("message")), QStringList{kgf("S4")});
    EXPECT_EQ(state().RunMode, State::PasswordPending);

    prompt.TIn->setText(QString());
    typeInto(prompt.TIn, QStringLiteral("admin"));
    press(prompt.TIn, Qt::Key_Return);
    ASSERT_EQ(state().RunMode, State::AdminAtWork);
    EXPECT_EQ(forms::MDI().AFSK(), QStringLiteral("ADMIN"));

    typeInto(prompt.TPO, QStringLiteral("admin"));
    typeInto(prompt.TP1, QStringLiteral("n3w pass"));
    typeInto(prompt.TP2, QStringLiteral("n3w pass"));
    ASSERT_TRUE(prompt.COMS(2).Enabled());
    script->answerMessage(platform::ui::MsgBox::Ok);
    QTest::mouseClick(prompt.COMS(2).widget(), Qt::LeftButton);
    EXPECT_EQ(script->texts(QStringLiteral("message")).last(), kgf("S7"));

    forms::MDI().window()->close();
    EXPECT_FALSE(state().MDIOpen);
    EXPECT_FALSE(state().KFOpen);
    die();

    // The old password no longer opens the work; the new one does, straight from the command line.
    Main(QStringLiteral("ADMIN:admin;"));
    EXPECT_EQ(state().RunMode, State::PasswordPending);
    EXPECT_EQ(forms::MDI().AFSK(), QStringLiteral("<NONE>"));
    die();
    Main(QStringLiteral("ADMIN:n3w pass;"));
    EXPECT_EQ(state().RunMode, State::AdminAtWork);
    EXPECT_EQ(forms::MDI().AFSK(), QStringLiteral("ADMIN"));
    EXPECT_TRUE(forms::KF().FR2->Enabled());
    EXPECT_FALSE(folder.read(QStringLiteral("Zero/SYS.log")).contains(QStringLiteral("n3w")));
    die();
}

}  // namespace
