#pragma once

#include "platform/rich/paragraphstyle.h"

#include <QByteArray>
#include <QSizeF>
#include <QString>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

#include <utility>
#include <vector>

class QTextList;
class QTextTable;

namespace platform::rich {

// Fills a document paragraph by paragraph: text runs are gathered until the paragraph ends
// and then written as one block, so that the paragraph's own formatting, known only at its
// end, applies to it. Paragraphs of a table row are gathered cell by cell until the row ends;
// rows that follow each other with the same cells make one table. The whole fill is one edit
// (one change, one undo step).
class RtfDocumentBuilder {
public:
    // Empties the document; its default font stays. The edit ends with the builder.
    explicit RtfDocumentBuilder(QTextDocument& document);
    ~RtfDocumentBuilder();
    RtfDocumentBuilder(const RtfDocumentBuilder&) = delete;
    RtfDocumentBuilder& operator=(const RtfDocumentBuilder&) = delete;

    void addText(const QString& text, const QTextCharFormat& format);
    // A picture (the bytes of a PNG, JPEG or BMP file) shown at that size in pixels.
    void addPicture(const QByteArray& bytes, QSizeF pixels);
    // Puts text before what the paragraph holds so far (a list number read after the fact).
    void prependText(const QString& text, const QTextCharFormat& format);
    bool hasText() const { return !runs_.empty(); }
    // Writes the gathered runs as a block; mark is the format of the paragraph mark, which an
    // empty paragraph shows.
    void endParagraph(const ParagraphStyle& style, const QTextCharFormat& mark);

    // A paragraph of a table cell that more paragraphs follow, and the cell's last one.
    void endCellParagraph(const ParagraphStyle& style, const QTextCharFormat& mark);
    void endCell(const ParagraphStyle& style, const QTextCharFormat& mark);
    bool rowOpen() const { return !cells_.empty() || !cell_.empty(); }
    // Writes the row's cells, with their widths in twips, framed or not.
    void endRow(std::vector<int> widths, bool borders);

private:
    using Runs = std::vector<std::pair<QString, QTextCharFormat>>;
    struct Paragraph {
        Runs runs;
        ParagraphStyle style;
        QTextCharFormat mark;
    };
    // Where paragraphs go: a block that is still empty, or after the paragraph written last.
    struct Flow {
        QTextCursor cursor;
        bool empty = true;
        QTextList* list = nullptr;
    };

    Paragraph take(const ParagraphStyle& style, const QTextCharFormat& mark);
    static void write(Flow& flow, const Paragraph& paragraph);

    QTextDocument& document_;
    Flow main_;
    Runs runs_;
    // The row being gathered: its cells done, and the paragraphs of the open one.
    std::vector<std::vector<Paragraph>> cells_;
    std::vector<Paragraph> cell_;
    // The table the next row joins while nothing stands after it.
    QTextTable* table_ = nullptr;
};

}  // namespace platform::rich
