#include "admin/kffixture.h"

#include "admin/mf/mf.h"
#include "app/startup.h"
#include "authoring/af/af.h"
#include "authoring/ff/ff.h"
#include "authoring/frm/frm.h"
#include "controls/zqgrid/zqgrid.h"
#include "core/product.h"
#include "platform/text/conversions.h"
#include "platform/ui/commandbutton.h"
#include "platform/ui/label.h"
#include "testing/zqnt/zqnt.h"

#include "support/gridclicks.h"
#include "support/userinput.h"

#include <QDir>

#include <gtest/gtest.h>

namespace MsgBox = platform::ui::MsgBox;

namespace {

// The test list on show after the administrator's sign-in, over a \Data of the test's making.
class AFTest : public KFFixture {
protected:
    AFTest() {
        emptyData();
        signIn(QStringLiteral("admin"));
        forms::MF().setWHO(2);
    }
    static AF& af() { return forms::AF(); }
    void emptyData() const {
        QDir(folder.file(QStringLiteral("Data"))).removeRecursively();
        QDir().mkpath(folder.file(QStringLiteral("Data")));
    }
    // A test folder holding the files named.
    void makeTest(const QString& name, const QStringList& files = {}) const {
        QDir().mkpath(folder.file(QStringLiteral("Data/") + name));
        for (const QString& file : files)
            folder.write(QStringLiteral("Data/%1/%2").arg(name, file), file);
    }
    QStringList column(int c) const {
        QStringList texts;
        for (int r = 0; r <= af().GRID->ToY(); ++r)
            texts << af().GRID->Value(c, r);
        return texts;
    }
    QStringList testsOnDisk() const { return QDir(folder.file(QStringLiteral("Data"))).entryList(QDir::Dirs | QDir::NoDotAndDotDot); }
    void clickCell(int c, int r) const { GridClicks::cell(*af().GRID, c, r, Qt::LeftButton); }
    static QString agf(const char* key) { return state().Lang().Value(QStringLiteral("AGF"), QLatin1String(key)); }
    void key(Qt::Key k, Qt::KeyboardModifiers modifiers) const { QTest::keyClick(af().GRID->widget(), k, modifiers); }
};

TEST_F(AFTest, TheTableListsEveryTestAlphabeticallyWithItsQuestionFiles) {
    // Two of the four files count: the extension is matched without regard to case, while msg.cfg
    // and the hidden file are left out. The folders are made out of order to show that the list
    // sorts them.
    makeTest(QStringLiteral("History"), {"1.txt", "2.TXT", "msg.cfg", ".hidden.txt"});
    makeTest(QStringLiteral("Algebra"), {"a.txt"});
    makeTest(QStringLiteral("Empty"));
    af().Init();
    EXPECT_EQ(column(0), QStringList({"Algebra", "Empty", "History"}));
    EXPECT_EQ(column(1), QStringList({"1", "0", "2"}));
    EXPECT_EQ(af().GRID->CapS(0), agf("S0"));
    EXPECT_EQ(af().GRID->CapS(1), agf("S1"));
    EXPECT_EQ(af().cNew->Caption(), agf("S4"));
    EXPECT_EQ(af().cED->Caption(), agf("S5"));
    EXPECT_EQ(af().cCOPY->Caption(), agf("S6"));
    EXPECT_EQ(af().cCOPY->ToolTipText(), agf("T2"));

    emptyData();
    af().Init();
    EXPECT_EQ(af().GRID->ToY(), 0);
    EXPECT_EQ(column(0), QStringList({""}));
    EXPECT_EQ(column(1), QStringList({""}));
    const QStringList logged = tags();
    EXPECT_EQ(logged.count(QStringLiteral("<AGF.Init=3>")), 6);
    // The form is loaded once, although the list has been filled again since then.
    EXPECT_EQ(logged.count(QStringLiteral("<AGF.Load=E>")), 1);
}

TEST_F(AFTest, TheSignInFillsTheListUnderTheToolbarAndF5ShowsIt) {
    makeTest(QStringLiteral("Algebra"), {"a.txt"});
    open();
    // The constructor signed in over an empty folder. This second sign-in has to pick up Algebra,
    // as the test never calls Init itself.
    signIn(QStringLiteral("admin"));
    EXPECT_EQ(column(0), QStringList({"Algebra"}));
    EXPECT_DOUBLE_EQ(af().Left(), 0);
    EXPECT_DOUBLE_EQ(af().Top(), forms::MF().Height());
    // Tags of the constructor's sign-in are in the log as well, so the last place of each tag is
    // taken to compare the steps of the latest sign-in.
    const QStringList logged = tags();
    const qsizetype loaded = logged.lastIndexOf(QStringLiteral("<KGF.AFSK=true.05>"));
    EXPECT_LT(logged.lastIndexOf(QStringLiteral("<AGF.Load=E>")), loaded);
    EXPECT_LT(loaded, logged.lastIndexOf(QStringLiteral("<AGF.Init=0>")));
    EXPECT_LT(logged.lastIndexOf(QStringLiteral("<AGF.Init=3>")), logged.lastIndexOf(QStringLiteral("<KGF.AFSK=true.06>")));
    // Signing in fills and places the list but leaves it hidden until F5.
    EXPECT_FALSE(af().window()->isVisible());

    MDI& main = forms::MDI();
    QTest::keyClick(kf().TPO->widget(), Qt::Key_F5);
    EXPECT_EQ(forms::MF().WHO(), 2);
    EXPECT_TRUE(af().window()->isVisible());
    EXPECT_FALSE(kf().window()->isVisible());
    EXPECT_EQ(main.Caption(), ProductTitle() + agf("S3"));
    EXPECT_DOUBLE_EQ(af().Width(), main.Width() - 200);
    EXPECT_DOUBLE_EQ(af().Height(), main.Height() - 650 - forms::MF().Height());
    EXPECT_DOUBLE_EQ(af().GRID->Width(), af().Width());
    EXPECT_DOUBLE_EQ(af().GRID->Height(), af().Height() - 600);
    // The columns take 86 and 10 percent of the grid: at a width of 10000 that is 8600 and 1000,
    // with 400 left over.
    EXPECT_EQ(af().GRID->ColWidth(0), platform::text::Conversions::toLong(0.86 * af().GRID->Width()));
    EXPECT_EQ(af().GRID->ColWidth(1), platform::text::Conversions::toLong(0.1 * af().GRID->Width()));

    main.setWindowState(0);
    // No key or click follows the move, so the change of the main window's size must itself lay
    // out the list and its columns again.
    main.Move(0, 0, 14000, 10000);
    EXPECT_DOUBLE_EQ(af().Width(), forms::MF().Width() - 200);
    EXPECT_DOUBLE_EQ(af().Height(), main.Height() - 650 - forms::MF().Height());
    EXPECT_EQ(af().GRID->ColWidth(0), platform::text::Conversions::toLong(0.86 * af().GRID->Width()));

    CloseAll();
    EXPECT_FALSE(state().AFOpen);
    EXPECT_TRUE(tags().contains(QStringLiteral("<AGF.Unload>")));
}

TEST_F(AFTest, NewCopiesTheBlankTestAndRefusesConfiguredTestsAndUnsafeNames) {
    // A refused case expects one message box and no change on disk. An accepted one expects the
    // blank test's files in the named folder and no message.
    struct Case {
        const char* name;
        QString answer;
        bool refused;
    } cases[] = {
        {"a new test", QStringLiteral("Physics"), false},
        {"a folder without grade messages", QStringLiteral("Draft"), false},
        {"a configured test", QStringLiteral("Ready"), true},
        {"a backslash", QStringLiteral("a\\b"), true},
        {"a slash", QStringLiteral("a/b"), true},
        {"a colon", QStringLiteral("c:d"), true},
        {"two full stops", QStringLiteral(".."), true},
        {"one full stop", QStringLiteral("."), true},
    };
    const QString blank = folder.read(QStringLiteral("Zero/Free/Alls.cfg"));
    // With an empty original, the comparison after a copy could pass without showing that anything
    // was copied.
    ASSERT_FALSE(blank.isEmpty());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The folders are rebuilt for each case, so a test made by one answer can't alter the
        // outcome of the next.
        emptyData();
        makeTest(QStringLiteral("Draft"), {"Alls.cfg", "q.txt"});
        // Draft and Ready differ by msg.cfg, and that file alone turns the answer from accepted to
        // refused.
        makeTest(QStringLiteral("Ready"), {"msg.cfg", "Alls.cfg"});
        script->answerInput(c.answer);
        if (c.refused)
            script->answerMessage(MsgBox::Ok);
        // Messages pile up over the cases, so the growth is checked and not the total.
        const qsizetype shown = messages().size();
        QTest::mouseClick(af().cNew->widget(), Qt::LeftButton);
        ASSERT_EQ(messages().size(), shown + (c.refused ? 1 : 0));
        if (c.refused) {
            EXPECT_TRUE(messages().last().startsWith(agf("S10")));
            EXPECT_EQ(testsOnDisk(), QStringList({"Draft", "Ready"}));
            EXPECT_EQ(folder.read(QStringLiteral("Data/Ready/Alls.cfg")), QStringLiteral("Alls.cfg"));
            // Used as a raw path, "a/b" would leave a folder "a" in Data.
            EXPECT_FALSE(QFile::exists(folder.file(QStringLiteral("Data/a"))));
        } else {
            EXPECT_EQ(folder.read(QStringLiteral("Data/") + c.answer + QStringLiteral("/Alls.cfg")), blank);
            EXPECT_TRUE(column(0).contains(c.answer));
            // The blank test's files go over same-named ones; the others stay.
            EXPECT_EQ(folder.read(QStringLiteral("Data/Draft/q.txt")), QStringLiteral("q.txt"));
        }
    }

