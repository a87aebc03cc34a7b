// The records a finished run leaves, their layout and figures under a Russian and an English
// locale, the preview that writes nothing, and the faults of a test's or a student's files.

#include "testing/gfrunfixture.h"

#include "app/mdi.h"
#include "controls/zqrich/zqrich.h"
#include "core/forms.h"
#include "core/log.h"
#include "core/scramble.h"
#include "core/state.h"
#include "platform/errors/error.h"
#include "platform/files/clsini.h"
#include "platform/files/filesystem.h"
#include "platform/files/programfolder.h"
#include "platform/runtime/clock.h"
#include "platform/text/codepage.h"
#include "platform/text/conversions.h"
#include "platform/ui/interaction.h"
#include "support/localeguard.h"
#include "testing/gf/gf.h"
#include "testing/zqnt/zqnt.h"

#include <QDirIterator>

#include <gtest/gtest.h>

using platform::text::Conversions;
using platform::ui::MsgBox::Ok;
using platform::ui::MsgBox::Yes;

namespace {

// Plays runs of a small three-question test and compares the files they leave in the program
// folder with what the given answers must produce. The fixture writes the questions, run length
// and grade messages first; a test may replace them, but only before start(), which reads them.
// Replies to message boxes are queued in script ahead of the step that shows the box. Where one
// test plays several runs, killProgram() ends each one, and the student's files are emptied or
// registered anew so that an earlier run neither offers itself for resuming nor adds lines to the
// records.
QString s(const char* text) { return QString::fromUtf8(text); }

class RecordsTest : public RunFixture {
protected:
    // 6 points for the first, 1 for the second (scored as a whole); the third is left open
    // and its 1 counts towards the maximum.
    void SetUp() override {
        writeQuestion("q1.txt", choice(2, "q1", {"a", "b"}, "0", {u'0', {6, 0}}));
        writeQuestion("q2.txt", choice(2, "q2", {"a", "b"}, "0", {u'0', {1, 0}}));
        writeQuestion("q3.txt", choice(2, "q3", {"a", "b"}, "0", {u'0', {1, 0}}));
        writeRunLength(3);
        // The placeholders up to %sp fill the first line of the grade message, %st breaks the
        // line, and %r3 to %r8 fill the second.
        writeGrades({{0, 100, s("%nm %r1/%r2 %p1 %p2 %p3 %p4 %sc/%sa %sp%st%r3 %r4 %r5 %r6 %r7 %r8")}});
    }
    // Right, wrong, then Exit confirmed; the messages the end brings are acknowledged.
    void runToTheEnd(int messagesAtTheEnd = 0) {
        start();
        choose(0);
        answer();
        choose(1);
        answer();
        // The replies are queued in the order the boxes appear: first Yes to the question whether
        // to leave, then one Ok for each message of the finish. All must be queued before exit(),
        // which shows the boxes while it runs.
        script->answerMessage(Yes);
        for (int i = 0; i < messagesAtTheEnd; ++i)
            script->answerMessage(Ok);
        exit();
    }
    // Every file of the program folder with its content.
    QMap<QString, QByteArray> files() const {
        QMap<QString, QByteArray> all;
        QDirIterator it(folder.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            // The iterator gives full paths while readBytes takes one relative to the program
            // folder, so the folder and the separator after it are cut off. The full path stays
            // the key.
            all.insert(path, folder.readBytes(path.mid(folder.path().size() + 1)));
        }
        return all;
    }
};

TEST_F(RecordsTest, FiguresAndPlaceholdersInTheUsersLocale) {
    struct Case {
        const char* language;
        QLocale locale;
        const char* message;
        const char* summary;
    };
    // The grade message is the same in both locales because its figures are whole numbers: 6 of 8
    // points is 75, 1 right of 2 answers is 50, and 2 of 3 questions answered is 667 in tenths of
    // a percent. Only the summary shows 66,7 or 66.7 and so depends on the decimal sign.
    const Case cases[] = {
        {"Russian", QLocale(QLocale::Russian, QLocale::Russia), "Иванов 6/8 75 75 50 50 2/3 667\r\n6 8 1 2 1 2",
         " Тест завершён. Баллы: 75%, верных ответов: 50%, отвечено вопросов: 66,7%."},
        {"English", QLocale(QLocale::English, QLocale::UnitedStates), "Иванов 6/8 75 75 50 50 2/3 667\r\n6 8 1 2 1 2",
         " Test finished. Score: 75%, right answers: 50%, questions answered: 66.7%."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        LocaleGuard locale(c.locale);
        useLanguage(QString::fromLatin1(c.language));
        // Both files collect the results of successive runs. Emptied here, they hold one run at
        // the comparison below, which for the summary log covers the whole file.
        folder.write("Zero/SN.cfg", QString());
        folder.write("Zero/Logistic.Log", QString());
        registerStudent();
        runToTheEnd();
        EXPECT_TRUE(report().startsWith(QStringLiteral("\r\n") + s(c.message)));
        const QDateTime now = platform::runtime::Clock::now();
        const QString date = Conversions::shortDate(now.date()), time = Conversions::timeOfDay(now.time());
        EXPECT_EQ(folder.read("Zero/Logistic.Log"), date + u' ' + time + s(" :  [Иванов 9А - Физика]") + s(c.summary) + "\r\n");
        // The eight lines from index 4 on follow the section name, the student, the group and the
        // test. Shares are stored in tenths of a percent, so no decimal sign enters the record:
        // 750 stands for 75%, 667 for 66.7%.
        const QStringList record = recordLines("Zero/SN.cfg");
        EXPECT_EQ(record.mid(4, 8), (QStringList{"WHEN=" + date, "WHNN=" + time, "PRE=" + state().Lang().Value("ERROR", "002"),
                                                 "BL=750", "RA=500", "SCIN=2", "SCAL=3", "SCPR=667"}));
        killProgram();
    }
}

// The short date of the trace log, the result record and the summary log is numeric in
// every locale: one whose own short date names the month (C, POSIX) writes dd.MM.yyyy.
TEST_F(RecordsTest, RecordFilesDateTheRunWithDigitsInEveryLocale) {
    struct Case {
        const char* name;
        QLocale locale;
        const char* date;
    };
    const Case cases[] = {
        {"C", QLocale::c(), "30.12.2026"},
        {"Russian", QLocale(QLocale::Russian, QLocale::Russia), "30.12.2026"},
        {"English", QLocale(QLocale::English, QLocale::UnitedStates), "12/30/2026"},
    };
    // A fixed time makes the stamps predictable, and day 30 cannot be taken for a month, so a
    // swapped order of day and month would show. The single-digit hour and minute go through the
    // same timeOfDay as the expected text.
    platform::runtime::Clock::setFixed(QDateTime(QDate(2026, 12, 30), QTime(9, 5, 7)));
    state().LogsOn = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LocaleGuard locale(c.locale);
        for (const char* file : {"Zero/SN.cfg", "Zero/Logistic.Log", "Zero/SYS.log"})
            folder.write(file, QString());
        registerStudent();
        runToTheEnd();
        // Guarantees a known last line in the trace log, whatever the run itself has traced before
        // it.
        LogLine(QStringLiteral("<SUB.LOAD>"), true);
        const QString stamp = QString::fromLatin1(c.date) + u' ' + Conversions::timeOfDay(QTime(9, 5, 7));
        EXPECT_TRUE(folder.read("Zero/Logistic.Log").startsWith(stamp + QStringLiteral(" :  [")))
            << folder.read("Zero/Logistic.Log").toStdString();
        EXPECT_EQ(recordLines("Zero/SN.cfg").value(4), QStringLiteral("WHEN=") + QString::fromLatin1(c.date));
        // The main window may log its resizing too: every line carries the stamp.
        const QString traceStamp =
            QString::fromLatin1(c.date) + QStringLiteral("  ") + Conversions::timeOfDay(QTime(9, 5, 7)) + QStringLiteral(" : ");
        const QString trace = folder.read("Zero/SYS.log");
        EXPECT_TRUE(trace.endsWith(traceStamp + QStringLiteral("<SUB.LOAD>\r\n"))) << trace.toStdString();
        for (const QString& line : trace.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts))
            EXPECT_TRUE(line.startsWith(traceStamp)) << line.toStdString();
        killProgram();
    }
}

