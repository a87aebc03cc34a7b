/*
 * Checks how the bodies between square brackets are scrambled in plain and RTF texts, how they are
 * turned back, and how expand puts a value in their place. Scrambling draws random numbers, so an
 * expected text can only be built by running ScrambleText from the same seed and over the bodies
 * in the same order as the code under test. The tests are tables of cases, run through check for
 * scrambling and back, and through expand with a callback that supplies the value.
 */
#include "core/bracketedexpressions.h"
#include "core/scramble.h"
#include "platform/errors/error.h"
#include "platform/runtime/random.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using platform::runtime::Random;

// A stored text as literal pieces and bodies, each body scrambled in order from one seed.
struct Piece {
    QString text;
    bool body = false;
};
// Marks a piece that stored() has to scramble; a piece written as plain braces is copied as it
// stands.
Piece B(const QString& body) { return {body, true}; }

// The value itself does not matter, only that both sides of a comparison start from it.
constexpr std::uint32_t kSeed = 7;

// Seeds anew and scrambles the bodies from left to right, so each gets the random numbers it gets
// in the code under test. The pieces "x[", B("2+3") and "]y" become "x[", the digits of 2+3 and
// "]y". Without the seed the digits would differ from run to run.
QString stored(const std::vector<Piece>& pieces) {
    Random::seed(kSeed);
    QString text;
    for (const Piece& piece : pieces)
        text += piece.body ? ScrambleText(piece.text, true) : piece.text;
    return text;
}

QString scrambledFromSeed(QString (*scramble)(const QString&), const QString& text) {
    Random::seed(kSeed);
    return scramble(text);
}

struct Case {
    const char* name;
    QString text;
    std::vector<Piece> stored;
    QString back;  // the unscrambled form where it is not the text itself
};

void check(QString (*scramble)(const QString&), QString (*unscramble)(const QString&), const Case& c) {
    const QString result = scrambledFromSeed(scramble, c.text);
    EXPECT_EQ(result, stored(c.stored)) << c.name;
    // The empty braces in the tables give a null string, which means that unscrambling must return
    // the original text exactly.
    EXPECT_EQ(unscramble(result), c.back.isNull() ? c.text : c.back) << c.name;
}

TEST(BracketedExpressions, PlainTexts) {
    // Text outside the bodies is copied unchanged, and an empty body gets no digits. Since a body
    // ends at the first closing bracket, "[a[b]c]" has the body "a[b", and "c]" is left alone.
    const Case cases[] = {
        {"one body", "x[2+3]y", {{"x["}, B("2+3"), {"]y"}}, {}},
        {"empty body", "a[]b", {{"a[]b"}}, {}},
        {"no closing bracket", "a[b", {{"a[b"}}, {}},
        {"an opening bracket without a closing one ends the walk", "[1]-[2", {{"["}, B("1"), {"]-[2"}}, {}},
        {"a closing bracket first", "]x[1]", {{"]x["}, B("1"), {"]"}}, {}},
        {"the body runs to the first closing bracket", "[a[b]c]", {{"["}, B("a[b"), {"]c]"}}, {}},
        {"escapes stay", "%91[1]%93", {{"%91["}, B("1"), {"]%93"}}, {}},
    };
    for (const Case& c : cases)
        check(BracketedExpressions::scramble, BracketedExpressions::unscramble, c);
}

