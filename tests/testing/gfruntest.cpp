// Whole runs through the real test window, in the plain look and in the shipped skin: the
// answers clicked and typed, the report, the grade message and the records written.

#include "testing/gfrunfixture.h"

#include "app/mdi.h"
#include "controls/zqrich/zqrich.h"
#include "core/forms.h"
#include "core/state.h"
#include "platform/files/clsini.h"
#include "platform/files/paths.h"
#include "platform/files/programfolder.h"
#include "platform/runtime/random.h"
#include "platform/text/conversions.h"
#include "platform/ui/interaction.h"
#include "testing/gf/gf.h"
#include "testing/zqnt/zqnt.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <set>

using platform::text::Conversions;

namespace {

QString s(const char* text) { return QString::fromUtf8(text); }

class RunTest : public RunFixture, public testing::WithParamInterface<bool> {
protected:
    // Three questions, one of each type, worth 3 + 2 + 5 = 10 points. The grades split at 60
    // percent, so the message shown tells which side of the limit the score fell on.
    void SetUp() override {
        useSkin(GetParam());
        // Scored as a whole: 3 for right, 1 taken for wrong; 2 and 1; 5 and 2.
        writeQuestion("q1.txt", choice(1, s("Какие числа чётные?"), {"2", "3", "4"}, "0;2", {u'0', {3, 1}}));
        writeQuestion("q2.txt", choice(2, s("Сколько будет 2+2?"), {"3", "4", "5"}, "1", {u'0', {2, 1}}));
        // The right answer is an expression, so a typed 0,25 has to match 1/4. The "*" and "%" in
        // the text are there to check that the report leaves them alone.
        writeQuestion("q3.txt", typed(s("Сколько будет 1/4? (*%)"), "[1/4]", {u'0', {5, 2}}));
        writeRunLength(3);
        writeGrades({{0, 59, s("Плохо, %nm: %p1%*")}, {60, 100, s("Хорошо, %nm: %r1 из %r2")}});
    }

