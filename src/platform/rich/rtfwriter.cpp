#include "platform/rich/rtfwriter.h"

#include "platform/rich/charstyle.h"
#include "platform/rich/paragraphstyle.h"
#include "platform/rich/rtfpicture.h"
#include "platform/text/codepage.h"

#include <QBuffer>
#include <QImage>
#include <QTextBlock>
#include <QTextFragment>
#include <QTextFrame>
#include <QTextTable>
#include <QUrl>

#include <optional>
#include <variant>
#include <vector>

namespace platform::rich {

namespace {

constexpr double kTwipsPerPixel = 15;
constexpr int kDefaultCellWidth = 1440;

// The character formatting RTF starts from, against which the first run is written.
struct RunState {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    int color = 0;
    int background = 0;
    int font = 0;
    int halfPoints = 24;
    CharStyle::Script script = CharStyle::Script::Normal;
    int raise = 0;
};

// What the main text holds, in order: paragraphs and tables.
using Item = std::variant<QTextBlock, QTextTable*>;

bool isEmpty(const Item& item) {
    const QTextBlock* block = std::get_if<QTextBlock>(&item);
    return block && block->length() == 1;
}
bool isTable(const Item* item) { return item && std::holds_alternative<QTextTable*>(*item); }

// Tables whose rows a reader would join into one when nothing stood between them.
bool joinable(const Item& first, const Item& second) {
    const QTextTableFormat a = std::get<QTextTable*>(first)->format();
    const QTextTableFormat b = std::get<QTextTable*>(second)->format();
    return std::get<QTextTable*>(first)->columns() == std::get<QTextTable*>(second)->columns() &&
           a.columnWidthConstraints() == b.columnWidthConstraints() && (a.border() > 0) == (b.border() > 0);
}

class Writer {
public:
    explicit Writer(const QTextDocument& document) : document_(document) { collectTables(); }

    QByteArray write() {
        out_ = "{\\rtf1\\ansi\\ansicpg1251\\deff0{\\fonttbl";
        for (int i = 0; i < int(fonts_.size()); ++i) {
            out_ += "{\\f" + QByteArray::number(i) + "\\fnil\\fcharset204 ";
            appendText(QString(fonts_[i]).remove(QLatin1Char(';')));
            out_ += ";}";
        }
        if (bullets_)
            out_ += "{\\f" + QByteArray::number(symbolFont()) + "\\fnil\\fcharset2 Symbol;}";
        out_ += "}\r\n{\\colortbl ;";
        for (const std::uint32_t value : colors_) {
            out_ += "\\red" + QByteArray::number(value & 0xFF) + "\\green" +
                    QByteArray::number((value >> 8) & 0xFF) + "\\blue" +
                    QByteArray::number((value >> 16) & 0xFF) + ';';
        }
        out_ += "}\r\n\\viewkind4\\uc1";
        const std::vector<Item> items = mainItems();
        for (std::size_t i = 0; i < items.size(); ++i) {
            const Item* before = i > 0 ? &items[i - 1] : nullptr;
            const Item* after = i + 1 < items.size() ? &items[i + 1] : nullptr;
            if (QTextTable* const* table = std::get_if<QTextTable*>(&items[i]))
                writeTable(**table);
            else if (!isStructural(items[i], before, after))
                writeParagraph(std::get<QTextBlock>(items[i]), "\\par\r\n");
        }
        out_ += "}\r\n";
        return out_;
    }

private:
    std::vector<Item> mainItems() const {
        std::vector<Item> items;
        for (auto it = document_.rootFrame()->begin(); !it.atEnd(); ++it) {
            if (auto* table = qobject_cast<QTextTable*>(it.currentFrame()))
                items.emplace_back(table);
            else if (it.currentBlock().isValid())
                items.emplace_back(it.currentBlock());
        }
        return items;
    }

    // The empty paragraphs that a document keeps beside its tables, which a reader makes
    // again: before a table at the start, between two tables that are not one and after a
    // table at the end.
    static bool isStructural(const Item& item, const Item* before, const Item* after) {
        if (!isEmpty(item))
            return false;
        if (isTable(before) && isTable(after))
            return !joinable(*before, *after);
        return (!before && isTable(after)) || (isTable(before) && !after);
    }

    void collectTables() {
        for (QTextBlock block = document_.begin(); block.isValid(); block = block.next()) {
            bullets_ = bullets_ || block.textList();
            for (auto it = block.begin(); !it.atEnd(); ++it)
                if (!it.fragment().charFormat().isImageFormat())
                    addStyle(style(it.fragment().charFormat()));
            if (block.length() == 1)  // an empty paragraph shows its mark's format
                addStyle(style(block.charFormat()));
        }
    }