    // An empty answer stands for a cancelled box: no message is queued and nothing is made. The
    // two folders are those left by the last case.
    script->answerInput(QString());
    QTest::mouseClick(af().cNew->widget(), Qt::LeftButton);
    EXPECT_EQ(testsOnDisk(), QStringList({"Draft", "Ready"}));
}

TEST_F(AFTest, CopyCopiesTheTestOfTheSelectedRow) {
    makeTest(QStringLiteral("Algebra"), {"1.txt"});
    makeTest(QStringLiteral("Biology"), {"1.txt"});
    makeTest(QStringLiteral("Chemistry"), {"1.txt", "2.txt", "msg.cfg"});
    af().Init();

    // No row selected: the table is only filled again.
    makeTest(QStringLiteral("Drawing"));
    // No answer is queued here, because without a selected row the command must not ask for a
    // name. Drawing, made after Init, shows that the table was read again.
    QTest::mouseClick(af().cCOPY->widget(), Qt::LeftButton);
    EXPECT_EQ(column(0), QStringList({"Algebra", "Biology", "Chemistry", "Drawing"}));

    // The click is on the count column: any cell of the row selects the test, here Chemistry.
    clickCell(1, 2);
    script->answerInput(QStringLiteral("Chemistry 2"));
    QTest::mouseClick(af().cCOPY->widget(), Qt::LeftButton);
    EXPECT_EQ(folder.read(QStringLiteral("Data/Chemistry 2/2.txt")), QStringLiteral("2.txt"));
    EXPECT_EQ(column(0), QStringList({"Algebra", "Biology", "Chemistry", "Chemistry 2", "Drawing"}));
    // Row 3 is now "Chemistry 2", with 2 for its two .txt files; the copied msg.cfg isn't counted.
    EXPECT_EQ(af().GRID->Value(1, 3), QStringLiteral("2"));
    // The rows moved: the copy leaves no row selected.
    EXPECT_EQ(af().GRID->SelLine(), -1);

    // "Chemistry 2" is refused since the copy brought msg.cfg with it. Algebra has no msg.cfg, so
    // "algebra" is refused for being the source itself, whatever the case of its letters.
    struct Refusal {
        const char* name;
        QString answer;
    } refusals[] = {{"a configured test", QStringLiteral("Chemistry 2")},
                    {"the test itself", QStringLiteral("algebra")},
                    {"two full stops", QStringLiteral("..")}};
    for (const Refusal& r : refusals) {
        SCOPED_TRACE(r.name);
        // The row is selected again before each try, as the command needs a selected row to ask
        // for a name.
        clickCell(0, 0);
        script->answerInput(r.answer);
        script->answerMessage(MsgBox::Ok);
        QTest::mouseClick(af().cCOPY->widget(), Qt::LeftButton);
        EXPECT_TRUE(messages().last().startsWith(agf("S9")));
        EXPECT_EQ(folder.read(QStringLiteral("Data/Algebra/1.txt")), QStringLiteral("1.txt"));
        EXPECT_EQ(testsOnDisk().size(), 5);
    }
    clickCell(0, 0);
    script->answerInput(QString());
    QTest::mouseClick(af().cCOPY->widget(), Qt::LeftButton);
    EXPECT_EQ(testsOnDisk().size(), 5);
}

