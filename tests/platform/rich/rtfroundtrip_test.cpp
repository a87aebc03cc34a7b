/*
 * Checks that a document survives being written as RTF and read back. Each case describes
 * paragraphs and runs as a DocumentSketch; build turns it into a QTextDocument, RtfWriter produces
 * bytes and RtfReader fills a second document from them. The two documents are compared by sketch
 * and raw text, and the copy is written once more to compare the bytes. Small helper functions and
 * shared style constants keep the case table short.
 */
#include "documentsketch.h"

#include "platform/rich/rtfreader.h"
#include "platform/rich/rtfwriter.h"

#include <QTextDocument>

#include <gtest/gtest.h>

using platform::rich::CharStyle;
using platform::rich::ParagraphStyle;
using platform::rich::RtfReader;
using platform::rich::RtfWriter;

namespace {

// The name is decoded as UTF-8 because one case uses a Cyrillic family name. The size is in points
// and may have a half, such as 8.5.
CharStyle font(const char* name, double size) {
    CharStyle style;
    style.font = QString::fromUtf8(name);
    style.size = size;
    return style;
}

CharStyle arial(double size = 12) { return font("Arial", size); }

// Takes the style by value, so the change lands on a copy and the caller's style stays as it was.
// The lambdas passed in may not capture anything, since the parameter is a plain function pointer.
CharStyle with(CharStyle style, void (*change)(CharStyle&)) {
    change(style);
    return style;
}

// The runs are taken by value and moved on. An empty list gives a paragraph without text, and
// leaving out the style gives the default one.
SketchParagraph paragraph(std::vector<SketchRun> runs, ParagraphStyle style = {}) {
    return SketchParagraph{style, std::move(runs)};
}

struct RoundTripCase {
    const char* name;
    DocumentSketch document;
};

void PrintTo(const RoundTripCase& c, std::ostream* os) { *os << c.name; }

class RoundTrip : public testing::TestWithParam<RoundTripCase> {};

// The comparison is between two documents and not with the sketch in the case, so whatever the
// document model itself changes while building does not count as a loss in the RTF.
TEST_P(RoundTrip, KeepsTextAndFormatting) {
    QTextDocument original;
    original.setDefaultFont(QFont(QStringLiteral("MS Sans Serif"), 10));
    build(original, GetParam().document);
    const QByteArray rtf = RtfWriter::write(original);

    QTextDocument copy;
    // Both documents need the same default font; otherwise text that falls back to it could differ
    // for reasons that have nothing to do with the RTF.
    copy.setDefaultFont(original.defaultFont());
    RtfReader::read(rtf, copy);

    EXPECT_EQ(sketchOf(copy), sketchOf(original)) << rtf.toStdString();
    // Raw text tells a line separator from a paragraph separator, so a line break that came back
    // as a new paragraph would show here.
    EXPECT_EQ(copy.toRawText(), original.toRawText());
    // Writing the copy must give the same bytes, so repeated saving and loading does not drift or
    // grow.
    EXPECT_EQ(RtfWriter::write(copy).toStdString(), rtf.toStdString());
}

const CharStyle bold = with(arial(), [](CharStyle& s) { s.bold = true; });
const CharStyle italic = with(arial(), [](CharStyle& s) { s.italic = true; });
const CharStyle underline = with(arial(), [](CharStyle& s) { s.underline = true; });
const CharStyle strike = with(arial(), [](CharStyle& s) { s.strike = true; });
// Combines the attributes with another size and a colour in one run, to catch a setting that
// cancels or hides its neighbour.
const CharStyle everything = with(arial(20), [](CharStyle& s) {
    s.bold = s.italic = s.underline = s.strike = true;
    s.color = 0x00FF00;
});
const CharStyle red = with(arial(), [](CharStyle& s) { s.color = 0x0000FF; });
// Explicit black is the value 0, while plain arial() has no colour set. The Colors case places
// both in one paragraph, so merging the two would lose a run boundary.
const CharStyle black = with(arial(), [](CharStyle& s) { s.color = 0; });
// Three different bytes: red 0x56, green 0x34, blue 0x12. If either the writer or the reader alone
// swapped red and blue, the colour would return as 0x563412.
const CharStyle mixedColor = with(arial(), [](CharStyle& s) { s.color = 0x123456; });

// Superscript and subscript are kept in a field of their own, apart from the numeric offset in
// raise, and must not come back as one another.
const CharStyle superscript = with(arial(), [](CharStyle& s) { s.script = CharStyle::Script::Super; });
const CharStyle subscript = with(arial(), [](CharStyle& s) { s.script = CharStyle::Script::Sub; });
// Pairs the offset with a size of its own, which has to return as 8 points.
const CharStyle raised = with(arial(8), [](CharStyle& s) { s.raise = 6; });
// A negative offset lowers the text; in RTF that is a different control word, \dn with a positive
// number.
const CharStyle lowered = with(arial(), [](CharStyle& s) { s.raise = -4; });
const CharStyle highlighted = with(arial(), [](CharStyle& s) { s.background = 0x00FFFF; });
// Text and background share one value here, yet they are separate settings and both have to
// return.
const CharStyle redOnRed = with(arial(), [](CharStyle& s) { s.color = s.background = 0x0000FF; });

const ParagraphStyle right{ParagraphStyle::Right, false};
const ParagraphStyle center{ParagraphStyle::Center, false};
const ParagraphStyle bullet{ParagraphStyle::Left, true};
// The bullet flag and the alignment are independent, so a list item can be centred.
const ParagraphStyle centeredBullet{ParagraphStyle::Center, true};

// Run borders are the delicate part. One space after a control word is its delimiter, and digits
// directly after it belong to its number: "2 " at 9 points follows \fs18, and without a delimiter
// it would read as \fs182. Text that starts with a space would lose it in the same way. Braces,
// backslashes and sequences such as \'e0 inside the text must return as literal characters.
// Characters outside the code page, among them an emoji made of two UTF-16 units, must not turn
// into "?".
INSTANTIATE_TEST_SUITE_P(
    Documents, RoundTrip,
    testing::Values(
        RoundTripCase{"Empty", {paragraph({})}},
        RoundTripCase{"Cyrillic",
                      {paragraph({{QStringLiteral("Съешь же ещё этих мягких "
                                                  "французских булок, №1 — ЁЖ"),
                                   arial()}})}},
        RoundTripCase{"OutsideTheCodePage",
                      {paragraph({{QStringLiteral("Верно ✓ 中文 😀 ½ ∑ ő"), arial()}})}},
        RoundTripCase{"RtfSyntaxCharacters",
                      {paragraph({{QStringLiteral("{a} \\par \\'e0 [2+3] ]["), arial()}})}},
        RoundTripCase{"SpacesDigitsAndTabsAfterFormatting",
                      {paragraph({{QStringLiteral("a"), arial()},
                                  {QStringLiteral(" 1"), bold},
                                  {QStringLiteral("2 "), arial(9)},
                                  {QStringLiteral("\tx  "), italic},
                                  {QStringLiteral("?"), arial()},
                                  {QStringLiteral("\\u"), underline}})}},
        RoundTripCase{"CharacterFormatting",
                      {paragraph({{QStringLiteral("обычный "), arial()},
                                  {QStringLiteral("жирный "), bold},
                                  {QStringLiteral("наклонный "), italic},
                                  {QStringLiteral("подчёркнутый "), underline},
                                  {QStringLiteral("зачёркнутый "), strike},
                                  {QStringLiteral("всё сразу"), everything},
                                  {QStringLiteral(" конец"), arial()}})}},
        RoundTripCase{"Colors",
                      {paragraph({{QStringLiteral("красный"), red},
                                  {QStringLiteral("авто"), arial()},
                                  {QStringLiteral("чёрный"), black},
                                  {QStringLiteral("другой"), mixedColor},
                                  {QStringLiteral("снова красный"), red}})}},
        RoundTripCase{"ScriptsAndOffsets",
                      {paragraph({{QStringLiteral("10"), arial()},
                                  {QStringLiteral("-6"), superscript},
                                  {QStringLiteral(" H"), arial()},
                                  {QStringLiteral("2"), subscript},
                                  {QStringLiteral("O x"), arial()},
                                  {QStringLiteral("2"), raised},
                                  {QStringLiteral("i"), lowered},
                                  {QStringLiteral("n"), superscript}})}},
        RoundTripCase{"Highlights",
                      {paragraph({{QStringLiteral("жёлтый"), highlighted},
                                  {QStringLiteral(" нет "), arial()},
                                  {QStringLiteral("красный"), redOnRed},
                                  {QStringLiteral(" снова"), highlighted}})}},
        RoundTripCase{"FontsAndSizes",
                      {paragraph({{QStringLiteral("a"), font("MS Sans Serif", 8.5)},
                                  {QStringLiteral("b"), font("Comic Sans MS", 14)},
                                  {QStringLiteral("c"), font("Arial", 14.5)},
                                  {QStringLiteral("d"), font("Courier New", 72)},
                                  {QStringLiteral("e"), font("Times New Roman", 1)},
                                  {QStringLiteral("f"), font("Шрифт странный", 10)}})}},
        RoundTripCase{
            "ParagraphsAndAlignment",
            {paragraph({{QStringLiteral("слева"), arial()}}),
             paragraph({{QStringLiteral("справа"), arial()}}, right), paragraph({}, center),
             paragraph({{QStringLiteral("в центре"), bold}}, center), paragraph({})}},
        RoundTripCase{
            "EmptyParagraphsKeepTheirSize",
            {paragraph({}), paragraph({{QStringLiteral("x"), arial(30)}}), paragraph({})}},
        RoundTripCase{"Bullets",
                      {paragraph({{QStringLiteral("список:"), arial()}}),
                       paragraph({{QStringLiteral("один"), arial()}}, bullet),
                       paragraph({{QStringLiteral("два"), bold}}, bullet),
                       paragraph({{QStringLiteral("три"), arial()}}, centeredBullet),
                       paragraph({{QStringLiteral("после"), arial()}}),
                       paragraph({{QStringLiteral("ещё"), arial()}}, bullet)}},
        RoundTripCase{"LineBreakInsideAParagraph",
                      {paragraph({{QStringLiteral("строка") + QChar(QChar::LineSeparator) +
                                       QStringLiteral("вторая"),
                                   arial()}})}}),
    [](const testing::TestParamInfo<RoundTripCase>& param) {
        // Used unchanged as the test name, so case names must be unique and consist of letters,
        // digits and underscores.
        return std::string(param.param.name);
    });

}  // namespace
