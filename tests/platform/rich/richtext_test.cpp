/*
 * Checks RichText, which gives a QTextEdit a text with CR LF line breaks, a selection counted in
 * that text, and formatting read and set through the selection. The tests work on one fixture
 * holding the edit and the RichText over it: they fill the text, select by position, set a
 * property or text, and read back. Positions are offsets into Text(), so a line break moves
 * everything after it by two. Refused calls throw Error, which errorNumber turns into a number to
 * compare. Round trips load the written RTF into a second box, so that nothing left in the first
 * can hide a loss.
 */
#include "platform/errors/error.h"
#include "platform/rich/richtext.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTextTable>

#include <gtest/gtest.h>

#include <functional>

using platform::Error;
using platform::rich::RichText;

namespace {

class RichTextTest : public testing::Test {
protected:
    // The body runs after the members are made, so the RichText already exists when the edit gets
    // this font. Tests that read the font of unformatted text expect Comic Sans MS at 14 points.
    RichTextTest() { edit.setFont(QFont(QStringLiteral("Comic Sans MS"), 14)); }

    // The start goes first because the length counts from the start as the box has taken it, which
    // may differ from the one given.
    void select(int start, int length) {
        box->setSelStart(start);
        box->setSelLength(length);
    }

    // Must stay declared before box, whose initializer takes its address.
    QTextEdit edit;
    RichText* box = new RichText(&edit);
};

// Runs the statement and returns the number of the Error it throws, or 0 if it throws none. An
// exception of another type passes through and fails the test.
int errorNumber(const std::function<void()>& statement) {
    try {
        statement();
    } catch (const Error& error) {
        return error.number();
    }
    return 0;
}

TEST_F(RichTextTest, TextUsesCrLfAndSettingItReplacesEverything) {
    box->setText(QStringLiteral("старый текст"));
    // One string mixes CR LF, a lone LF and a lone CR; each becomes one CR LF in Text(). The break
    // at the end is kept, so the document ends in an empty paragraph.
    box->setText(QStringLiteral("a\r\nб\nc\rd\r\n"));
    EXPECT_EQ(box->Text(), QStringLiteral("a\r\nб\r\nc\r\nd\r\n"));
    EXPECT_EQ(box->SelStart(), 0);
}

TEST_F(RichTextTest, TextThatIsNotRtfShowsAsPlainText) {
    box->setTextRTF(QStringLiteral("Просто {текст} \\b не RTF\r\nвторая"));
    EXPECT_EQ(box->Text(), QStringLiteral("Просто {текст} \\b не RTF\r\nвторая"));
    // An empty string is no RTF either, and it has to clear the box rather than leave the earlier
    // text.
    box->setTextRTF(QString());
    EXPECT_EQ(box->Text(), QString());
}

// A table's cells are lines of the text; a selection by those positions changes the cell's
// text where it stands, as the editor does with the bracketed bodies of a question.
TEST_F(RichTextTest, TableCellsAreLinesOfTheText) {
    box->setTextRTF(QStringLiteral("{\\rtf1\\ansi before\\par\\trowd\\cellx1500\\cellx3000\\pard\\intbl a\\cell "
                                   "\\b [2+3]\\b0\\par x\\cell\\row\\pard after\\par}"));
    EXPECT_EQ(box->Text(), QStringLiteral("before\r\na\r\n[2+3]\r\nx\r\nafter"));
    // The offset is 12: "before" and its break take 8 characters, "a" and its break 3, and the
    // bracket 1. Searching for it keeps the test right if the text in front changes.
    const int body = int(box->Text().indexOf(QStringLiteral("2+3")));
    select(body, 3);
    EXPECT_EQ(box->SelText(), QStringLiteral("2+3"));
    EXPECT_TRUE(box->SelBold());
    // The new text is longer than the old, so a replacement that spilled out of the cell or moved
    // its borders would show in the lines that follow.
    box->setSelText(QStringLiteral("15881587"));
    EXPECT_EQ(box->Text(), QStringLiteral("before\r\na\r\n[15881587]\r\nx\r\nafter"));
    select(0, int(box->Text().size()));
    EXPECT_EQ(box->SelText(), box->Text());
    // Block 2 is the cell's first paragraph, after "before" and "a". Going through the table
    // proves that the text is still inside the second cell, which Text() alone cannot tell.
    const QTextTable* table = QTextCursor(edit.document()->findBlockByNumber(2)).currentTable();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->cellAt(0, 1).firstCursorPosition().block().text(), QStringLiteral("[15881587]"));
}

