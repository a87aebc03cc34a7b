// The administrator's road on the shipped data: from the entry form to the password prompt,
// the sign-in with the shipped password, a new password, and the next start that carries it;
// and a student's finished run as the statistics window shows it.

#include "e2e/studentroad.h"

#include "admin/kf/kf.h"
#include "admin/mf/mf.h"
#include "admin/sf/sf.h"
#include "app/mdi.h"
#include "app/startup.h"
#include "controls/zqgrid/zqgrid.h"
#include "controls/zqlist/zqlist.h"
#include "core/forms.h"
#include "core/state.h"
#include "platform/files/clsini.h"
#include "platform/ui/commandbutton.h"
#include "platform/ui/frame.h"
#include "platform/ui/interaction.h"
#include "platform/ui/keys.h"
#include "platform/ui/textbox.h"
#include "testing/bf/bf.h"

#include <QTest>

#include <functional>
#include <map>

#include <gtest/gtest.h>

#include "support/gridclicks.h"

namespace {

// Key helpers send their keys straight to the given box, whatever has the focus. Typed keys add to
// the text already there, so a box that may hold something is emptied first.
class AdminRoadTest : public StudentRoad {
protected:
    static void typeInto(platform::ui::Control* box, const QString& text) { QTest::keyClicks(box->widget(), text); }
    static void press(platform::ui::Control* box, Qt::Key key) { QTest::keyClick(box->widget(), key); }
    // Expected messages come from the loaded language file, so a reworded translation does not
    // break the tests.
    static QString kgf(const char* key) { return state().Lang().Value(QStringLiteral("KGF"), QString::fromLatin1(key)); }
};

TEST_F(AdminRoadTest, TheAdministratorSignsInChangesThePasswordAndTheNextStartCarriesIt) {
    startProgram([](BF& bf) { typeInto(bf.ltN->TXT(), QStringLiteral("ADMIN")); });
    ASSERT_EQ(state().RunMode, State::PasswordPending);
    KF& prompt = forms::KF();
    ASSERT_TRUE(prompt.window()->isVisible());

    // The wrong attempt differs from the shipped password only in the case of one letter, which
    // proves that the comparison is case-sensitive.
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

    // The change needs the old password and the new one twice. The button is asserted to be
    // enabled before the click, because a click on a disabled button does nothing and the failure
    // would only show further down.
    typeInto(prompt.TPO, QStringLiteral("admin"));
    typeInto(prompt.TP1, QStringLiteral("n3w pass"));
    typeInto(prompt.TP2, QStringLiteral("n3w pass"));
    ASSERT_TRUE(prompt.COMS(2).Enabled());
    script->answerMessage(platform::ui::MsgBox::Ok);
    QTest::mouseClick(prompt.COMS(2).widget(), Qt::LeftButton);
    // The refusal from the first attempt is still in the list, so only the last message is
    // compared.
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
    // The password arrived on the command line, and the log must not repeat it; searching for a
    // fragment also catches a partial copy.
    EXPECT_FALSE(folder.read(QStringLiteral("Zero/SYS.log")).contains(QStringLiteral("n3w")));
    die();
}

TEST_F(AdminRoadTest, AStudentsFinishedRunShowsInTheStatisticsOfTheNextSignIn) {
    const Registration anna{QStringLiteral("Анна Петрова"), QStringLiteral("8Б"), QStringLiteral("Мария Ивановна"),
                            {QStringLiteral("Люблю географию")}, true, QString()};
    startProgram([&](BF& bf) {
        registerStudent(bf, anna);
        chooseTest(bf, QStringLiteral("География"));
        enter(bf);
    });
    ASSERT_TRUE(state().GFOpen);
    // Every answer of the sample test right but the last, which picks the wrong ocean.
    const std::map<QString, std::function<void()>> answers = {
        {QStringLiteral("01.txt"), [this] { choose(1); }},
        {QStringLiteral("02.txt"), [this] { tick(0); tick(1); tick(4); }},
        {QStringLiteral("03.txt"), [this] { type(QStringLiteral("40")); }},
        {QStringLiteral("04.txt"), [this] { choose(0); }},
    };
    // Answers are looked up by the file shown, so the order of the questions does not matter. The
    // limit of four steps keeps a run that fails to finish from looping forever.
    for (int step = 0; step < 4 && state().RunMode == State::Testing; ++step) {
        // Checked first because at() throws for a file that is not in the map.
        ASSERT_TRUE(answers.count(shownFile())) << shownFile().toStdString();
        answers.at(shownFile())();
        answer();
    }
    ASSERT_EQ(state().RunMode, State::RunFinished);
    closeResults();
    die();

    // The student's run has ended, so what the statistics show now was read back from the program
    // folder.
    Main(QStringLiteral("ADMIN:admin;"));
    ASSERT_EQ(state().RunMode, State::AdminAtWork);
    MF& toolbar = forms::MF();
    SF& statistics = forms::SF();
    toolbar.Form_KeyDown(platform::ui::Keys::F1 + 2, 0);  // F3: the student table
    // ToY is the index of the last row, so 0 means exactly one student.
    ASSERT_EQ(statistics.Grid->ToY(), 0);
    QStringList studentRow;
    for (int x = 0; x <= statistics.Grid->ToX(); ++x)
        studentRow << statistics.Grid->Value(x, 0);
    // The wrong last answer costs one point: 6 of 7 points is 85,714 percent, and 3 of 4 questions
    // is 75 percent.
    EXPECT_EQ(studentRow, (QStringList{"Анна Петрова", "8Б", "6", "7", "3", "4", "85,714", "75"}));
    // Clicking the student's row brings up the details, among them the remark given at
    // registration.
    GridClicks::cell(*statistics.Grid, 0, 0, Qt::LeftButton);
    EXPECT_TRUE(statistics.T1->Text().contains(QStringLiteral("Люблю географию"))) << statistics.T1->Text().toStdString();

    toolbar.Form_KeyDown(platform::ui::Keys::F1 + 3, 0);  // F4: the results log
    ASSERT_EQ(statistics.Grid2->ToY(), 0);
    EXPECT_EQ(statistics.Grid2->Value(0, 0), QStringLiteral("Анна Петрова"));
    EXPECT_EQ(statistics.Grid2->Value(2, 0), QStringLiteral("География"));
    // The same 6 of 7 as in the student table, but rounded to one decimal here.
    EXPECT_EQ(statistics.Grid2->Value(4, 0), QStringLiteral("85,7"));
    EXPECT_EQ(statistics.Grid2->Value(5, 0), QStringLiteral("75"));
    EXPECT_TRUE(folder.read(QStringLiteral("Информация о студентах.txt")).contains(QStringLiteral("Информация о студенте №1")));
    die();
}

}  // namespace