    // The bullet font comes after the fonts of the text.
    int symbolFont() const { return int(fonts_.size()); }

    CharStyle style(const QTextCharFormat& format) const {
        return CharStyle::of(format, document_.defaultFont());
    }

    void addStyle(const CharStyle& s) {
        if (!fonts_.contains(s.font))
            fonts_.push_back(s.font);
        for (const auto& color : {s.color, s.background})
            if (color && !colors_.contains(*color))
                colors_.push_back(*color);
    }

    int colorIndex(const std::optional<std::uint32_t>& color) const {
        return color ? int(colors_.indexOf(*color)) + 1 : 0;
    }

    RunState runState(const CharStyle& s) const {
        RunState r;
        r.bold = s.bold;
        r.italic = s.italic;
        r.underline = s.underline;
        r.strike = s.strike;
        r.color = colorIndex(s.color);
        r.background = colorIndex(s.background);
        r.font = int(fonts_.indexOf(s.font));
        r.halfPoints = s.size > 0 ? qMax(1, qRound(s.size * 2)) : 24;
        r.script = s.script;
        r.raise = s.raise;
        return r;
    }

    // A paragraph: its formatting where it changes, as a rich-edit box writes it, its text and
    // the end given (a paragraph's, or a table cell's).
    void writeParagraph(const QTextBlock& block, const QByteArray& end, bool inTable = false) {
        const ParagraphStyle paragraph = ParagraphStyle::of(block);
        const bool changes = inTable || !previous_ || !(*previous_ == paragraph);
        previous_ = paragraph;
        if (changes)
            control(inTable ? "\\pard\\intbl" : "\\pard");
        if (paragraph.bullet)
            raw("{\\pntext\\f" + QByteArray::number(symbolFont()) + "\\'B7\\tab}");
        if (changes)
            writeParagraphFormat(paragraph);
        writeBlock(block);
        raw(end);
    }

    // A table row by row; each row gives the cells' right edges, their borders and their
    // paragraphs. The paragraph after the table starts afresh.
    void writeTable(const QTextTable& table) {
        const QList<QTextLength> widths = table.format().columnWidthConstraints();
        const bool borders = table.format().border() > 0;
        for (int row = 0; row < table.rows(); ++row) {
            control("\\trowd\\trgaph108");
            int edge = 0;
            for (int column = 0; column < table.columns(); ++column) {
                const QTextLength width = widths.value(column);
                edge += width.type() == QTextLength::FixedLength ? qRound(width.rawValue() * kTwipsPerPixel)
                                                                 : kDefaultCellWidth;
                if (borders)
                    control("\\clbrdrt\\brdrs\\brdrw10\\clbrdrl\\brdrs\\brdrw10\\clbrdrb\\brdrs\\brdrw10\\clbrdrr\\brdrs\\brdrw10");
                control("\\cellx" + QByteArray::number(edge));
            }
            raw("\r\n");
            for (int column = 0; column < table.columns(); ++column)
                writeCell(table.cellAt(row, column), row, column);
            control("\\row");
            raw("\r\n");
        }
        previous_.reset();
    }

    // A cell that another spans is written empty.
    void writeCell(const QTextTableCell& cell, int row, int column) {
        std::vector<QTextBlock> blocks;
        if (cell.row() == row && cell.column() == column) {
            for (QTextBlock block = cell.firstCursorPosition().block();
                 block.isValid() && block.position() <= cell.lastCursorPosition().position(); block = block.next())
                blocks.push_back(block);
        }
        if (blocks.empty()) {
            control("\\pard\\intbl\\cell");
            previous_.reset();
            return;
        }
        for (std::size_t i = 0; i < blocks.size(); ++i)
            writeParagraph(blocks[i], i + 1 < blocks.size() ? "\\par\r\n" : "\\cell ", true);
    }

    void writeParagraphFormat(const ParagraphStyle& paragraph) {
        if (paragraph.bullet) {
            raw("{\\*\\pn\\pnlvlblt\\pnf" + QByteArray::number(symbolFont()) +
                "\\pnindent0{\\pntxtb\\'B7}}");
            // A hanging indent of 720 twips, half an inch: the text stands at 720 and the first
            // line starts back at the margin with the bullet.
            control("\\fi-720\\li720");
        }
        // Left alignment needs no word, since the \pard before it has reset the paragraph.
        if (paragraph.alignment == ParagraphStyle::Right)
            control("\\qr");
        else if (paragraph.alignment == ParagraphStyle::Center)
            control("\\qc");
    }