// The start and length given to the box, then the start, length and text it must report for them.
struct SelectionCase {
    int start;
    int length;
    int selStart;
    int selLength;
    const char* selText;
};

void PrintTo(const SelectionCase& c, std::ostream* os) { *os << c.start << "," << c.length; }

class Selection : public RichTextTest, public testing::WithParamInterface<SelectionCase> {};

// "ab", "cd", "", "ef" as paragraphs: a line break counts as CR LF, a position inside the
// pair is taken as after it, and the length counts from the start so taken.
TEST_P(Selection, CountsLineBreaksAsTwoCharacters) {
    box->setText(QStringLiteral("ab\r\ncd\r\n\r\nef"));
    select(GetParam().start, GetParam().length);
    EXPECT_EQ(box->SelStart(), GetParam().selStart);
    EXPECT_EQ(box->SelLength(), GetParam().selLength);
    EXPECT_EQ(box->SelText(), QString::fromLatin1(GetParam().selText));
    // Holds the three getters to one way of counting: the selected text is exactly that piece of
    // Text().
    EXPECT_EQ(box->SelText(), box->Text().mid(box->SelStart(), box->SelLength()));
}

// The offsets are a 0, b 1, CR 2, LF 3, c 4, d 5, CR 6, LF 7, CR 8, LF 9, e 10, f 11, so the end
// is 12. Start 3 lies inside a pair and becomes 4; with length 3 the end would be 7, again inside
// a pair, so it moves to 8 and the length reads 4. Lengths past the end are cut, and a start of 50
// becomes a caret at 12.
INSTANTIATE_TEST_SUITE_P(
    RichText, Selection,
    testing::Values(SelectionCase{0, 2, 0, 2, "ab"}, SelectionCase{1, 4, 1, 4, "b\r\nc"},
                    SelectionCase{2, 2, 2, 2, "\r\n"}, SelectionCase{3, 1, 4, 1, "c"},
                    SelectionCase{3, 3, 4, 4, "cd\r\n"}, SelectionCase{1, 2, 1, 3, "b\r\n"},
                    SelectionCase{7, 3, 8, 3, "\r\ne"},
                    SelectionCase{0, 100, 0, 12, "ab\r\ncd\r\n\r\nef"},
                    SelectionCase{12, 5, 12, 0, ""}, SelectionCase{50, 1, 12, 0, ""}));

TEST_F(RichTextTest, NegativePositionsAreRefused) {
    EXPECT_EQ(errorNumber([this] { box->setSelStart(-1); }), Error::InvalidArgument);
    EXPECT_EQ(errorNumber([this] { box->setSelLength(-1); }), Error::InvalidArgument);
}

TEST_F(RichTextTest, InsertingAtTheCaretUsesTheFormattingSetForIt) {
    box->setText(QStringLiteral("Итог: "));
    box->setSelStart(int(box->Text().size()));
    // With nothing selected these setters change no text yet; the box has to remember them for
    // what setSelText inserts at the caret.
    box->setSelBold(true);
    box->setSelColor(0x0000FF);
    box->setSelFontName(QStringLiteral("Courier New"));
    box->setSelFontSize(20);
    box->setSelText(QStringLiteral("5 из 6\r\nхорошо"));
    EXPECT_EQ(box->Text(), QStringLiteral("Итог: 5 из 6\r\nхорошо"));
    // The caret stands after the inserted text: 6 characters were there, and "5 из 6", the break
    // and "хорошо" add 6, 2 and 6, which makes 20.
    EXPECT_EQ(box->SelStart(), 20);
    EXPECT_EQ(box->SelLength(), 0);

    select(6, 14);
    EXPECT_TRUE(box->SelBold());
    EXPECT_EQ(box->SelColor(), 0x0000FFu);
    EXPECT_EQ(box->SelFontName(), QStringLiteral("Courier New"));
    EXPECT_EQ(box->SelFontSize(), 20);
    // The text in front of the caret must keep the defaults, or the formatting has leaked
    // backwards out of the insertion.
    select(0, 6);
    EXPECT_FALSE(box->SelBold());
    EXPECT_EQ(box->SelColor(), 0u);
    EXPECT_EQ(box->SelFontName(), QStringLiteral("Comic Sans MS"));
    EXPECT_EQ(box->SelFontSize(), 14);
}

