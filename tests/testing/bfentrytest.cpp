/*
 * Takes the entry form from loading to leaving: what it lists, how it cleans a typed name, how the
 * group decides the names, when it refuses a test, and how it gives way to the test window or to
 * the administrator's main window. A test makes its folders first and then opens the form, because
 * the lists are filled from the disk during the load. After that it works the controls and reads
 * the result from the boxes, the shared program state and the trace log. Tests that go through
 * several rounds call restart() between them, so that no form, state or log line passes from one
 * to the next.
 */
#include "bffixture.h"

#include "app/mdi.h"
#include "app/startup.h"
#include "platform/runtime/clock.h"
#include "platform/ui/interaction.h"
#include "platform/ui/label.h"
#include "testing/gf/gf.h"
#include "testing/zqnt/zqnt.h"

#include "support/userinput.h"

#include <QApplication>
#include <QEvent>
#include <QListWidget>

#include <functional>

#include <gtest/gtest.h>

namespace MsgBox = platform::ui::MsgBox;
using platform::runtime::Clock;

namespace {

class BFEntryTest : public BFFixture {
protected:
    // A fresh program state with the language, as at a new start.
    void restart() {
        // The forms go before the state, so that none from the last round meets the fresh one. The
        // folders under User and Data stay as the test made them.
        forms::discardAll();
        resetState();
        // The fresh state has to be told its language file again, as the fixture's constructor did
        // for the first one.
        state().Lang().setFileName(platform::files::ProgramFolder::path() + QStringLiteral("\\Zero\\Russian=LANG.TXT"));
        // traceTags() reads the whole file, so lines of an earlier round would otherwise count for
        // this one.
        QFile::remove(folder.file(QStringLiteral("Zero/SYS.log")));
    }
    // The administrator's entry has been taken: the entry form is gone, the main window shows.
    void expectAdministratorEntry() {
        EXPECT_EQ(state().RunMode, 127);
        EXPECT_FALSE(state().BFOpen);
        // A failed ASSERT leaves only this helper. That keeps the null pointer from the lines
        // below, while the calling test goes on.
        ASSERT_TRUE(forms::peekMDI());
        EXPECT_TRUE(state().MDIOpen);
        EXPECT_TRUE(forms::peekMDI()->Enabled());
        EXPECT_TRUE(forms::peekMDI()->window()->isVisible());
        EXPECT_TRUE(traceTags().contains(QStringLiteral("<ENTER.ADMIN ENTER>    Вход администратора.")));
        // The entry form is gone, yet the line that its ordinary exit writes must not be there.
        EXPECT_FALSE(traceTags().contains(QStringLiteral("<ENTER.EXIT:>          Модуль тестирования разгружен.")));
    }
};

TEST_F(BFEntryTest, LoadingListsFoldersOfTwoCharactersOrMoreAndTakesTheTexts) {
    makeFolders({"User/A", "User/10A/Ivan", "User/10A/I", "User/11Б", "Data/X", "Data/Алгебра", "Data/Physics"});
    // Both changes come before open(), since the form takes its texts while it loads. One key
    // stays with an empty value, the other is removed altogether: the two cases are told apart
    // below.
    state().Lang().setValue(QStringLiteral("BGF"), QStringLiteral("004.C"), QString());
    state().Lang().RemoveValue(QStringLiteral("BGF"), QStringLiteral("006.C"));
    BF& bf = open();

    EXPECT_EQ(bf.Caption(), QStringLiteral("Экзаменатор Регистрация."));
    // User/A and Data/X have one-character names and are left out, while the two-character names
    // would be the shortest listed.
    EXPECT_EQ(shown(*bf.ltG), (QStringList{"10A", "11Б"}));
    EXPECT_EQ(tests(bf), (QStringList{"Physics", "Алгебра"}));
    // The tests are listed but none is chosen, so the user has to pick one.
    EXPECT_EQ(bf.cbT->ListIndex(), -1);
    type(*bf.ltG, QStringLiteral("10A"));
    EXPECT_EQ(shown(*bf.ltN), QStringList{"Ivan"});

    // An empty text shows "?", a key the loaded file lacks the Russian text; the hidden spot
    // stays blank.
    EXPECT_EQ(bf.Com2->Caption(), QStringLiteral("?"));
    EXPECT_EQ(bf.Com1->Caption(), QStringLiteral("Выход"));
    EXPECT_EQ(bf.Com3->Caption(), QStringLiteral("Начать тест"));
    EXPECT_EQ(bf.Com3->ToolTipText(), QStringLiteral("Начать выбранный вариант теста"));
    EXPECT_EQ(bf.L1(0).Caption(), QStringLiteral("Выберите свою группу (слева) и своё имя (справа):"));
    EXPECT_EQ(bf.L1(1).Caption(), QStringLiteral("Вариант теста:"));
    EXPECT_EQ(bf.Label1->Caption(), QString());

    // The whole log is compared, so an extra line fails too: one line for each test found, in list
    // order, then the total of 2.
    EXPECT_EQ(traceTags(), (QStringList{QString(45, QLatin1Char('=')),
                                        "<ENTER.LOAD:LOAD>       Загрузка модуля тестирования.",
                                        "<ENTER.LOAD.Test Found> Тест Загружен : Physics",
                                        "<ENTER.LOAD.Test Found> Тест Загружен : Алгебра",
                                        "<ENTER.LOAD.Tests Alls> Всего тестов загружено : 2",
                                        "<ENTER.LOAD:Comlpete>   Загузка модуля тестирования завершена."}));
    // The 45 signs stand without a stamp.
    EXPECT_TRUE(folder.read(QStringLiteral("Zero/SYS.log")).startsWith(QString(45, QLatin1Char('=')) + QStringLiteral("\r\n")));

    click(*bf.Com1);
    EXPECT_FALSE(state().BFOpen);
    EXPECT_EQ(traceTags().last(), QStringLiteral("<ENTER.EXIT:>          Модуль тестирования разгружен."));
}

// A station stopped while the form loads keeps every line written so far: each line is in the
// trace log the moment it is written, not kept for the end of the load.
TEST_F(BFEntryTest, TheLinesOfTheLoadAreInTheTraceLogWhileTheFormTakesItsTexts) {
    makeFolders({"Data/Physics"});
    // The start button takes its tip with the form's texts, after the load's first lines.
    struct TipWatch : QObject {
        std::function<void()> seen;
        // Returning false lets the event go on to the button, so watching does not change the
        // load.
        bool eventFilter(QObject* watched, QEvent* event) override {
            if (event->type() == QEvent::ToolTipChange && watched->objectName() == QStringLiteral("Com3"))
                seen();
            return false;
        }
    } watch;
    QStringList atTexts;
    watch.seen = [&] { atTexts = traceTags(); };
    // The filter sits on the application because the button does not exist until open() creates
    // the form.
    qApp->installEventFilter(&watch);
    open();
    qApp->removeEventFilter(&watch);
    // Data/Physics exists, but its line is not there yet: the tests are listed after the texts are
    // taken. Each tip change overwrites atTexts, so a later one would bring more lines and fail
    // here.
    EXPECT_EQ(atTexts, (QStringList{QString(45, QLatin1Char('=')), "<ENTER.LOAD:LOAD>       Загрузка модуля тестирования."}));
}

TEST_F(BFEntryTest, MainShowsTheFormModallyInTheTestingModuleOnly) {
    makeFolders({"User/10A"});
    // The handler is set before Main(), which shows the form modally and returns only when the
    // handler's click on Com1 has closed it.
    script->onModal(QStringLiteral("BF"), [&](platform::ui::Form& form) {
        auto& bf = static_cast<BF&>(form);
        EXPECT_TRUE(state().BFOpen);
        EXPECT_EQ(shown(*bf.ltG), QStringList{"10A"});
        click(*bf.Com1);
    });
    Main(QString());
    EXPECT_FALSE(state().BFOpen);
    EXPECT_EQ(script->texts(QStringLiteral("modal")), QStringList{"BF"});

    restart();
    Main(QStringLiteral("ADMIN:wrong;"));
    // The script's record runs on through restart(), so the single "BF" is still the one from the
    // first call: this start showed no entry form.
    EXPECT_EQ(script->texts(QStringLiteral("modal")), QStringList{"BF"});

    // Loaded in another run mode, the form unloads itself at once and writes nothing.
    restart();
    // 127 is the run mode that the administrator's entry leaves behind.
    state().RunMode = 127;
    forms::BF();
    EXPECT_FALSE(state().BFOpen);
    // peekBF() only looks; forms::BF() would load the form again.
    EXPECT_FALSE(forms::peekBF());
    EXPECT_FALSE(folder.exists(QStringLiteral("Zero/SYS.log")));

    // The exit routine unloads an open entry form.
    restart();
    open();
    CloseAll();
    EXPECT_FALSE(state().BFOpen);
    EXPECT_FALSE(forms::peekBF());
    EXPECT_EQ(traceTags().last(), QStringLiteral("<ENTER.EXIT:>          Модуль тестирования разгружен."));
}

// Cleaning happens after each key. Whatever stands before the first letter goes, so "12345" never
// leaves a character behind, while a digit after a letter stays, as in "ИванПетров3". Hyphens,
// apostrophes, underscores and colons go wherever they stand; spaces, brackets, commas, @ and #
// stay once a letter precedes them.
TEST_F(BFEntryTest, TheNameBoxCleansWhatIsTyped) {
    const struct {
        QString typed;
        QString kept;
    } cases[] = {
        {"12 ivan!", "ivan!"},
        {"Римский-Корсаков Николай", "РимскийКорсаков Николай"},
        {"петров-ВОДКИН", "петровВОДКИН"},
        {"12345", ""},
        {"Ёлкин Пётр", "Ёлкин Пётр"},
        {"-ёжик", "ёжик"},
        {"o'Brien (10Б), @#.", "oBrien (10Б), @#."},
        {"Иван_Петров:3", "ИванПетров3"},
    };
    BF& bf = open();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        retype(*bf.ltN, c.typed);
        EXPECT_EQ(bf.ltN->Text(), c.kept);
        // The caret has to stand at the end after a character is dropped, or the next key would
        // land in the wrong place.
        EXPECT_EQ(bf.ltN->TXT()->SelStart(), c.kept.size());
    }
}

