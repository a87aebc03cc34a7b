/*
 * Fixes the arithmetic of the expression evaluator EX: which texts give a value, how operators
 * group, how numbers are rounded and which error each failure raises. Most tests are tables that
 * go through expectValues or expectErrors, where errorOf turns a raised error into a value to
 * examine. Expressions with get read the variables in the shared state, and rnd depends on the
 * clock and the random generator. The two fixtures therefore set the variables or the clock before
 * each test and put them back after it.
 */
#include "core/ex.h"

#include "core/state.h"
#include "platform/errors/error.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <optional>

using platform::Error;
using platform::runtime::Clock;
using platform::runtime::Random;

namespace {

struct ValueCase {
    const char* text;
    double value;
};

struct ErrorCase {
    const char* text;
    int number;
    // Empty for the platform's own errors, which carry its standard message and no source.
    const char* message;
};

std::string shown(const char* text) { return "\"" + std::string(text) + "\""; }

// The error that evaluating the text raises; nothing when it gives a value.
std::optional<Error> errorOf(const QString& text) {
    // Only platform::Error is caught. An exception of another type leaves the function and fails
    // the test instead of passing for an expected error.
    try {
        EX().Value(text);
    } catch (const Error& error) {
        return error;
    }
    return std::nullopt;
}

void expectValues(std::initializer_list<ValueCase> cases) {
    // A wrong value is noted and the loop goes on, but an error raised by Value ends the test,
    // because nothing catches it here.
    for (const ValueCase& c : cases)
        EXPECT_DOUBLE_EQ(EX().Value(QString::fromUtf8(c.text)), c.value) << shown(c.text);
}

void expectErrors(std::initializer_list<ErrorCase> cases) {
    for (const ErrorCase& c : cases) {
        const std::optional<Error> error = errorOf(QString::fromUtf8(c.text));
        // The checks below need the error, so a text that gives a value ends the loop, and the
        // later cases of that table do not run.
        ASSERT_TRUE(error) << shown(c.text);
        EXPECT_EQ(error->number(), c.number) << shown(c.text);
        // An error of the platform needs only to begin with the standard message and must have no
        // source. The evaluator's own errors must match in full.
        if (*c.message) {
            EXPECT_EQ(error->message(), QString::fromUtf8(c.message)) << shown(c.text);
            EXPECT_EQ(error->source(), QStringLiteral("ExpressionClass")) << shown(c.text);
        } else {
            EXPECT_TRUE(error->message().startsWith(Error::standardMessage(c.number)))
                << shown(c.text) << " " << error->message().toStdString();
            EXPECT_TRUE(error->source().isEmpty()) << shown(c.text);
        }
    }
}

QString repeated(const char* piece, int times) { return QString::fromUtf8(piece).repeated(times); }

// Spaces are dropped, a closing parenthesis directly before an opening one multiplies, and an
// empty text or pair counts as 0. A number ends at its second point, so 1.2.3 gives 1.2. A minus
// without a left side works on 0: --2 is 0-(0-2) = 2.
TEST(EXTest, NumbersParenthesesAndTheCleanUp) {
    expectValues({
        {"", 0},
        {"()", 0},
        {"((((3))))", 3},
        {"(2)(3)", 6},
        {"(1+2)(3+4)", 21},
        {" 1 +  2 ", 3},
        {"007", 7},
        {"2.75", 2.75},
        {".5", 0.5},
        {"5.", 5},
        {".", 0},
        {"1.2.3", 1.2},
        {"1..5", 1},
        {"+5", 5},
        {"-(2)", -2},
        {"--2", 2},
        {"2--3", 5},
    });
}

// The right side is worked out first: 8-2-2 is 8-(2-2) = 8, 12/3/2 is 12/1.5 = 8, and -2+3 is
// -(2+3) = -5. An empty right side counts as 0, and minus splits the text before the star does, so
// 2*-3 is (2*0)-3 = -3.
TEST(EXTest, OperatorsOfOneLevelGroupFromTheRight) {
    expectValues({
        {"8-2-2", 8},
        {"1-2+3", -4},
        {"8/2*2", 2},
        {"12/3/2", 8},
        {"2^3^2", 512},
        {"-2+3", -5},
        {"-2^2", -4},
        {"2*-3", -3},
        {"2+", 2},
        {"2*", 0},
        {"1+2*3", 7},
        {"2*3+1", 7},
        {"2^3*2", 16},
        {"2*3^2", 18},
        {"(8-2)-2", 4},
        {"10/4", 2.5},
        {"(-8)^3", -512},
        {"2^0.5", std::sqrt(2.0)},
    });
}

// For example, 7.5\2 becomes 8\2 = 4, and 9\2.5 becomes 9\2, which is cut from 4.5 to 4.
TEST(EXTest, IntegerDivisionRoundsBothSidesHalvesToEvenAndTruncates) {
    expectValues({
        {"7\\2", 3},
        {"7.5\\2", 4},
        {"-7\\2", -3},
        {"(0-7)\\2", -3},
        {"2.5\\1", 2},
        {"3.5\\1", 4},
        {"9\\2.5", 4},
        {"1\\3", 0},
        {"2147483647\\1", 2147483647},
    });
}

// int goes down, so -2.5 gives -3, while rn0 to rn6 keep that many decimal places and send halves
// to the even digit: rn1(0.25) is 0.2 and rn5(0.000015) is 0.00002. log is the natural logarithm
// and sqr the square root.
TEST(EXTest, EveryFunctionOfTheTableInAnyCase) {
    expectValues({
        {"abs(-2.5)", 2.5},
        {"ABS(-2)", 2},
        {"Abs(3)", 3},
        {"atn(1)", std::numbers::pi / 4},
        {"cos(0)", 1},
        {"sin(1)", std::sin(1.0)},
        {"tan(1)", std::tan(1.0)},
        {"exp(1)", std::numbers::e},
        {"log(10)", std::log(10.0)},
        {"sgn(-3)", -1},
        {"sgn(0)", 0},
        {"sgn(0.1)", 1},
        {"sqr(16)", 4},
        {"int(-2.5)", -3},
        {"int(2.5)", 2},
        {"rn0(2.5)", 2},
        {"rn0(3.5)", 4},
        {"rn1(0.25)", 0.2},
        {"rn2(0.125)", 0.12},
        {"rn3(0.0625)", 0.062},
        {"rn4(1.23456)", 1.2346},
        {"rn5(0.000015)", 0.00002},
        {"RN6(0.0000025)", 0.000002},
        {"abs((-2))", 2},
        {"abs(-2)*3", 6},
        {"sqr(abs(0-16))+1", 5},
    });
}

// The parentheses in 1)+(2 are equal in number but in the wrong order, which is refused too. What
// stands before a parenthesis is taken for a function name, even the digit in 2(3), and is shown
// in capitals. Only spaces are dropped, so a tab is invalid, and so are an exponent and a decimal
// comma.
TEST(EXTest, OwnErrorsCarryTheirNumberMessageAndSource) {
    expectErrors({
        {"(", 1, "Parentheses do not match"},
        {")", 1, "Parentheses do not match"},
        {"Abs(2", 1, "Parentheses do not match"},
        {"1)+(2", 1, "Parentheses do not match"},
        {"*2", 2, "Expression is invalid"},
        {"^2", 2, "Expression is invalid"},
        {"2+*3", 2, "Expression is invalid"},
        {"1e5", 2, "Expression is invalid"},
        {"1,5", 2, "Expression is invalid"},
        {"1\t+2", 2, "Expression is invalid"},
        {"x", 2, "Expression is invalid"},
        {"abs(2)3", 2, "Expression is invalid"},
        {"2(3)", 3, "Unknown function 2 detected"},
        {"Foo(1)", 3, "Unknown function FOO detected"},
        {"корень(4)", 3, "Unknown function КОРЕНЬ detected"},
        // The name is checked before its argument is evaluated.
        {"foo(1/0)", 3, "Unknown function FOO detected"},
    });
}

TEST(EXTest, ArithmeticFailuresComeAsThePlatformRaisesThem) {
    expectErrors({
        {"1/0", 11, ""},
        {"0/0", 11, ""},
        {"2/", 11, ""},
        {"1\\0", 11, ""},
        {"1\\0.4", 11, ""},
        {"3000000000\\1", 6, ""},
        {"1\\3000000000", 6, ""},
        {"(0-2147483648)\\(0-1)", 6, ""},
        {"log(0)", 5, ""},
        {"log(0-1)", 5, ""},
        {"sqr(0-1)", 5, ""},
        {"(0-8)^(1/3)", 5, ""},
        {"10^400", 6, ""},
        {"0^(0-1)", 6, ""},
        {"exp(1000)", 6, ""},
        {"1000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
         "000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
         "000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
         "000000000000000000000000000000000000000000000000000000000000000000000000000000000000",
         6, ""},
        {"get(0)", 9, ""},
    });
}

class EXVariablesTest : public testing::Test {
protected:
    void SetUp() override { state().VarValues = {0, 5, 7}; }
    // The state outlives the test, and the table above expects get(0) to find no variables.
    void TearDown() override { resetState(); }
};

// Both 1.5 and 2.5 round to 2, so each reads 7. In the nested case get(1)-4 is 5-4 = 1, and the
// outer get reads 5.
TEST_F(EXVariablesTest, GetReadsThePositionRoundedHalvesToEven) {
    expectValues({
        {"get(2)*2", 14},
        {"get(1)+get(2)", 12},
        {"get(0)", 0},
        {"get(0.5)", 0},
        {"get(1.5)", 7},
        {"get(2.5)", 7},
        {"get(get(1)-4)", 5},
    });
}

// Here -0.6 rounds to -1, which is out of range. 10000000000 is too large for an index at all, so
// it fails as an overflow (6) and not as a missing position (9).
TEST_F(EXVariablesTest, GetOutsideTheVariablesIsOutOfRange) {
    expectErrors({
        {"get(3)", 9, ""},
        {"get(-1)", 9, ""},
        {"get(0-0.6)", 9, ""},
        {"get(10000000000)", 6, ""},
    });
}

class EXRandomTest : public testing::Test {
protected:
    // With the clock standing still, draws can be repeated, and those of one test fall into the
    // same millisecond unless the test moves the clock.
    void SetUp() override { Clock::setFixed(QDateTime(QDate(2024, 3, 1), QTime(10, 0, 0))); }
    void TearDown() override { Clock::useSystem(); }
};

TEST_F(EXRandomTest, RndReseedsFromTheClockBeforeEveryDraw) {
    auto drawAt = [](qint64 later) {
        // Putting the generator back to one known state before each draw leaves the clock as the
        // only thing that can change the result.
        Random::seed(7);
        Clock::setFixed(QDateTime(QDate(2024, 3, 1), QTime(10, 0, 0)).addMSecs(later));
        return EX().Value(QStringLiteral("rnd(10)"));
    };
    const double draw = drawAt(0);
    EXPECT_GE(draw, 0);
    EXPECT_LT(draw, 10);
    // The same state and the same moment give the same draw; another moment another one.
    EXPECT_DOUBLE_EQ(drawAt(0), draw);
    EXPECT_NE(drawAt(1000), draw);
    EXPECT_NE(drawAt(1), draw);
}

TEST_F(EXRandomTest, DrawsMadeInTheSameMillisecondDiffer) {
    // The generator is seeded once and not inside the loop: the clock does not move here, so only
    // the state it carries from draw to draw can make the results differ.
    Random::seed(7);
    int differ = 0;
    int zero = 0;
    for (int i = 0; i < 100; ++i) {
        const double first = EX().Value(QStringLiteral("int(rnd(1000))"));
        const double second = EX().Value(QStringLiteral("int(rnd(1000))"));
        differ += first != second ? 1 : 0;
        zero += EX().Value(QStringLiteral("rnd(1000)-rnd(1000)")) == 0 ? 1 : 0;
    }
    // Two whole numbers from 0 to 999 are equal about once in a thousand pairs, so one such
    // meeting in 100 rounds is let through.
    EXPECT_GE(differ, 99);
    EXPECT_LE(zero, 1);
}

TEST(EXTest, DeepNestingIsRefusedAndLongChainsNeedNoStack) {
    // Every level here costs the most recursion a level can: a function whose result is the
    // left part of ^, * and +.
    QString nested = QStringLiteral("1");
    // Each round wraps the text once more and keeps its value at 1, since abs(1)^1*1+0 is 1.
    for (int level = 0; level < 500; ++level)
        nested = QStringLiteral("abs(") + nested + QStringLiteral(")^1*1+0");
    EXPECT_EQ(EX().Value(nested), 1);
    // 500 levels give a value, and one more abs around them is refused as an invalid expression.
    const std::optional<Error> deeper = errorOf(QStringLiteral("abs(") + nested + u')');
    ASSERT_TRUE(deeper);
    EXPECT_EQ(deeper->number(), 2);

    const int huge = 200000;
    for (const QString& text : {repeated("(", huge) + u'1' + repeated(")", huge),
                                repeated("sin(", huge) + u'1' + repeated(")", huge)}) {
        const std::optional<Error> error = errorOf(text);
        ASSERT_TRUE(error);
        EXPECT_EQ(error->number(), 2);
    }
    // The matching of parentheses is judged before the depth, so this text fails with 1 although
    // it is as deep as those above.
    const std::optional<Error> unclosed = errorOf(repeated("(", huge));
    ASSERT_TRUE(unclosed);
    EXPECT_EQ(unclosed->number(), 1);

    // A chain of operators is long but not nested, so the limit on depth must not stop it.
    EXPECT_EQ(EX().Value(repeated("1+", huge) + u'1'), huge + 1);
    EXPECT_EQ(EX().Value(repeated("1*", huge) + u'1'), 1);
    EXPECT_EQ(EX().Value(repeated("1/", huge) + u'1'), 1);
    EXPECT_EQ(EX().Value(repeated("1\\", huge) + u'1'), 1);
    EXPECT_EQ(EX().Value(repeated("1^", huge) + u'1'), 1);
    EXPECT_EQ(EX().Value(repeated("1^2*", huge) + u'1'), 1);
    // 200001 minus signs are an odd number, so the result stays negative.
    EXPECT_EQ(EX().Value(repeated("-", huge + 1) + u'2'), -2);
    // These 500 nested parentheses are still accepted: 500 ones and the innermost 1 add up to 501.
    EXPECT_EQ(EX().Value(repeated("1+(", 500) + u'1' + repeated(")", 500)), 501);
}

}  // namespace
