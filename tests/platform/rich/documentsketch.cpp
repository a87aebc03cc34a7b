/*
 * Turns a QTextDocument into a plain value that tests can compare, fills a document from such a
 * value, and prints the value when a comparison fails. sketchOf walks the blocks in document
 * order, those inside table cells too, while build writes front to back through one cursor.
 * GoogleTest finds the PrintTo functions by argument type, and the ones for runs and paragraphs
 * call those for the styles.
 */
#include "documentsketch.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextList>

using platform::rich::CharStyle;
using platform::rich::ParagraphStyle;

DocumentSketch sketchOf(const QTextDocument& document) {
    DocumentSketch sketch;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        SketchParagraph paragraph{ParagraphStyle::of(block), {}};
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const CharStyle style =
                CharStyle::of(it.fragment().charFormat(), document.defaultFont());
            // Qt splits fragments by the whole character format, so neighbours can differ in a
            // property that CharStyle does not compare. Joining them keeps such a split from
            // counting as a difference.
            if (!paragraph.runs.empty() && paragraph.runs.back().style == style)
                paragraph.runs.back().text += it.fragment().text();
            else
                paragraph.runs.push_back({it.fragment().text(), style});
        }
        sketch.push_back(paragraph);
    }
    return sketch;
}

void build(QTextDocument& document, const DocumentSketch& sketch) {
    document.clear();
    QTextCursor cursor(&document);
    QTextList* list = nullptr;
    for (std::size_t i = 0; i < sketch.size(); ++i) {
        QTextBlockFormat format;
        format.setAlignment(ParagraphStyle::qtAlignment(sketch[i].style.alignment));
        // A cleared document still holds one empty block, so the first paragraph takes that one
        // over; inserting here would leave an empty paragraph in front. An empty sketch therefore
        // builds one empty paragraph, not none.
        if (i == 0)
            cursor.setBlockFormat(format);
        else
            cursor.insertBlock(format);
        // Neighbouring bullets share one list and a plain paragraph ends it: bullet, bullet,
        // plain, bullet makes two lists.
        if (!sketch[i].style.bullet)
            list = nullptr;
        else if (list)
            list->add(cursor.block());
        else
            list = cursor.createList(QTextListFormat::ListDisc);
        for (const SketchRun& run : sketch[i].runs)
            cursor.insertText(run.text, run.style.format());
    }
}

namespace platform::rich {

void PrintTo(const CharStyle& s, std::ostream* os) {
    *os << (s.bold ? "b" : "") << (s.italic ? "i" : "") << (s.underline ? "u" : "")
        << (s.strike ? "s" : "") << " color=" << (s.color ? std::to_string(*s.color) : "auto")
        << " font='" << s.font.toStdString() << "' size=" << s.size;
    if (s.background)
        *os << " background=" << *s.background;
    if (s.script != CharStyle::Script::Normal)
        *os << (s.script == CharStyle::Script::Super ? " super" : " sub");
    if (s.raise != 0)
        *os << " raise=" << s.raise;
}

void PrintTo(const ParagraphStyle& s, std::ostream* os) {
    *os << "align=" << int(s.alignment) << (s.bullet ? " bullet" : "");
}

}  // namespace platform::rich

void PrintTo(const SketchRun& run, std::ostream* os) {
    *os << "'" << run.text.toStdString() << "' ";
    platform::rich::PrintTo(run.style, os);
}

void PrintTo(const SketchParagraph& paragraph, std::ostream* os) {
    *os << "{";
    platform::rich::PrintTo(paragraph.style, os);
    for (const SketchRun& run : paragraph.runs) {
        *os << " [";
        PrintTo(run, os);
        *os << "]";
    }
    *os << "}";
}