TEST_F(BFEntryTest, AdminAsTheNameInAnyCaseOpensThePasswordPrompt) {
    for (const QString typed : {"ADMIN", "admin", "AdMiN"}) {
        SCOPED_TRACE(typed.toStdString());
        restart();
        BF& bf = open();
        // The name is complete only with its last key, so type() has nothing left to send when the
        // form goes away.
        type(*bf.ltN, typed);
        expectAdministratorEntry();
    }
    // Followed by a digit it is a name like any other.
    restart();
    BF& bf = open();
    // Typing "ADMIN1" straight through would pass "ADMIN" at the fifth key and open the prompt.
    // Typing "ADMI1", stepping left over the 1 and adding the N reaches the same text without that
    // moment.
    type(*bf.ltN, QStringLiteral("ADMI1"));
    QTest::keyClick(bf.ltN->TXT()->widget(), Qt::Key_Left);
    type(*bf.ltN, QStringLiteral("N"));
    EXPECT_EQ(bf.ltN->Text(), QStringLiteral("ADMIN1"));
    EXPECT_EQ(state().RunMode, 0);
    EXPECT_TRUE(state().BFOpen);
    EXPECT_FALSE(forms::peekMDI());
}

TEST_F(BFEntryTest, TheNamesShowOnceTheGroupBoxNamesAGroupAndTypingThereWipesTheName) {
    makeFolders({"User/AB/Anna", "User/AB/Boris", "User/ABC/Carl"});
    BF& bf = open();
    type(*bf.ltG, QStringLiteral("A"));
    EXPECT_EQ(shown(*bf.ltN), QStringList());
    // A group whose name begins another group's name.
    type(*bf.ltG, QStringLiteral("B"));
    // The list narrows by beginning, so "AB" keeps both groups, but the names come from the one
    // group that matches in full.
    EXPECT_EQ(shown(*bf.ltG), (QStringList{"AB", "ABC"}));
    EXPECT_EQ(shown(*bf.ltN), (QStringList{"Anna", "Boris"}));
    type(*bf.ltN, QStringLiteral("Bo"));
    EXPECT_EQ(shown(*bf.ltN), QStringList{"Boris"});

    // The "Bo" typed for the old group has to go: left in the name box, it would hide Carl.
    type(*bf.ltG, QStringLiteral("C"));
    EXPECT_EQ(bf.ltN->Text(), QString());
    EXPECT_EQ(shown(*bf.ltN), QStringList{"Carl"});
    type(*bf.ltN, QStringLiteral("Carl"));
    // Backspace turns "ABC" into "AB", which is again a whole group name. Count() takes in every
    // name, listed or not, so 2 stands for Anna and Boris.
    QTest::keyClick(bf.ltG->TXT()->widget(), Qt::Key_Backspace);
    EXPECT_EQ(bf.ltN->Text(), QString());
    EXPECT_EQ(bf.ltN->Count(), 2);

    // Without regard to case, and by a click in the group list.
    retype(*bf.ltG, QStringLiteral("abc"));
    EXPECT_EQ(shown(*bf.ltN), QStringList{"Carl"});
    // Emptying the box lists all groups again, which makes row 0 the group AB.
    retype(*bf.ltG, QString());
    bf.ltG->LST()->setListIndex(0);
    EXPECT_EQ(bf.ltG->Text(), QStringLiteral("AB"));
    EXPECT_EQ(shown(*bf.ltN), (QStringList{"Anna", "Boris"}));
}

