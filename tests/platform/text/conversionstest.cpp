/*
 * Checks the conversions between numbers, dates and text, which follow the user's locale, with
 * fixed tables of inputs and results. Whole numbers, parsing, rounding and formatting each have a
 * table. Failures are expected as platform Error numbers, collected by errorOf, and a LocaleGuard
 * selects the locale where the result depends on it.
 */
#include "platform/errors/error.h"
#include "platform/text/conversions.h"

#include "support/localeguard.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iomanip>
#include <limits>
#include <optional>

using platform::Error;
using platform::text::Conversions;

namespace {

// Russian has a decimal comma and English a point, so together they show whether a conversion
// follows the locale.
const QLocale russian(QLocale::Russian, QLocale::Russia);
const QLocale english(QLocale::English, QLocale::UnitedStates);
const QLocale posix = QLocale::c();
const QLocale german(QLocale::German, QLocale::Germany);

constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double infinity = std::numeric_limits<double>::infinity();

// The number of the platform error that a call raises; 0 when it raises none.
template <typename Call>
int errorOf(Call call) {
    // Catches the platform error alone; another kind of exception passes through and fails the
    // test. Zero works as the "no error" result because the expected error numbers are not zero.
    try {
        call();
    } catch (const Error& error) {
        return error.number();
    }
    return 0;
}

// The quotes make empty text and blanks at the ends visible in a failure message.
std::string shown(const QString& text) { return "\"" + text.toStdString() + "\""; }

// Rounding comes first and the range check second. 32767.49 rounds to 32767 and fits; 32767.5 is a
// half, goes to the even 32768 and overflows toInteger, though not toLong. At the lower end
// -32768.5 goes to the even -32768 and still fits, while -32768.51 becomes -32769. NaN and the
// infinities overflow as well.
TEST(ConversionsTest, WholeNumbersRoundHalvesToEvenAndOverflowOutsideTheirRange) {
    // Nothing expected means Error 6.
    struct Case {
        double value;
        std::optional<int> integer;
        // The smallest value is written as -2147483647 - 1 in the table, because 2147483648 on its
        // own does not fit a 32-bit type.
        std::optional<long> whole;
    };
    const Case cases[] = {
        {2.5, 2, 2},
        {3.5, 4, 4},
        {-2.5, -2, -2},
        {0.5, 0, 0},
        {-1.5, -2, -2},
        {2.4999999999999996, 2, 2},
        {32767.49, 32767, 32767},
        {32767.5, {}, 32768},
        {-32768.5, -32768, -32768},
        {-32768.51, {}, -32769},
        {2147483647.49, {}, 2147483647},
        {2147483647.5, {}, {}},
        {-2147483648.5, {}, -2147483647 - 1},
        {-2147483648.51, {}, {}},
        {nan, {}, {}},
        {infinity, {}, {}},
        {-infinity, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::setprecision(17) << c.value);
        if (c.integer)
            EXPECT_EQ(Conversions::toInteger(c.value), *c.integer);
        else
            EXPECT_EQ(errorOf([&] { Conversions::toInteger(c.value); }), Error::Overflow);
        // Tested apart from the first check, since a value too large for toInteger may still be
        // valid for toLong.
        if (c.whole)
            EXPECT_EQ(Conversions::toLong(c.value), *c.whole);
        else
            EXPECT_EQ(errorOf([&] { Conversions::toLong(c.value); }), Error::Overflow);
    }
}

// The order of the steps decides the error: "32768" is a number and fails on range, while "2.5" is
// not a number here and is a type mismatch. No LocaleGuard is set, so the test counts on a default
// locale with a decimal comma. Empty text is an error, not zero.
TEST(ConversionsTest, WholeNumbersFromTextReadTheTextAsANumberFirst) {
    EXPECT_EQ(Conversions::toInteger(QStringLiteral(" 2,5 ")), 2);
    EXPECT_EQ(Conversions::toLong(QStringLiteral("-70000,5")), -70000);
    EXPECT_EQ(errorOf([] { Conversions::toInteger(QStringLiteral("32768")); }), Error::Overflow);
    EXPECT_EQ(errorOf([] { Conversions::toInteger(QStringLiteral("2.5")); }), Error::TypeMismatch);
    EXPECT_EQ(errorOf([] { Conversions::toLong(QString()); }), Error::TypeMismatch);
}

// The whole text must be a number; only blanks around it are allowed. Digits may be missing on one
// side of the separator, as in ",5" or "5,", but not on both, and group separators as in "1 000"
// are refused. Too large an exponent overflows, while one too small, 1e-400, quietly gives 0.
TEST(ConversionsTest, TextIsANumberOnlyInTheWholeWithTheUsersDecimalSeparator) {
    // An error of 0 means the text reads as the value.
    struct Case {
        const QLocale& locale;
        QString text;
        // Not looked at when an error is expected, so those rows carry a 0.
        double value;
        int error;
    };
    // One character long and therefore not empty: a text holding just a zero character must be
    // refused like any other non-number.
    const QString missing(QChar(u'\0'));
    const Case cases[] = {
        {russian, QStringLiteral("12,5"), 12.5, 0},
        {russian, QStringLiteral(" \t-3,25  "), -3.25, 0},
        {russian, QStringLiteral("+7"), 7, 0},
        {russian, QStringLiteral(",5"), 0.5, 0},
        {russian, QStringLiteral("5,"), 5, 0},
        {russian, QStringLiteral("0,1"), 0.1, 0},
        {russian, QStringLiteral("1,5E3"), 1500, 0},
        {russian, QStringLiteral("25e-3"), 0.025, 0},
        {russian, QStringLiteral("1e+2"), 100, 0},
        {russian, QStringLiteral("1e-400"), 0, 0},
        {russian, QStringLiteral("123456789012345678"), 123456789012345678.0, 0},
        {russian, QStringLiteral("12.5"), 0, Error::TypeMismatch},
        {russian, QStringLiteral("1 000"), 0, Error::TypeMismatch},
        {russian, QStringLiteral("12abc"), 0, Error::TypeMismatch},
        {russian, QStringLiteral("- 5"), 0, Error::TypeMismatch},
        {russian, QStringLiteral(","), 0, Error::TypeMismatch},
        {russian, QStringLiteral("-"), 0, Error::TypeMismatch},
        {russian, QStringLiteral("1E"), 0, Error::TypeMismatch},
        {russian, QStringLiteral("1e+"), 0, Error::TypeMismatch},
        {russian, QStringLiteral("1,2,3"), 0, Error::TypeMismatch},
        {russian, QStringLiteral("   "), 0, Error::TypeMismatch},
        {russian, QString(), 0, Error::TypeMismatch},
        {russian, missing, 0, Error::TypeMismatch},
        {russian, QStringLiteral("1e400"), 0, Error::Overflow},
        {russian, QStringLiteral("-1e400"), 0, Error::Overflow},
        {english, QStringLiteral("12.5"), 12.5, 0},
        {english, QStringLiteral("-1.5e3"), -1500, 0},
        {english, QStringLiteral("12,5"), 0, Error::TypeMismatch},
        {english, QStringLiteral("1,000"), 0, Error::TypeMismatch},
        {english, QStringLiteral("."), 0, Error::TypeMismatch},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale.name().toStdString() + " " + shown(c.text));
        const LocaleGuard locale(c.locale);
        if (c.error == 0)
            EXPECT_EQ(Conversions::toDouble(c.text), c.value);
        else
            EXPECT_EQ(errorOf([&] { Conversions::toDouble(c.text); }), c.error);
        // Text that is well formed but too large, such as "1e400", also counts as not numeric.
        EXPECT_EQ(Conversions::isNumeric(c.text), c.error == 0);
    }
}