TEST_F(RecordsTest, TheFilesOfARunHoldTheirLayout) {
    QuestionParts first = choice(2, "q1", {"a", "b"}, "0", {u'0', {6, 0}});
    // Two variables, the second computed from the first: get(1)/2 with 5 gives 2.5, which the
    // state file holds as p2=2,5.
    first.variables = {2, {{1, "5"}, {2, "get(1)/2"}}};
    writeQuestion("q1.txt", first);
    start();
    const QString folderPath = testFolder();
    EXPECT_EQ(recordLines(studentFile("S--S.cfg")),
              (QStringList{"[0]", "File=" + folderPath + "\\q1.txt", "Quir=0", "p0=0", "p1=5", "p2=2,5", "",
                           "[1]", "File=" + folderPath + "\\q2.txt", "Quir=1", "",
                           "[2]", "File=" + folderPath + "\\q3.txt", "Quir=2", "",
                           "[Inf]", "r0=0", "r1=0", "r2=0", "r3=0", "r4=0", "r5=0", "r6=0", "r7=0", "Folder=" + folderPath,
                           "Serkn=", s("Caption=Физика"), "Redict=0", "Reduce=3", "", ""}));
    choose(1);
    answer();
    const QStringList second = recordLines(studentFile("S--S.cfg"));
    // The wrong answer adds Ans=1, the index of the chosen option, to the question's section; the
    // variable values stay as they were drawn at the start.
    EXPECT_EQ(second.mid(0, 8), (QStringList{"[0]", "File=" + folderPath + "\\q1.txt", "Quir=0", "p0=0", "p1=5", "p2=2,5", "Ans=1", ""}));
    // [Inf] stood at index 15 after the start. Ans=1 moves it by one line and a line added to a
    // later question's section by another, hence 17. The counters now hold 0 points out of 6 and 0
    // right out of 1 answer, each figure twice.
    EXPECT_EQ(second.mid(17, 9), (QStringList{"[Inf]", "r0=0", "r1=6", "r2=0", "r3=6", "r4=0", "r5=1", "r6=0", "r7=1"}));
    // Ten lines after [Inf]: r0 to r7 take 18 to 25 and Folder takes 26. The report so far is kept
    // on this one line, with its line breaks written as %cr%lf.
    EXPECT_EQ(second.value(27), s("Serkn=2%cr%lf%cr%lf*63%sr##%sr1*2q1*5Неверно (0).%cr%lf*4(X)*5( )*3a%cr%lf*4( )*5(X)*3b%cr%lf*"));

    choose(0);
    answer();
    script->answerMessage(Yes);
    exit();
    const QByteArray record = folder.readBytes(studentFile("W--W.cfg"));
    // The second argument names the sections whose values are stored as plain text; the rest of
    // the record is scrambled and is read back through recordLines. The check of the raw bytes
    // below confirms that name and group stand there readable, in the program's code page.
    EXPECT_EQ(recordLines(studentFile("W--W.cfg"), {"Inf", "RE"}),
              (QStringList{"[ART]", "r1=1", "r2=8", "r3=1", "r4=2", "", "[Inf]", s("1=Иванов"), s("2=9А"), "", "[RE]", "1=NAME",
                           "2=GROUP", "", ""}));
    EXPECT_TRUE(record.contains(platform::text::CodePage::encode(s("1=Иванов\r\n2=9А\r\n"))));
    const QDateTime now = platform::runtime::Clock::now();
    // The heavy first question was missed this time: 1 of 8 points is 12.5%, so BL=125, while 1
    // right of 2 answers is still RA=500.
    EXPECT_EQ(recordLines("Zero/SN.cfg"),
              (QStringList{"[1]", s("WHOS=Иванов"), s("GRDE=9А"), s("WHAT=Физика"), "WHEN=" + Conversions::shortDate(now.date()),
                           "WHNN=" + Conversions::timeOfDay(now.time()), s("PRE= Тест завершён."), "BL=125", "RA=500", "SCIN=2",
                           "SCAL=3", "SCPR=667", "", ""}));
}

