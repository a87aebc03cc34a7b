/*
 * Loads the MDI window in a chosen run mode and checks its size, the shared state and the order of
 * tags in the log. The run mode has to be set before forms::MDI() is called, since loading already
 * acts on it: the first tag carries 127 while the password is pending and 128 during the
 * administrator's work. The closing tests compare a full exit with a window that only goes away.
 */
#include "app/mdi.h"
#include "core/forms.h"
#include "core/state.h"

#include "support/programfixture.h"

#include <gtest/gtest.h>

namespace {

class MdiTest : public ProgramFixture {
protected:
    // What the administrator's work reads when it opens: the toolbar file and the students.
    void SetUp() override {
        folder.copyFromProgramData(QStringLiteral("Zero/Face"));
        folder.copyFromProgramData(QStringLiteral("User"));
    }
    QStringList tags() const {
        QStringList list;
        for (const QString& line : folder.read(QStringLiteral("Zero/SYS.log")).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts))
            list << line.mid(line.indexOf(QStringLiteral(" : ")) + 3);
        return list;
    }
};

TEST_F(MdiTest, ShrinkingSnapsBackToTheSmallestSize) {
    state().RunMode = State::PasswordPending;
    MDI& mdi = forms::MDI();
    mdi.setWindowState(0);
    // Both sides are below the smallest size, so 9000 by 7000 becomes 9600 by 7200.
    mdi.Move(0, 0, 9000, 7000);
    EXPECT_DOUBLE_EQ(mdi.Width(), 9600);
    EXPECT_DOUBLE_EQ(mdi.Height(), 7200);
    EXPECT_TRUE(tags().contains(QStringLiteral("<MdiGF.Resize.127=0>")));
    EXPECT_EQ(tags().first(), QStringLiteral("<MdiGF.Enter.127=0>"));
    EXPECT_EQ(tags().last(), QStringLiteral("<MdiGF.Resize=3>"));
    EXPECT_EQ(state().LoginMark, QStringLiteral("LOAD"));
}

TEST_F(MdiTest, LoadedDuringTheAdministratorsWorkItOpensTheWorkAgain) {
    state().RunMode = State::AdminAtWork;
    MDI& mdi = forms::MDI();
    EXPECT_EQ(mdi.AFSK(), QStringLiteral("ADMIN"));
    const QStringList logged = tags();
    EXPECT_EQ(logged.first(), QStringLiteral("<MdiGF.Enter.128=0>"));
    EXPECT_LT(logged.indexOf(QStringLiteral("<KGF.AFSK=true.E>")), logged.indexOf(QStringLiteral("<MdiGF.Enter.128=1>")));
}

TEST_F(MdiTest, AMinimisedWindowIsLeftAlone) {
    state().RunMode = State::AdminAtWork;
    MDI& mdi = forms::MDI();
    mdi.setWindowState(1);
    // Emptied so that only the direct call below is seen; its first and last tags come with no
    // resizing step between them.
    folder.write(QStringLiteral("Zero/SYS.log"), QString());
    mdi.MDIForm_Resize();
    EXPECT_EQ(tags(), (QStringList{"<MdiGF.Resize=0>", "<MdiGF.Resize=3>"}));
}

TEST_F(MdiTest, ClosingInTheAdministrationModuleEndsEverythingOnce) {
    state().RunMode = State::PasswordPending;
    // Called for its effect: hasLang() turning false shows something only if the language was
    // there before.
    state().Lang();
    MDI& mdi = forms::MDI();
    EXPECT_TRUE(state().MDIOpen);
    mdi.window()->close();
    EXPECT_FALSE(state().MDIOpen);
    EXPECT_FALSE(state().hasLang());
    EXPECT_EQ(tags().count(QStringLiteral("<SYS.MdiGF.EXIT BY ADMIN>")), 1);
}

TEST_F(MdiTest, AWindowMarkedToDieOnlyLogsAndClearsItsFlag) {
    state().RunMode = State::AdminAtWork;
    state().Lang();
    MDI& mdi = forms::MDI();
    // With this tag the unload closes the window alone: the language stays and no exit is logged.
    mdi.setTag(QStringLiteral("DIE"));
    EXPECT_TRUE(mdi.unload());
    EXPECT_FALSE(state().MDIOpen);
    EXPECT_TRUE(state().hasLang());
    EXPECT_TRUE(tags().contains(QStringLiteral("<MdiGF.DIE MDI>")));
    EXPECT_FALSE(tags().contains(QStringLiteral("<SYS.MdiGF.EXIT BY ADMIN>")));
}

}  // namespace