// Reading stops at the first character that cannot continue the number, and text without a number
// gives 0. Blanks, tabs and line feeds between digits are skipped, so "+ 1 2\t3\n4" is 1234, but a
// carriage return ends the number. D works as an exponent letter like E: "2D3" is 2000. An
// exponent without digits is ignored, so "1e" is 1.
TEST(ConversionsTest, LeadingNumberReadsAsFarAsTheTextIsANumberWithAPointInEveryLocale) {
    struct Case {
        QString text;
        double value;
    };
    const Case cases[] = {
        {QStringLiteral("12,5abc"), 12},
        {QStringLiteral("12.5abc"), 12.5},
        {QStringLiteral("  -3e2x"), -300},
        {QStringLiteral("abc"), 0},
        {QStringLiteral("."), 0},
        {QStringLiteral("-"), 0},
        {QString(), 0},
        {QStringLiteral("-.5"), -0.5},
        {QStringLiteral("+ 1 2\t3\n4"), 1234},
        {QStringLiteral("7\r\n8"), 7},
        {QStringLiteral("1.2.3"), 1.2},
        {QStringLiteral("2D3"), 2000},
        {QStringLiteral("2,5d-1"), 2},
        {QStringLiteral("25E-1x"), 2.5},
        {QStringLiteral("1e"), 1},
        {QStringLiteral("1E+x"), 1},
        {QStringLiteral("0001e-400"), 0},
    };
    // The same table runs under both locales to prove that the comma never acts as a separator
    // here: "12,5abc" is 12 even in Russian.
    for (const QLocale& locale : {russian, english}) {
        const LocaleGuard guard(locale);
        for (const Case& c : cases) {
            SCOPED_TRACE(locale.name().toStdString() + " " + shown(c.text));
            EXPECT_EQ(Conversions::leadingNumber(c.text), c.value);
        }
    }
    // Stopping early is no error, but a number too large for a double still is.
    EXPECT_EQ(errorOf([] { Conversions::leadingNumber(QStringLiteral("9e999")); }),
              Error::Overflow);
}

