/*
 * Interprets RTF as a stream of tokens and fills a QTextDocument through RtfDocumentBuilder. A
 * stack holds one state per open group, copied on opening and dropped on closing, and the
 * destination in the top state decides what a word or byte means. Characters of equal formatting
 * gather as pending text and are flushed to the builder when the formatting changes, a picture
 * comes or a paragraph ends. Fonts and colours are kept as table numbers and looked up when a
 * format is built. Two further functions judge raw bytes without building a document.
 */
#include "platform/rich/rtfreader.h"

#include "platform/rich/charstyle.h"
#include "platform/rich/codepagetable.h"
#include "platform/rich/paragraphstyle.h"
#include "platform/rich/rtfdocumentbuilder.h"
#include "platform/rich/rtfpicture.h"
#include "platform/rich/rtftokenizer.h"

#include <QHash>
#include <QSet>

#include <map>
#include <optional>
#include <vector>

namespace platform::rich {

namespace {

using Token = RtfTokenizer::Token;
using Kind = RtfTokenizer::Kind;

// Deeper groups share the state of the deepest one kept.
constexpr std::size_t kMaxDepth = 256;
constexpr int kMaxFallback = 16;
constexpr int kMaxRaise = 200;
// Further \cellx edges are dropped; cells beyond them get the builder's default width.
constexpr std::size_t kMaxCells = 64;
constexpr double kTwipsPerPixel = 15;

// What the content of the current group is for. Inner groups inherit it, so a skipped group stays
// skipped down to its closing brace.
enum class Destination { Text, Skip, FontTable, ColorTable, ListText, ListDefinition, Picture };

// Character formatting as RTF numbers it: color and background are positions in the colour table,
// font is the \f number, sizes and raise are half points (24 is 12 points). Comparing two of these
// decides whether text can stay in one run.
struct CharState {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    bool hidden = false;
    int font = -1;
    int halfPoints = 24;
    int color = 0;
    int background = 0;
    CharStyle::Script script = CharStyle::Script::Normal;
    int raise = 0;
    bool operator==(const CharState&) const = default;
};

// The cells of a table row as its definition gives them: the right edge of each cell, in
// twips from the left edge of the row.
struct RowDefinition {
    int left = 0;
    std::vector<int> edges;
    bool borders = false;
    bool borderSide = false;  // a border's side was named; its style comes next