TEST_F(BFEntryTest, EnterRefusesWithoutATestAStudentOrQuestions) {
    makeFolders({"User/10A/Ivan"});
    makeTest(QStringLiteral("Physics"), {"q1.txt"});
    // The folder has a file but no .txt one, so the test can be chosen and yet has no question.
    makeTest(QStringLiteral("Empty"), {"notes.doc"});
    const struct {
        const char* what;
        QString test;
        QString group;
        QString name;
        QString message;
    } cases[] = {
        {"no test chosen", "", "10A", "Ivan", language(4)},
        {"no group and no name", "Physics", "", "", language(3)},
        {"a name not in the group", "Physics", "10A", "Petr", language(3)},
        {"a group not in the list", "Physics", "10", "", language(3)},
        {"a test without question files", "Empty", "10A", "Ivan",
         QStringLiteral("В варианте теста «Empty» нет ни одного вопроса. Выберите другой вариант.")},
    };
    BF& bf = open();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The box keeps its test from one case to the next, so the case without a test has to be
        // the first.
        if (!c.test.isEmpty())
            bf.cbT->setText(c.test);
        retype(*bf.ltG, c.group);
        retype(*bf.ltN, c.name);
        // The script keeps the messages of all cases. The count taken before the click lets mid()
        // pick out those of this case, and the comparison with a one-item list proves there was
        // just one.
        const qsizetype before = script->texts(QStringLiteral("message")).size();
        script->answerMessage(MsgBox::Ok);
        click(*bf.Com3);
        EXPECT_EQ(script->texts(QStringLiteral("message")).mid(before), QStringList{c.message});
        EXPECT_TRUE(state().BFOpen);
        EXPECT_TRUE(bf.window()->isVisible());
    }
    // No refused case may get as far as the line that loading a test writes.
    EXPECT_FALSE(traceTags().contains(QStringLiteral("<ENTER.LOAD TEST>       Загружаем.")));
}

