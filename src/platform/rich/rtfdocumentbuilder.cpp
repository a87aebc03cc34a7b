/*
 * Turns styled runs, paragraphs and table rows into edits of a QTextDocument made through cursors.
 * Runs gather in one list until an end call takes them; a body paragraph is then written at once,
 * while cell paragraphs wait for endRow, which creates or extends a table and fills its cells.
 * Body and cells share the same writing routine, each with its own Flow that remembers whether the
 * current block is still unused and which list is running. The document is held by reference and
 * must outlive the builder.
 */
#include "platform/rich/rtfdocumentbuilder.h"

#include <QCryptographicHash>
#include <QTextBlockFormat>
#include <QTextImageFormat>
#include <QTextList>
#include <QTextTable>
#include <QUrl>

namespace platform::rich {

namespace {

constexpr double kTwipsPerPixel = 15;
// Stands in for a missing width: 1440 twips / 15 = 96 pixels.
constexpr int kDefaultCellWidth = 1440;

QTextTableFormat tableFormat(const std::vector<int>& widths, bool borders) {
    QTextTableFormat format;
    QList<QTextLength> columns;
    for (const int width : widths)
        columns.append(QTextLength(QTextLength::FixedLength, width / kTwipsPerPixel));
    format.setColumnWidthConstraints(columns);
    format.setCellSpacing(0);
    format.setCellPadding(2);
    format.setBorderCollapse(true);
    format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    format.setBorder(borders ? 1 : 0);
    format.setBorderBrush(Qt::black);
    return format;
}

}  // namespace

// The edit block opens before the old content is removed, so the clearing belongs to the same undo
// step as the fill.
RtfDocumentBuilder::RtfDocumentBuilder(QTextDocument& document) : document_(document), main_{QTextCursor(&document)} {
    QTextCursor& cursor = main_.cursor;
    cursor.beginEditBlock();
    cursor.select(QTextCursor::Document);
    cursor.removeSelectedText();
    cursor.setBlockFormat(QTextBlockFormat());
    cursor.setBlockCharFormat(QTextCharFormat());
}

void RtfDocumentBuilder::addText(const QString& text, const QTextCharFormat& format) {
    if (!runs_.empty() && runs_.back().second == format)
        runs_.back().first += text;
    else
        runs_.emplace_back(text, format);
}

void RtfDocumentBuilder::addPicture(const QByteArray& bytes, QSizeF pixels) {
    // Named by its bytes: a picture met twice is held once.
    const QString name = QStringLiteral("rtfpict:") +
                         QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex());
    // The resource must be registered under the very name the format carries, since the layout
    // looks the image up by it.
    document_.addResource(QTextDocument::ImageResource, QUrl(name), bytes);
    QTextImageFormat format;
    format.setName(name);
    format.setWidth(pixels.width());
    format.setHeight(pixels.height());
    addText(QString(QChar::ObjectReplacementCharacter), format);
}

void RtfDocumentBuilder::prependText(const QString& text, const QTextCharFormat& format) {
    runs_.emplace(runs_.begin(), text, format);
}

RtfDocumentBuilder::Paragraph RtfDocumentBuilder::take(const ParagraphStyle& style, const QTextCharFormat& mark) {
    Paragraph paragraph{std::move(runs_), style, mark};
    // A moved-from vector has no promised content, so it is cleared before the next paragraph
    // gathers runs.
    runs_.clear();
    return paragraph;
}

void RtfDocumentBuilder::write(Flow& flow, const Paragraph& paragraph) {
    QTextBlockFormat format;
    format.setAlignment(ParagraphStyle::qtAlignment(paragraph.style.alignment));
    // A new document, a new cell and the place after a table already hold one block. The first
    // paragraph takes it over; inserting another would leave a blank line in front.
    if (flow.empty) {
        flow.cursor.setBlockFormat(format);
        flow.cursor.setBlockCharFormat(paragraph.mark);
        flow.empty = false;
    } else {
        flow.cursor.insertBlock(format, paragraph.mark);
    }
    // Bulleted paragraphs in a row share one list; a plain one drops the pointer, so the next
    // bullet starts a new list.
    if (!paragraph.style.bullet)
        flow.list = nullptr;
    else if (flow.list)
        flow.list->add(flow.cursor.block());
    else
        flow.list = flow.cursor.createList(QTextListFormat::ListDisc);
    for (const auto& [text, runFormat] : paragraph.runs)
        flow.cursor.insertText(text, runFormat);
}

void RtfDocumentBuilder::endParagraph(const ParagraphStyle& style, const QTextCharFormat& mark) {
    write(main_, take(style, mark));
    // Text now stands after the table, so a later row must open a new one.
    table_ = nullptr;
}

void RtfDocumentBuilder::endCellParagraph(const ParagraphStyle& style, const QTextCharFormat& mark) {
    cell_.push_back(take(style, mark));
}

void RtfDocumentBuilder::endCell(const ParagraphStyle& style, const QTextCharFormat& mark) {
    endCellParagraph(style, mark);
    cells_.push_back(std::move(cell_));
    cell_.clear();
}

void RtfDocumentBuilder::endRow(std::vector<int> widths, bool borders) {
    // Paragraphs of a cell that was never closed still become the row's last cell.
    if (!cell_.empty()) {
        cells_.push_back(std::move(cell_));
        cell_.clear();
    }
    if (cells_.empty())
        return;
    // Neither side may lose columns: three cells with widths {2000} give {2000, 1440, 1440}, and
    // surplus widths leave empty cells.
    const int columns = static_cast<int>(qMax(cells_.size(), widths.size()));
    widths.resize(static_cast<std::size_t>(columns), kDefaultCellWidth);
    const QTextTableFormat format = tableFormat(widths, borders);
    if (table_ && table_->columns() == columns && table_->format().columnWidthConstraints() == format.columnWidthConstraints() &&
        table_->format().border() == format.border()) {
        table_->appendRows(1);
    } else {
        // In a block that is still empty the table comes after it: a document begins with a
        // paragraph, and two tables stand apart.
        table_ = main_.cursor.insertTable(1, columns, format);
        main_.list = nullptr;
    }
    // The row to fill is the last one, whether it was just appended or is row 0 of a new table.
    const int row = table_->rows() - 1;
    for (std::size_t column = 0; column < cells_.size(); ++column) {
        Flow cell{table_->cellAt(row, static_cast<int>(column)).firstCursorPosition()};
        for (const Paragraph& paragraph : cells_[column])
            write(cell, paragraph);
    }
    cells_.clear();
    // Moves on to the block behind the table and marks it unused, so a following paragraph fills
    // it.
    main_.cursor = table_->lastCursorPosition();
    main_.cursor.movePosition(QTextCursor::NextBlock);
    main_.empty = true;
}

RtfDocumentBuilder::~RtfDocumentBuilder() { main_.cursor.endEditBlock(); }

}  // namespace platform::rich