TEST_F(AFTest, EditOpensTheQuestionsOfTheSelectedRowsTest) {
    makeTest(QStringLiteral("Algebra"));
    makeTest(QStringLiteral("History"));
    af().Init();
    forms::MF().setWHO(2);
    QTest::mouseClick(af().cED->widget(), Qt::LeftButton);
    EXPECT_FALSE(state().FFOpen);

    clickCell(1, 1);
    QTest::mouseClick(af().cED->widget(), Qt::LeftButton);
    ASSERT_TRUE(state().FFOpen);
    FF& questions = forms::FF();
    EXPECT_EQ(questions.Folder(), platform::files::ProgramFolder::path() + QStringLiteral("\\Data\\History\\"));
    EXPECT_FALSE(af().window()->isVisible());
    EXPECT_EQ(forms::MF().WHO(), 4);
    EXPECT_FALSE(forms::MF().window()->isVisible());
    EXPECT_TRUE(questions.window()->isVisible());
    EXPECT_DOUBLE_EQ(questions.Left(), 0);
    EXPECT_DOUBLE_EQ(questions.Top(), 0);
    EXPECT_EQ(forms::MDI().Caption(), questions.Caption());

    questions.CEx_Click();
    EXPECT_FALSE(state().FFOpen);
    EXPECT_EQ(forms::MF().WHO(), 2);
    EXPECT_TRUE(af().window()->isVisible());
    clickCell(0, 0);
    GridClicks::doubleCell(*af().GRID, 0, 0);
    ASSERT_TRUE(state().FFOpen);
    EXPECT_EQ(forms::FF().Folder(), platform::files::ProgramFolder::path() + QStringLiteral("\\Data\\Algebra\\"));
}