    void writeBlock(const QTextBlock& block) {
        bool empty = true;
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            empty = false;
            if (fragment.charFormat().isImageFormat()) {
                for (int i = 0; i < fragment.length(); ++i)
                    writePicture(fragment.charFormat().toImageFormat());
                continue;
            }
            switchTo(runState(style(fragment.charFormat())));
            appendText(fragment.text());
        }
        if (empty)
            switchTo(runState(style(block.charFormat())));
    }

    // A picture with its bytes as the document holds them, at its shown size.
    void writePicture(const QTextImageFormat& format) {
        const QVariant resource = document_.resource(QTextDocument::ImageResource, QUrl(format.name()));
        QByteArray bytes = resource.toByteArray();
        if (resource.userType() == QMetaType::QImage || resource.userType() == QMetaType::QPixmap) {
            QBuffer png(&bytes);
            png.open(QIODevice::WriteOnly);
            qvariant_cast<QImage>(resource).save(&png, "PNG");
        }
        QSizeF size(format.width(), format.height());
        if (!format.hasProperty(QTextFormat::ImageWidth) || !format.hasProperty(QTextFormat::ImageHeight))
            size = QImage::fromData(bytes).size();
        raw(RtfPicture::rtf(bytes, size * kTwipsPerPixel));
    }

    // Writes the control words that turn the current character formatting into the next.
    void switchTo(const RunState& next) {
        auto flag = [this](bool was, bool is, const char* word) {
            if (was != is)
                control(QByteArray(word) + (is ? "" : "0"));
        };
        flag(current_.bold, next.bold, "\\b");
        flag(current_.italic, next.italic, "\\i");
        if (current_.underline != next.underline)
            control(next.underline ? "\\ul" : "\\ulnone");
        flag(current_.strike, next.strike, "\\strike");
        if (current_.color != next.color)
            control("\\cf" + QByteArray::number(next.color));
        if (current_.background != next.background)
            control("\\highlight" + QByteArray::number(next.background));
        if (current_.font != next.font)
            control("\\f" + QByteArray::number(next.font));
        if (current_.halfPoints != next.halfPoints)
            control("\\fs" + QByteArray::number(next.halfPoints));
        if (current_.script != next.script) {
            control(next.script == CharStyle::Script::Super ? "\\super"
                    : next.script == CharStyle::Script::Sub ? "\\sub"
                                                            : "\\nosupersub");
        }
        if (current_.raise != next.raise)
            control((next.raise < 0 ? "\\dn" : "\\up") + QByteArray::number(qAbs(next.raise)));
        current_ = next;
    }

    // The delimiter is only noted here and written when ASCII text follows: \b before "old" would
    // otherwise read as \bold, while a following backslash needs no space.
    void control(const QByteArray& word) {
        out_ += word;
        pendingDelimiter_ = true;
    }

    // Output after which text needs no delimiter.
    void raw(const QByteArray& bytes) {
        out_ += bytes;
        pendingDelimiter_ = false;
    }

    void appendText(const QString& text) {
        for (const QChar c : text) {
            const char16_t u = c.unicode();
            if (u == '\\' || u == '{' || u == '}') {
                raw(QByteArray(1, '\\') + char(u));
            } else if (u == '\t') {
                control("\\tab");
            } else if (u == QChar::LineSeparator) {
                control("\\line");
            } else if (u < 0x20 || u == QChar::ObjectReplacementCharacter) {
                // Drops the remaining control characters and the placeholder of embedded objects.
                continue;
            } else if (u < 0x80) {
                if (pendingDelimiter_)
                    out_ += ' ';
                out_ += char(u);
                // A "?" here means that the code page lacks the character, as a real question mark
                // took the ASCII branch above.
                pendingDelimiter_ = false;
            } else if (const int code = text::CodePage::code(c); code != '?') {
                raw("\\'" + QByteArray::number(code, 16).rightJustified(2, '0'));
            } else {
                raw("\\u" + QByteArray::number(int(static_cast<qint16>(u))) + '?');
            }
        }
    }

    const QTextDocument& document_;
    QList<QString> fonts_;
    QList<std::uint32_t> colors_;
    bool bullets_ = false;
    RunState current_;
    std::optional<ParagraphStyle> previous_;
    bool pendingDelimiter_ = false;
    QByteArray out_;
};

}  // namespace

QByteArray RtfWriter::write(const QTextDocument& document) { return Writer(document).write(); }

}  // namespace platform::rich