TEST_F(RichTextTest, ReplacingTheSelectionKeepsItsFormatting) {
    box->setText(QStringLiteral("один два три"));
    select(5, 3);
    box->setSelItalic(true);
    box->setSelText(QStringLiteral("[2]"));
    EXPECT_EQ(box->Text(), QStringLiteral("один [2] три"));
    select(5, 3);
    EXPECT_TRUE(box->SelItalic());
    // The pieces on both sides, offsets 0 to 4 and 8 to 11, are read separately, so that italics
    // spreading either way are caught.
    select(0, 5);
    EXPECT_FALSE(box->SelItalic());
    select(8, 4);
    EXPECT_FALSE(box->SelItalic());
}

TEST_F(RichTextTest, ReadingTheSelectionLeavesTheTextAlone) {
    box->setText(QStringLiteral("abc"));
    select(1, 1);
    EXPECT_EQ(box->SelText(), QStringLiteral("b"));
    EXPECT_EQ(box->Text(), QStringLiteral("abc"));
}

// A property given to the first two characters of "abcd" (first paragraph "ab" for the
// paragraph properties) and read over "bc".
struct MixedCase {
    // set gives the property to the selection; get reads it and drops the value, as the test asks
    // just whether reading throws.
    const char* name;
    std::function<void(RichText&)> set;
    std::function<void(RichText&)> get;
};

void PrintTo(const MixedCase& c, std::ostream* os) { *os << c.name; }

class MixedSelection : public RichTextTest, public testing::WithParamInterface<MixedCase> {};

TEST_P(MixedSelection, HasNoSingleValue) {
    box->setText(QStringLiteral("ab\r\ncd"));
    select(0, 2);
    GetParam().set(*box);
    EXPECT_EQ(errorNumber([this] { GetParam().get(*box); }), 0) << "uniform selection";
    // From "b" over the line break to "c": both a character property and a paragraph property now
    // have two values here, so one selection serves all the cases.
    select(1, 4);
    EXPECT_EQ(errorNumber([this] { GetParam().get(*box); }), Error::InvalidUseOfNull);
    // A caret between "c" and "d" covers no characters, yet it has one formatting to report and
    // must not count as mixed.
    select(5, 0);
    EXPECT_EQ(errorNumber([this] { GetParam().get(*box); }), 0) << "caret";
}

INSTANTIATE_TEST_SUITE_P(
    RichText, MixedSelection,
    testing::Values(MixedCase{"Bold", [](RichText& b) { b.setSelBold(true); },
                              [](RichText& b) { b.SelBold(); }},
                    MixedCase{"Italic", [](RichText& b) { b.setSelItalic(true); },
                              [](RichText& b) { b.SelItalic(); }},
                    MixedCase{"Underline", [](RichText& b) { b.setSelUnderline(true); },
                              [](RichText& b) { b.SelUnderline(); }},
                    MixedCase{"StrikeThru", [](RichText& b) { b.setSelStrikeThru(true); },
                              [](RichText& b) { b.SelStrikeThru(); }},
                    MixedCase{"Color", [](RichText& b) { b.setSelColor(0x00FF00); },
                              [](RichText& b) { b.SelColor(); }},
                    MixedCase{"FontName",
                              [](RichText& b) { b.setSelFontName(QStringLiteral("Arial")); },
                              [](RichText& b) { b.SelFontName(); }},
                    MixedCase{"FontSize", [](RichText& b) { b.setSelFontSize(9); },
                              [](RichText& b) { b.SelFontSize(); }},
                    MixedCase{"Bullet", [](RichText& b) { b.setSelBullet(true); },
                              [](RichText& b) { b.SelBullet(); }},
                    MixedCase{"Alignment", [](RichText& b) { b.setSelAlignment(2); },
                              [](RichText& b) { b.SelAlignment(); }}),
    [](const testing::TestParamInfo<MixedCase>& param) { return std::string(param.param.name); });