TEST_F(BFEntryTest, EnterHandsTheTestToTheEngineAndGivesWayToTheTestWindow) {
    folder.writeStudentRecord(QStringLiteral("10A"), QStringLiteral("Ivan"));
    copySampleTest(QStringLiteral("Математика"));
    BF& bf = open();
    bf.cbT->setText(QStringLiteral("Математика"));
    // Typed in another case than the folders, as the engine receives them.
    type(*bf.ltG, QStringLiteral("10a"));
    type(*bf.ltN, QStringLiteral("ivan"));
    click(*bf.Com3);

    EXPECT_FALSE(state().BFOpen);
    ASSERT_TRUE(state().hasTestEngine());
    const ZQNT& engine = state().TestEngine();
    const QString testFolder = platform::files::ProgramFolder::path() + QStringLiteral("\\Data\\Математика");
    // The engine gets the name and group as typed, not in the spelling of the folders.
    EXPECT_EQ(engine.MyName(), QStringLiteral("ivan"));
    EXPECT_EQ(engine.Group(), QStringLiteral("10a"));
    EXPECT_EQ(engine.MyFolder(), testFolder);
    EXPECT_EQ(engine.run().TestCaption, QStringLiteral("Математика"));
    // With an empty list the loop below would check nothing and pass.
    ASSERT_FALSE(engine.run().QuestionFiles.empty());
    for (const QString& file : engine.run().QuestionFiles)
        EXPECT_TRUE(file.startsWith(testFolder + QStringLiteral("\\")) && file.endsWith(QStringLiteral(".txt"))) << file.toStdString();
    ASSERT_TRUE(forms::peekMDI());
    EXPECT_EQ(forms::peekMDI()->Caption(), QStringLiteral("Экзаменатор[ivan 10a - Математика]"));
    ASSERT_TRUE(forms::peekGF());
    EXPECT_TRUE(forms::peekGF()->window()->isVisible());

    const QStringList tags = traceTags();
    EXPECT_EQ(tags.mid(tags.size() - 3), (QStringList{"<ENTER.TRY TO TEST>     Проба загрузки теста.",
                                                      "<ENTER.LOAD TEST>       Загружаем.",
                                                      "<ENTER.EXIT:>          Модуль тестирования разгружен."}));
    // The line stands in the log of the existing folder 10A/Ivan, although it names ivan(10a): the
    // student's folder is found without regard to case.
    EXPECT_TRUE(folder.read(QStringLiteral("User/10A/Ivan/SYS.log")).contains(QStringLiteral("<SYS:KAT:BN>Начало теста для ivan(10a)")));
}

