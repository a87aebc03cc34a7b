/*
 * Reduces a block's Qt alignment and list membership to the box's own values, and turns an
 * alignment code back into Qt flags. Left is the fallback, so justified text reads as Left.
 */
#include "platform/rich/paragraphstyle.h"

namespace platform::rich {

ParagraphStyle ParagraphStyle::of(const QTextBlock& block) {
    ParagraphStyle style;
    style.alignment = alignmentOf(block.blockFormat().alignment());
    style.bullet = block.textList() != nullptr;
    return style;
}

ParagraphStyle::Alignment ParagraphStyle::alignmentOf(Qt::Alignment alignment) {
    const Qt::Alignment horizontal = alignment & Qt::AlignHorizontal_Mask;
    if (horizontal & Qt::AlignHCenter)
        return Center;
    if (horizontal & Qt::AlignRight)
        return Right;
    return Left;
}

Qt::Alignment ParagraphStyle::qtAlignment(Alignment alignment) {
    switch (alignment) {
    // AlignAbsolute keeps the side fixed in right-to-left paragraphs, where Qt would mirror it.
    case Right: return Qt::AlignRight | Qt::AlignAbsolute;
    case Center: return Qt::AlignHCenter;
    case Left: break;
    }
    return Qt::AlignLeft | Qt::AlignAbsolute;
}

}  // namespace platform::rich
