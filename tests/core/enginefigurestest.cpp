/*
 * Checks the percentages worked out from the counters of a finished run, the texts made from them,
 * and the choice of questions for a run. The texts follow the user's locale, and the random choice
 * follows the seed of a shared generator, so tests set these where the result depends on them.
 */
#include "core/run/questionchoice.h"
#include "core/run/runfigures.h"

#include "platform/runtime/random.h"
#include "support/localeguard.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

QString s(const char* text) { return QString::fromUtf8(text); }

RunData counters(RunData::CounterArray values) {
    RunData run;
    run.Counters = values;
    return run;
}

TEST(RunFiguresTest, PercentagesOfAFinishedRun) {
    struct Case {
        const char* name;
        RunData::CounterArray counters;
        int answered, slotCount;
        double score;
        int score10, right10, answered10;
    };
    // The second case traces the rule: 6 of 7 is 85.71 percent, kept as 857 tenths; 2 of 3 gives
    // 667 and 9 of 10 gives 900. A negative share or a zero divisor gives 0, but -1 of -2 counts
    // as 50. In the last case 62.5 tenths round to the even 62.
    const Case cases[] = {
        {"nothing scored", {0, 0, 0, 0, 0, 0, 0, 0}, 0, 3, 0, 0, 0, 0},
        {"six of seven", {6, 7, 6, 7, 2, 3, 2, 3}, 9, 10, 600.0 / 7, 857, 667, 900},
        {"a negative score", {-2, 4, -2, 4, 0, 1, 0, 1}, 1, 1, 0, 0, 0, 1000},
        {"both counters negative", {-1, -2, 0, 0, 0, 0, 0, 0}, 0, 1, 50, 500, 0, 0},
        {"a half rounds to even", {1, 16, 0, 0, 1, 8, 0, 0}, 1, 8, 6.25, 62, 125, 125},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const RunFigures figures(counters(c.counters), c.answered, c.slotCount);
        EXPECT_DOUBLE_EQ(figures.scorePercentage(), c.score);
        EXPECT_EQ(figures.scorePct10(), c.score10);
        EXPECT_EQ(figures.rightPct10(), c.right10);
        EXPECT_EQ(figures.answeredPct10(), c.answered10);
    }
}

TEST(RunFiguresTest, GradeMessagePlaceholdersInTheUsersLocale) {
    const RunFigures figures(counters({6, 7, 16, 20, 2, 3, 5, 8}), 9, 10);
    // %r1 to %r8 are the counters in order and %p1 to %p4 the percentages of their pairs, with no
    // decimals when whole: 16 of 20 is "80". A doubled percent sign stays doubled, and %st starts
    // a new line.
    const QString message = s("%nm: %r1 из %r2 (%p1%%), всего %r3/%r4 %p2; %r5/%r6 %p3, %r7/%r8 %p4;%st%sc/%sa=%sp");
    EXPECT_EQ(figures.gradeMessage(message, s("Иванов")),
              s("Иванов: 6 из 7 (85,7%%), всего 16/20 80; 2/3 66,7, 5/8 62,5;\r\n9/10=900"));
    // The figures were made before this change and still print with a point, so the locale is read
    // when a text is made.
    LocaleGuard english(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(figures.gradeMessage(QStringLiteral("%p1 %p3"), QString()), QStringLiteral("85.7 66.7"));
    // In a summary %sp is a percentage with its sign, 90%, while a grade message gives the tenths,
    // 900.
    EXPECT_EQ(figures.summary(QStringLiteral(" Score: %bs, right: %ra, answered: %sp.")),
              QStringLiteral(" Score: 85.7%, right: 66.7%, answered: 90%."));
    EXPECT_EQ(RunFigures(counters({-1, 4, 0, 0, 0, 0, 0, 0}), 0, 1).gradeMessage(QStringLiteral("%p1 %p3 %sp"), QString()),
              QStringLiteral("0 0 0"));
}

TEST(RunFiguresTest, SummaryUnderARussianLocale) {
    const RunFigures figures(counters({6, 7, 0, 0, 2, 3, 0, 0}), 9, 10);
    EXPECT_EQ(figures.summary(s("%bs %ra %sp")), s("85,7% 66,7% 90%"));
}

TEST(QuestionChoiceTest, InOrderTakesTheFilesAsTheyCome) {
    // The argument is the last index, not a count, so 2 gives three files.
    EXPECT_EQ(QuestionChoice::inOrder(2), (std::vector<int>{0, 1, 2}));
}

TEST(QuestionChoiceTest, EveryFileIsChosenAsOftenAsTheOthers) {
    struct Case {
        int lastQuestion, lastFile;
    };
    const Case cases[] = {{0, 1}, {1, 1}, {0, 9}, {4, 9}, {2, 3}, {9, 29}};
    constexpr int runs = 20000;
    platform::runtime::Random::seed(1);
    for (const Case& c : cases) {
        std::vector<int> chosen(static_cast<std::size_t>(c.lastFile + 1), 0);
        for (int run = 0; run < runs; ++run)
            for (const int file : QuestionChoice::atRandom(c.lastQuestion, c.lastFile))
                ++chosen[static_cast<std::size_t>(file)];
        // For {2, 3} a file is expected 20000 * 3 / 4 = 15000 times and may lie between 11250 and
        // 18750.
        const double mean = double(runs) * (c.lastQuestion + 1) / (c.lastFile + 1);
        for (std::size_t file = 0; file < chosen.size(); ++file) {
            EXPECT_GE(chosen[file], 0.75 * mean) << c.lastQuestion << " of " << c.lastFile << ": file " << file;
            EXPECT_LE(chosen[file], 1.25 * mean) << c.lastQuestion << " of " << c.lastFile << ": file " << file;
        }
    }
    EXPECT_EQ(QuestionChoice::atRandom(0, 0), std::vector<int>{0});
}

TEST(QuestionChoiceTest, ARandomRunAsLongAsTheTestTakesEveryFileOnce) {
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        platform::runtime::Random::seed(seed);
        std::vector<int> order = QuestionChoice::atRandom(9, 9);
        std::sort(order.begin(), order.end());
        // Once sorted, the order equals 0 to 9 only if no file is missing or taken twice.
        EXPECT_EQ(order, QuestionChoice::inOrder(9));
    }
}

TEST(QuestionChoiceTest, TheSameSeedGivesTheSameOrder) {
    platform::runtime::Random::seed(7);
    const std::vector<int> first = QuestionChoice::atRandom(4, 9);
    // The first call has moved the generator on, so it must be seeded again.
    platform::runtime::Random::seed(7);
    EXPECT_EQ(QuestionChoice::atRandom(4, 9), first);
    EXPECT_EQ(std::set<int>(first.begin(), first.end()).size(), 5u);
}

}  // namespace