TEST_F(RichTextTest, ParagraphFormattingAppliesToEveryTouchedParagraph) {
    box->setText(QStringLiteral("один\r\nдва\r\nтри"));
    // Offsets 2 to 7 end after the first letter of "два", which starts at 6. Touching part of a
    // paragraph is enough to format the whole of it.
    select(2, 5);  // from "один" into "два"
    box->setSelAlignment(1);
    box->setSelBullet(true);
    EXPECT_EQ(box->SelAlignment(), 1);
    EXPECT_TRUE(box->SelBullet());
    // Offset 11 is the start of "три", which the selection did not reach.
    box->setSelStart(11);
    EXPECT_EQ(box->SelAlignment(), 0);
    EXPECT_FALSE(box->SelBullet());
    // Taking the bullet from the first paragraph must leave the second one in place, though both
    // got theirs in one call.
    select(0, 4);
    box->setSelBullet(false);
    EXPECT_FALSE(box->SelBullet());
    box->setSelStart(7);
    EXPECT_TRUE(box->SelBullet());
    // The alignments 0, 1 and 2 are used in these tests; 3 is the first value past them.
    EXPECT_EQ(errorNumber([this] { box->setSelAlignment(3); }), Error::InvalidArgument);
}

TEST_F(RichTextTest, FormattingSurvivesTheRichTextOfTheBox) {
    box->setText(QStringLiteral("Вопрос ✓ {1}\r\nответ [2+3]\r\nпункт"));
    select(0, 6);
    box->setSelBold(true);
    box->setSelUnderline(true);
    // Three different bytes, so a mix-up of the colour's components on the way through RTF would
    // show.
    box->setSelColor(0x123456);
    select(7, 1);
    box->setSelStrikeThru(true);
    box->setSelFontName(QStringLiteral("MS Sans Serif"));
    // RTF stores sizes in half points, so 8.5 is written as 17 and has to come back without
    // rounding.
    box->setSelFontSize(8.5);
    // Offset 16 lies in the second paragraph, which starts at 14, and offset 30 in the third,
    // which starts at 27.
    box->setSelStart(16);
    box->setSelAlignment(2);
    box->setSelStart(30);
    box->setSelBullet(true);

    QTextEdit otherEdit;
    RichText other(&otherEdit);
    other.setTextRTF(box->TextRTF());
    EXPECT_EQ(other.Text(), box->Text());
    // Writing the copy must give the same RTF, character for character, so repeated loading and
    // saving does not drift.
    EXPECT_EQ(other.TextRTF().toStdString(), box->TextRTF().toStdString());
    other.setSelStart(0);
    other.setSelLength(6);
    EXPECT_TRUE(other.SelBold());
    EXPECT_TRUE(other.SelUnderline());
    EXPECT_EQ(other.SelColor(), 0x123456u);
    EXPECT_EQ(other.SelFontName(), QStringLiteral("Comic Sans MS"));
    other.setSelStart(7);
    other.setSelLength(1);
    EXPECT_TRUE(other.SelStrikeThru());
    EXPECT_EQ(other.SelFontName(), QStringLiteral("MS Sans Serif"));
    EXPECT_EQ(other.SelFontSize(), 8.5);
    other.setSelStart(16);
    EXPECT_EQ(other.SelAlignment(), 2);
    EXPECT_FALSE(other.SelBullet());
    other.setSelStart(30);
    EXPECT_TRUE(other.SelBullet());
}

class FontName : public RichTextTest, public testing::WithParamInterface<const char*> {};

TEST_P(FontName, IsKeptAsGiven) {
    const QString name = QString::fromLatin1(GetParam());
    box->setText(QStringLiteral("x"));
    select(0, 1);
    box->setSelFontName(name);
    EXPECT_EQ(box->SelFontName(), name);
    // The name must follow the charset word directly and end at the semicolon, unchanged, as
    // another RTF reader would look it up in the font table.
    EXPECT_TRUE(box->TextRTF().contains(QStringLiteral("\\fcharset204 ") + name + u';'));
    QTextEdit otherEdit;
    RichText other(&otherEdit);
    other.setTextRTF(box->TextRTF());
    other.setSelLength(1);
    EXPECT_EQ(other.SelFontName(), name);
}

