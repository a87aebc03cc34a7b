/*
 * Tests the administrator's toolbar as the switch between the views of the main window. Each test
 * begins signed in on the settings view, then changes the view by picture, function key or setWHO
 * and checks which window is visible, enabled, captioned and sized. In these tests view 0 is the
 * settings, 1 the statistics, 2 the tests, 3 shows none of them and 4 is the question list. Sizes
 * are expected as differences from the main window or toolbar, so a change to the layout
 * arithmetic must be made here too.
 */
#include "kffixture.h"

#include "admin/mf/mf.h"
#include "admin/sf/sf.h"
#include "app/startup.h"
#include "authoring/af/af.h"
#include "authoring/ff/ff.h"
#include "controls/zqgrid/zqgrid.h"
#include "core/product.h"
#include "platform/ui/frame.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/menu.h"
#include "platform/ui/optionbutton.h"

#include "support/userinput.h"

#include <gtest/gtest.h>

namespace MsgBox = platform::ui::MsgBox;

namespace {

// The toolbar as the sign-in at the prompt leaves it: loaded, on the settings view.
class MFTest : public KFFixture {
protected:
    // The base class has already opened the prompt, so signing in is all that is left to do.
    MFTest() { signIn(QStringLiteral("admin")); }
    static MF& toolbar() { return forms::MF(); }
    // A key pressed in a box of the settings page, which hands it to the toolbar.
    void press(Qt::Key key) const { QTest::keyClick(kf().TPO->widget(), key); }
};

TEST_F(MFTest, TheToolbarTakesItsPicturesFromItsFileAndItsTipsFromTheLanguage) {
    ASSERT_EQ(state().RunMode, State::AdminAtWork);
    // The order of the keys is the order of the pictures: index 0 is PAR, 1 STAT, 2 MAKE and 3
    // EXIT.
    const char* keys[] = {"PAR", "STAT", "MAKE", "EXIT"};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(keys[i]);
        EXPECT_FALSE(toolbar().IMG(i).Picture().isNull());
        EXPECT_EQ(toolbar().IMG(i).ToolTipText(), state().Lang().Value(QStringLiteral("MGF"), QLatin1String(keys[i])));
    }
    EXPECT_EQ(toolbar().IM->ToolTipText(), state().Lang().Value(QStringLiteral("MGF"), QStringLiteral("S1")));
    EXPECT_EQ(toolbar().Label1->Caption(), state().Lang().Value(QStringLiteral("MGF"), QStringLiteral("S2")));
    EXPECT_EQ(toolbar().cAB->Caption(), state().Lang().Value(QStringLiteral("MGF"), QStringLiteral("S3")));
    // Language files without the toolbar's tips leave them to the toolbar file's [WORD].
    for (const char* language : {"Russian", "English"}) {
        // Renaming the key hides it from a lookup while the rest of the file stays as it was. Both
        // languages lose it, so neither can supply the tip.
        const QString path = QStringLiteral("Zero/%1=LANG.TXT").arg(QLatin1String(language));
        folder.write(path, folder.read(path).replace(QStringLiteral("\r\nSTAT="), QStringLiteral("\r\nXSTAT=")));
    }
    const QString toolbarFile = QStringLiteral("Zero/Face/Main.ini");
    // The word is changed to one that is found nowhere else in this test, so the tip seen below
    // can only come from the toolbar file.
    folder.write(toolbarFile,
                 folder.read(toolbarFile).replace(QStringLiteral("STAT=Статистика"), QStringLiteral("STAT=Итоги")));
    // The loaded texts are dropped first, so that the changed language file is read.
    state().releaseLang();
    state().Lang().setFileName(platform::files::ProgramFolder::path() + QStringLiteral("\\Zero\\Russian=LANG.TXT"));
    // Pictures and tips are set while the window loads; after the unload, the next call to
    // forms::MF loads it again.
    toolbar().unload();
    EXPECT_TRUE(forms::MF().IMG(1).ToolTipText().startsWith(QStringLiteral("Итоги")));
    // The fallback works for each tip by itself: PAR is still in the language file and keeps its
    // text from there.
    EXPECT_EQ(forms::MF().IMG(0).ToolTipText(), state().Lang().Value(QStringLiteral("MGF"), QStringLiteral("PAR")));
    EXPECT_FALSE(toolbar().IM->Picture().isNull());
    // The exit picture, the about picture and its label keep to the right edge.
    toolbar().setWidth(15000);
    // With a width of 15000 the exit picture stands at 13905, the about picture at 13050 and its
    // label at 11835. The first picture stays at 120 from the left.
    EXPECT_DOUBLE_EQ(toolbar().IMG(3).Left(), 15000 - 120 - 975);
    EXPECT_DOUBLE_EQ(toolbar().IM->Left(), toolbar().IMG(3).Left() - 240 - 615);
    EXPECT_DOUBLE_EQ(toolbar().Label1->Left(), toolbar().IM->Left() - 1215);
    EXPECT_DOUBLE_EQ(toolbar().IMG(0).Left(), 120);
}

