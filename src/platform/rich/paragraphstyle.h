#pragma once

#include <QTextBlock>
#include <QTextBlockFormat>

namespace platform::rich {

// The paragraph formatting the rich-text box knows.
struct ParagraphStyle {
    // The box's alignment codes.
    enum Alignment { Left = 0, Right = 1, Center = 2 };

    Alignment alignment = Left;
    bool bullet = false;

    static ParagraphStyle of(const QTextBlock& block);
    static Alignment alignmentOf(Qt::Alignment alignment);
    static Qt::Alignment qtAlignment(Alignment alignment);

    bool operator==(const ParagraphStyle&) const = default;
};

}  // namespace platform::rich
