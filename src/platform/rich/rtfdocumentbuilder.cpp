/*
 * Writes a QTextDocument through one cursor inside an edit block that the constructor opens and
 * the destructor closes; runs wait in runs_ until endParagraph writes them, so text without a
 * following endParagraph never reaches the document.
 */
#include "platform/rich/rtfdocumentbuilder.h"

#include <QTextBlockFormat>
#include <QTextList>

namespace platform::rich {

RtfDocumentBuilder::RtfDocumentBuilder(QTextDocument& document) : cursor_(&document) {
    cursor_.beginEditBlock();
    cursor_.select(QTextCursor::Document);
    cursor_.removeSelectedText();
    cursor_.setBlockFormat(QTextBlockFormat());
    cursor_.setBlockCharFormat(QTextCharFormat());
}

void RtfDocumentBuilder::addText(const QString& text, const QTextCharFormat& format) {
    if (!runs_.empty() && runs_.back().second == format)
        runs_.back().first += text;
    else
        runs_.emplace_back(text, format);
}

void RtfDocumentBuilder::prependText(const QString& text, const QTextCharFormat& format) {
    runs_.emplace(runs_.begin(), text, format);
}

void RtfDocumentBuilder::endParagraph(const ParagraphStyle& style, const QTextCharFormat& mark) {
    QTextBlockFormat format;
    format.setAlignment(ParagraphStyle::qtAlignment(style.alignment));
    // An emptied document still has one block, which the first paragraph takes over; inserting
    // another would leave an empty line on top.
    if (firstBlock_) {
        cursor_.setBlockFormat(format);
        cursor_.setBlockCharFormat(mark);
        firstBlock_ = false;
    } else {
        cursor_.insertBlock(format, mark);
    }
    // Successive bullet paragraphs join one list; a paragraph without a bullet ends it, so the
    // next bullet opens a new list.
    if (!style.bullet)
        list_ = nullptr;
    else if (list_)
        list_->add(cursor_.block());
    else
        list_ = cursor_.createList(QTextListFormat::ListDisc);
    for (const auto& [text, runFormat] : runs_)
        cursor_.insertText(text, runFormat);
    runs_.clear();
}

RtfDocumentBuilder::~RtfDocumentBuilder() { cursor_.endEditBlock(); }

}  // namespace platform::rich