TEST_F(MFTest, AToolbarFileWithFaultsIsNamedOnceAndTheToolbarStillWorks) {
    // Holds two different faults: STAT names a picture that does not exist, and the EXIT line is
    // absent. Of the words only PAR is given.
    folder.write(QStringLiteral("Zero/Face/Main.ini"),
                 QStringLiteral("[PIC]\r\nPAR=settings.png\r\nSTAT=nothing.png\r\nMAKE=tests.png\r\n[WORD]\r\nPAR=Настройки\r\n"));
    forms::peekMF()->unload();
    // Queued before the window is loaded, because the message box appears during the load.
    script->answerMessage(MsgBox::Ok);
    MF& again = forms::MF();
    ASSERT_EQ(messages().size(), 1);
    EXPECT_TRUE(messages().first().contains(QStringLiteral("Main.ini")));
    // The picture is named by its real path, written with one kind of separator.
    EXPECT_TRUE(messages().first().contains(folder.file(QStringLiteral("Zero/Face/nothing.png"))))
        << messages().first().toStdString();
    EXPECT_FALSE(messages().first().contains(u'\\')) << messages().first().toStdString();
    // A missing entry is named by its section and key, since there is no path to show for it.
    EXPECT_TRUE(messages().first().contains(QStringLiteral("[PIC] EXIT")));
    EXPECT_FALSE(again.IMG(0).Picture().isNull());
    EXPECT_TRUE(again.IMG(1).Picture().isNull());
    EXPECT_TRUE(again.IMG(3).Picture().isNull());
    // The faulty picture does not cost the button its tip, which still comes from the language
    // file.
    EXPECT_EQ(again.IMG(1).ToolTipText(), state().Lang().Value(QStringLiteral("MGF"), QStringLiteral("STAT")));
    again.IMG_Click(0);
    EXPECT_EQ(again.WHO(), 0);

    // With the whole file gone there must be one message about the file, not a list of every entry
    // that could not be read.
    QFile::remove(folder.file(QStringLiteral("Zero/Face/Main.ini")));
    again.unload();
    script->answerMessage(MsgBox::Ok);
    forms::MF();
    ASSERT_EQ(messages().size(), 2);
    EXPECT_TRUE(messages().last().contains(QStringLiteral("Main.ini:\r\nфайл не найден")));
    EXPECT_FALSE(messages().last().contains(QStringLiteral("[PIC]")));
}

