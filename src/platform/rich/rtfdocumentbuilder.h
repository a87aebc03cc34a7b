#pragma once

#include "platform/rich/paragraphstyle.h"

#include <QString>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

#include <utility>
#include <vector>

class QTextList;

namespace platform::rich {

// Fills a document paragraph by paragraph: text runs are gathered until the paragraph ends
// and then written as one block, so that the paragraph's own formatting, known only at its
// end, applies to it. The whole fill is one edit (one change, one undo step).
class RtfDocumentBuilder {
public:
    // Empties the document; its default font stays. The edit ends with the builder.
    explicit RtfDocumentBuilder(QTextDocument& document);
    ~RtfDocumentBuilder();
    RtfDocumentBuilder(const RtfDocumentBuilder&) = delete;
    RtfDocumentBuilder& operator=(const RtfDocumentBuilder&) = delete;

    void addText(const QString& text, const QTextCharFormat& format);
    // Puts text before what the paragraph holds so far (a list number read after the fact).
    void prependText(const QString& text, const QTextCharFormat& format);
    bool hasText() const { return !runs_.empty(); }
    // Writes the gathered runs as a block; mark is the format of the paragraph mark, which an
    // empty paragraph shows.
    void endParagraph(const ParagraphStyle& style, const QTextCharFormat& mark);

private:
    QTextCursor cursor_;
    std::vector<std::pair<QString, QTextCharFormat>> runs_;
    bool firstBlock_ = true;
    QTextList* list_ = nullptr;
};

}  // namespace platform::rich