TEST_F(AFTest, SortingKeepsTheCommandsOnTheHighlightedRow) {
    makeTest(QStringLiteral("Algebra"), {"a.txt"});
    makeTest(QStringLiteral("Biology"), {"b.txt"});
    makeTest(QStringLiteral("Chemistry"), {"c.txt"});
    af().Init();
    forms::MF().setWHO(2);
    clickCell(0, 0);
    GridClicks::header(*af().GRID, 0);
    GridClicks::header(*af().GRID, 0);
    ASSERT_EQ(column(0), QStringList({"Chemistry", "Biology", "Algebra"}));
    script->answerInput(QStringLiteral("Copy"));
    QTest::mouseClick(af().cCOPY->widget(), Qt::LeftButton);
    EXPECT_TRUE(QFile::exists(folder.file(QStringLiteral("Data/Copy/a.txt"))));

    GridClicks::header(*af().GRID, 0);
    GridClicks::header(*af().GRID, 0);
    ASSERT_EQ(column(0), QStringList({"Copy", "Chemistry", "Biology", "Algebra"}));
    clickCell(1, 1);
    GridClicks::header(*af().GRID, 0);
    ASSERT_EQ(column(0), QStringList({"Algebra", "Biology", "Chemistry", "Copy"}));
    const int row = af().GRID->SelLine();
    ASSERT_GE(row, 0);
    EXPECT_EQ(af().GRID->Value(0, row), QStringLiteral("Chemistry"));
    QTest::mouseClick(af().cED->widget(), Qt::LeftButton);
    EXPECT_EQ(forms::FF().Folder(), platform::files::ProgramFolder::path() + QStringLiteral("\\Data\\Chemistry\\"));
}