    // Turns edges into widths: left -108 with edges 2892 and 5892 gives 3000 and 3000. An edge
    // that does not lie to the right of the one before still yields 15 twips, one pixel, so no
    // column gets a zero or negative width.
    std::vector<int> widths() const {
        std::vector<int> result;
        int from = left;
        for (const int edge : edges) {
            result.push_back(qMax(edge - from, int(kTwipsPerPixel)));
            from = edge;
        }
        return result;
    }
};

// Everything a group can change and its closing brace must undo. Row definition, tables and
// pending text live in Interpreter instead, because they outlast the group that set them.
struct State {
    CharState chars;
    ParagraphStyle paragraph;
    bool inTable = false;  // the paragraph is part of a table cell
    Destination destination = Destination::Text;
    int fallback = 1;           // characters after \uN that stand in for it (\ucN)
    std::size_t listOwner = 0;  // the group whose paragraph a \pn group describes
};

struct Font {
    QString name;
    // 0 means the font named no character set; codePageOf() then falls back to the document's code
    // page.
    int codePage = 0;
};

// Destinations whose content is not part of the text.
const QSet<QByteArray>& skippedDestinations() {
    // These are skipped even without \* before them. Of a field, the instruction is left out while
    // its result is read as text; nonshppict repeats a picture that shppict already holds.
    static const QSet<QByteArray> words{"stylesheet", "info",
                                        "objdata",    "header",
                                        "headerl",    "headerr",
                                        "headerf",    "footer",
                                        "footerl",    "footerr",
                                        "footerf",    "footnote",
                                        "annotation", "xe",
                                        "tc",         "txe",
                                        "rxe",        "fldinst",
                                        "themedata",  "colorschememapping",
                                        "listtable",  "listoverridetable",
                                        "rsidtbl",    "generator",
                                        "filetbl",    "revtbl",
                                        "datastore",  "latentstyles",
                                        "pgdsctbl",   "nonshppict",
                                        "shp",        "shpinst",
                                        "bkmkstart",  "bkmkend",
                                        "pntxtb",     "pntxta",
                                        "author",     "operator",
                                        "title",      "subject",
                                        "comment",    "doccomm",
                                        "keywords",   "company"};
    return words;
}

// Control words that stand for one character.
const QHash<QByteArray, char16_t>& symbolWords() {
    // nestcell becomes a tab and, in formattingWord(), nestrow ends a paragraph, so a nested table
    // reads as lines of tabbed text within the outer cell.
    static const QHash<QByteArray, char16_t> words{
        {"line", QChar::LineSeparator}, {"tab", u'\t'},         {"nestcell", u'\t'},
        {"lquote", u'\u2018'},          {"rquote", u'\u2019'},  {"ldblquote", u'\u201C'},
        {"rdblquote", u'\u201D'},       {"bullet", u'\u2022'},  {"endash", u'\u2013'},
        {"emdash", u'\u2014'},          {"enspace", u'\u2002'}, {"emspace", u'\u2003'},
        {"qmspace", u'\u2005'},         {"zwj", u'\u200D'},     {"zwnj", u'\u200C'}};
    return words;
}

// The text of a list item that marks a bullet rather than a number.
bool isBulletText(const QString& text) {
    static const QString bullets = QStringLiteral(
        u"\u00B7\u2022\uF0B7o\uF0A7\u00A7\uF0D8\uF0FC\uF076\u25CF\u25AA\u25A0\u2013-*\uF02D");
    // Surrounding blanks and tabs are removed first, so a bullet followed by a tab still counts.
    // The rest must be a single character: "o" is a bullet, "o." and "1." are list numbers.
    const QString mark = text.simplified();
    return mark.size() == 1 && bullets.contains(mark.at(0));
}

// Keeps out characters with a meaning of their own inside QTextDocument: the paragraph separator,
// the two codes it uses as frame borders and the placeholder of an embedded object. Control
// characters below 0x20 go too, except the tab; the line separator made from \line passes.
bool isPlainCharacter(char16_t u) {
    return (u >= 0x20 || u == u'\t') && u != QChar::ParagraphSeparator && u != 0xFDD0 &&
           u != 0xFDD1 && u != QChar::ObjectReplacementCharacter;
}

// Serves one run over one input. The builder member empties the document on construction and
// closes the edit on destruction, so the document is finished once the interpreter is gone.
class Interpreter {
public:
    Interpreter(const QByteArray& rtf, QTextDocument& document) : tokens_(rtf), builder_(document) {
        // A base state below the outermost group, so that top() has something to return even
        // before the first brace.
        stack_.emplace_back();
    }

    void run() {
        for (;;) {
            const Token token = tokens_.next();
            // The \* mark is good for the next token alone, so it is read and cleared before that
            // token is handled.
            const bool star = star_;
            star_ = false;
            if (token.kind == Kind::End)
                break;
            if (token.kind == Kind::GroupStart) {
                fallbackLeft_ = 0;
                groupStart();
            } else if (token.kind == Kind::GroupEnd) {
                fallbackLeft_ = 0;
                // Whatever follows the closing brace of the outermost group is not read.
                if (!groupEnd())
                    break;
            } else if (token.kind == Kind::ControlWord) {
                // Optional destinations are skipped but for lists and for pictures as shapes.
                if (star && token.word != "pn" && token.word != "shppict")
                    top().destination = Destination::Skip;
                else
                    controlWord(token);
            } else if (token.kind == Kind::ControlSymbol) {
                controlSymbol(token.symbol);
            } else {
                byte(token.byte, token.kind == Kind::HexByte);
            }
        }
        // The last paragraph may come without \par and the last row without \row; what is still
        // gathered is written here, the paragraph first.
        const bool open = !pendingText_.isEmpty() || builder_.hasText() || !listText_.isEmpty();
        if (open && top().inTable)
            endCell();
        else if (open)
            endParagraph();
        if (builder_.rowOpen())
            builder_.endRow(row_.widths(), row_.borders);
    }

private:
    State& top() { return stack_.back(); }

    void groupStart() {
        // At 256 states further opening braces are only counted. groupEnd() takes the count down
        // before it pops a state, so each closing brace still meets its own opening one.
        if (stack_.size() < kMaxDepth)
            stack_.push_back(stack_.back());
        else
            ++overflow_;
    }