// The third press must come less than 3 seconds after the first: 2999 ms opens the prompt, 3000 ms
// does not. In the case that starts over, the press at 4000 is too late for the one at 0, but the
// presses from there on lie close enough together to open it.
TEST_F(BFEntryTest, ThreePressesOnTheHiddenSpotWithinThreeSecondsOpenThePasswordPrompt) {
    const struct {
        const char* what;
        std::vector<int> pressesAt;  // milliseconds after the first
        bool opens;
    } cases[] = {
        {"three presses within 2 seconds", {0, 1000, 2000}, true},
        {"three quick presses", {0, 100, 200}, true},
        {"within the same whole seconds", {900, 1100, 2999}, true},
        {"the third at 3 seconds", {0, 1000, 3000}, false},
        {"spread over 4 seconds", {0, 2000, 4000}, false},
        {"a late press starts over", {0, 1000, 4000, 4500, 5000, 5500}, true},
        {"two presses only", {0, 500}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        restart();
        const QDateTime start(QDate(2024, 3, 1), QTime(10, 15, 0));
        BF& bf = open();
        for (const int at : c.pressesAt) {
            // The program's clock is set by hand for each press, so the limits are met to the
            // millisecond and nothing waits.
            Clock::setFixed(start.addMSecs(at));
            // The prompt may open before the last press of a case, and then bf no longer names an
            // open form. The right button is used here and the left one below, so both are
            // covered.
            if (state().BFOpen)
                QTest::mouseClick(bf.Label1->widget(), Qt::RightButton);
        }
        if (c.opens)
            expectAdministratorEntry();
        else
            EXPECT_TRUE(state().BFOpen);
    }
    // The second press of a double click counts.
    restart();
    Clock::setFixed(QDateTime(QDate(2024, 3, 1), QTime(10, 15, 0)));
    BF& bf = open();
    QTest::mouseClick(bf.Label1->widget(), Qt::LeftButton);
    // Qt reports the second press of a double click as an event type of its own, not as a plain
    // press. The clock stands still, so all the presses fall within the time limit.
    QTest::mouseDClick(bf.Label1->widget(), Qt::LeftButton);
    QTest::mouseClick(bf.Label1->widget(), Qt::LeftButton);
    expectAdministratorEntry();
}

// The hidden spot lies over the left part of the first names; a label lies below the list, so a
// click there reaches the name.
TEST_F(BFEntryTest, ClicksOnTheFirstNameSelectItAndOpenNoPrompt) {
    // With the clock stopped, three clicks that reached the hidden spot would be sure to open the
    // prompt.
    Clock::setFixed(QDateTime(QDate(2024, 3, 1), QTime(10, 15, 0)));
    makeFolders({"User/10A/Anna Smirnova", "User/10A/Boris", "User/10A/Ivan"});
    BF& bf = open();
    UserInput::click(bf.ltG->TXT()->widget());
    UserInput::type(bf.widget(), QStringLiteral("10A"));
    auto* names = static_cast<QListWidget*>(bf.ltN->LST()->widget());
    ASSERT_EQ(names->count(), 3);
    // The point is in the coordinates of the list's viewport: 10 pixels from the left, halfway
    // down the first row.
    const QPoint first(10, names->visualItemRect(names->item(0)).center().y());
    QWidget* spot = bf.Label1->widget();
    // Mapped from the viewport to the form and on to the spot, the point must lie inside the spot.
    // Otherwise the clicks would miss it anyway and the test would prove nothing.
    ASSERT_TRUE(spot->rect().contains(spot->mapFrom(bf.widget(), names->viewport()->mapTo(bf.widget(), first))));
    for (int press = 1; press <= 3; ++press) {
        SCOPED_TRACE(press);
        UserInput::click(names->viewport(), first);
        ASSERT_TRUE(state().BFOpen) << "the click opened the administrator's prompt";
        EXPECT_EQ(bf.ltN->Text(), QStringLiteral("Anna Smirnova"));
        // After the first click the list holds this one name, still in the top row, so the next
        // click hits it at the same point.
        EXPECT_EQ(shown(*bf.ltN), QStringList{"Anna Smirnova"});
    }
    EXPECT_EQ(state().RunMode, 0);
    EXPECT_TRUE(state().BFOpen);
    EXPECT_FALSE(forms::peekMDI());
}

// Only a click or a key that moves the selection copies a name: not the focus that Tab brings,
// nor a right-button click.
TEST_F(BFEntryTest, FocusOrARightClickOnTheNameListCopiesNoName) {
    makeFolders({"User/10A/Anna Smirnova", "User/10A/Boris"});
    BF& bf = open();
    UserInput::click(bf.ltG->TXT()->widget());
    UserInput::type(bf.widget(), QStringLiteral("10A"));
    QWidget* names = bf.ltN->LST()->widget();
    // The limit of 10 ends the loop if Tab never reaches the list; the ASSERT below then reports
    // it.
    for (int tab = 0; tab < 10 && UserInput::focus(names) != names; ++tab)
        UserInput::key(names, Qt::Key_Tab);
    ASSERT_EQ(UserInput::focus(names), names);
    EXPECT_EQ(bf.ltN->Text(), QString());
    EXPECT_EQ(bf.ltN->LST()->ListIndex(), -1);

    auto* view = static_cast<QListWidget*>(names);
    const QPoint second = view->visualItemRect(view->item(1)).center();
    UserInput::click(view->viewport(), second, Qt::RightButton);
    EXPECT_EQ(bf.ltN->Text(), QString());
    EXPECT_EQ(bf.ltN->LST()->ListIndex(), -1);

    // A key that moves the selection does copy the name.
    UserInput::key(names, Qt::Key_Down);
    EXPECT_EQ(bf.ltN->Text(), QStringLiteral("Boris"));
    // Choosing Boris narrowed the list to him. Emptying the name box brings both names back, so
    // that row 0 is Anna again. The keys go to the box just clicked: `names` only tells which
    // window they are typed into.
    UserInput::click(bf.ltN->TXT()->widget());
    UserInput::key(names, Qt::Key_A, Qt::ControlModifier);
    UserInput::key(names, Qt::Key_Delete);
    UserInput::click(view->viewport(), view->visualItemRect(view->item(0)).center());
    EXPECT_EQ(bf.ltN->Text(), QStringLiteral("Anna Smirnova"));
}

}  // namespace