TEST_F(AFTest, CtrlKeysRunTheCommandsAndEveryKeyReachesTheToolbar) {
    makeTest(QStringLiteral("Algebra"));
    af().Init();
    // The modifiers have to match exactly for N and C: a further Shift or Alt opens no box. Ctrl+E
    // stands last because it leaves the list for the question list.
    struct Case {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* prompt;  // the input box the key opens, if any
        int who;             // the view after the key
    } cases[] = {
        {"Ctrl+N", Qt::Key_N, Qt::ControlModifier, "S7", 2},
        {"Ctrl+Shift+N", Qt::Key_N, Qt::ControlModifier | Qt::ShiftModifier, nullptr, 2},
        {"N", Qt::Key_N, Qt::NoModifier, nullptr, 2},
        {"Ctrl+C", Qt::Key_C, Qt::ControlModifier, "S8", 2},
        {"Ctrl+Alt+C", Qt::Key_C, Qt::ControlModifier | Qt::AltModifier, nullptr, 2},
        {"Ctrl+F2", Qt::Key_F2, Qt::ControlModifier, nullptr, 0},
        {"Ctrl+Shift+F3", Qt::Key_F3, Qt::ControlModifier | Qt::ShiftModifier, nullptr, 1},
        {"Ctrl+E", Qt::Key_E, Qt::ControlModifier, nullptr, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Some keys change the view, so each case starts from view 2 with the first row selected,
        // which copy and edit need.
        forms::MF().setWHO(2);
        clickCell(0, 0);
        // The empty answer closes the box without making a test, so the next case finds the same
        // list.
        if (c.prompt)
            script->answerInput(QString());
        const qsizetype asked = script->texts(QStringLiteral("input")).size();
        key(c.key, c.modifiers);
        ASSERT_EQ(script->texts(QStringLiteral("input")).size(), asked + (c.prompt ? 1 : 0));
        if (c.prompt) {
            EXPECT_EQ(script->texts(QStringLiteral("input")).last(), agf(c.prompt));
        }
        EXPECT_EQ(forms::MF().WHO(), c.who);
    }
    EXPECT_TRUE(state().FFOpen);
}

TEST_F(AFTest, ANewTestCanBeTakenOnceTheEditorHasWrittenItsParameters) {
    script->answerInput(QStringLiteral("Physics"));
    QTest::mouseClick(af().cNew->widget(), Qt::LeftButton);
    clickCell(0, 0);
    QTest::mouseClick(af().cED->widget(), Qt::LeftButton);
    FF& questions = forms::FF();
    questions.cNew_Click();
    // The blank test has its run length; the grade messages come with the first save.
    script->answerMessage(MsgBox::Ok);
    script->onModal(QStringLiteral("frm"), [](platform::ui::Form& window) { static_cast<::frm&>(window).cSavEx_Click(); });
    questions.cRIG_Click();
    ASSERT_EQ(messages().size(), 1);
    EXPECT_TRUE(messages().first().contains(QStringLiteral("msg.cfg")));
    questions.CEx_Click();

    const QString test = platform::files::ProgramFolder::path() + QStringLiteral("\\Data\\Physics");
    folder.writeStudentRecord(QStringLiteral("9A"), QStringLiteral("Ivanov"));
    state().RunMode = State::Testing;
    ZQNT& engine = state().TestEngine();
    engine.setMyName(QStringLiteral("Ivanov"));
    engine.setGroup(QStringLiteral("9A"));
    engine.setMyFolder(test);
    engine.Kate({test + QStringLiteral("\\0NQ.txt")}, 0);
    EXPECT_EQ(engine.run().QuestionFiles.size(), 1U);
    engine.CheckAns(QStringLiteral("0"));
    EXPECT_TRUE(engine.IsEND());
    EXPECT_EQ(messages().size(), 1);
}

// A name is taken without the spaces around it; one of spaces only is no name, and one with a
// character the code page cannot hold is refused naming it. A refusal is told in a box with
// the OK button alone.
TEST_F(AFTest, TestNamesAreTrimmedAndANameOfSpacesIsRefused) {
    makeTest(QStringLiteral("Algebra"), {"1.txt"});
    struct Case {
        const char* what;
        platform::ui::CommandButton* AF::*button;
        QString answer;
        const char* refusal;   // the language key of the refusal; null: made
        const char* made;      // the folder made
        const char* told = nullptr;  // a part of the refusal's reason
    };
    const Case cases[] = {
        {"new: spaces only", &AF::cNew, QStringLiteral("   "), "S10", nullptr},
        {"new: spaces around", &AF::cNew, QStringLiteral("  Physics  "), nullptr, "Physics"},
        {"copy: spaces only", &AF::cCOPY, QStringLiteral(" \t "), "S9", nullptr},
        {"copy: spaces around", &AF::cCOPY, QStringLiteral(" Algebra 2 "), nullptr, "Algebra 2"},
        {"new: a character the code page cannot hold", &AF::cNew, QStringLiteral("Число π"), "S10", nullptr,
         "Название теста: π"},
        {"copy: a character the code page cannot hold", &AF::cCOPY, QStringLiteral("Algebra ≈"), "S9", nullptr,
         "Название теста: ≈"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        af().Init();
        GridClicks::cell(*af().GRID, 0, 0);  // Algebra
        const QStringList before = testsOnDisk();
        script->answerInput(c.answer);
        if (c.refusal)
            script->answerMessage(MsgBox::Ok);
        UserInput::click((af().*c.button)->widget());
        if (c.refusal) {
            ASSERT_FALSE(messages().isEmpty()) << "no refusal";
            EXPECT_TRUE(messages().last().startsWith(agf(c.refusal))) << messages().last().toStdString();
            if (c.told) {
                EXPECT_TRUE(messages().last().contains(QString::fromUtf8(c.told))) << messages().last().toStdString();
            }
            EXPECT_EQ(script->prompts().last().style & 0xF, MsgBox::OkOnly);
            EXPECT_EQ(testsOnDisk(), before);
        } else {
            QStringList after = before;
            after << QLatin1String(c.made);
            after.sort(Qt::CaseInsensitive);
            EXPECT_EQ(testsOnDisk(), after);
            EXPECT_TRUE(column(0).contains(QLatin1String(c.made)));
        }
        EXPECT_FALSE(column(0).contains(QString())) << "an empty row";
    }
}

}  // namespace