    // False when the outermost group has closed.
    bool groupEnd() {
        if (overflow_ > 0) {
            --overflow_;
            return true;
        }
        // A closing brace with no group open is ignored, which keeps the base state on the stack.
        if (stack_.size() == 1)
            return true;
        // The last font of the table may lack its semicolon; the name read so far is stored before
        // the group goes.
        if (top().destination == Destination::FontTable && !fontName_.isEmpty())
            commitFont();
        // Groups inside a picture inherit its destination, so the depth tells them apart: with
        // \pict at depth 3, the end of an inner group at depth 4 must not add the picture.
        if (top().destination == Destination::Picture && stack_.size() == pictureDepth_)
            commitPicture();
        stack_.pop_back();
        return stack_.size() > 1;
    }

    bool skipping() {
        if (fallbackLeft_ == 0)
            return false;
        --fallbackLeft_;
        return true;
    }

    void controlWord(const Token& token) {
        const QByteArray& word = token.word;
        const int p = token.parameter;
        // Comes before any skipping: the raw bytes have to leave the tokenizer whatever the
        // destination, or braces and backslashes among them would be read as RTF.
        if (word == "bin") {
            if (token.hasParameter && top().destination == Destination::Picture)
                picture_.binary(tokens_.takeBytes(p));
            else if (token.hasParameter)
                tokens_.skipBytes(p);
            return;
        }
        // A \u right after another is a character of its own, not the other's stand-in (as
        // writers that give no stand-ins have it).
        if (word == "u")
            fallbackLeft_ = 0;
        if (skipping())
            return;
        State& s = top();
        switch (s.destination) {
        case Destination::Skip: return;
        case Destination::Picture: picture_.word(word, token.hasParameter, p); return;
        case Destination::ListDefinition:
            // The mark goes to the state of the paragraph around the group, since this group's own
            // state is dropped at its closing brace.
            if (word == "pnlvlblt")
                stack_[s.listOwner].paragraph.bullet = true;
            else if (skippedDestinations().contains(word))
                s.destination = Destination::Skip;
            return;
        case Destination::FontTable: fontWord(word, p); return;
        case Destination::ColorTable: colorWord(word, p); return;
        case Destination::Text:
        case Destination::ListText: break;
        }
        if (word == "u") {
            character(QChar(static_cast<char16_t>(p)));
            fallbackLeft_ = s.fallback;
        } else if (const auto it = symbolWords().find(word); it != symbolWords().end()) {
            character(QChar(*it));
        } else if (!destinationWord(word)) {
            formattingWord(word, token.hasParameter, p);
        }
    }

    // Changes what the current group is for and returns true when the word was such a one, false
    // when formattingWord() should try it.
    bool destinationWord(const QByteArray& word) {
        State& s = top();
        if (word == "fonttbl") {
            s.destination = Destination::FontTable;
        } else if (word == "colortbl") {
            s.destination = Destination::ColorTable;
        } else if (word == "pntext" || word == "listtext") {
            s.destination = Destination::ListText;
            listText_.clear();
        } else if (word == "pn") {
            s.destination = Destination::ListDefinition;
            // The top index is size - 1, so the enclosing group is size - 2.
            s.listOwner = stack_.size() >= 2 ? stack_.size() - 2 : 0;
        } else if (word == "pict") {
            if (s.destination == Destination::Text) {
                s.destination = Destination::Picture;
                picture_ = RtfPicture();
                pictureDepth_ = stack_.size();
            }
        } else if (word == "shppict") {
            // The group holds the picture of a shape, read as any other.
        } else if (skippedDestinations().contains(word)) {
            s.destination = Destination::Skip;
        } else {
            return false;
        }
        return true;
    }