    // The header of a question in the report, by the look's style file.
    // A header of the report: the language's template, whatever the look.
    static QString header(const char* kind, int number) {
        return state()
            .Lang()
            .Value("RTW.S", QStringLiteral("S") + QString::fromLatin1(kind))
            .replace("%ii", QString::number(number));
    }
};

// All three answers are right, for 3 + 2 + 5 points. With nothing to correct, the report is the
// grade message alone.
TEST_P(RunTest, ARunAnsweredRightShowsOnlyTheGradeMessageAndIsRecorded) {
    start();
    EXPECT_EQ(forms::MDI().Caption(), s("Экзаменатор[Иванов 9А - Физика]"));
    EXPECT_EQ(shownFile(), "q1.txt");
    tick(0);
    tick(2);
    answer();
    EXPECT_EQ(shownFile(), "q2.txt");
    choose(1);
    answer();
    EXPECT_EQ(shownFile(), "q3.txt");
    type(s("0,25"));
    answer();

    EXPECT_EQ(state().RunMode, State::RunFinished);
    EXPECT_TRUE(engine().IsEND());
    EXPECT_EQ(report(), s("\r\nХорошо, Иванов: 10 из 10"));
    // A finished run leaves only an empty line in the state file, so there is nothing to resume.
    EXPECT_EQ(folder.readBytes(studentFile("S--S.cfg")), QByteArray("\r\n"));
    // The totals began at zero, so they equal this run: 10 points of 10, and 3 right answers to 3
    // questions.
    EXPECT_EQ(recordLines(studentFile("W--W.cfg"), {"Inf", "RE"}).mid(0, 5),
              (QStringList{"[ART]", "r1=10", "r2=10", "r3=3", "r4=3"}));
    const QStringList result = recordLines("Zero/SN.cfg");
    EXPECT_EQ(result.mid(0, 4), (QStringList{"[1]", s("WHOS=Иванов"), s("GRDE=9А"), s("WHAT=Физика")}));
    // Two entries, at positions 4 and 5, are passed over and not checked.
    EXPECT_EQ(result.mid(6, 6), (QStringList{s("PRE= Тест завершён."), "BL=1000", "RA=1000", "SCIN=3", "SCAL=3", "SCPR=1000"}));
    // Only the end of the line is compared, because a stamp stands before it.
    EXPECT_TRUE(folder.read("Zero/Logistic.Log")
                    .endsWith(s(" :  [Иванов 9А - Физика] Тест завершён. Баллы: 100%, верных ответов: 100%, отвечено вопросов: 100%.\r\n")));

    const QStringList log = studentLog();
    // Entry 0 is the "registered" line written with the student, so the run's own lines begin at
    // 1.
    EXPECT_EQ(log.mid(1, 3), (QStringList{QString(59, u'='), s("<SYS:KAT:BN>Начало теста для Иванов(9А)"),
                                          s("<SYS:KAT:TN>Тест ") + testFolder()}));
    EXPECT_EQ(log.count(s("<USER.ANSWER>Пользователь ответил ВЕРНО(Какие числа чётные?...)")), 1);
    // Each "\\\\" in the source is two backslashes in the log, the separator between the eight
    // figures.
    EXPECT_TRUE(log.contains(s("<USER.ANSWER.STAT>Статистика пользователя : 10\\\\10\\\\10\\\\10\\\\3\\\\3\\\\3\\\\3\\\\")));
    EXPECT_TRUE(log.contains(s("<USER.ON EXIT> Хорошо, Иванов: 10 из 10")));
    // Everything from this mark to the end is compared, so an extra or reordered closing line
    // fails the test.
    const QStringList end = log.mid(log.indexOf("<SYS:CRK:T>"));
    EXPECT_EQ(end, (QStringList{"<SYS:CRK:T>", "<SYS:CRK:B>", s("<USER.ON EXIT> Хорошо, Иванов: 10 из 10"), "<SYS:CRK:END>",
                                "<SYS:CRK:E>", "<SYS:CHA:E>"}));
}

// The skipped q2 returns after q3, and answering it ends the run. The points are -1 for q1, -2 for
// q3 and 2 for q2, which gives -1; the percentage shown is 0, so the lower grade applies.
TEST_P(RunTest, WrongAndSkippedAnswersFillTheReportUnderTheGradeMessage) {
    start();
    tick(1);
    answer();  // q1 wrong
    skip();    // q2 skipped
    EXPECT_EQ(shownFile(), "q3.txt");
    type(s("0,5"));
    answer();  // q3 wrong
    EXPECT_EQ(shownFile(), "q2.txt");
    choose(1);
    answer();

    // -1 + 2 - 2 of 10: the score percentage is 0.
    const QString shown = report();
    EXPECT_TRUE(shown.startsWith(s("\r\nПлохо, Иванов: 0%*\r\n"))) << shown.toStdString();
    // The view has to stand at the top, where the grade message is, not at the last text added.
    EXPECT_EQ(window().RTW->SelStart(), 0);
    const qsizetype first = shown.indexOf(header("3", 1));
    const qsizetype third = shown.indexOf(header("3", 3));
    ASSERT_GT(first, 0);
    EXPECT_GT(third, first);
    // q2 was skipped at first but answered right in the end, so it has no place among the
    // corrections.
    EXPECT_FALSE(shown.contains(header("3", 2)));
    // The first column marks the right options and the second the student's: 2 and 4 were right, 3
    // was ticked. The number in brackets is the points taken off.
    EXPECT_TRUE(shown.contains(s("Неверно (1).\r\n[V][ ]2\r\n[ ][V]3\r\n[V][ ]4\r\n")));
    // The report's own marks "*" and "%" come through as the text holds them.
    EXPECT_TRUE(shown.contains(s("Сколько будет 1/4? (*%)Неверно (2).\r\n0,25\r\n0,5\r\n")));
    EXPECT_EQ(studentLog().count(s("<USER.ANSWER>Пользователь ответил НЕВЕРНО(Какие числа чётные?...)")), 1);
    // r1 keeps the negative sum as it is, although the message shows 0 percent. One answer of
    // three was right.
    EXPECT_EQ(recordLines(studentFile("W--W.cfg"), {"Inf", "RE"}).mid(1, 4), (QStringList{"r1=-1", "r2=10", "r3=1", "r4=3"}));
}

// An empty answer leaves the counter and the stored answer untouched, and the question comes round
// again after q3, just as with the skip button.
TEST_P(RunTest, AnswerWithNothingChosenIsASkip) {
    writeQuestion("q1.txt", choice(2, "q1", {"a", "b"}, "1"));
    start();
    choose(1);
    answer();
    EXPECT_EQ(shownFile(), "q2.txt");
    answer();  // nothing chosen on this question
    EXPECT_EQ(shownFile(), "q3.txt");
    EXPECT_EQ(engine().run().Answers[1], QString());
    EXPECT_EQ(engine().run().Counters[RunData::RunAnswered], 1);
    type(s("0,25"));
    answer();
    EXPECT_EQ(shownFile(), "q2.txt");
}

// In this scoring the points depend on whether a row is ticked, not on whether it is right: c is a
// wrong option yet earns 2, and the unticked b costs 1. The maximum is 6 + 2 + 4 = 12, and the sum
// is 3 - 1 + 4 = 6.
TEST_P(RunTest, AnswersScoredOptionByOptionAndRangeByRange) {
    // R = 2 and W = 1 for each of three options; a typed 2 to 3 earns 4.
    writeQuestion("q1.txt", choice(1, s("Выберите"), {"a", "b", "c"}, "0;1", {u'1', {2, 1, 2, 1, 2, 1}}));
    writeQuestion("q2.txt", choice(2, s("Одно"), {"x", "y"}, "0", {u'1', {3, 0, -1, 0}}));
    writeQuestion("q3.txt", typed(s("Число"), "2,5", {u'1', {2, 3, 4}}));
    writeGrades({{0, 100, QStringLiteral("%r1/%r2")}});
    start();
    tick(0);
    tick(2);
    answer();
    choose(1);
    answer();
    type(s("2,5"));
    answer();

    // 2 + 2 - 1, then -1 of a maximum of 3 - 1, then 4 of 4.
    // The grade message, put at the start, runs on into the first header.
    const QString shown = report();
    EXPECT_TRUE(shown.startsWith(QStringLiteral("\r\n6/12") + header("2", 1) + s("\r\nВыберите\r\n{X}(2)a\r\n{ }(-1)b\r\n{X}(2)c\r\n")))
        << shown.toStdString();
    EXPECT_TRUE(shown.contains(header("2", 2) + s("\r\nОдно\r\n{ }(0)x\r\n{X}(-1)y\r\n")));
    EXPECT_TRUE(shown.contains(header("2", 3) + s("\r\nЧисло\r\n(4)2,5\r\n(4)2,5\r\n")));
    // Under this scoring no answer is logged as right or wrong, unlike the questions scored as a
    // whole.
    EXPECT_FALSE(studentLog().join(u'\n').contains(s("Пользователь ответил")));
    // Right answers count by the comparison with the right answer whatever the scoring.
    EXPECT_EQ(recordLines(studentFile("W--W.cfg"), {"Inf", "RE"}).mid(1, 4), (QStringList{"r1=6", "r2=12", "r3=1", "r4=3"}));
}

// The student answers the first question right, skips the second and leaves on the third:
// the two left open count towards the maximum, not towards the answers.
TEST_P(RunTest, UnansweredQuestionsCountTowardsTheMaximum) {
    // Answer by answer: the options' R are 2, -1 and 1; the ranges give 4 and 3.
    writeQuestion("q2.txt", choice(2, s("Сколько будет 2+2?"), {"3", "4", "5"}, "1", {u'1', {2, 0, -1, 0, 1, 0}}));
    QuestionParts ranges = typed(s("Сколько будет [get(1)-5]?"), "2", {u'1', {0, 1, 4, 1, 2, 3}});
    ranges.variables = {1, {{1, "7"}}};
    writeQuestion("q3.txt", ranges);
    start();
    tick(0);
    tick(2);
    answer();
    skip();
    EXPECT_EQ(shownFile(), "q3.txt");
    script->answerMessage(platform::ui::MsgBox::Yes);
    exit();

    ASSERT_EQ(state().RunMode, State::RunFinished);
    const RunData::CounterArray& c = engine().run().Counters;
    EXPECT_EQ(c, (RunData::CounterArray{3, 12, 3, 12, 1, 1, 1, 1}));
    const QString shown = report();
    EXPECT_TRUE(shown.startsWith(s("\r\nПлохо, Иванов: 25%*\r\n"))) << shown.toStdString();
    EXPECT_TRUE(shown.contains(header("2", 2) + s("\r\nСколько будет 2+2?\r\nНет ответа (0 из 2).\r\n"))) << shown.toStdString();
    EXPECT_TRUE(shown.contains(header("2", 3) + s("\r\nСколько будет 2?\r\nНет ответа (0 из 7).\r\n"))) << shown.toStdString();
    EXPECT_FALSE(shown.contains(header("2", 1)));
    EXPECT_EQ(recordLines(studentFile("W--W.cfg"), {"Inf", "RE"}).mid(1, 4), (QStringList{"r1=3", "r2=12", "r3=1", "r4=1"}));
    EXPECT_EQ(recordLines("Zero/SN.cfg").mid(7, 5), (QStringList{"BL=250", "RA=1000", "SCIN=1", "SCAL=3", "SCPR=333"}));
    EXPECT_TRUE(folder.read("Zero/Logistic.Log")
                    .endsWith(s(" Тест завершён. Баллы: 25%, верных ответов: 100%, отвечено вопросов: 33,3%.\r\n")));
}

// A question whose file was missing when the run was put together adds nothing; one that
// cannot be read at the end adds nothing either, and the student's log names it.
TEST_P(RunTest, UnansweredQuestionsThatCannotBeReadAddNothing) {
    writeRunLength(4);
    const QStringList files = questionFiles() << testFolder() + QStringLiteral("\\gone.txt");
    ZQNT& e = state().TestEngine();
    e.setMyName(student);
    e.setGroup(group);
    e.setMyFolder(testFolder());
    e.Kate(files, 3, false, QString(), test);
    ASSERT_EQ(e.run().QuestionFiles[3], QStringLiteral("Free"));
    tick(0);
    tick(2);
    answer();
    EXPECT_EQ(shownFile(), "q2.txt");
    folder.write(QStringLiteral("Data/") + test + QStringLiteral("/q3.txt"), QStringLiteral("@kjunk\r\n"));
    script->answerMessage(platform::ui::MsgBox::Yes);
    exit();

    ASSERT_EQ(state().RunMode, State::RunFinished);
    EXPECT_EQ(engine().run().Counters, (RunData::CounterArray{3, 5, 3, 5, 1, 1, 1, 1}));
    const QStringList damaged = studentLog().filter(QStringLiteral("<SYS:CRK:U>"));
    ASSERT_EQ(damaged.size(), 1) << studentLog().join(u'\n').toStdString();
    EXPECT_TRUE(damaged[0].contains(QStringLiteral("q3.txt"))) << damaged[0].toStdString();
    EXPECT_TRUE(report().contains(header("2", 2) + s("\r\nСколько будет 2+2?\r\nНет ответа (0 из 2).\r\n")));
    EXPECT_FALSE(report().contains(header("2", 3)));
    EXPECT_FALSE(report().contains(header("2", 4)));
}

// A file without a score block: its mode is not "0", so every answer is scored option by
// option at 0 points, and nothing is told about the block.
TEST_P(RunTest, QuestionsWithoutAScoreBlockAreScoredAnswerByAnswerAtNothing) {
    writeQuestion("q1.txt", choice(1, s("Выберите"), {"a", "b", "c"}, "0;1"));
    writeQuestion("q2.txt", choice(2, s("Одно"), {"x", "y"}, "1"));
    writeQuestion("q3.txt", typed(s("Число"), "2,5"));
    for (const char* name : {"q1.txt", "q2.txt", "q3.txt"}) {
        const QString file = QStringLiteral("Data/") + test + u'/' + QString::fromLatin1(name);
        folder.write(file, folder.read(file).remove(QRegularExpression(QStringLiteral("@k[0-9]*"))));
    }
    writeGrades({{0, 100, QStringLiteral("%r1/%r2")}});
    start();
    tick(0);
    answer();
    choose(1);
    answer();
    type(s("2,5"));
    answer();

    const QString shown = report();
    EXPECT_TRUE(shown.startsWith(QStringLiteral("\r\n0/0") + header("2", 1) + s("\r\nВыберите\r\n{X}(0)a\r\n{ }(0)b\r\n{ }(0)c\r\n")))
        << shown.toStdString();
    EXPECT_TRUE(shown.contains(header("2", 2) + s("\r\nОдно\r\n{ }(0)x\r\n{X}(0)y\r\n")));
    EXPECT_TRUE(shown.endsWith(header("2", 3) + s("\r\nЧисло\r\n"))) << shown.toStdString();
    EXPECT_FALSE(studentLog().join(u'\n').contains(s("Пользователь ответил")));
    EXPECT_EQ(recordLines(studentFile("W--W.cfg"), {"Inf", "RE"}).mid(1, 4), (QStringList{"r1=0", "r2=0", "r3=2", "r4=3"}));
}

TEST_P(RunTest, ARunChosenAtRandomIsRepeatableUnderTheSameClock) {
    writeQuestion("q4.txt", choice(2, "4", {"a"}, "0"));
    writeQuestion("q5.txt", choice(2, "5", {"a"}, "0"));
    writeRunLength(4);
    // The first start too begins with the generator of a new program.
    platform::runtime::Random::seed(ProgramSeed);
    start(true);
    const RunData first = engine().run();
    killProgram();
    state().RunMode = State::Testing;
    folder.write(studentFile("S--S.cfg"), QString());
    start(true);
    const RunData second = engine().run();
    EXPECT_EQ(second.QuestionOrder, first.QuestionOrder);
    ASSERT_EQ(first.QuestionFiles.size(), 4u);
    const QStringList files = questionFiles();
    std::set<int> taken;
    for (int i = 0; i < 4; ++i) {
        const int file = first.QuestionOrder[static_cast<std::size_t>(i)];
        EXPECT_EQ(first.QuestionFiles[static_cast<std::size_t>(i)], files[file]);
        taken.insert(file);
    }
    EXPECT_EQ(taken.size(), 4u);
    EXPECT_EQ(shownFile(), platform::files::Paths::fileName(first.QuestionFiles[0]));
}

INSTANTIATE_TEST_SUITE_P(Looks, RunTest, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& look) { return look.param ? "Skinned" : "Plain"; });

}  // namespace
