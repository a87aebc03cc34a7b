/*
 * Checks how an answer becomes points, a maximum and report lines, given the question's scoring
 * block, type and right answer. A block that starts with 0 scores the answer as a whole; one that
 * starts with 1 scores option by option, or range by range for a typed answer. The digits after it
 * go in threes, each standing for its value less 499, so 502 is 3 and 497 is -2. Types 1 and 2
 * choose options by index from 0, and type 3 is a typed answer.
 */
#include "core/run/answerscoring.h"

#include "support/programfixture.h"

#include <gtest/gtest.h>

namespace {

// The report's lines speak the language.
using AnswerScoringTest = LanguageFixture;

QString s(const char* text) { return QString::fromUtf8(text); }

// The report lines as "style:text".
QStringList lines(const AnswerScoring::Outcome& outcome) {
    QStringList list;
    for (const AnswerScoring::Line& line : outcome.report)
        list << QString::number(line.style) + u':' + line.text;
    return list;
}

// The question text is fixed, so the expected reports can name it. A test passes its own options
// when its block has rows for another number of them or when it wants a shorter report.
AnswerScoring::Question question(const char* block, int type, const char* right, QStringList options = {"a", "b", "c"}) {
    return {QString::fromLatin1(block), type, QString::fromLatin1(right), s("Вопрос"), options};
}

TEST_F(AnswerScoringTest, PointsOfAnswers) {
    struct Case {
        const char* name;
        AnswerScoring::Question question;
        const char* answer;
        int score, maxScore;
    };
    // In 1501500501500501500 each option has the pair 2 and 1: chosen it adds 2, left out it takes
    // 1 away, so 0;2 gives 2 - 1 + 2 = 3 of 6. For a typed answer each group of three values is a
    // lowest number, a highest number and points: 499504505 pays 6 for 0 to 5 and 498509501 pays 2
    // for -1 to 10, so 3 earns 8.
    const Case cases[] = {
        {"whole, right", question("0502497", 1, "0;2"), "0;2", 3, 3},
        {"whole, wrong takes W away (W = -2 adds 2)", question("0502497", 1, "0;2"), "0", 2, 3},
        {"whole default block", question("0499499", 2, "1"), "1", 0, 0},
        {"per option: two of three chosen", question("1501500501500501500", 1, "0;1"), "0;2", 3, 6},
        {"per option: a negative R lowers the maximum", question("1501499497499", 2, "0", {"a", "b"}), "1", -2, 0},
        {"typed 2,5 is 2.5", question("1499504505", 3, "2,5"), "2,5", 6, 6},
        {"typed: overlapping ranges all score", question("1499504505498509501", 3, ""), "3", 8, 8},
        {"typed: outside every range", question("1499504505", 3, ""), "-1", 0, 6},
        {"typed text scores nothing", question("1499504505", 3, ""), "пять", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto outcome = AnswerScoring::score(c.question, QString::fromUtf8(c.answer));
        EXPECT_EQ(outcome.score, c.score);
        EXPECT_EQ(outcome.maxScore, c.maxScore);
        EXPECT_TRUE(outcome.blockFault.isEmpty());
        // This holds for the word in the last case too: it scores nothing, but the flag is kept
        // for texts made up of number characters.
        EXPECT_FALSE(outcome.notANumber);
    }
}

// What a question left without an answer adds to the maximum.
TEST_F(AnswerScoringTest, TheMostAQuestionCanEarn) {
    struct Case {
        const char* name;
        AnswerScoring::Question question;
        int most;
    };
    // Here a negative R is added like the others, so 2 and -2 give 0. In 1503500 there is one row
    // for three options, and only that row's 4 counts. A block that cannot be read and an unknown
    // type both give 0.
    const Case cases[] = {
        {"whole: R", question("0502497", 1, "0;2"), 3},
        {"whole default block", question("0499499", 3, "1"), 0},
        {"per option: every R", question("1501500501500501500", 1, "0;1"), 6},
        {"per option: a negative R counts", question("1501499497499", 2, "0", {"a", "b"}), 0},
        {"per option: options without a row count nothing", question("1503500", 2, "0"), 4},
        {"typed: every range", question("1499504505498509501", 3, ""), 8},
        {"a block that holds no numbers", question("1xyz", 1, "0"), 0},
        {"a type the engine does not know", question("1501500", 5, "0"), 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AnswerScoring::maximum(c.question), c.most) << c.name;
}

TEST_F(AnswerScoringTest, AWrongWholeAnswerIsReportedWithBothMarkings) {
    const auto two = AnswerScoring::score(question("0502497", 2, "1"), "2");
    // A whole answer has a verdict, so the optional is dereferenced here. Where scoring goes by
    // option, the tests check instead that the optional is empty.
    EXPECT_FALSE(*two.wholeAnswerRight);
    // Each option takes three lines: the right marking in style 3, the given one in style 4 and
    // the text in style 2. The right answer 1 marks b and the given 2 marks c. The -2 is W as the
    // block holds it, although it adds 2 to the score.
    EXPECT_EQ(lines(two), (QStringList{"1:\r\n\r\n", "5:3*##*", s("1:Вопрос"), s("4:Неверно (-2).\r\n"),
                                       "3:( )", "4:( )", "2:a\r\n", "3:(X)", "4:( )", "2:b\r\n", "3:( )", "4:(X)", "2:c\r\n"}));
    const auto one = AnswerScoring::score(question("0502497", 1, "0;2", {"a"}), "1");
    // mid(4) skips the blank lines, the header, the question and the verdict. With a as the only
    // option, the right index 2 and the given index 1 have no line to appear on.
    EXPECT_EQ(lines(one).mid(4), (QStringList{"3:[V]", "4:[ ]", "2:a\r\n"}));
    const auto typed = AnswerScoring::score(question("0502497", 3, "0,25"), "0,5");
    EXPECT_EQ(lines(typed).mid(4), (QStringList{"3:0,25\r\n", "4:0,5\r\n"}));
    const auto right = AnswerScoring::score(question("0502497", 3, "0,25"), "0,25");
    EXPECT_TRUE(*right.wholeAnswerRight);
    // A right whole answer leaves no lines at all, not even a header.
    EXPECT_TRUE(right.report.empty());
}

TEST_F(AnswerScoringTest, AnAnswerScoredPerOptionOrRangeIsReportedLineByLine) {
    const auto options = AnswerScoring::score(question("1501500501500501500", 1, "0;1"), "0;2");
    EXPECT_FALSE(options.wholeAnswerRight);
    // The bracketed number is what the option added to the score: -1 for b, which was left out.
    EXPECT_EQ(lines(options), (QStringList{"5:2*##*", s("1:Вопрос\r\n"), "2:{X}(2)a\r\n", "2:{ }(-1)b\r\n", "2:{X}(2)c\r\n"}));
    const auto ranges = AnswerScoring::score(question("1499504505498509501", 3, ""), "3");
    // Each range that holds the number gives two equal lines; 3 lies in both ranges, so there are
    // four.
    EXPECT_EQ(lines(ranges).mid(2), (QStringList{"2:(6)3\r\n", "2:(6)3\r\n", "2:(2)3\r\n", "2:(2)3\r\n"}));
    const auto text = AnswerScoring::score(question("1499504505", 3, ""), "five");
    EXPECT_EQ(lines(text).mid(2), QStringList{"2:(TXT)five\r\n"});
}

// An empty block (a file without one) has no mode "0": answer by answer, 0 points for each
// option and no range, with nothing to note.
TEST_F(AnswerScoringTest, AnEmptyBlockScoresAnswerByAnswerAtNothing) {
    const auto chosen = AnswerScoring::score(question("", 2, "1"), "1");
    EXPECT_FALSE(chosen.wholeAnswerRight);
    EXPECT_EQ(lines(chosen), (QStringList{"5:2*##*", s("1:Вопрос\r\n"), "2:{ }(0)a\r\n", "2:{X}(0)b\r\n", "2:{ }(0)c\r\n"}));
    const auto typed = AnswerScoring::score(question("", 3, "2,5"), "2,5");
    // With no range to match, the report ends after the question and the typed number is not
    // shown.
    EXPECT_EQ(lines(typed), (QStringList{"5:2*##*", s("1:Вопрос\r\n")}));
    for (const auto& outcome : {chosen, typed}) {
        EXPECT_EQ(outcome.score, 0);
        EXPECT_EQ(outcome.maxScore, 0);
        EXPECT_TRUE(outcome.blockFault.isEmpty()) << outcome.blockFault.toStdString();
    }
}

TEST_F(AnswerScoringTest, BlocksThatCannotScoreTheQuestionAreNamedAndCountZero) {
    // The block has a row for option a only. Its 2 points still count, b adds nothing although it
    // was chosen, and the fault is set beside the score.
    const auto shortBlock = AnswerScoring::score(question("1501500", 1, "0"), "0;1");
    EXPECT_EQ(shortBlock.score, 2);
    EXPECT_EQ(shortBlock.maxScore, 2);
    EXPECT_FALSE(shortBlock.blockFault.isEmpty());
    const auto damaged = AnswerScoring::score(question("15x1500", 1, "0"), "0");
    EXPECT_EQ(damaged.score, 0);
    EXPECT_TRUE(damaged.blockFault.contains(QStringLiteral("15x1500")));
    // A block with just its mode digit lacks the points of a whole answer or the ranges of a typed
    // one. Both are faults, unlike the wholly empty block above.
    EXPECT_FALSE(AnswerScoring::score(question("0", 2, "1"), "1").blockFault.isEmpty());
    EXPECT_FALSE(AnswerScoring::score(question("1", 3, "1"), "1").blockFault.isEmpty());
}

TEST_F(AnswerScoringTest, TypedNumberCharactersThatMakeNoNumberAreAText) {
    // Each of these uses only characters that a number may contain. They are reported as (TXT)
    // like a word and the maximum drops to 0, but notANumber is set as well.
    for (const char* answer : {"-", "1-2", "1..2", "+", ",,"}) {
        SCOPED_TRACE(answer);
        const auto outcome = AnswerScoring::score(question("1499504505", 3, ""), QString::fromLatin1(answer));
        EXPECT_TRUE(outcome.notANumber);
        EXPECT_EQ(outcome.maxScore, 0);
        EXPECT_EQ(lines(outcome).last(), QStringLiteral("2:(TXT)") + QString::fromLatin1(answer) + QStringLiteral("\r\n"));
    }
    EXPECT_FALSE(AnswerScoring::score(question("1499504505", 3, ""), "+5").notANumber);
    // This reads as 0.5, which lies in the range 0 to 5, so the maximum is 6 again.
    EXPECT_EQ(AnswerScoring::score(question("1499504505", 3, ""), ".5").maxScore, 6);
}

}  // namespace
