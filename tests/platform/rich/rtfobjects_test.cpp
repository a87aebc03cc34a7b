// Pictures and tables in RTF: what the reader makes of them, and that the writer gives them
// back so that a second reading makes the same document.

#include "documentsketch.h"

#include "platform/rich/rtfreader.h"
#include "platform/rich/rtfwriter.h"

#include <QBuffer>
#include <QImage>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

#include <gtest/gtest.h>

#include <functional>

using platform::rich::RtfReader;
using platform::rich::RtfWriter;

namespace {

// Encodes a 2 x 2 picture, red with one blue pixel, in the named image format. The buffer writes
// straight into the returned array.
QByteArray pictureFile(const char* format) {
    QImage image(2, 2, QImage::Format_RGB32);
    image.fill(Qt::red);
    image.setPixel(1, 1, qRgb(0, 0, 255));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// Wraps a body in the smallest header the tests need: one font, also the default. Braces in the
// body must balance, or the closing one ends the wrong group.
QByteArray rtf(const QByteArray& body) { return "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}" + body + "}"; }

// A picture as its encoded bytes and its shown size in pixels. Comparing bytes rather than pixels
// makes a picture that was decoded and encoded again count as changed.
struct Picture {
    QByteArray bytes;
    double width, height;
    bool operator==(const Picture&) const = default;
};

void PrintTo(const Picture& p, std::ostream* os) {
    *os << p.bytes.size() << " bytes " << p.bytes.left(8).toHex().toStdString() << " at " << p.width << " x " << p.height;
}

std::vector<Picture> pictures(const QTextDocument& document) {
    std::vector<Picture> found;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isImageFormat()) {
                const QTextImageFormat format = it.fragment().charFormat().toImageFormat();
                const QByteArray bytes = document.resource(QTextDocument::ImageResource, QUrl(format.name())).toByteArray();
                // A picture is one character of the text, and equal neighbours can share a
                // fragment. Counting by the fragment's length finds both copies where the same
                // picture stands twice in a row.
                for (int i = 0; i < it.fragment().length(); ++i)
                    found.push_back({bytes, format.width(), format.height()});
            }
    return found;
}

// Tables as rows of cells, each cell its paragraphs joined by "|", and the widths in pixels.
struct Table {
    // Each row has as many entries as the table has columns; a cell without text is an empty
    // string.
    std::vector<std::vector<QString>> rows;
    std::vector<double> widths;
    bool borders = false;
    bool operator==(const Table&) const = default;
};

void PrintTo(const Table& t, std::ostream* os) {
    for (const auto& row : t.rows) {
        *os << "[";
        for (const QString& cell : row)
            *os << "'" << cell.toStdString() << "' ";
        *os << "]";
    }
    *os << " widths";
    for (const double w : t.widths)
        *os << " " << w;
    *os << (t.borders ? " framed" : "");
}

// Looks at the direct children of the root frame and passes over frames that are not tables. A
// table nested in a cell would not be listed by itself.
std::vector<Table> tables(const QTextDocument& document) {
    std::vector<Table> found;
    for (QTextFrame* frame : document.rootFrame()->childFrames()) {
        const auto* table = qobject_cast<QTextTable*>(frame);
        if (!table)
            continue;
        Table t;
        for (int row = 0; row < table->rows(); ++row) {
            t.rows.emplace_back();
            for (int column = 0; column < table->columns(); ++column) {
                // For a cell spanning several columns cellAt gives the same cell at each of them.
                // Joined cells would therefore read "wide", "wide" and not "wide", "" as the
                // merged case expects.
                const QTextTableCell cell = table->cellAt(row, column);
                QStringList paragraphs;
                // A cell has at least one block. The walk stops at the block that starts after the
                // cell's last position, as the next block belongs to another cell or to the text
                // behind the table.
                for (QTextBlock b = cell.firstCursorPosition().block();
                     b.isValid() && b.position() <= cell.lastCursorPosition().position(); b = b.next())
                    paragraphs << b.text();
                t.rows.back().push_back(paragraphs.join(u'|'));
            }
        }
        // Without constraints the list stays empty. rawValue gives the bare number, so the kind of
        // length is not compared.
        for (const QTextLength& width : table->format().columnWidthConstraints())
            t.widths.push_back(width.rawValue());
        // Just whether there is a border is kept, so its thickness is not compared.
        t.borders = table->format().border() > 0;
        found.push_back(t);
    }
    return found;
}

// The paragraphs of the main text, a table standing as "#".
QStringList mainText(const QTextDocument& document) {
    QStringList items;
    // The root frame's iterator steps over a table as one item, so the paragraphs in its cells do
    // not turn up here, unlike in sketchOf.
    for (auto it = document.rootFrame()->begin(); !it.atEnd(); ++it) {
        if (it.currentFrame())
            items << QStringLiteral("#");
        else if (it.currentBlock().isValid())
            items << it.currentBlock().text();
    }
    return items;
}

// What a document shows of pictures and tables, and its text, read and read again from what
// the writer made of it.
void expectKeptThroughTheWriter(const QTextDocument& document) {
    // The document is compared with its second reading, not with the RTF it came from, so the
    // writer is free to word things differently. The last check asks that writing the second
    // document gives the same bytes again.
    const QByteArray written = RtfWriter::write(document);
    QTextDocument again;
    RtfReader::read(written, again);
    EXPECT_EQ(pictures(again), pictures(document));
    EXPECT_EQ(tables(again), tables(document));
    EXPECT_EQ(mainText(again), mainText(document)) << written.toStdString();
    EXPECT_EQ(sketchOf(again), sketchOf(document));
    EXPECT_EQ(RtfWriter::write(again).toStdString(), written.toStdString());
}

TEST(RtfPictures, ShownAtTheirSizeWithTheirBytes) {
    const QByteArray png = pictureFile("PNG");
    const QByteArray jpeg = pictureFile("JPG");
    const QByteArray bmp = pictureFile("BMP");
    const QByteArray pngHex = png.toHex();
    struct Case {
        const char* name;
        QByteArray body;
        std::vector<Picture> expected;
    };
    // Goal sizes are in twips, 15 to a pixel: 600 by 300 shows as 40 x 20. Scaling comes on top:
    // 300 is 20 pixels, 200 percent of it 40 and 50 percent 10. The hex is broken after 40 digits,
    // a whole 20 bytes. After \bin come a count, one space and that many raw bytes, which may
    // include braces. A BMP file starts with a 14-byte file header that RTF leaves out, so the
    // reader has to put it back for the bytes to match.
    const Case cases[] = {
        {"PNG at its shown size", "a{\\pict\\pngblip\\picw2\\pich2\\picwgoal600\\pichgoal300 " + pngHex + "}b", {{png, 40, 20}}},
        {"without a shown size: the picture's own", "{\\pict\\pngblip " + pngHex + "}", {{png, 2, 2}}},
        {"scaled", "{\\pict\\pngblip\\picwgoal300\\pichgoal300\\picscalex200\\picscaley50 " + pngHex + "}", {{png, 40, 10}}},
        {"hex data across lines, in upper case", "{\\pict\\pngblip\\picwgoal30\\pichgoal30\r\n" + pngHex.left(40).toUpper() +
                                                     "\r\n" + pngHex.mid(40) + "}",
         {{png, 2, 2}}},
        {"binary data", "{\\pict\\pngblip\\picwgoal30\\pichgoal30\\bin" + QByteArray::number(png.size()) + " " + png + "}",
         {{png, 2, 2}}},
        {"JPEG", "{\\pict\\jpegblip\\picwgoal45\\pichgoal60 " + jpeg.toHex() + "}", {{jpeg, 3, 4}}},
        {"a bitmap is held as a BMP file", "{\\pict\\dibitmap0\\picw2\\pich2 " + bmp.mid(14).toHex() + "}", {{bmp, 2, 2}}},
        {"a shape's picture, its metafile copy not",
         "{\\*\\shppict{\\pict{\\*\\picprop{\\sp{\\sn shapeType}{\\sv 75}}}\\pngblip{\\*\\blipuid 0123}" + pngHex +
             "}}{\\nonshppict{\\pict\\wmetafile8 0100090000}}",
         {{png, 2, 2}}},
        {"an object's result", "{\\object\\objemb{\\*\\objclass Paint}{\\*\\objdata 0102}{\\result{\\pict\\pngblip " + pngHex + "}}}",
         {{png, 2, 2}}},
        {"twice, held once", "{\\pict\\pngblip " + pngHex + "}{\\pict\\pngblip " + pngHex + "}", {{png, 2, 2}, {png, 2, 2}}},
        {"a metafile cannot be shown", "{\\pict\\wmetafile8\\picw100\\pich100 0100090000035000}", {}},
        {"data that is no picture", "{\\pict\\pngblip 0102030405}", {}},
        {"a picture of a header is not in the text", "{\\header{\\pict\\pngblip " + pngHex + "}}", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTextDocument document;
        RtfReader::read(rtf(c.body), document);
        EXPECT_EQ(pictures(document), c.expected);
        expectKeptThroughTheWriter(document);
    }
    // Each picture must stand as a single object character between its neighbours, which the list
    // of pictures cannot show.
    QTextDocument document;
    RtfReader::read(rtf("a{\\pict\\pngblip " + pngHex + "}b"), document);
    EXPECT_EQ(document.toPlainText(), QStringLiteral(u"a\uFFFCb"));
}

TEST(RtfTables, RowsCellsAndWidths) {
    // \cellx gives a cell's right edge, so widths are differences: from -108 to 1392 is 1500 twips
    // or 100 pixels, and from 1392 to 4392 is 3000 twips or 200.
    const QByteArray row = "\\trowd\\trgaph108\\trleft-108\\cellx1392\\cellx4392";
    // Two cells of 1500 twips, 100 pixels each, with a line along the top alone; that is enough
    // for the table to count as framed.
    const QByteArray framed = "\\trowd\\clbrdrt\\brdrs\\brdrw10\\cellx1500\\clbrdrt\\brdrs\\cellx3000";
    struct Case {
        const char* name;
        QByteArray body;
        QStringList text;  // the main text, "#" for a table
        std::vector<Table> expected;
    };
    // A table at the very start or end of the text has an empty paragraph beside it, hence the ""
    // entries around "#". Two tables in a row are parted by one too, whether their widths differ
    // or the RTF has an empty paragraph between them. Cells without widths get 96 pixels, and a
    // row with too few cells is filled with empty ones. The nested row's own \cellx500 must not
    // touch the widths of the outer table.
    const Case cases[] = {
        {"two rows of two cells", "a\\par " + row + "\\pard\\intbl 1\\cell 2\\cell\\row " + row +
                                      "\\pard\\intbl 3\\cell 4\\par 5\\cell\\row\\pard b\\par",
         {"a", "#", "b"}, {{{{"1", "2"}, {"3", "4|5"}}, {100, 200}, false}}},
        {"the row's properties given again before its end",
         row + "\\pard\\intbl 1\\cell 2\\cell\\pard\\intbl{" + row + "\\row}\\pard b\\par", {"", "#", "b"},
         {{{{"1", "2"}}, {100, 200}, false}}},
        {"borders", framed + "\\pard\\intbl 1\\cell 2\\cell\\row\\pard b\\par", {"", "#", "b"},
         {{{{"1", "2"}}, {100, 100}, true}}},
        {"no borders", "\\trowd\\clbrdrt\\brdrnone\\cellx1500\\pard\\intbl 1\\cell\\row\\pard b\\par", {"", "#", "b"},
         {{{{"1"}}, {100}, false}}},
        {"rows of other widths make another table",
         row + "\\pard\\intbl 1\\cell 2\\cell\\row" + framed + "\\pard\\intbl 3\\cell 4\\cell\\row", {"", "#", "", "#", ""},
         {{{{"1", "2"}}, {100, 200}, false}, {{{"3", "4"}}, {100, 100}, true}}},
        {"an empty paragraph keeps tables of the same cells apart",
         row + "\\pard\\intbl 1\\cell 2\\cell\\row\\pard\\par " + row + "\\pard\\intbl 3\\cell 4\\cell\\row",
         {"", "#", "", "#", ""}, {{{{"1", "2"}}, {100, 200}, false}, {{{"3", "4"}}, {100, 200}, false}}},
        {"a row without its end ends at the next paragraph", row + "\\pard\\intbl 1\\cell 2\\cell\\pard b\\par", {"", "#", "b"},
         {{{{"1", "2"}}, {100, 200}, false}}},
        {"cells without widths", "\\trowd\\pard\\intbl 1\\cell 2\\cell\\row", {"", "#", ""},
         {{{{"1", "2"}}, {96, 96}, false}}},
        {"fewer cells than widths", row + "\\pard\\intbl 1\\cell\\row", {"", "#", ""}, {{{{"1", ""}}, {100, 200}, false}}},
        {"merged cells stay apart", "\\trowd\\clmgf\\cellx1500\\clmrg\\cellx3000\\pard\\intbl wide\\cell\\cell\\row",
         {"", "#", ""}, {{{{"wide", ""}}, {100, 100}, false}}},
        {"a nested table's cells are parts of its cell, apart by tabs",
         row + "\\pard\\intbl\\itap2 x\\nestcell y\\nestcell{\\*\\nesttableprops\\trowd\\cellx500\\nestrow}\\itap1 \\cell 2\\cell\\row",
         {"", "#", ""}, {{{{"x\ty\t", "2"}}, {100, 200}, false}}},
        {"formatting in cells", row + "\\pard\\intbl\\qc{\\b 1}\\cell\\pard\\intbl\\qr{\\super 2}\\cell\\row\\pard\\par",
         {"", "#", ""}, {{{{"1", "2"}}, {100, 200}, false}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTextDocument document;
        RtfReader::read(rtf(c.body), document);
        EXPECT_EQ(mainText(document), c.text);
        EXPECT_EQ(tables(document), c.expected);
        // This also covers what the expected values leave out, such as the alignment, bold and
        // superscript of the last case, which sketchOf compares.
        expectKeptThroughTheWriter(document);
    }
}

}  // namespace