// The student signed in at two stations: the other one finishes a run between this run's
// start, which read the totals, and its finish. Both runs stand in the totals.
TEST_F(RecordsTest, TotalsThatAnotherStationWroteDuringTheRunAreKept) {
    start();
    choose(0);
    answer();
    ClsINI record;
    record.setFileName(folder.file(studentFile("W--W.cfg")));
    const char* other[] = {"3", "5", "1", "2"};
    for (int i = 0; i < 4; ++i)
        record.setValue("ART", QStringLiteral("r%1").arg(i + 1), ScrambleText(QString::fromLatin1(other[i])));
    // Written between two answers, so the totals on disk are no longer the ones this run read at
    // its start. Values are scrambled as the program itself would store them.
    record.UpdateFile();
    choose(1);
    answer();
    script->answerMessage(Yes);
    exit();
    // This run: 6 of 8 points (the question left open counts), 1 right of 2 answers.
    EXPECT_EQ(recordLines(studentFile("W--W.cfg"), {"Inf", "RE"}),
              (QStringList{"[ART]", "r1=9", "r2=13", "r3=2", "r4=4", "", "[Inf]", s("1=Иванов"), s("2=9А"), "", "[RE]", "1=NAME",
                           "2=GROUP", "", ""}));
}

TEST_F(RecordsTest, APreviewWritesNoFileAndTellsWhetherTheAnswerWasRight) {
    for (const bool right : {true, false}) {
        SCOPED_TRACE(right);
        state().RunMode = State::Preview;
        forms::MDI().setEnabled(true);
        forms::GF().Move(0, 0);
        const QString temp = platform::files::ProgramFolder::path() + QStringLiteral("\\Zero\\Temp");
        platform::files::FileSystem::copyFile(testFolder() + "\\q1.txt", temp + "\\Testt.txt", true);
        platform::files::FileSystem::copyFile(testFolder() + "\\msg.cfg", temp + "\\msg.cfg", true);
        platform::files::FileSystem::copyFile(testFolder() + "\\Alls.cfg", temp + "\\Alls.cfg", true);
        // Taken after the copies into Zero\Temp, so that they do not count as files written by the
        // preview.
        const auto before = files();
        ZQNT& preview = state().TestEngine();
        preview.setMyName("TestName");
        preview.setMyFolder(temp);
        preview.Kate({temp + "\\Testt.txt"}, 0, false, QString(), QString());
        EXPECT_EQ(preview.run().lastIndex(), 0);
        choose(right ? 0 : 1);
        script->answerMessage(Ok);
        answer();
        EXPECT_EQ(script->texts("message").last(), state().Lang().Value("GGF", right ? "07" : "08"));
        // The verdict ends the preview.
        EXPECT_EQ(state().RunMode, State::AdminAtWork);
        EXPECT_FALSE(state().hasTestEngine());
        // No record of the run. The view switch loads the administration windows it hides,
        // which only add to the trace log (under its lock, whose holder file stays beside it)
        // and write the student report.
        const auto records = [this](QMap<QString, QByteArray> all) {
            for (const char* administration : {"Zero/SYS.log", "Информация о студентах.txt"})
                all.remove(folder.file(QString::fromUtf8(administration)));
            all.removeIf([](const auto& file) { return file.key().contains(QStringLiteral("/.holder.")); });
            return all;
        };
        // The same files are left out on both sides, because the first pass may already have
        // created them by the time the second takes its snapshot. Comparing the maps covers names
        // and contents alike, so a new, removed or altered file fails the test.
        EXPECT_EQ(records(files()), records(before));
        killProgram();
    }
}

