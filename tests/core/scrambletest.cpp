/*
 * Checks ScrambleText and UnscrambleText on plain, damaged and twice scrambled text. Each
 * character becomes 255 minus its code in the code page, in three digits, followed by a random
 * digit, so the tests compare the codes alone or unscramble again. Both functions consult the
 * shared ScrambleOn switch unless they are forced, which is why the fixture resets the state after
 * each test.
 */
#include "core/scramble.h"
#include "core/state.h"
#include "platform/errors/error.h"
#include "platform/files/clsini.h"
#include "support/localeguard.h"

#include <gtest/gtest.h>

#include <set>

using platform::Error;

namespace {

QString s(const char* text) { return QString::fromUtf8(text); }

// The three-digit codes of a scrambled text, without its random digits.
QString codes(const QString& scrambled) {
    // Goes in steps of four and drops the fourth digit, which is what makes the result the same on
    // every run.
    QString out;
    for (qsizetype i = 0; i < scrambled.size(); i += 4)
        out += scrambled.mid(i, 3);
    return out;
}

class ScrambleTest : public testing::Test {
protected:
    // One test turns scrambling off in the shared state, and the others count on it being on.
    void TearDown() override { resetState(); }
};

TEST_F(ScrambleTest, EachCharacterBecomesThreeDigitsOfItsCodeAndARandomDigit) {
    struct Case {
        QString text;
        const char* codes;
    };
    // "a" has the code 97, and 255 - 97 = 158. Small results keep their leading zeros, so a group
    // is always three digits.
    const Case cases[] = {
        {s(""), ""},
        {s("abc"), "158157156"},
        {QString(QChar(0)), "255"},
        {s("я"), "000"},  // code 255
        {s("Ёё №"), "087071223070"},
        {s("Ω"), "192"},  // not in the code page: "?"
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        const QString scrambled = ScrambleText(c.text);
        EXPECT_EQ(scrambled.size(), 4 * c.text.size());
        EXPECT_EQ(codes(scrambled), s(c.codes));
    }
}

TEST_F(ScrambleTest, EveryRandomDigitIsOneToNine) {
    // With 5000 draws the chance that one of the nine digits is missing is practically nil, so the
    // exact set can be expected.
    const QString scrambled = ScrambleText(QString(5000, QLatin1Char('x')));
    std::set<QChar> digits;
    for (qsizetype i = 3; i < scrambled.size(); i += 4)
        digits.insert(scrambled.at(i));
    std::set<QChar> expected;
    for (char16_t d = u'1'; d <= u'9'; ++d)
        expected.insert(QChar(d));
    EXPECT_EQ(digits, expected);
}

TEST_F(ScrambleTest, ScramblingTwiceDiffersAndBothUnscrambleToTheText) {
    const QString text = s("Иванов Иван Ёжикович, гр. ИТ-21 № 5 «Физика» 100%");
    const QString first = ScrambleText(text);
    const QString second = ScrambleText(text);
    // One random digit for each character makes two equal results practically impossible at this
    // length.
    EXPECT_NE(first, second);
    EXPECT_EQ(UnscrambleText(first), text);
    EXPECT_EQ(UnscrambleText(second), text);
}

TEST_F(ScrambleTest, ASecondLayerUnscramblesInTwoSteps) {
    const QString text = s("Ответ: да");
    const QString twice = ScrambleText(ScrambleText(text));
    // Each layer makes the text four times as long, so two make it sixteen times.
    EXPECT_EQ(twice.size(), 16 * text.size());
    EXPECT_EQ(UnscrambleText(UnscrambleText(twice)), text);
}

TEST_F(ScrambleTest, GroupsAreTheLengthOverFourWithHalvesToEven) {
    // Needed for the last two cases, where "1,5" must read as 1.5; the guard holds the locale for
    // this test only.
    const LocaleGuard russian(QLocale(QLocale::Russian, QLocale::Russia));  // the decimal comma
    struct Case {
        const char* text;
        QString plain;
    };
    const Case cases[] = {
        {"", s("")},
        {"1", s("")},
        {"15", s("")},
        {"158", s("a")},
        {"15851", s("a")},
        {"158515", s("aр")},        // 1.5 groups: the second from "15", code 240
        {"1585157", s("ab")},
        {"1585157115", s("ab")},    // 2.5 groups: two
        {"15851571156", s("abc")},
        {"15851571156215", s("abcр")},  // 3.5 groups: four
        {"158x157-", s("ab")},          // the fourth character is not read
        {" 121", s("у")},               // a group is read as a number: 12
        {"1,51", s("ю")},               // 253.5 to the even 254
        {"0,51", s("ю")},               // 254.5 to the even 254
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(UnscrambleText(s(c.text)), c.plain);
    }
}

TEST_F(ScrambleTest, CodesZeroAndTwoHundredFiftyFiveUnscramble) {
    // The character with code 0 counts like any other, so the result has length 1 and is not
    // empty.
    EXPECT_EQ(UnscrambleText(s("2551")), QString(QChar(0)));
    EXPECT_EQ(UnscrambleText(s("0009")), s("я"));
    EXPECT_EQ(UnscrambleText(ScrambleText(QString(QChar(0)) + s("я"))), QString(QChar(0)) + s("я"));
}

TEST_F(ScrambleTest, TheMissingValueUnscramblesToEmpty) {
    // What Value returns when there is nothing to find can go straight to UnscrambleText, which
    // gives an empty text and no error.
    EXPECT_EQ(UnscrambleText(ClsINI().Value(s("Any"), s("key"))), QString());
}

TEST_F(ScrambleTest, AGroupThatIsNoNumberOrNoCodeFails) {
    struct Case {
        const char* text;
        int number;
    };
    const Case cases[] = {
        {"abcd", Error::TypeMismatch},
        {"15811x21", Error::TypeMismatch},  // the second group
        {"   1", Error::TypeMismatch},
        {"9991", Error::InvalidArgument},   // 255 - 999
        {"2561", Error::InvalidArgument},   // 255 - 256
        {"-011", Error::InvalidArgument},   // 255 + 1
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            UnscrambleText(s(c.text));
            // Reached only if nothing was thrown.
            ADD_FAILURE() << "no error";
        } catch (const Error& e) {
            EXPECT_EQ(e.number(), c.number) << e.what();
        }
    }
}

TEST_F(ScrambleTest, WithScramblingOffOnlyForceTransforms) {
    state().ScrambleOn = false;
    const QString text = s("Ёж");
    EXPECT_EQ(ScrambleText(text), text);
    // The same text fails as no number while scrambling is on, so getting it back unchanged shows
    // that it was not read at all.
    EXPECT_EQ(UnscrambleText(s("abcd")), s("abcd"));
    const QString scrambled = ScrambleText(text, true);
    EXPECT_EQ(codes(scrambled), s("087025"));
    EXPECT_EQ(UnscrambleText(scrambled, true), text);
}

}  // namespace