    void formattingWord(const QByteArray& word, bool hasParameter, int p) {
        if (tableWord(word, p))
            return;
        State& s = top();
        // A switch without a number turns on, as does any number but 0: \b and \b1 are bold, \b0
        // is not.
        const bool on = !hasParameter || p != 0;
        // Section and page breaks survive as paragraph ends. The same words inside list text do
        // nothing, as that text belongs to the paragraph that follows.
        if (word == "par" || word == "sect" || word == "page" || word == "nestrow") {
            if (s.destination == Destination::Text)
                endParagraph();
        } else if (word == "cell") {
            if (s.destination == Destination::Text)
                endCell();
        } else if (word == "row") {
            if (s.destination == Destination::Text)
                endRow();
        } else if (word == "pard") {
            // Also leaves the table: a cell's paragraph has to say \intbl again after \pard.
            s.paragraph = ParagraphStyle();
            s.inTable = false;
        } else if (word == "ql" || word == "qj") {
            // Justified text is shown left-aligned.
            s.paragraph.alignment = ParagraphStyle::Left;
        } else if (word == "qr") {
            s.paragraph.alignment = ParagraphStyle::Right;
        } else if (word == "qc") {
            s.paragraph.alignment = ParagraphStyle::Center;
        } else if (word == "plain") {
            s.chars = CharState();
            s.chars.font = defaultFont_;
        } else if (word == "b") {
            s.chars.bold = on;
        } else if (word == "i") {
            s.chars.italic = on;
        } else if (word == "strike" || word == "striked") {
            s.chars.strike = on;
        } else if (word == "v") {
            s.chars.hidden = on;
        } else if (word == "ulnone") {
            s.chars.underline = false;
        } else if (word.startsWith("ul") && word != "ulc") {
            s.chars.underline = on;
        } else if (word == "cf") {
            s.chars.color = p;
        } else if (word == "highlight" || word == "chcbpat" || word == "cb") {
            s.chars.background = p;
        } else if (word == "super") {
            s.chars.script = CharStyle::Script::Super;
        } else if (word == "sub") {
            s.chars.script = CharStyle::Script::Sub;
        } else if (word == "nosupersub") {
            s.chars.script = CharStyle::Script::Normal;
        } else if (word == "up" || word == "dn") {
            // Half points; 6 when not given.
            const int raise = qBound(0, hasParameter ? p : 6, kMaxRaise);
            // Half points above the baseline; \dn6 gives -6.
            s.chars.raise = word == "up" ? raise : -raise;
        } else if (word == "f") {
            s.chars.font = p;
        } else if (word == "fs") {
            // A size of zero or less is ignored and the former one stays.
            if (p > 0)
                s.chars.halfPoints = p;
        } else if (word == "uc") {
            s.fallback = qBound(0, p, kMaxFallback);
        } else if (word == "ansicpg") {
            if (CodePageTable::isKnown(p))
                ansiCodePage_ = p;
        } else if (word == "deff") {
            defaultFont_ = p;
            // The current text takes the default font at once, and groups opened later inherit it.
            // The number may precede the font table, as names are looked up when a format is
            // built.
            s.chars.font = p;
        }
    }

    // The words of a row's definition and of a paragraph's place in a table.
    bool tableWord(const QByteArray& word, int p) {
        State& s = top();
        if (word == "intbl") {
            s.inTable = true;
        } else if (word == "itap") {
            // Level 0 is outside any table; all deeper levels count as the one outer table.
            s.inTable = p > 0;
        } else if (word == "trowd") {
            row_ = RowDefinition();
        } else if (word == "trleft") {
            row_.left = p;
        } else if (word == "cellx") {
            if (row_.edges.size() < kMaxCells)
                row_.edges.push_back(p);
        } else if (word.startsWith("clbrdr") || word.startsWith("trbrdr")) {
            row_.borderSide = true;
        } else if (word.startsWith("brdr") && word != "brdrw" && word != "brdrcf" && word != "brdrsp") {
            // The first style word after a cell's or row's side decides: \clbrdrt\brdrs frames the
            // row, \clbrdrt\brdrnone does not. One visible side is enough for the whole row.
            // Paragraph borders such as \brdrt\brdrs name no such side and change nothing.
            if (row_.borderSide)
                row_.borders = row_.borders || (word != "brdrnone" && word != "brdrnil");
            row_.borderSide = false;
        } else {
            return false;
        }
        return true;
    }

    void fontWord(const QByteArray& word, int p) {
        if (word == "f") {
            currentFont_ = p;
            // Creates the entry, so the font exists even when neither name nor character set
            // follows.
            fonts_[p];
            fontName_.clear();
        } else if (word == "fcharset") {
            // An unknown character set yields 0 and leaves the code page as it was.
            if (const int codePage = CodePageTable::ofCharset(p))
                fonts_[currentFont_].codePage = codePage;
        } else if (word == "cpg") {
            if (CodePageTable::isKnown(p))
                fonts_[currentFont_].codePage = p;
        } else if (word == "u") {
            fontName_ += QChar(static_cast<char16_t>(p));
            fallbackLeft_ = top().fallback;
        }
    }

    // Packs red into the lowest byte, then green, then blue: \red255\green128\blue0 becomes
    // 0x0080FF. Each part is limited to 0..255 so that it cannot spill into its neighbour.
    void colorWord(const QByteArray& word, int p) {
        const auto component = static_cast<std::uint32_t>(qBound(0, p, 255));
        if (word == "red")
            color_ = (color_ & 0xFFFF00) | component;
        else if (word == "green")
            color_ = (color_ & 0xFF00FF) | component << 8;
        else if (word == "blue")
            color_ = (color_ & 0x00FFFF) | component << 16;
        else
            return;
        colorSet_ = true;
    }