TEST_F(RecordsTest, OnlyTheExactPreviewNameWritesNothing) {
    // Differs from the preview's TestName in case only, so it must be treated as an ordinary
    // student with a log and a saved state.
    student = QStringLiteral("testname");
    registerStudent();
    start();
    EXPECT_TRUE(studentLog().contains("<SYS:KAT:LOADING>" + s("Загрузка...")));
    EXPECT_TRUE(folder.exists(studentFile("S--S.cfg")));
}

TEST_F(RecordsTest, ARunLongerThanTheTestIsShortenedToItsFiles) {
    writeRunLength(5);
    start();
    EXPECT_EQ(engine().run().lastIndex(), 2);
    killProgram();
    // Without a saved state there is nothing to resume, so the second start builds a new order
    // instead of showing the resume question.
    folder.write(studentFile("S--S.cfg"), QString());
    start(true);
    const auto& order = engine().run().QuestionOrder;
    // The order itself may vary, so the first three entries are compared as a set. A repeated
    // question would leave fewer than three elements and fail as well.
    EXPECT_EQ(std::set<int>(order.begin(), order.begin() + 3), (std::set<int>{0, 1, 2}));
}

TEST_F(RecordsTest, ARunLengthThatCannotBeReadTakesEveryQuestion) {
    struct Case {
        const char* name;
        std::optional<QString> content;
        const char* fault;
    };
    const Case cases[] = {
        {"no file", std::nullopt, "файла нет"},
        {"no key", QStringLiteral("[Inf]\r\n"), "нет ключа [Inf] Alled"},
        {"no number", QStringLiteral("[Inf]\r\nAlled=") + ScrambleText("abc"), "\"abc\" не число"},
        {"not scrambled", QStringLiteral("[Inf]\r\nAlled=abcd"), "не зашифровано"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The first case leaves no Alls.cfg behind, so removing it again in the next one raises an
        // error that is expected here.
        platform::ignoreErrors([this] { platform::files::FileSystem::remove(testFolder() + "\\Alls.cfg"); });
        if (c.content)
            folder.write("Data/" + test + "/Alls.cfg", *c.content);
        folder.write(studentFile("S--S.cfg"), QString());
        // One Ok for the message that names the fault; the run then goes on with all three
        // questions, hence a last index of 2.
        script->answerMessage(Ok);
        start();
        const QString message = script->texts("message").last();
        EXPECT_TRUE(message.contains(s("Тест «Физика»"))) << message.toStdString();
        EXPECT_TRUE(message.contains(QStringLiteral("Alls.cfg")));
        EXPECT_TRUE(message.contains(s(c.fault))) << message.toStdString();
        EXPECT_EQ(engine().run().lastIndex(), 2);
        killProgram();
    }
}

TEST_F(RecordsTest, ARunWithoutGradeMessagesIsRecordedAllTheSame) {
    platform::files::FileSystem::remove(testFolder() + "\\msg.cfg");
    // The finish has one more message to acknowledge, the one about the absent msg.cfg. The
    // results must still reach all three records checked below.
    runToTheEnd(1);
    const QString message = script->texts("message").last();
    EXPECT_TRUE(message.contains("msg.cfg"));
    EXPECT_TRUE(message.contains(s("«Физика»")));
    EXPECT_EQ(report().left(2), QStringLiteral("\r\n"));
    EXPECT_EQ(recordLines(studentFile("W--W.cfg"), {"Inf", "RE"}).mid(1, 4), (QStringList{"r1=6", "r2=8", "r3=1", "r4=2"}));
    EXPECT_EQ(recordLines("Zero/SN.cfg").value(7), "BL=750");
    EXPECT_TRUE(folder.read("Zero/Logistic.Log").contains(s("Баллы: 75%")));
}

TEST_F(RecordsTest, DamagedTotalsOfTheStudentStartAtZeroAndTheOldRecordIsKept) {
    // A record with one readable total, r1, one unreadable, r2, and two that are absent, r3 and
    // r4. Name and group are intact.
    const QString record = s("[ART]\r\nr1=") + ScrambleText("40") + "\r\nr2=junk\r\n\r\n[Inf]\r\n" + s("1=Иванов\r\n2=9А\r\n\r\n[RE]\r\n1=NAME\r\n2=GROUP\r\n\r\n");
    folder.write(studentFile("W--W.cfg"), record);
    // Queued ahead of the Yes inside runToTheEnd, because the message about the damaged record
    // comes before the question whether to leave. That is also why it is the first message text
    // below.
    script->answerMessage(Ok);
    runToTheEnd();
    const QString message = script->texts("message").value(0);
    EXPECT_TRUE(message.contains(s("Иванов (9А)")));
    EXPECT_TRUE(message.contains("[ART] r2"));
    EXPECT_TRUE(message.contains("W--W.cfg.damaged"));
    EXPECT_EQ(folder.read(studentFile("W--W.cfg.damaged")), record);
    // Only the totals that could not be read begin at zero: r1 keeps its 40 and becomes 46, while
    // r2, r3 and r4 hold just this run's 8, 1 and 2.
    EXPECT_EQ(recordLines(studentFile("W--W.cfg"), {"Inf", "RE"}).mid(1, 8),
              (QStringList{"r1=46", "r2=8", "r3=1", "r4=2", "", "[Inf]", s("1=Иванов"), s("2=9А")}));
}

TEST_F(RecordsTest, ScoreBlocksAndTypedAnswersThatCannotBeScoredAreNamed) {
    // The score block has two numbers for three options, so it cannot be matched to them.
    writeQuestion("q1.txt", choice(1, "q1", {"a", "b", "c"}, "0", {u'1', {2, 1}}));
    writeQuestion("q2.txt", typed("q2", "1", {u'1', {0, 5, 3}}));
    writeRunLength(2);
    start();
    tick(0);
    tick(1);
    script->answerMessage(Ok);
    answer();
    EXPECT_TRUE(script->texts("message").last().contains("q1.txt"));
    // A typed answer that is text rather than a number, though the key is 1.
    type("1-2");
    script->answerMessage(Ok);
    answer();
    const QString message = script->texts("message").last();
    EXPECT_TRUE(message.contains(s("«1-2» не число"))) << message.toStdString();
    EXPECT_TRUE(message.contains("q2.txt"));
    // Neither fault stops the run: the report keeps the typed text as it was entered and lists
    // every option with its mark and points, and the last answer still ends the run.
    EXPECT_TRUE(report().contains("(TXT)1-2\r\n"));
    EXPECT_TRUE(report().contains("{X}(2)a\r\n{X}(0)b\r\n{ }(0)c\r\n"));
    EXPECT_TRUE(engine().IsEND());
}

TEST_F(RecordsTest, TheNumberedErrorsOfARun) {
    // Returns the number of the error that the call throws, or 0 if it throws none. The program is
    // killed on either path, so the next case starts from a fresh one.
    const auto errorOf = [this](const std::function<void()>& call) {
        try {
            call();
        } catch (const platform::Error& error) {
            killProgram();
            return error.number();
        }
        killProgram();
        return 0;
    };
    EXPECT_EQ(errorOf([this] {
                  state().TestEngine().setMyName(student);
                  state().TestEngine().setGroup(group);
                  state().TestEngine().Kate({}, -1);
              }),
              700);
    writeRunLength(0);
    EXPECT_EQ(errorOf([this] { start(); }), 700);
    writeRunLength(3);
    QuestionParts outside = choice(2, "q1", {"a"}, "0");
    // Two variables are declared, but the value is given for number 3, outside the range 1 to 2.
    outside.variables = {2, {{3, "1"}}};
    writeQuestion("q1.txt", outside);
    EXPECT_EQ(errorOf([this] { start(); }), 703);
    // The brackets in the question text are evaluated when the question is prepared, so the
    // division by zero already surfaces in start().
    writeQuestion("q1.txt", choice(2, "[1/0]", {"a"}, "0"));
    folder.write(studentFile("S--S.cfg"), QString());
    EXPECT_EQ(errorOf([this] { start(); }), 704);

    writeQuestion("q1.txt", choice(2, "q1", {"a"}, "0"));
    folder.write(studentFile("S--S.cfg"), QString());
    start();
    platform::files::FileSystem::remove(testFolder() + "\\q2.txt");
    // Unlike the errors of start(), which reach errorOf as exceptions, this one arises in the skip
    // and is shown in an error box that ends the program. The box must be announced before the
    // skip.
    script->expectErrorBox();
    skip();
    EXPECT_TRUE(script->ended());
    EXPECT_TRUE(script->texts("error").last().startsWith("701: 701,a \r\n"));
}

}  // namespace
