/*
 * Checks a QTextDocument read from a corpus file against expectations written out here.
 * expectContent() picks the checker by the ending of the file name; each checker first compares
 * the whole text through lines(), then looks at formats through runs(), pictures() or tables(). An
 * ASSERT inside a checker ends that checker alone, so the calling test goes on with the failure
 * recorded. A new corpus file needs both an entry in files() and a branch in expectContent().
 */
#include "support/richcorpus.h"

#include "platform/rich/charstyle.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

#include <gtest/gtest.h>

#include <vector>

using platform::rich::CharStyle;

namespace {

QString s(const char* text) { return QString::fromUtf8(text); }

// The 2 x 2 picture of the files, as PNG.
const QByteArray& picture() {
    static const QByteArray bytes = QByteArray::fromHex(
        "89504e470d0a1a0a0000000d4948445200000002000000020802000000fdd49a73000000097048597300000ec400000ec401952b0e1b"
        "0000001549444154089905c101010000008010ff4f174250191eef04fca746de290000000049454e44ae426082");
    return bytes;
}

struct Run {
    QString text;
    CharStyle style;
};

// The runs of the document's text, adjacent ones of one style joined.
std::vector<Run> runs(const QTextDocument& document) {
    // Joining also crosses paragraph ends, since only the last run's style is compared: table
    // cells "3" and "9" of one style become the single run "39". Searches by text must allow for
    // that.
    std::vector<Run> all;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const CharStyle style = CharStyle::of(it.fragment().charFormat(), document.defaultFont());
            if (!all.empty() && all.back().style == style)
                all.back().text += it.fragment().text();
            else
                all.push_back({it.fragment().text(), style});
        }
    }
    return all;
}

// Returns the first run with exactly this text, so a run that merged with its neighbour is not
// found. The pointer goes into `all` and is good only while that vector lives unchanged. A miss
// records a failure and gives null.
const Run* runOf(const std::vector<Run>& all, const QString& text) {
    for (const Run& run : all)
        if (run.text == text)
            return &run;
    ADD_FAILURE() << "no run \"" << text.toStdString() << "\"";
    return nullptr;
}

// The pictures in the text: their formats in order.
std::vector<QTextImageFormat> pictures(const QTextDocument& document) {
    std::vector<QTextImageFormat> found;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isImageFormat())
                for (int i = 0; i < it.fragment().length(); ++i)
                    found.push_back(it.fragment().charFormat().toImageFormat());
    return found;
}

// Looks only at the root frame's direct children, so a table nested in another table's cell is not
// counted.
std::vector<QTextTable*> tables(const QTextDocument& document) {
    std::vector<QTextTable*> found;
    for (QTextFrame* frame : document.rootFrame()->childFrames())
        if (auto* table = qobject_cast<QTextTable*>(frame))
            found.push_back(table);
    return found;
}

QString cellText(const QTextTableCell& cell) {
    QStringList paragraphs;
    // The iterator also stops at nested frames, where currentBlock() is invalid; those are passed
    // over.
    for (auto it = cell.begin(); !it.atEnd(); ++it)
        if (it.currentBlock().isValid())
            paragraphs << it.currentBlock().text();
    return paragraphs.join(u'|');
}

void expectScripts(const QTextDocument& document) {
    EXPECT_EQ(RichCorpus::lines(document), s("10-6 м, H2O, x2, yi и ab"));
    const std::vector<Run> all = runs(document);
    using Script = CharStyle::Script;
    struct Expected {
        const char* after;  // the run's text is the one after this one
        const char* text;
        Script script;
        int raise;
        double size;
    };
    // Each row finds the first run whose text is `after` and checks the run behind it. The text
    // alone would not do for "2", which stands once as a subscript and once as normal text raised
    // by 6 at size 8.
    const Expected expected[] = {
        {"10", "-6", Script::Super, 0, 12}, {" м, H", "2", Script::Sub, 0, 12}, {"O, x", "2", Script::Normal, 6, 8},
        {", y", "i", Script::Normal, -4, 12}, {" и ", "a", Script::Super, 0, 12}, {"a", "b", Script::Normal, 0, 12},
    };
    for (const Expected& e : expected) {
        SCOPED_TRACE(e.text);
        const auto at = std::find_if(all.begin(), all.end(), [&e](const Run& run) { return run.text == s(e.after); });
        // Both cases matter: a missing `after` gives end(), and a match in the last place has no
        // run behind it to read.
        ASSERT_TRUE(at != all.end() && at + 1 != all.end()) << e.after;
        EXPECT_EQ((at + 1)->text, s(e.text));
        EXPECT_EQ((at + 1)->style.script, e.script);
        EXPECT_EQ((at + 1)->style.raise, e.raise);
        EXPECT_EQ((at + 1)->style.size, e.size);
    }
    // The loop's first row has already asserted that a run "10" exists, so runOf() cannot give
    // null here.
    EXPECT_EQ(runOf(all, s("10"))->style.script, Script::Normal);
}

void expectPictures(const QTextDocument& document) {
    EXPECT_EQ(RichCorpus::lines(document), s("Рисунок: \uFFFC и \uFFFC."));
    const std::vector<QTextImageFormat> found = pictures(document);
    ASSERT_EQ(found.size(), 2u);
    // A twip is a twentieth of a point, 15 to a pixel at 96 dpi: 600 / 15 = 40 and 300 / 15 = 20.
    // The scaled picture reaches the same size, as 1200 * 50% = 600 and 1200 * 25% = 300.
    for (const QTextImageFormat& format : found) {
        // 600 by 300 twips: as given, and 1200 by 1200 at 50 and 25 per cent.
        EXPECT_DOUBLE_EQ(format.width(), 40);
        EXPECT_DOUBLE_EQ(format.height(), 20);
        // The image format holds only a name; the bytes are a resource of the document under that
        // name. Comparing as hex keeps a mismatch readable.
        const QVariant bytes = document.resource(QTextDocument::ImageResource, QUrl(format.name()));
        EXPECT_EQ(bytes.toByteArray().toHex(), picture().toHex()) << format.name().toStdString();
    }
}

