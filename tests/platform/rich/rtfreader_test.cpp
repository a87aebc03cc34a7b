/*
 * Checks how RtfReader turns RTF bytes into the text and formatting of a QTextDocument. Short RTF
 * strings go through read(), which fills a fresh document and hands back its text. The style cases
 * wrap a fragment in a fixed header and look at the last run of characters. Formatting is seen
 * through sketchOf, which gives paragraphs with a style and a list of runs. Two tests load larger
 * fixtures and check chosen runs, and the last test counts change signals. Sizes are in points,
 * raising is in half-points, and colours keep red in the low byte.
 */
#include "documentsketch.h"

#include "platform/rich/rtfreader.h"
#include "support/tempprogramfolder.h"

#include <QTextDocument>

#include <gtest/gtest.h>

using platform::rich::CharStyle;
using platform::rich::ParagraphStyle;
using platform::rich::RtfReader;

namespace {

// The document's plain text with CR LF between paragraphs.
QString textOf(const QTextDocument& document) {
    // The raw text keeps a no-break space as U+00A0, where toPlainText() would turn it into an
    // ordinary space and the case for \~ could not pass.
    QString text = document.toRawText();
    text.replace(QChar::ParagraphSeparator, QStringLiteral("\r\n"));
    // A line break inside a paragraph ends up as the same CR LF as a paragraph end, so text
    // comparisons cannot tell \line from \par. Tests that care about paragraphs must count them in
    // the sketch.
    text.replace(QChar::LineSeparator, QStringLiteral("\r\n"));
    return text;
}

// Fills the caller's document as well as returning its text, so a test can compare the text first
// and then examine the formatting of the same document.
QString read(const QByteArray& rtf, QTextDocument& document) {
    RtfReader::read(rtf, document);
    return textOf(document);
}

// Recognition rests on the opening "{\rtf" alone: white space may come before it and no version
// number is needed, but other text in front, a shortened word or capitals make it fail.
TEST(RtfReader, RecognisesRtf) {
    EXPECT_TRUE(RtfReader::isRtf("{\\rtf1 x}"));
    EXPECT_TRUE(RtfReader::isRtf(" \r\n\t{\\rtf"));
    EXPECT_FALSE(RtfReader::isRtf("x{\\rtf1}"));
    EXPECT_FALSE(RtfReader::isRtf("{\\rt"));
    EXPECT_FALSE(RtfReader::isRtf("{\\RTF1}"));
    EXPECT_FALSE(RtfReader::isRtf(""));
}

struct TextCase {
    // Becomes part of the GoogleTest name, so it must be unique within the suite and hold only
    // letters, digits and underscores.
    const char* name;
    // A byte array rather than a C string, because one case contains a zero byte. That case passes
    // its length, 18, explicitly; without it the data would end after "a".
    QByteArray rtf;
    QString text;
};

// GoogleTest finds this overload by argument type and prints the case name instead of dumping the
// bytes of the struct.
void PrintTo(const TextCase& c, std::ostream* os) { *os << c.name; }

class ReaderText : public testing::TestWithParam<TextCase> {};

// Skipping has to follow the structure and not just look for the next brace. In
// BinaryDataIsSkipped, \bin5 claims exactly the five bytes "}{}\}" after its space, so the brace
// after them closes \pict and "x" is ordinary text again. Unknown groups marked \* vanish whole,
// while \fldrslt is shown although the \fldinst beside it is not.
TEST_P(ReaderText, ReadsTheText) {
    QTextDocument document;
    EXPECT_EQ(read(GetParam().rtf, document), GetParam().text) << GetParam().rtf.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Rtf, ReaderText,
    testing::Values(
        TextCase{"ControlSymbols", "{\\rtf1 a\\{b\\}c\\\\d\\~e\\-f\\_g}",
                 QStringLiteral(u"a{b}c\\d\u00A0ef\u2011g")},
        TextCase{"SymbolWords",
                 "{\\rtf1 \\lquote\\rquote\\ldblquote\\rdblquote\\bullet\\endash\\emdash}",
                 QStringLiteral(u"‘’“”•–—")},
        TextCase{"UnicodeAndFallbacks",
                 "{\\rtf1\\uc2 \\u1046xx\\u-3913??{\\uc0\\u1046}A\\uc1\\u1046\\'c6B}",
                 QStringLiteral(u"Ж\uF0B7ЖAЖB")},
        TextCase{"FallbackEndsWithTheGroup", "{\\rtf1\\uc3{\\u1046}x}", QStringLiteral(u"Жx")},
        // Writers that give no stand-ins put one \\u after another: each is a character.
        TextCase{"UnicodeRunWithoutFallbacks", "{\\rtf1\\uc1\\u1078\\u1080\\u1088\\u1085\\'ed\\u1099\\u1081?}",
                 QStringLiteral(u"жирный")},
        TextCase{"CodePagesOfFonts",
                 "{\\rtf1\\ansi\\ansicpg1252{\\fonttbl{\\f0\\fcharset0 Arial;}{\\f1\\fcharset204 "
                 "Arial Cyr;}{\\f2 Plain;}}\\f0\\'e9\\f1\\'e9\\f2\\'e9}",
                 QStringLiteral(u"éйé")},
        TextCase{"UnknownCodePageFallsBackToCyrillic", "{\\rtf1\\ansi\\ansicpg99999 \\'e9\xe9}",
                 QStringLiteral(u"йй")},
        TextCase{"SkippedDestinations",
                 "{\\rtf1{\\*\\unknown hidden}{\\pict 0102}{\\stylesheet{Normal;}}{\\info{\\title "
                 "T}}a{\\*\\bkmkstart x}{\\header h}b{\\*\\fldinst PAGE}}",
                 QStringLiteral("ab")},
        TextCase{"BinaryDataIsSkipped", "{\\rtf1{\\pict\\bin5 }{}\\}}x}", QStringLiteral("x")},
        TextCase{"FieldResultShows",
                 "{\\rtf1{\\field{\\*\\fldinst HYPERLINK \"x\"}{\\fldrslt link}}}",
                 QStringLiteral("link")},
        TextCase{"ParagraphsLinesAndTabs", "{\\rtf1 a\\par b\\line c\\tab d\\par\\par}",
                 QStringLiteral("a\r\nb\r\nc\td\r\n")},
        TextCase{"LineEndsInTheSourceAreNoText", "{\\rtf1 a\r\nb\\\r\nc}",
                 QStringLiteral("ab\r\nc")},
        TextCase{"HiddenText", "{\\rtf1 a{\\v secret}b}", QStringLiteral("ab")},
        TextCase{"NumberedListKeepsItsNumber",
                 "{\\rtf1{\\pntext 1.\\tab}{\\*\\pn\\pnlvlbody\\pndec}one\\par}",
                 QStringLiteral("1.\tone")},
        TextCase{"TextAfterTheLastBraceIsIgnored", "{\\rtf1 a}b{c}", QStringLiteral("a")},
        TextCase{"TruncatedFile", "{\\rtf1 a\\b b\\'e", QStringLiteral("ab")},
        TextCase{"UnbalancedGroups", "{\\rtf1 a}}}", QStringLiteral("a")},
        TextCase{"ControlCharactersAreDropped", QByteArray("{\\rtf1 a\0b\x01\\u13?c}", 18),
                 QStringLiteral("abc")}),
    [](const testing::TestParamInfo<TextCase>& param) { return std::string(param.param.name); });

struct StyleCase {
    const char* name;
    const char* body;
    // Applies just the difference from the default style, so a case for formatting that is
    // switched off again leaves it empty. A plain function pointer is enough because the lambdas
    // capture nothing.
    void (*expected)(CharStyle&);
};

void PrintTo(const StyleCase& c, std::ostream* os) { *os << c.name; }

class ReaderStyle : public testing::TestWithParam<StyleCase> {};

// The style of the character "x" after the body.
TEST_P(ReaderStyle, ReadsTheCharacterFormatting) {
    QTextDocument document;
    // Differs from the header's font and from the expected size of 12, which shows where values
    // come from: an unknown font number falls back to this family, while a missing \fs gives 12
    // points and not this 10.
    document.setDefaultFont(QFont(QStringLiteral("Default Font"), 10));
    // The colour table opens with an empty entry, so index 0 means automatic colour and index 1 is
    // red. \deff0 makes Arial the font until the body picks another.
    read(QByteArray("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fnil Arial;}{\\f1\\fmodern Courier "
                    "New;}}{\\colortbl ;\\red255\\green0\\blue0;}") +
             GetParam().body + "x}",
         document);
    const DocumentSketch sketch = sketchOf(document);
    ASSERT_EQ(sketch.size(), 1u);
    // Stops the test here, since back() on an empty list would be undefined behaviour.
    ASSERT_FALSE(sketch[0].runs.empty());
    CharStyle expected;
    expected.font = QStringLiteral("Arial");
    expected.size = 12;
    GetParam().expected(expected);
    // Takes the last run because a body may produce text of its own: GroupRestores writes a
    // formatted "y" before the "x". The whole style is compared, so a side effect on another
    // attribute also fails.
    EXPECT_EQ(sketch[0].runs.back().style, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Rtf, ReaderStyle,
    testing::Values(
        StyleCase{"Plain", "", [](CharStyle&) {}},
        StyleCase{"Bold", "\\b ", [](CharStyle& s) { s.bold = true; }},
        StyleCase{"BoldOff", "\\b\\b0 ", [](CharStyle&) {}},
        StyleCase{"Italic", "\\i ", [](CharStyle& s) { s.italic = true; }},
        StyleCase{"Underline", "\\ul ", [](CharStyle& s) { s.underline = true; }},
        StyleCase{"DottedUnderline", "\\uld ", [](CharStyle& s) { s.underline = true; }},
        StyleCase{"UnderlineNone", "\\ul\\ulnone ", [](CharStyle&) {}},
        StyleCase{"UnderlineColourIsNoUnderline", "\\ulc1 ", [](CharStyle&) {}},
        StyleCase{"Strike", "\\strike ", [](CharStyle& s) { s.strike = true; }},
        StyleCase{"Colour", "\\cf1 ", [](CharStyle& s) { s.color = 0x0000FF; }},
        StyleCase{"AutomaticColour", "\\cf1\\cf0 ", [](CharStyle&) {}},
        StyleCase{"MissingColour", "\\cf9 ", [](CharStyle&) {}},
        StyleCase{"Font", "\\f1 ", [](CharStyle& s) { s.font = QStringLiteral("Courier New"); }},
        StyleCase{"UnknownFont", "\\f7 ",
                  [](CharStyle& s) { s.font = QStringLiteral("Default Font"); }},
        StyleCase{"Size", "\\fs29 ", [](CharStyle& s) { s.size = 14.5; }},
        StyleCase{"Superscript", "\\super ", [](CharStyle& s) { s.script = CharStyle::Script::Super; }},
        StyleCase{"Subscript", "\\sub ", [](CharStyle& s) { s.script = CharStyle::Script::Sub; }},
        StyleCase{"NoSuperscriptOrSubscript", "\\super\\nosupersub ", [](CharStyle&) {}},
        StyleCase{"Raised", "\\up6 ", [](CharStyle& s) { s.raise = 6; }},
        StyleCase{"RaisedBy3PointsWhenNotSaid", "\\up ", [](CharStyle& s) { s.raise = 6; }},
        StyleCase{"Lowered", "\\dn4 ", [](CharStyle& s) { s.raise = -4; }},
        StyleCase{"RaisedThenNot", "\\up6\\up0 ", [](CharStyle&) {}},
        StyleCase{"RaisedAtItsOwnSize", "\\fs16\\up5 ", [](CharStyle& s) {
                      // \fs16 counts half-points, so the size is 16 / 2 = 8 points.
                      s.size = 8;
                      // Stays in half-points as written, and an explicit size is not changed by
                      // raising the text.
                      s.raise = 5;
                  }},
        StyleCase{"Highlight", "\\highlight1 ", [](CharStyle& s) { s.background = 0x0000FF; }},
        StyleCase{"CharacterShading", "\\chcbpat1 ", [](CharStyle& s) { s.background = 0x0000FF; }},
        StyleCase{"OldBackground", "\\cb1 ", [](CharStyle& s) { s.background = 0x0000FF; }},
        StyleCase{"NoHighlight", "\\highlight1\\highlight0 ", [](CharStyle&) {}},
        StyleCase{"GroupRestores", "{\\b\\i\\fs40\\cf1\\f1\\super\\up2\\highlight1 y}", [](CharStyle&) {}},
        StyleCase{"PlainResets", "\\b\\i\\ul\\strike\\cf1\\f1\\fs40\\sub\\dn3\\cb1\\plain ", [](CharStyle&) {}}),
    [](const testing::TestParamInfo<StyleCase>& param) { return std::string(param.param.name); });

// Reduces a sketch to its paragraph styles, in order, so that one comparison covers both their
// number and their values.
std::vector<ParagraphStyle> paragraphStyles(const DocumentSketch& sketch) {
    std::vector<ParagraphStyle> styles;
    for (const SketchParagraph& paragraph : sketch)
        styles.push_back(paragraph.style);
    return styles;
}

// Paragraph settings outlive \par and end at \pard: "b" is still centred after "a", while "g" has
// lost both the centring and the bullet of "f". Justified text, \qj, is read as left aligned. The
// bullet sign in \pntext becomes a style flag and does not appear in the text. The final \par
// closes "g" without opening an empty paragraph.
TEST(RtfReader, ReadsParagraphFormatting) {
    QTextDocument document;
    EXPECT_EQ(read("{\\rtf1 \\qc a\\par b\\par\\pard\\qr c\\par\\qj d\\par\\pard"
                   "{\\pntext\\'B7\\tab}{\\*\\pn\\pnlvlblt{\\pntxtb\\'B7}}e\\par"
                   "{\\pntext\\'B7\\tab}\\qc f\\par\\pard g\\par}",
                   document),
              QStringLiteral("a\r\nb\r\nc\r\nd\r\ne\r\nf\r\ng"));
    const ParagraphStyle left{ParagraphStyle::Left, false};
    const ParagraphStyle center{ParagraphStyle::Center, false};
    const ParagraphStyle right{ParagraphStyle::Right, false};
    EXPECT_EQ(paragraphStyles(sketchOf(document)),
              (std::vector<ParagraphStyle>{center,
                                           center,
                                           right,
                                           left,
                                           {ParagraphStyle::Left, true},
                                           {ParagraphStyle::Center, true},
                                           left}));
}

TEST(RtfReader, ReadsAWordPadFile) {
    QTextDocument document;
    // A family that none of the font checks below expects, so Calibri and Arial must have come
    // from the file.
    document.setDefaultFont(QFont(QStringLiteral("MS Sans Serif"), 10));
    EXPECT_EQ(read(TempProgramFolder::fixture(QStringLiteral("rich/wordpad.rtf")), document),
              QStringLiteral("Вопрос 1\r\nСколько будет 2+2 [Ответ] не число.\r\n"
                             "Café — dash’s\r\nпервый\r\nвторой\r\nright link\r\n"));
    const DocumentSketch sketch = sketchOf(document);
    // Six line ends in the text make seven paragraphs, the last of them empty. The assertion also
    // protects the indexing below.
    ASSERT_EQ(sketch.size(), 7u);
    EXPECT_EQ(sketch[0].style.alignment, ParagraphStyle::Center);
    EXPECT_TRUE(sketch[0].runs[0].style.bold);
    EXPECT_EQ(sketch[0].runs[0].style.font, QStringLiteral("Calibri"));
    EXPECT_EQ(sketch[0].runs[0].style.size, 16);
    const std::vector<SketchRun>& question = sketch[1].runs;
    // Formatted words alternate with plain text, so the runs of interest have the odd indexes 1, 3
    // and 5.
    ASSERT_EQ(question.size(), 7u);
    EXPECT_EQ(question[1].text, QStringLiteral("2+2"));
    EXPECT_EQ(question[1].style.color, 0x0000FFu);
    EXPECT_TRUE(question[1].style.italic);
    EXPECT_EQ(question[3].text, QStringLiteral("Ответ"));
    EXPECT_TRUE(question[3].style.underline);
    EXPECT_EQ(question[5].text, QStringLiteral("не"));
    EXPECT_TRUE(question[5].style.strike);
    EXPECT_EQ(sketch[2].runs[0].style.font, QStringLiteral("Arial"));
    EXPECT_TRUE(sketch[3].style.bullet);
    EXPECT_TRUE(sketch[4].style.bullet);
    EXPECT_EQ(sketch[5].style, (ParagraphStyle{ParagraphStyle::Right, false}));
    // Blue, as the low byte holds red and the high byte blue.
    EXPECT_EQ(sketch[5].runs[0].style.color, 0xFF0000u);
    EXPECT_EQ(sketch[5].runs[1].text, QStringLiteral("link"));
    EXPECT_TRUE(sketch[5].runs[1].style.underline);
    // No colour at all is different from black, which would be the value 0.
    EXPECT_EQ(sketch[5].runs[1].style.color, std::nullopt);
}

TEST(RtfReader, ReadsAWordFile) {
    QTextDocument document;
    // The emoji lies outside the 16-bit range and so takes two UTF-16 units in the QString, which
    // must arrive as a valid pair.
    EXPECT_EQ(read(TempProgramFolder::fixture(QStringLiteral("rich/word.rtf")), document),
              QStringLiteral(u"Задание № 2№😀\r\nпервый\r\n1.\tномер\r\nCentered"));
    const DocumentSketch sketch = sketchOf(document);
    ASSERT_EQ(sketch.size(), 4u);
    ASSERT_EQ(sketch[0].runs.size(), 3u);
    EXPECT_EQ(sketch[0].runs[0].style.font, QStringLiteral("Times New Roman Cyr"));
    EXPECT_EQ(sketch[0].runs[0].style.size, 14);
    EXPECT_TRUE(sketch[0].runs[1].style.bold);
    EXPECT_EQ(sketch[0].runs[2].style.font, QStringLiteral("Times New Roman"));
    // The third paragraph is a numbered item: its "1." and tab remain as text, so its bullet flag
    // is false, unlike the real bullet before it.
    EXPECT_EQ(paragraphStyles(sketch),
              (std::vector<ParagraphStyle>{{ParagraphStyle::Left, false},
                                           {ParagraphStyle::Left, true},
                                           {ParagraphStyle::Left, false},
                                           {ParagraphStyle::Center, false}}));
    EXPECT_TRUE(sketch[3].runs[0].style.italic);
    EXPECT_EQ(sketch[3].runs[0].style.color, 0x0000FFu);
}

TEST(RtfReader, ReplacesTheWholeContentAsOneChange) {
    QTextDocument document;
    document.setPlainText(QStringLiteral("old\nlines"));
    int changes = 0;
    // Connected after setPlainText, so the signal for the old content is not counted.
    QObject::connect(&document, &QTextDocument::contentsChanged, [&changes] { ++changes; });
    EXPECT_EQ(read("{\\rtf1 new\\par text}", document), QStringLiteral("new\r\ntext"));
    // Replacing two old lines with two new paragraphs must reach listeners as a single
    // notification, not one for each inserted piece.
    EXPECT_EQ(changes, 1);
}

}  // namespace
