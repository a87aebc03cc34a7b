/*
 * Walks the document twice: the constructor collects the fonts and colours in use, then write()
 * emits the tables and the paragraphs, which refer to the entries by index. Character formatting
 * is written as differences: runState() reduces a style to plain values, and switchTo() emits
 * control words for the fields that changed. All output gathers in one buffer, beside a flag that
 * tells whether the next text needs a delimiter.
 */
#include "platform/rich/rtfwriter.h"

#include "platform/rich/charstyle.h"
#include "platform/rich/paragraphstyle.h"
#include "platform/text/codepage.h"

#include <QTextBlock>
#include <QTextFragment>

#include <optional>
#include <vector>

namespace platform::rich {

namespace {

// The character formatting RTF starts from, against which the first run is written.
struct RunState {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    // Index into the colour table, where 0 is the empty entry for the default colour.
    int color = 0;
    int font = 0;
    // Font size in half points: 24 is 12 points, the size RTF assumes when no \fs is given.
    int halfPoints = 24;
};

// Serves a single write(), since the current run state has its starting values only after
// construction. The document is held by reference and must outlive the writer.
class Writer {
public:
    explicit Writer(const QTextDocument& document) : document_(document) { collectTables(); }

    QByteArray write() {
        // \deff0 agrees with the font index that RunState starts from, so a first run in font 0
        // needs no \f.
        out_ = "{\\rtf1\\ansi\\ansicpg1251\\deff0{\\fonttbl";
        for (int i = 0; i < int(fonts_.size()); ++i) {
            out_ += "{\\f" + QByteArray::number(i) + "\\fnil\\fcharset204 ";
            // A semicolon ends a name in the font table, so one inside the name would cut it
            // short.
            appendText(QString(fonts_[i]).remove(QLatin1Char(';')));
            out_ += ";}";
        }
        if (bullets_)
            out_ += "{\\f" + QByteArray::number(symbolFont()) + "\\fnil\\fcharset2 Symbol;}";
        // The lone semicolon is the empty entry 0, which moves the collected colours to the
        // indexes from 1 up.
        out_ += "}\r\n{\\colortbl ;";
        for (const std::uint32_t value : colors_) {
            // Red is in the lowest byte: 0x0000FF gives \red255\green0\blue0.
            out_ += "\\red" + QByteArray::number(value & 0xFF) + "\\green" +
                    QByteArray::number((value >> 8) & 0xFF) + "\\blue" +
                    QByteArray::number((value >> 16) & 0xFF) + ';';
        }
        out_ += "}\r\n\\viewkind4\\uc1";
        std::optional<ParagraphStyle> previous;
        for (QTextBlock block = document_.begin(); block.isValid(); block = block.next()) {
            // Paragraph formatting is written where it changes, as a rich-edit box does.
            const ParagraphStyle paragraph = ParagraphStyle::of(block);
            // The first paragraph counts as changed, so its \pard follows the header directly and
            // sets the delimiter flag, which appending to the buffer directly does not.
            const bool changes = !previous || !(*previous == paragraph);
            previous = paragraph;
            if (changes)
                control("\\pard");
            // The bullet as plain text, for readers that do not know \pn; each list paragraph gets
            // it, even when its formatting is unchanged.
            if (paragraph.bullet)
                raw("{\\pntext\\f" + QByteArray::number(symbolFont()) + "\\'B7\\tab}");
            if (changes)
                writeParagraphFormat(paragraph);
            writeBlock(block);
            // The line end already delimits \par, hence raw() and not control().
            raw("\\par\r\n");
        }
        out_ += "}\r\n";
        return out_;
    }

private:
    // Must visit the same formats that writeBlock() writes: a font missing from the table would
    // get index -1 in runState().
    void collectTables() {
        for (QTextBlock block = document_.begin(); block.isValid(); block = block.next()) {
            bullets_ = bullets_ || block.textList();
            for (auto it = block.begin(); !it.atEnd(); ++it)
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

    // Entries keep the order in which they are first met, so the first style's font becomes font
    // 0. A style without a colour adds none and later uses index 0.
    void addStyle(const CharStyle& s) {
        if (!fonts_.contains(s.font))
            fonts_.push_back(s.font);
        if (s.color && !colors_.contains(*s.color))
            colors_.push_back(*s.color);
    }

    RunState runState(const CharStyle& s) const {
        RunState r;
        r.bold = s.bold;
        r.italic = s.italic;
        r.underline = s.underline;
        r.strike = s.strike;
        // One more than the list position, because of the empty entry 0.
        r.color = s.color ? int(colors_.indexOf(*s.color)) + 1 : 0;
        r.font = int(fonts_.indexOf(s.font));
        // 10.5 points give 21. A tiny size is raised to 1, and a size that is not positive falls
        // back to 24.
        r.halfPoints = s.size > 0 ? qMax(1, qRound(s.size * 2)) : 24;
        return r;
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
            switchTo(runState(style(fragment.charFormat())));
            appendText(fragment.text());
            empty = false;
        }
        // A paragraph without fragments still states its own format, so that an empty line keeps
        // its font and height.
        if (empty)
            switchTo(runState(style(block.charFormat())));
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
        if (current_.font != next.font)
            control("\\f" + QByteArray::number(next.font));
        if (current_.halfPoints != next.halfPoints)
            control("\\fs" + QByteArray::number(next.halfPoints));
        // Kept across paragraphs, because \pard resets paragraph formatting but not character
        // formatting.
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
    bool pendingDelimiter_ = false;
    QByteArray out_;
};

}  // namespace

QByteArray RtfWriter::write(const QTextDocument& document) { return Writer(document).write(); }

}  // namespace platform::rich
