/*
 * Checks the conversions between QString and a single-byte Cyrillic code page, whose expected
 * codes match Windows-1251. Whole strings go through encode and decode, single characters through
 * code and character, and the two ways have to agree. Further tests cover characters that have no
 * code, line ends, and the list of what a text would lose.
 */
#include "platform/errors/error.h"
#include "platform/text/codepage.h"

#include <gtest/gtest.h>

using platform::Error;
using platform::text::CodePage;

namespace {

// Spaced hexadecimal makes a failed comparison readable, as most of these bytes are not valid
// UTF-8 by themselves.
std::string hex(const QByteArray& bytes) { return bytes.toHex(' ').toStdString(); }

// Decoding must be reversible for all 256 values, even 0x98, to which Windows-1251 assigns no
// character. Bytes can then pass through a QString and back without loss.
TEST(CodePageTest, EveryCodeDecodesToOneCharacterAndEncodesBack) {
    QByteArray all(256, '\0');
    for (int code = 0; code < 256; ++code)
        all[code] = static_cast<char>(code);
    const QString text = CodePage::decode(all);
    // Guards the at() calls below, which need an index inside the text.
    ASSERT_EQ(text.size(), 256);
    EXPECT_EQ(hex(CodePage::encode(text)), hex(all));
    for (int code = 0; code < 256; ++code) {
        SCOPED_TRACE(code);
        EXPECT_EQ(CodePage::character(code), text.at(code));
        EXPECT_EQ(CodePage::code(text.at(code)), code);
    }
}

TEST(CodePageTest, CodesOfCyrillicAndSignsFollowTheCodePage) {
    struct Case {
        int code;
        char16_t character;
    };
    const Case cases[] = {
        {0x00, u'\0'}, {0x41, u'A'},  {0x88, u'€'}, {0xA8, u'Ё'}, {0xB8, u'ё'},
        {0xB9, u'№'},  {0xC0, u'А'}, {0xDF, u'Я'}, {0xE0, u'а'}, {0xFF, u'я'},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(CodePage::character(c.code), QChar(c.character));
        EXPECT_EQ(CodePage::code(QChar(c.character)), c.code);
    }
    EXPECT_EQ(CodePage::decode(QByteArray("\xCF\xF0\xE8\xE2\xE5\xF2, \xEC\xE8\xF0!")).toStdString(),
              "Привет, мир!");
    EXPECT_EQ(hex(CodePage::encode(QStringLiteral("Ёж № 5"))), hex("\xA8\xE6 \xB9 5"));
}

// Replacement keeps the length: "a✓б" becomes the three bytes "a?\xE1". A result of '?' from
// code() is therefore ambiguous, since a real question mark gives the same.
TEST(CodePageTest, ACharacterTheCodePageCannotHoldIsWrittenAsAQuestionMark) {
    for (const QChar character : {QChar(u'✓'), QChar(u'ü'), QChar(u'日')}) {
        SCOPED_TRACE(int(character.unicode()));
        EXPECT_EQ(CodePage::code(character), '?');
        EXPECT_EQ(CodePage::encode(QStringLiteral("a") + character + QStringLiteral("б")),
                  QByteArray("a?\xE1"));
    }
    // One byte per character of the text, so a pair of surrogates gives two.
    EXPECT_EQ(CodePage::encode(QStringLiteral("😀")), QByteArray("??"));
}

TEST(CodePageTest, ACodeOutsideTheCodePageIsAnInvalidArgument) {
    for (const int code : {-1, 256, 1000}) {
        SCOPED_TRACE(code);
        try {
            CodePage::character(code);
            // Reached only if the call returned normally; it records a failure and lets the loop
            // go on to the next code.
            ADD_FAILURE() << "no error";
        } catch (const Error& error) {
            EXPECT_EQ(error.number(), Error::InvalidArgument);
        }
    }
}

// A line end that is already CR LF is not doubled, so toCrLf may be applied twice. A lone CR is
// not a line end and stays in both directions.
TEST(CodePageTest, LineEndsTurnIntoCrLfAndBack) {
    struct Case {
        QString text;
        QString crLf;
        QString lf;
    };
    const Case cases[] = {
        {QStringLiteral("a\nb"), QStringLiteral("a\r\nb"), QStringLiteral("a\nb")},
        {QStringLiteral("a\r\nb"), QStringLiteral("a\r\nb"), QStringLiteral("a\nb")},
        {QStringLiteral("a\r\n\nb\n"), QStringLiteral("a\r\n\r\nb\r\n"),
         QStringLiteral("a\n\nb\n")},
        {QStringLiteral("a\rb"), QStringLiteral("a\rb"), QStringLiteral("a\rb")},
        {QString(), QString(), QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(CodePage::toCrLf(c.text).toStdString(), c.crLf.toStdString());
        EXPECT_EQ(CodePage::toLf(c.text).toStdString(), c.lf.toStdString());
    }
}

// Characters are listed in the order they first appear. The emoji is one entry, although encode
// writes two question marks for its two UTF-16 units.
TEST(CodePageTest, TheCharactersItCannotHoldAreNamedOnceEach) {
    struct Case {
        QString text;
        QStringList unstorable;
    };
    const Case cases[] = {
        {QStringLiteral("Число ≈ 3,14?"), {QStringLiteral("≈")}},
        {QStringLiteral("Число π ≤ 4 и π ≥ 3"), {QStringLiteral("π"), QStringLiteral("≤"), QStringLiteral("≥")}},
        {QStringLiteral("√2"), {QStringLiteral("√")}},
        {QStringLiteral("Ёлка № 5 — «€»"), {}},
        {QStringLiteral("смайлик 😀 и 😀"), {QStringLiteral("😀")}},
        {QString(), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(CodePage::unstorable(c.text), c.unstorable);
        // Exactly those come back as "?".
        QString back = CodePage::decode(CodePage::encode(c.text));
        // Ties the list to the real loss: it is empty exactly when encoding and decoding return
        // the same text.
        EXPECT_EQ(back == c.text, c.unstorable.isEmpty());
    }
}

}  // namespace