TEST_F(MFTest, TheFunctionKeys) {
    // Of these keys only F6 does anything, and it opens a box without changing the view.
    struct Case {
        Qt::Key key;
        bool about;
    } cases[] = {{Qt::Key_F1, false}, {Qt::Key_F7, false}, {Qt::Key_F6, true}, {Qt::Key_A, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // Starts each case on view 3, which none of the pressed keys selects, so any change of
        // view would be noticed.
        toolbar().setWHO(3);
        const qsizetype shown = messages().size();
        if (c.about)
            script->answerMessage(MsgBox::Ok);
        press(c.key);
        EXPECT_EQ(toolbar().WHO(), 3);
        EXPECT_EQ(messages().size(), shown + (c.about ? 1 : 0));
    }
    // Still the box from F6, as the last case, the letter A, adds no message.
    EXPECT_TRUE(messages().last().startsWith(ProductTitle()));
    press(Qt::Key_F2);
    EXPECT_EQ(toolbar().WHO(), 0);
    EXPECT_TRUE(kf().window()->isVisible());

    // F8 leaves the program: the main window, the toolbar and the settings page must all be closed
    // by the one key.
    press(Qt::Key_F8);
    EXPECT_FALSE(state().MDIOpen);
    EXPECT_FALSE(state().MFOpen);
    EXPECT_FALSE(state().KFOpen);
    const QStringList logged = tags();
    // The exit is logged before the settings page unloads, so the log shows what caused the
    // unload.
    EXPECT_LT(logged.indexOf(QStringLiteral("<SYS.MdiGF.EXIT BY ADMIN>")), logged.indexOf(QStringLiteral("<KGF.UnLoad>")));
    // The toolbar handles the key that closes it, and it must still be unloaded just once.
    EXPECT_EQ(logged.count(QStringLiteral("<MGF.Unload>")), 1);
}

// Right after the sign-in, at the prompt or by the command line, a function key pressed in the
// main window reaches the toolbar: no click into the settings page is needed first.
TEST_F(MFTest, TheFunctionKeysWorkAtOnceAfterTheSignIn) {
    for (const bool commandLine : {false, true}) {
        SCOPED_TRACE(commandLine ? "command line" : "prompt");
        if (commandLine) {
            // The fixture has already signed in, so all windows and the state are thrown away
            // before the program is started by its command line.
            forms::discardAll();
            resetState();
            Main(QStringLiteral("ADMIN:admin;"));
        } else {
            open();
            // Goes through simulated user input instead of setting the text and clicking OK, so
            // the focus ends up where a real sign-in leaves it.
            UserInput::click(kf().TIn->widget());
            UserInput::type(kf().TIn->widget(), QStringLiteral("admin"));
            UserInput::key(kf().TIn->widget(), Qt::Key_Return);
        }
        ASSERT_EQ(state().RunMode, State::AdminAtWork);
        ASSERT_EQ(toolbar().WHO(), 0);
        // Sent to the page itself and not to one of its boxes. F5 gives view 2, F2 view 0 and F4
        // view 1.
        UserInput::key(kf().widget(), Qt::Key_F5);
        EXPECT_EQ(toolbar().WHO(), 2);
        UserInput::key(kf().widget(), Qt::Key_F2);
        EXPECT_EQ(toolbar().WHO(), 0);
        UserInput::key(kf().widget(), Qt::Key_F4);
        EXPECT_EQ(toolbar().WHO(), 1);
    }
}

TEST_F(MFTest, KeysAtThePromptOpenNoView) {
    // Goes back to the prompt, because the constructor has already signed in and opened the
    // toolbar.
    open();
    for (Qt::Key key : {Qt::Key_F2, Qt::Key_F3, Qt::Key_F4, Qt::Key_F5, Qt::Key_F6, Qt::Key_F8})
        QTest::keyClick(kf().TIn->widget(), key);
    // No key may load the toolbar before the password is given, and F8 must not close the program
    // from here.
    EXPECT_FALSE(state().MFOpen);
    EXPECT_TRUE(state().MDIOpen);
    EXPECT_EQ(state().RunMode, State::PasswordPending);
}

TEST_F(MFTest, TheSettingsViewIsSizedOnlyAfterASignInAtThePrompt) {
    MDI& main = forms::MDI();
    // Leaving a view disables its window as well as hiding it, so a hidden page cannot take input.
    toolbar().setWHO(3);
    EXPECT_FALSE(kf().window()->isVisible());
    EXPECT_FALSE(kf().Enabled());
    const QString caption = main.Caption();
    // Choosing the view that is already on must leave the caption as it is; text added a second
    // time would show here.
    toolbar().setWHO(3);
    EXPECT_EQ(main.Caption(), caption);

    // An odd height used as a marker: if it is gone after the switch, the view was sized; if it is
    // still there, it was not.
    kf().setHeight(1000);
    toolbar().setWHO(0);
    EXPECT_TRUE(kf().Enabled());
    EXPECT_DOUBLE_EQ(kf().Width(), main.Width() - 300);
    EXPECT_DOUBLE_EQ(kf().Height(), main.Height() - 650 - toolbar().Height());
    EXPECT_EQ(main.Caption(), ProductTitle() + lang("S50"));

    // A sign-in from the command line keeps the load mark, so the view keeps its size.
    open();
    forms::MDI().setAFSK(QStringLiteral("K:Q;"));
    EXPECT_EQ(state().LoginMark, QStringLiteral("LOAD"));
    // The same marker as above, but here it has to survive the switch to the settings view.
    kf().setHeight(1000);
    toolbar().setWHO(0);
    EXPECT_DOUBLE_EQ(kf().Height(), 1000);
}

TEST_F(MFTest, F3AndF4ShowTheStatisticsOnEitherTableAndItsKeysReachTheToolbar) {
    MDI& main = forms::MDI();
    // Fetching the window loads it without showing it, so that the keys below are what makes it
    // visible.
    SF& statistics = forms::SF();
    EXPECT_FALSE(statistics.window()->isVisible());
    // Both keys lead to view 1 and differ only in the table selected: F3 takes option 0 and F4
    // option 1.
    for (const auto& [key, table] : {std::pair{Qt::Key_F3, 0}, std::pair{Qt::Key_F4, 1}}) {
        SCOPED_TRACE(table);
        press(key);
        EXPECT_EQ(toolbar().WHO(), 1);
        EXPECT_TRUE(statistics.window()->isVisible());
        EXPECT_TRUE(statistics.Enabled());
        EXPECT_FALSE(kf().window()->isVisible());
        EXPECT_TRUE(statistics.OP(table).Value());
        EXPECT_EQ(main.Caption(), ProductTitle() + state().Lang().Value(QStringLiteral("SGF"), QStringLiteral("S0")));
        EXPECT_DOUBLE_EQ(statistics.Width(), main.Width() - 200);
        EXPECT_DOUBLE_EQ(statistics.Height(), main.Height() - 650 - toolbar().Height());
    }
    // The state is set to 0 before the move so that the window takes the given size.
    main.setWindowState(0);
    main.Move(0, 0, 14000, 10000);
    EXPECT_DOUBLE_EQ(toolbar().Width(), main.Width() - 200);
    // Resizing works from the toolbar, not from the main window: at 14000 the toolbar is 13800
    // wide and the statistics 13600, which is 200 less than when the view was opened.
    EXPECT_DOUBLE_EQ(statistics.Width(), toolbar().Width() - 200);
    EXPECT_DOUBLE_EQ(statistics.Height(), main.Height() - 650 - toolbar().Height());

    // The key is pressed in the grid of the statistics, which has to pass it on to the toolbar
    // just as the settings page does.
    QTest::keyClick(statistics.Grid2->widget(), Qt::Key_F2);
    EXPECT_EQ(toolbar().WHO(), 0);
    EXPECT_FALSE(statistics.window()->isVisible());
    EXPECT_TRUE(kf().window()->isVisible());
}

TEST_F(MFTest, TheTestsViewAndTheQuestionListView) {
    MDI& main = forms::MDI();
    AF& tests = forms::AF();
    EXPECT_TRUE(toolbar().IMG(2).Visible());
    // A real click on the picture, while the F5 key further down must lead to the same view.
    QTest::mouseClick(toolbar().IMG(2).widget(), Qt::LeftButton);
    EXPECT_EQ(toolbar().WHO(), 2);
    EXPECT_TRUE(tests.window()->isVisible());
    EXPECT_TRUE(tests.Enabled());
    EXPECT_EQ(main.Caption(), ProductTitle() + state().Lang().Value(QStringLiteral("AGF"), QStringLiteral("S3")));
    EXPECT_DOUBLE_EQ(tests.Width(), main.Width() - 200);
    EXPECT_DOUBLE_EQ(tests.Height(), main.Height() - 650 - toolbar().Height());
    press(Qt::Key_F2);
    EXPECT_FALSE(tests.window()->isVisible());
    EXPECT_FALSE(tests.Enabled());
    press(Qt::Key_F5);
    EXPECT_EQ(toolbar().WHO(), 2);
    EXPECT_TRUE(tests.window()->isVisible());
    // View 3 hides the tests but keeps the toolbar, unlike view 4 below, which hides both.
    toolbar().setWHO(3);
    EXPECT_FALSE(tests.window()->isVisible());
    EXPECT_TRUE(toolbar().window()->isVisible());

    FF& questions = forms::FF();
    // The list is given its folder before the view is switched, because the main window takes its
    // caption from the list. It ends in the last part of the path, Algebra.
    questions.InitMe(platform::files::ProgramFolder::path() + QStringLiteral("\\Data\\Algebra"));
    toolbar().setWHO(4);
    EXPECT_FALSE(toolbar().window()->isVisible());
    EXPECT_FALSE(toolbar().Enabled());
    EXPECT_FALSE(tests.window()->isVisible());
    EXPECT_TRUE(questions.window()->isVisible());
    EXPECT_EQ(main.Caption(), questions.Caption());
    EXPECT_TRUE(main.Caption().endsWith(QStringLiteral(" - [Algebra]")));
    EXPECT_DOUBLE_EQ(questions.Width(), main.Width() - 200);
    // The toolbar is hidden in this view, so its height is not taken off as it is for the other
    // views.
    EXPECT_DOUBLE_EQ(questions.Height(), main.Height() - 650);

    main.setWindowState(0);
    main.Move(0, 0, 14000, 10000);
    // At 14000 by 10000 the list becomes 13800 by 9350. The hidden tests view is resized too,
    // still leaving room for the toolbar.
    EXPECT_DOUBLE_EQ(questions.Width(), 14000 - 200);
    EXPECT_DOUBLE_EQ(questions.Height(), 10000 - 650);
    EXPECT_DOUBLE_EQ(tests.Width(), toolbar().Width() - 200);
    EXPECT_DOUBLE_EQ(tests.Height(), 10000 - 650 - toolbar().Height());

    // Closing the program unloads the question list, whose unload goes back to the tests view.
    CloseAll();
    // Going back to the tests view during the close must not leave that view or the toolbar open.
    EXPECT_FALSE(state().FFOpen);
    EXPECT_FALSE(state().AFOpen);
    EXPECT_FALSE(state().MFOpen);
    EXPECT_TRUE(tags().contains(QStringLiteral("<FGF.UnLoad=3>")));
}

TEST_F(MFTest, TheAboutMenuShowsTheAboutBox) {
    // Both answers are queued before the click, since the menu and the box it leads to open while
    // the click is handled. The menu entry is picked by its caption.
    script->answerPopup(QStringLiteral("О программе."));
    script->answerMessage(MsgBox::Ok);
    QTest::mouseClick(toolbar().Label1->widget(), Qt::LeftButton);
    ASSERT_EQ(messages().size(), 1);
    EXPECT_TRUE(messages().first().startsWith(ProductTitle()));
}

}  // namespace