TEST(BracketedExpressions, RichTextsChangeOnlyTheShownBodies) {
    // A body is stored as one run of digits, so formatting found inside it has to move out:
    // "[2+{\b 3}]" becomes the digits of 2+3 in brackets followed by "{\b }". Unscrambling cannot
    // put it back, which is why these cases name their own returned form. Escapes are decoded
    // first, so \'e0 is scrambled as the letter and \par as CR LF. Brackets in the font table or
    // in an ignorable destination are not bodies.
    const Case cases[] = {
        {"tables and formatting around the body",
         "{\\rtf1\\ansi{\\fonttbl{\\f0 A[1];}}\\b [2+3]\\b0 }",
         {{"{\\rtf1\\ansi{\\fonttbl{\\f0 A[1];}}\\b ["}, B("2+3"), {"]\\b0 }"}}, {}},
        {"a code page escape in the body", "{\\rtf1 [\\'e0+1]}", {{"{\\rtf1 ["}, B("а+1"), {"]}"}}, {}},
        {"a paragraph in the body", "{\\rtf1 [1\\par 2]}", {{"{\\rtf1 ["}, B("1\r\n2"), {"]}"}}, {}},
        {"a control word without delimiter before the body goes before the bracket", "{\\rtf1 [\\b\\'e0]}",
         {{"{\\rtf1 \\b["}, B("а"), {"]}"}}, "{\\rtf1 \\b[\\'e0]}"},
        {"the format of the body's first character comes before the bracket", "{\\rtf1 [\\b 2+3\\b0 ]x}",
         {{"{\\rtf1 \\b ["}, B("2+3"), {"]\\b0 x}"}}, "{\\rtf1 \\b [2+3]\\b0 x}"},
        {"formatting inside the body goes after the closing bracket", "{\\rtf1 [2+{\\b 3}]}",
         {{"{\\rtf1 ["}, B("2+3"), {"]{\\b }}"}}, "{\\rtf1 [2+3]{\\b }}"},
        {"formatting that ends after the body", "{\\rtf1 [2+\\b 3]?\\b0 }",
         {{"{\\rtf1 ["}, B("2+3"), {"]\\b ?\\b0 }"}}, "{\\rtf1 [2+3]\\b ?\\b0 }"},
        {"brackets in groups of their own", "{\\rtf1 {\\b [}2+3{\\i ]}x}",
         {{"{\\rtf1 {\\b }["}, B("2+3"), {"]{\\i }x}"}}, "{\\rtf1 {\\b }[2+3]{\\i }x}"},
        {"a unicode character with its fallback", "{\\rtf1 [\\u1058?]}", {{"{\\rtf1 ["}, B("Т"), {"]}"}},
         "{\\rtf1 [\\'d2]}"},
        {"an ignorable destination", "{\\rtf1{\\*\\generator x[9];}[1]}",
         {{"{\\rtf1{\\*\\generator x[9];}["}, B("1"), {"]}"}}, {}},
        {"escaped braces and backslashes in the body", "{\\rtf1 [\\{\\\\\\}]x}",
         {{"{\\rtf1 ["}, B("{\\}"), {"]x}"}}, {}},
        {"no closing bracket", "{\\rtf1 [1]\\par [2}", {{"{\\rtf1 ["}, B("1"), {"]\\par [2}"}}, {}},
        {"text that is not RTF", "a[1]", {{"a["}, B("1"), {"]"}}, {}},
    };
    for (const Case& c : cases)
        check(BracketedExpressions::scrambleRich, BracketedExpressions::unscrambleRich, c);
}

TEST(BracketedExpressions, ABodyThatIsNotScrambledFailsInTheCodec) {
    for (auto unscramble : {BracketedExpressions::unscramble, BracketedExpressions::unscrambleRich}) {
        try {
            // The body "2+3" is not made of scrambled digits, so both functions must pass the
            // codec's error 13 on and return nothing.
            unscramble(QStringLiteral("{\\rtf1 [2+3]}"));
            ADD_FAILURE() << "no error";
        } catch (const platform::Error& error) {
            EXPECT_EQ(error.number(), 13);
        }
    }
}