    void commitFont() {
        fonts_[currentFont_].name = fontName_.trimmed();
        fontName_.clear();
        // The cached format may carry the font's former name.
        formatValid_ = false;
    }

    void commitColor() {
        // An entry without components stands for the automatic colour and must still take its
        // place, because \cf counts entries: in ";\red255;" position 0 is automatic and position 1
        // is red.
        colors_.push_back(colorSet_ ? std::optional(color_) : std::nullopt);
        color_ = 0;
        colorSet_ = false;
        formatValid_ = false;
    }

    void controlSymbol(char symbol) {
        if (skipping())
            return;
        switch (symbol) {
        case '\\':
        case '{':
        case '}': character(QLatin1Char(symbol)); break;
        case '~': character(QChar(0x00A0)); break;
        case '_': character(QChar(0x2011)); break;
        // Only noted here; run() acts on it when the next token comes.
        case '*': star_ = true; break;
        default: break;
        }
    }

    void byte(unsigned char b, bool escaped) {
        if (skipping())
            return;
        const State& s = top();
        switch (s.destination) {
        case Destination::ColorTable:
            if (b == ';')
                commitColor();
            return;
        case Destination::FontTable:
            // A semicolon written as a hex escape is part of the name and does not end it.
            if (b == ';' && !escaped)
                commitFont();
            else
                fontName_ += decode(ansiCodePage_, b);
            return;
        case Destination::Text:
        // The same byte can mean different letters in different fonts, so the font of the current
        // text picks the code page.
        case Destination::ListText: character(decode(codePageOf(s.chars.font), b)); return;
        case Destination::Picture:
            // Picture data is bare hex digits; an escaped byte is no part of it.
            if (!escaped)
                picture_.text(b);
            return;
        case Destination::Skip:
        case Destination::ListDefinition: return;
        }
    }

    static QChar decode(int codePage, unsigned char b) {
        return b < 0x80 ? QLatin1Char(char(b)) : CodePageTable::decode(codePage, b);
    }

    int codePageOf(int font) const {
        const auto it = fonts_.find(font);
        return it != fonts_.end() && it->second.codePage != 0 ? it->second.codePage : ansiCodePage_;
    }

    void character(QChar c) {
        const State& s = top();
        if (s.destination == Destination::FontTable) {
            fontName_ += c;
            return;
        }
        if (!isPlainCharacter(c.unicode()) || s.chars.hidden)
            return;
        if (s.destination == Destination::ListText) {
            // The list text is prepended as one run, so the formatting of its first character
            // serves for all of it.
            if (listText_.isEmpty())
                listFormat_ = format(s.chars);
            listText_ += c;
        } else if (s.destination == Destination::Text) {
            // Pending text has one formatting; a change hands the old run to the builder first.
            if (!pendingText_.isEmpty() && !(pendingChars_ == s.chars))
                flushText();
            pendingChars_ = s.chars;
            pendingText_ += c;
        }
    }

    void flushText() {
        if (!pendingText_.isEmpty())
            builder_.addText(pendingText_, format(pendingChars_));
        pendingText_.clear();
    }

    // Ends the text of a paragraph: its style, with the list text read before it.
    ParagraphStyle finishParagraph() {
        flushText();
        // A copy, so that a bullet found in the list text applies to this paragraph and does not
        // stick to the next.
        ParagraphStyle style = top().paragraph;
        // A bullet text turns into a real list item and is not written out. A number such as "1."
        // is put before the paragraph, unless \pnlvlblt already made it a bullet, in which case
        // the text is dropped.
        if (isBulletText(listText_))
            style.bullet = true;
        else if (!style.bullet && !listText_.isEmpty())
            builder_.prependText(listText_, listFormat_);
        listText_.clear();
        return style;
    }

    void endParagraph() {
        const ParagraphStyle style = finishParagraph();
        if (top().inTable) {
            // More paragraphs of the same cell may follow; endCell() closes it.
            builder_.endCellParagraph(style, format(top().chars));
            return;
        }
        // A row without its end ends where a paragraph outside the table begins.
        if (builder_.rowOpen())
            builder_.endRow(row_.widths(), row_.borders);
        // The text was already flushed to the builder, but endRow() leaves gathered runs alone, so
        // it lands in this paragraph behind the table.
        builder_.endParagraph(style, format(top().chars));
    }