void expectTable(const QTextDocument& document) {
    EXPECT_EQ(RichCorpus::lines(document), s("Таблица:\nx\nx2\n3\n9\nдевять\nКонец."));
    const std::vector<QTextTable*> found = tables(document);
    ASSERT_EQ(found.size(), 1u);
    const QTextTable& table = *found.front();
    // Asserted rather than expected, because the cellAt() calls below need these rows and columns
    // to exist.
    ASSERT_EQ(table.rows(), 2);
    ASSERT_EQ(table.columns(), 2);
    // At 15 twips a pixel, 3000 gives 200 and 4500 gives 300.
    const QList<QTextLength> widths = table.format().columnWidthConstraints();
    ASSERT_EQ(widths.size(), 2);
    // 3000 and 4500 twips.
    EXPECT_EQ(widths[0], QTextLength(QTextLength::FixedLength, 200));
    EXPECT_EQ(widths[1], QTextLength(QTextLength::FixedLength, 300));
    EXPECT_GT(table.format().border(), 0);
    EXPECT_EQ(cellText(table.cellAt(0, 0)), QStringLiteral("x"));
    EXPECT_EQ(cellText(table.cellAt(0, 1)), QStringLiteral("x2"));
    EXPECT_EQ(cellText(table.cellAt(1, 0)), QStringLiteral("3"));
    EXPECT_EQ(cellText(table.cellAt(1, 1)), s("9|девять"));
    // The first "x" run is the bold one in cell (0, 0). It stays apart from the "x" of "x2" only
    // because their styles differ, and the superscript "2" is a run of its own for the same
    // reason.
    const std::vector<Run> all = runs(document);
    ASSERT_NE(runOf(all, QStringLiteral("x")), nullptr);
    EXPECT_TRUE(runOf(all, QStringLiteral("x"))->style.bold);
    ASSERT_NE(runOf(all, QStringLiteral("2")), nullptr);
    EXPECT_EQ(runOf(all, QStringLiteral("2"))->style.script, CharStyle::Script::Super);
}

void expectHighlights(const QTextDocument& document) {
    EXPECT_EQ(RichCorpus::lines(document), s("Важно: жёлтый, зелёный и красный."));
    const std::vector<Run> all = runs(document);
    // Colours keep red in the low byte: the word for yellow expects 0x00FFFF, red plus green, and
    // the word for red 0x0000FF. The plain runs between are listed too, so a background that
    // spreads past its word fails.
    const struct {
        const char* text;
        std::optional<std::uint32_t> background;
    } expected[] = {{"Важно: ", std::nullopt}, {"жёлтый", 0x00FFFF}, {", ", std::nullopt},
                    {"зелёный", 0x00FF00},      {" и ", std::nullopt}, {"красный", 0x0000FF}};
    for (const auto& e : expected) {
        SCOPED_TRACE(e.text);
        const Run* run = runOf(all, s(e.text));
        ASSERT_NE(run, nullptr);
        EXPECT_EQ(run->style.background, e.background);
    }
}

void expectUnicodeRuns(const QTextDocument& document) {
    EXPECT_EQ(RichCorpus::lines(document), s("жирный текст - обычный, ё—ё"));
    const std::vector<Run> all = runs(document);
    ASSERT_FALSE(all.empty());
    // The exact match on the first run shows that bold stops at the end of the first word.
    EXPECT_EQ(all.front().text, s("жирный"));
    EXPECT_TRUE(all.front().style.bold);
}

}  // namespace

QStringList RichCorpus::files() {
    return {QStringLiteral("rich/writer-scripts.rtf"), QStringLiteral("rich/word-picture.rtf"),
            QStringLiteral("rich/word-table.rtf"), QStringLiteral("rich/writer-highlight.rtf"),
            QStringLiteral("rich/unicode-runs.rtf")};
}

// Matching on the ending lets a caller pass either an entry of files() or a full path.
void RichCorpus::expectContent(const QString& file, const QTextDocument& document) {
    SCOPED_TRACE(file.toStdString());
    if (file.endsWith(QStringLiteral("writer-scripts.rtf")))
        expectScripts(document);
    else if (file.endsWith(QStringLiteral("word-picture.rtf")))
        expectPictures(document);
    else if (file.endsWith(QStringLiteral("word-table.rtf")))
        expectTable(document);
    else if (file.endsWith(QStringLiteral("writer-highlight.rtf")))
        expectHighlights(document);
    else if (file.endsWith(QStringLiteral("unicode-runs.rtf")))
        expectUnicodeRuns(document);
    else
        ADD_FAILURE() << "not a file of the corpus";
}

QString RichCorpus::lines(const QTextDocument& document) {
    QStringList paragraphs;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        paragraphs << block.text();
    // Empty paragraphs are dropped at both ends, such as those around a table at the edge of a
    // document, while empty ones in the middle stay: "", "a", "", "b", "" gives "a", "", "b".
    while (!paragraphs.isEmpty() && paragraphs.last().isEmpty())
        paragraphs.removeLast();
    while (!paragraphs.isEmpty() && paragraphs.first().isEmpty())
        paragraphs.removeFirst();
    return paragraphs.join(u'\n');
}