TEST(BracketedExpressions, ShownTextsHaveTheirValuesAndEscapes) {
    // No seed is needed here: expand turns the digits back, so the shown text is the same
    // whichever random numbers went into them.
    auto S = [](const QString& text) { return ScrambleText(text, true); };
    // Escapes are read in a single pass. In "%3791" the "%37" becomes "%", and the "%91" that
    // results is not read again as a bracket.
    struct ExpandCase {
        QString text;
        QString shown;
    } cases[] = {
        {"a[" + S("1+1") + "]b", "a<1+1>b"},
        {"[]", "<>"},
        {"[" + S("1") + "][" + S("2") + "]%91", "<1><2>["},
        {"]x[2064]", "]x[2064]"},  // the first "]" stands before the first "["
        {"%3791", "%91"},
        {"%91x%93 50%37", "[x] 50%"},
    };
    for (const ExpandCase& c : cases) {
        // The callback gets the body already unscrambled. The angle brackets mark where its result
        // went, so an empty body is visible as "<>".
        const QString shown =
            BracketedExpressions::expand(c.text, [](const QString& body) { return "<" + body + ">"; });
        EXPECT_EQ(shown, c.shown) << c.text.toStdString();
    }
}

// Files written before bodies were stored whole hold formatting between a body's digits or
// around its brackets: the value takes the body's place and the formatting stays after it.
TEST(BracketedExpressions, RichTextsShowTheValueWhateverFormattingStandsInTheBody) {
    auto S = [](const QString& text) { return ScrambleText(text, true); };
    // The digits come in groups of four, so the cuts at 4 and 8 in the table fall between groups
    // and not inside one.
    const QString five = S("2+3");
    // In "\b[...]" a space is added before the value, because "\b5" would be read as the control
    // word with the parameter 5. A closing bracket before the first opening one leaves the whole
    // text unexpanded, digits included.
    struct ExpandCase {
        const char* name;
        QString text;
        QString shown;
    } cases[] = {
        {"a whole body", "{\\rtf1 a[" + five + "]b}", "{\\rtf1 a5b}"},
        {"formatting before the closing bracket", "{\\rtf1 a[" + five + "\\b ]b\\b0 }", "{\\rtf1 a5\\b b\\b0 }"},
        {"formatting between the digits", "{\\rtf1 [" + five.left(4) + "\\b " + five.mid(4, 4) + "\\b0 " + five.mid(8) + "]}",
         "{\\rtf1 5\\b \\b0 }"},
        {"the format of the first character", "{\\rtf1 [\\b " + five + "\\b0 ]}", "{\\rtf1 \\b 5\\b0 }"},
        {"an opening bracket in a group of its own", "{\\rtf1 {\\b [}" + five + "]x}", "{\\rtf1 {\\b }5x}"},
        {"a closing bracket in a group of its own", "{\\rtf1 [" + five + "{\\i ]}x}", "{\\rtf1 5{\\i }x}"},
        {"brackets written as escapes", "{\\rtf1 \\'5b" + five + "\\'5d}", "{\\rtf1 5}"},
        {"an empty body", "{\\rtf1 a{\\b [}]b}", "{\\rtf1 a{\\b }0b}"},
        {"a value after a control word without delimiter", "{\\rtf1\\b[" + five + "]}", "{\\rtf1\\b 5}"},
        {"a closing bracket first", "{\\rtf1 ]x[" + five + "]}", "{\\rtf1 ]x[" + five + "]}"},
        {"brackets in the font table are no formula", "{\\rtf1{\\fonttbl{\\f0 A[1];}}[" + five + "]%91}",
         "{\\rtf1{\\fonttbl{\\f0 A[1];}}5[}"},
    };
    for (const ExpandCase& c : cases) {
        // Only the empty body and "2+3" have a value. Another body comes back as it is, so a
        // wrongly read one shows up in the failure.
        const QString shown = BracketedExpressions::expand(c.text, [](const QString& body) {
            return body.isEmpty() ? QStringLiteral("0") : body == QStringLiteral("2+3") ? QStringLiteral("5") : body;
        });
        EXPECT_EQ(shown, c.shown) << c.name;
    }
}

}  // namespace