    void endCell() {
        const ParagraphStyle style = finishParagraph();
        builder_.endCell(style, format(top().chars));
    }

    void endRow() {
        // Text after the last \cell becomes a cell of its own before the row is written.
        if (!pendingText_.isEmpty() || builder_.hasText())
            endCell();
        builder_.endRow(row_.widths(), row_.borders);
    }

    void commitPicture() {
        const std::optional<RtfPicture::Shown> shown = picture_.shown();
        if (!shown)
            return;
        // Text read before the picture has to reach the builder first, or it would end up behind
        // it.
        flushText();
        builder_.addPicture(shown->bytes, shown->twips / kTwipsPerPixel);
    }

    QTextCharFormat format(const CharState& chars) {
        // Keeps just the last format built, which suits long stretches of equal text. New fonts
        // and colours clear formatValid_, since equal numbers may then mean something else.
        if (formatValid_ && chars == formatChars_)
            return format_;
        CharStyle style;
        style.bold = chars.bold;
        style.italic = chars.italic;
        style.underline = chars.underline;
        style.strike = chars.strike;
        // A position outside the table leaves the colour unset, as does an automatic entry.
        if (chars.color >= 0 && std::size_t(chars.color) < colors_.size())
            style.color = colors_[std::size_t(chars.color)];
        // Position 0 means no background, hence the stricter test than for the text colour.
        if (chars.background > 0 && std::size_t(chars.background) < colors_.size())
            style.background = colors_[std::size_t(chars.background)];
        style.script = chars.script;
        style.raise = chars.raise;
        if (const auto it = fonts_.find(chars.font); it != fonts_.end())
            style.font = it->second.name;
        style.size = chars.halfPoints / 2.0;
        format_ = style.format();
        formatChars_ = chars;
        formatValid_ = true;
        return format_;
    }

    RtfTokenizer tokens_;
    RtfDocumentBuilder builder_;
    RowDefinition row_;
    RtfPicture picture_;
    std::size_t pictureDepth_ = 0;  // the depth of the picture's group
    std::vector<State> stack_;
    // Open groups beyond kMaxDepth, which have no state of their own.
    std::size_t overflow_ = 0;
    bool star_ = false;
    int fallbackLeft_ = 0;

    int ansiCodePage_ = CodePageTable::kDefault;
    int defaultFont_ = 0;
    std::map<int, Font> fonts_;
    int currentFont_ = 0;
    QString fontName_;
    // By \cf number; an empty entry is the automatic colour.
    std::vector<std::optional<std::uint32_t>> colors_;
    std::uint32_t color_ = 0;
    bool colorSet_ = false;

    // Read but not yet given to the builder; all of it has the formatting in pendingChars_.
    QString pendingText_;
    CharState pendingChars_;
    QString listText_;
    QTextCharFormat listFormat_;

    bool formatValid_ = false;
    CharState formatChars_;
    QTextCharFormat format_;
};

}  // namespace

bool RtfReader::isRtf(const QByteArray& bytes) {
    qsizetype i = 0;
    // Leading blanks and line breaks are allowed; empty or blank input leaves nothing to match and
    // gives false.
    while (i < bytes.size() && QByteArrayView(" \t\r\n\f\v").contains(bytes.at(i)))
        ++i;
    return QByteArrayView(bytes).sliced(i).startsWith("{\\rtf");
}

// Counts braces until the first group closes: "{\rtf1 {a}" ends at depth 1 and is incomplete, one
// more brace completes it. What follows that brace is not looked at.
bool RtfReader::isComplete(const QByteArray& bytes) {
    RtfTokenizer tokens(bytes);
    int depth = 0;
    for (RtfTokenizer::Token token = tokens.next(); token.kind != RtfTokenizer::Kind::End; token = tokens.next()) {
        if (token.kind == RtfTokenizer::Kind::GroupStart)
            ++depth;
        else if (token.kind == RtfTokenizer::Kind::GroupEnd && --depth == 0)
            return true;
        else if (token.kind == RtfTokenizer::Kind::ControlWord && token.word == "bin" && token.hasParameter)
            tokens.skipBytes(token.parameter);
    }
    return false;
}

void RtfReader::read(const QByteArray& rtf, QTextDocument& document) {
    // The temporary is destroyed at the end of this statement, which closes the builder's edit
    // before the caller sees the document.
    Interpreter(rtf, document).run();
}

}  // namespace platform::rich
