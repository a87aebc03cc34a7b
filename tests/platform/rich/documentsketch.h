#pragma once

#include "platform/rich/charstyle.h"
#include "platform/rich/paragraphstyle.h"

#include <QString>
#include <QTextDocument>

#include <ostream>
#include <utility>
#include <vector>

// A document as the rich-text box sees it: paragraphs of runs, each run with one style.
struct SketchRun {
    QString text;
    platform::rich::CharStyle style;
    bool operator==(const SketchRun&) const = default;
};

struct SketchParagraph {
    platform::rich::ParagraphStyle style;
    std::vector<SketchRun> runs;
    bool operator==(const SketchParagraph&) const = default;
};

using DocumentSketch = std::vector<SketchParagraph>;

// The sketch of a document; adjacent runs of one style are joined.
DocumentSketch sketchOf(const QTextDocument& document);
// Fills a document from a sketch.
void build(QTextDocument& document, const DocumentSketch& sketch);

namespace platform::rich {
void PrintTo(const CharStyle& style, std::ostream* os);
void PrintTo(const ParagraphStyle& style, std::ostream* os);
}  // namespace platform::rich
void PrintTo(const SketchRun& run, std::ostream* os);
void PrintTo(const SketchParagraph& paragraph, std::ostream* os);