INSTANTIATE_TEST_SUITE_P(RichText, FontName,
                         testing::Values("MS Sans Serif", "Comic Sans MS", "Arial", "Courier New",
                                         "Times New Roman"));

TEST_F(RichTextTest, LockedRefusesTheUserButNotTheProgram) {
    box->setText(QStringLiteral("ab"));
    box->setLocked(true);
    EXPECT_TRUE(box->Locked());
    // Keys go to the edit itself, as typing does, while setSelText goes through RichText; the lock
    // may stop just the first path.
    QTest::keyClicks(&edit, QStringLiteral("zz"));
    EXPECT_EQ(box->Text(), QStringLiteral("ab"));
    box->setSelStart(2);
    box->setSelText(QStringLiteral("c"));
    EXPECT_EQ(box->Text(), QStringLiteral("abc"));
    box->setLocked(false);
    EXPECT_FALSE(box->Locked());
    QTest::keyClicks(&edit, QStringLiteral("d"));
    EXPECT_EQ(box->Text(), QStringLiteral("abcd"));
}

TEST_F(RichTextTest, ChangedIsRaisedForEveryChange) {
    QSignalSpy spy(box, &RichText::changed);
    box->setTextRTF(QStringLiteral("{\\rtf1 a\\par b}"));
    // Loading RTF counts as one change, however many pieces of text and formatting it puts in. The
    // later steps ask for at least one signal, not for an exact number.
    EXPECT_EQ(spy.count(), 1);
    box->setText(QStringLiteral("текст"));
    EXPECT_GE(spy.count(), 2);
    const auto before = spy.count();
    select(0, 2);
    box->setSelBold(true);
    EXPECT_GT(spy.count(), before);
    const auto typed = spy.count();
    QTest::keyClicks(&edit, QStringLiteral("x"));
    EXPECT_GT(spy.count(), typed);
}

class LoadFileTest : public RichTextTest {
protected:
    // Writes a file into the temporary directory and returns its path. The QFile closes on return,
    // so the bytes are on disk before the caller passes the path on.
    QString write(const char* name, const QByteArray& bytes) {
        const QString path = dir.filePath(QString::fromLatin1(name));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    QTemporaryDir dir;
};

TEST_F(LoadFileTest, ReadsAnRtfFile) {
    box->setText(QStringLiteral("старое"));
    QSignalSpy spy(box, &RichText::changed);
    // The escapes are bytes in code page 1251, named in the header, and have to come out as
    // Cyrillic letters: five escapes, five letters of "Новое".
    box->LoadFile(write("text.rtf",
                        "{\\rtf1\\ansi\\ansicpg1251 \\'cd\\'ee\\'e2\\'ee\\'e5\\par "
                        "\\b x}"));
    EXPECT_EQ(box->Text(), QStringLiteral("Новое\r\nx"));
    EXPECT_EQ(spy.count(), 1);
}

TEST_F(LoadFileTest, RefusesMissingAndForeignFiles) {
    box->setText(QStringLiteral("остаётся"));
    const QString plain = write("plain.rtf", "Just text, no rich text.");
    // The extension does not decide: the file is named .rtf, but its content is plain text.
    EXPECT_EQ(errorNumber([&] { box->LoadFile(plain); }), Error::InvalidFileFormat);
    EXPECT_EQ(errorNumber([&] { box->LoadFile(dir.filePath(QStringLiteral("none.rtf"))); }),
              Error::FileNotFound);
    // A directory exists but cannot be read as a file, so it gives another error than a missing
    // path.
    EXPECT_EQ(errorNumber([&] { box->LoadFile(dir.path()); }), Error::AccessError);
    // A refused file must leave the old text whole, so the box may not be cleared before the file
    // proves readable.
    EXPECT_EQ(box->Text(), QStringLiteral("остаётся"));
}

}  // namespace