// Fifteen digits hide binary noise, so 0.1 + 0.2 is written as "0,3". From 1e15 upwards and below
// 0.0001 the form changes to an exponent with a sign and at least two digits, as in "1E-05".
// Negative zero loses its sign.
TEST(ConversionsTest, NumbersAreWrittenWithFifteenSignificantDigitsAndTheUsersSeparator) {
    struct Case {
        double value;
        const char* russianText;
        const char* englishText;
    };
    const Case cases[] = {
        {1.0 / 3, "0,333333333333333", "0.333333333333333"},
        {2.0 / 3, "0,666666666666667", "0.666666666666667"},
        {0.1 + 0.2, "0,3", "0.3"},
        {100, "100", "100"},
        {1234567, "1234567", "1234567"},
        {-2.5, "-2,5", "-2.5"},
        {-0.0, "0", "0"},
        {123456789.123456789, "123456789,123457", "123456789.123457"},
        {999999999999999, "999999999999999", "999999999999999"},
        {1e15, "1E+15", "1E+15"},
        {-123456789012345678.0, "-1,23456789012346E+17", "-1.23456789012346E+17"},
        {1e100, "1E+100", "1E+100"},
        {0.0001, "0,0001", "0.0001"},
        {0.00001, "1E-05", "1E-05"},
        {1.5e-7, "1,5E-07", "1.5E-07"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::setprecision(17) << c.value);
        {
            // The inner block ends the Russian guard before the English one begins, so the two
            // never overlap.
            const LocaleGuard locale(russian);
            EXPECT_EQ(Conversions::toText(c.value).toStdString(), c.russianText);
        }
        const LocaleGuard locale(english);
        EXPECT_EQ(Conversions::toText(c.value).toStdString(), c.englishText);
    }
}

// The double nearest to 2.675 lies slightly below it, so rounding the binary value would give
// 2.67. Taken to fifteen digits it is exactly 2.675, a half, and goes to the even 2.68; 2.665 goes
// to 2.66 by the same rule. A value with nothing to cut at the requested place returns unchanged:
// 0.1 + 0.2 at 15 places keeps its last bits, and 1e20 stays 1e20.
TEST(ConversionsTest, RoundingDecidesHalvesOnTheFifteenDigitDecimalValue) {
    struct Case {
        double value;
        int places;
        double rounded;
    };
    const Case cases[] = {
        {2.675, 2, 2.68},
        {2.665, 2, 2.66},
        {0.125, 2, 0.12},
        {0.375, 2, 0.38},
        {-2.675, 2, -2.68},
        {1.005, 2, 1},
        {0.1 + 0.2, 1, 0.3},
        {2.5, 0, 2},
        {3.5, 0, 4},
        {-2.5, 0, -2},
        {0.5, 0, 0},
        {2.51, 0, 3},
        {9.995, 2, 10},
        {0.005, 2, 0},
        {0.0051, 2, 0.01},
        {1e-20, 2, 0},
        {66.6666666666667, 3, 66.667},
        {1e20, 3, 1e20},
        {123456789012345678.0, 0, 123456789012345678.0},
        {0.1 + 0.2, 15, 0.1 + 0.2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::setprecision(17) << c.value << " at "
                                        << c.places);
        // An exact comparison on purpose: the result must be the very double that the decimal
        // literal denotes.
        EXPECT_EQ(Conversions::round(c.value, c.places), c.rounded);
    }
    // The table cannot see this, because -0.0 equals 0.0; the sign bit has to be tested by itself.
    EXPECT_FALSE(std::signbit(Conversions::round(-0.4)));
    EXPECT_EQ(errorOf([] { Conversions::round(1.5, -1); }), Error::InvalidArgument);
}

// The English form uses a twelve-hour clock without leading zeros in the date, so nine seconds
// past midnight is "12:00:09 AM". The other locales pad day, month and hour to two digits.
TEST(ConversionsTest, DatesAndTimesAreWrittenInTheUsersForm) {
    struct Case {
        // A reference to one of the locale constants above, which outlive the table.
        const QLocale& locale;
        QDate date;
        QTime time;
        const char* dateText;
        const char* timeText;
    };
    const Case cases[] = {
        {russian, QDate(2026, 12, 27), QTime(13, 5, 3), "27.12.2026", "13:05:03"},
        {russian, QDate(2026, 1, 5), QTime(0, 0, 9), "05.01.2026", "00:00:09"},
        {english, QDate(2026, 12, 27), QTime(13, 5, 3), "12/27/2026", "1:05:03 PM"},
        {english, QDate(2026, 1, 5), QTime(0, 0, 9), "1/5/2026", "12:00:09 AM"},
        // A short date that names the month is not the system's: dd.MM.yyyy.
        {posix, QDate(2026, 12, 30), QTime(13, 5, 3), "30.12.2026", "13:05:03"},
        {posix, QDate(2026, 1, 5), QTime(0, 0, 9), "05.01.2026", "00:00:09"},
        {german, QDate(2026, 1, 5), QTime(0, 0, 9), "05.01.2026", "00:00:09"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale.name().toStdString() + " " + c.dateText);
        // Must be in place before the two calls, since neither takes a locale as an argument.
        const LocaleGuard locale(c.locale);
        EXPECT_EQ(Conversions::shortDate(c.date).toStdString(), c.dateText);
        EXPECT_EQ(Conversions::timeOfDay(c.time).toStdString(), c.timeText);
    }
}

}  // namespace
