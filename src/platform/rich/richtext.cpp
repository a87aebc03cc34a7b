/*
 * Presents the document of a QTextEdit as text with CR LF breaks, as RTF and as properties of the
 * selection. The document holds one character for a break and Text shows two, so positions pass
 * through documentPosition() and textPosition() on their way in and out. Formatting getters gather
 * the values found in the selection and raise an error when these differ, while character setters
 * merge a format holding just the property to change. The guards have no return after
 * Error::raise, so they rely on it not coming back.
 */
#include "platform/rich/richtext.h"

#include "platform/errors/error.h"
#include "platform/rich/charstyle.h"
#include "platform/rich/paragraphstyle.h"
#include "platform/rich/rtfreader.h"
#include "platform/rich/rtfwriter.h"
#include "platform/text/codepage.h"
#include "platform/ui/colors.h"

#include <QFile>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextList>

namespace platform::rich {

namespace {

// Paragraph and line breaks, and the marks that stand between the cells of a table and at its
// ends, which the box's text shows as line breaks.
bool isLineBreak(QChar c) {
    return c == QChar::ParagraphSeparator || c == QChar::LineSeparator || c.unicode() == 0xFDD0 || c.unicode() == 0xFDD1;
}

// Line breaks of any kind as the document's paragraph breaks.
QString documentText(const QString& text) {
    QString result = text;
    // The pair goes first: replacing single CRs before it would turn one CR LF into two paragraph
    // breaks.
    result.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    result.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return result;
}

void raiseNoSingleValue() {
    Error::raise(Error::InvalidUseOfNull, QStringLiteral("no single value"));
}

}  // namespace

RichText::RichText(QTextEdit* edit) : QObject(edit), edit_(edit) {
    // Pasted text takes the formatting at the caret, as in the original box.
    edit_->setAcceptRichText(false);
    connect(edit_, &QTextEdit::textChanged, this, &RichText::changed);
}

QTextDocument* RichText::document() const { return edit_->document(); }

// Latin-1 turns each byte into the character of the same number, so the writer's bytes pass
// through unchanged.
QString RichText::TextRTF() const { return QString::fromLatin1(RtfWriter::write(*document())); }

void RichText::setTextRTF(const QString& rtf) {
    const QByteArray bytes = text::CodePage::encode(rtf);
    if (!RtfReader::isRtf(bytes)) {
        // Passes on the original string, not the encoded bytes, so characters that the code page
        // lacks are not lost.
        setText(rtf);
        return;
    }
    RtfReader::read(bytes, *document());
    // A new cursor stands at position 0 with nothing selected, so the caret goes to the start.
    edit_->setTextCursor(QTextCursor(document()));
}

QString RichText::Text() const {
    QString text;
    // The raw text has one character for each document position, which the position conversions
    // below depend on; toPlainText() would also replace characters such as the no-break space.
    const QString raw = document()->toRawText();
    text.reserve(raw.size());
    for (const QChar c : raw) {
        if (isLineBreak(c))
            text += QStringLiteral("\r\n");
        else
            text += c;
    }
    return text;
}

void RichText::setText(const QString& text) {
    QTextCursor cursor(document());
    // Taken before the old text goes: the new text keeps the format of the first character, or the
    // caret's format when there is no text to take it from.
    const QTextCharFormat format =
        document()->isEmpty() ? edit_->currentCharFormat() : cursor.charFormat();
    cursor.select(QTextCursor::Document);
    cursor.insertText(documentText(text), format);
    edit_->setTextCursor(QTextCursor(document()));
}

// Walks the raw text while t counts the same distance in Text. With "ab", a break and "cd",
// position 2 is before the break, 4 is after it (document position 3), and 3, between CR and LF,
// also gives 3. Positions past the end give the end.
int RichText::documentPosition(int textPosition) const {
    const QString raw = document()->toRawText();
    int t = 0;
    for (int i = 0; i < raw.size(); ++i) {
        if (t >= textPosition)
            return i;
        t += isLineBreak(raw.at(i)) ? 2 : 1;
        if (t > textPosition)  // inside a CR LF pair: after it
            return i + 1;
    }
    return int(raw.size());
}

// Adds one for each break before the position: in "ab", break, "cd", document position 3 becomes 3
// + 1 = 4.
int RichText::textPosition(int documentPosition) const {
    const QString raw = document()->toRawText();
    const int end = qMin(documentPosition, int(raw.size()));
    int breaks = 0;
    for (int i = 0; i < end; ++i)
        breaks += isLineBreak(raw.at(i)) ? 1 : 0;
    return end + breaks;
}

int RichText::SelStart() const { return textPosition(edit_->textCursor().selectionStart()); }

void RichText::setSelStart(int start) {
    if (start < 0)
        Error::raise(Error::InvalidArgument, QString::number(start));
    QTextCursor cursor(document());
    cursor.setPosition(documentPosition(start));
    // The cursor has no anchor apart from its position, so setting the start also drops the
    // selection.
    edit_->setTextCursor(cursor);
}

// Converts both ends before subtracting, because a selected break counts as two characters; the
// difference of document positions would count it as one.
int RichText::SelLength() const {
    const QTextCursor cursor = edit_->textCursor();
    return textPosition(cursor.selectionEnd()) - textPosition(cursor.selectionStart());
}

// Keeps the start and moves the end. In "ab", break, "cd" with start 1, length 3 reaches Text
// position 4 and selects "b" and the break; length 2 ends inside the pair, is moved past it, and
// SelLength() then reads 3.
void RichText::setSelLength(int length) {
    if (length < 0)
        Error::raise(Error::InvalidArgument, QString::number(length));
    QTextCursor cursor = edit_->textCursor();
    const int start = cursor.selectionStart();
    // Moves the anchor as well, so the next call selects from the start whichever way the old
    // selection was made.
    cursor.setPosition(start);
    cursor.setPosition(documentPosition(textPosition(start) + length), QTextCursor::KeepAnchor);
    edit_->setTextCursor(cursor);
}

QString RichText::SelText() const { return Text().mid(SelStart(), SelLength()); }

void RichText::setSelText(const QString& text) {
    QTextCursor cursor = edit_->textCursor();
    // Read before the insertion removes the selected text: the replacement takes the format of the
    // first selected character.
    const QTextCharFormat format = selectedFormats().front();
    cursor.insertText(documentText(text), format);
    // The cursor now stands behind the inserted text, so the caret follows it and nothing stays
    // selected.
    edit_->setTextCursor(cursor);
}

// The result has at least one entry, which lets callers use front() unchecked.
std::vector<QTextCharFormat> RichText::selectedFormats() const {
    const QTextCursor cursor = edit_->textCursor();
    std::vector<QTextCharFormat> formats;
    const int start = cursor.selectionStart();
    const int end = cursor.selectionEnd();
    for (QTextBlock block = document()->findBlock(start);
         start < end && block.isValid() && block.position() < end; block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            // Both ranges are half open, so a fragment that merely touches the selection is left
            // out: one covering 0 to 5 does not count for a selection from 5 to 8.
            if (fragment.position() < end && fragment.position() + fragment.length() > start)
                formats.push_back(fragment.charFormat());
        }
    }
    // Reached with no selection, and also when just a paragraph break is selected, since a break
    // belongs to no fragment.
    if (formats.empty())
        formats.push_back(cursor.charFormat());
    return formats;
}

// Compares the extracted value, not the whole format, so text in two colours can still have a
// single value for bold.
template <typename T>
T RichText::singleValue(const std::function<T(const QTextCharFormat&)>& value) const {
    const std::vector<QTextCharFormat> formats = selectedFormats();
    const T first = value(formats.front());
    for (const QTextCharFormat& format : formats) {
        if (!(value(format) == first))
            raiseNoSingleValue();
    }
    return first;
}

// Compares the paragraphs from the one holding the selection's start through the one holding its
// end. A selection that ends right at the start of a paragraph therefore includes that paragraph;
// setSelBullet() covers the same range.
template <typename T>
T RichText::singleParagraphValue(const std::function<T(const QTextBlock&)>& value) const {
    const QTextCursor cursor = edit_->textCursor();
    const QTextBlock last = document()->findBlock(cursor.selectionEnd());
    QTextBlock block = document()->findBlock(cursor.selectionStart());
    const T first = value(block);
    while (block.isValid() && block != last) {
        block = block.next();
        if (block.isValid() && !(value(block) == first))
            raiseNoSingleValue();
    }
    return first;
}

// Properties absent from the given format stay as they are, so each setter must fill in just its
// own. Without a selection the merge applies to what is typed next.
void RichText::mergeFormat(const QTextCharFormat& format) { edit_->mergeCurrentCharFormat(format); }

bool RichText::SelBold() const {
    return singleValue<bool>([this](const QTextCharFormat& f) {
        return CharStyle::of(f, document()->defaultFont()).bold;
    });
}

void RichText::setSelBold(bool on) {
    QTextCharFormat format;
    format.setFontWeight(on ? QFont::Bold : QFont::Normal);
    mergeFormat(format);
}

bool RichText::SelItalic() const {
    return singleValue<bool>([this](const QTextCharFormat& f) {
        return CharStyle::of(f, document()->defaultFont()).italic;
    });
}

void RichText::setSelItalic(bool on) {
    QTextCharFormat format;
    format.setFontItalic(on);
    mergeFormat(format);
}

bool RichText::SelUnderline() const {
    return singleValue<bool>([this](const QTextCharFormat& f) {
        return CharStyle::of(f, document()->defaultFont()).underline;
    });
}

void RichText::setSelUnderline(bool on) {
    QTextCharFormat format;
    format.setFontUnderline(on);
    mergeFormat(format);
}

bool RichText::SelStrikeThru() const {
    return singleValue<bool>([this](const QTextCharFormat& f) {
        return CharStyle::of(f, document()->defaultFont()).strike;
    });
}

void RichText::setSelStrikeThru(bool on) {
    QTextCharFormat format;
    format.setFontStrikeOut(on);
    mergeFormat(format);
}

std::uint32_t RichText::SelColor() const {
    return singleValue<std::uint32_t>([this](const QTextCharFormat& f) {
        // Text with the automatic colour reads as 0, the same value as black, so a mixture of the
        // two counts as a single value.
        return CharStyle::of(f, document()->defaultFont()).color.value_or(0);
    });
}

void RichText::setSelColor(std::uint32_t color) {
    QTextCharFormat format;
    format.setForeground(ui::Colors::toQColor(color));
    mergeFormat(format);
}

QString RichText::SelFontName() const {
    return singleValue<QString>([this](const QTextCharFormat& f) {
        return CharStyle::fontName(f, document()->defaultFont());
    });
}

void RichText::setSelFontName(const QString& name) {
    // Trimming serves the test alone; the name is stored as given.
    if (name.trimmed().isEmpty())
        Error::raise(Error::InvalidArgument, QStringLiteral("empty font name"));
    QTextCharFormat format;
    format.setFontFamilies({name});
    mergeFormat(format);
}

double RichText::SelFontSize() const {
    return singleValue<double>([this](const QTextCharFormat& f) {
        return CharStyle::of(f, document()->defaultFont()).size;
    });
}

void RichText::setSelFontSize(double size) {
    // Written as a negation so that NaN is refused along with zero and negative sizes.
    if (!(size > 0))
        Error::raise(Error::InvalidArgument, QString::number(size));
    QTextCharFormat format;
    format.setFontPointSize(size);
    mergeFormat(format);
}

bool RichText::SelBullet() const {
    return singleParagraphValue<bool>([](const QTextBlock& b) { return b.textList() != nullptr; });
}

void RichText::setSelBullet(bool on) {
    QTextCursor cursor = edit_->textCursor();
    const QTextBlock last = document()->findBlock(cursor.selectionEnd());
    QTextBlock block = document()->findBlock(cursor.selectionStart());
    // When the paragraph above the selection is in a list, the new bullets continue that list.
    QTextList* list = on && block.previous().isValid() ? block.previous().textList() : nullptr;
    // Groups the changes to all the paragraphs into one undo step.
    cursor.beginEditBlock();
    for (;; block = block.next()) {
        QTextList* own = block.textList();
        // A paragraph already in a list stays there, and those after it join its list. Selecting a
        // plain, a bulleted and a plain paragraph with no list above gives the first a new list
        // and puts the third into the second's.
        if (on && own) {
            list = own;
        } else if (on) {
            if (list)
                list->add(block);
            else
                list = QTextCursor(block).createList(QTextListFormat::ListDisc);
        } else if (own) {
            own->remove(block);
            // Must be read after remove(), which takes the paragraph out of the list and adds the
            // list's indent to the paragraph's own; an earlier copy would still refer to the list.
            QTextBlockFormat format = block.blockFormat();
            format.setIndent(0);
            QTextCursor(block).setBlockFormat(format);
        }
        // Tested after the work, so a selection within one paragraph still handles that paragraph.
        if (block == last || !block.next().isValid())
            break;
    }
    cursor.endEditBlock();
}

int RichText::SelAlignment() const {
    return singleParagraphValue<int>([](const QTextBlock& b) {
        return int(ParagraphStyle::alignmentOf(b.blockFormat().alignment()));
    });
}

void RichText::setSelAlignment(int alignment) {
    if (alignment < ParagraphStyle::Left || alignment > ParagraphStyle::Center)
        Error::raise(Error::InvalidArgument, QString::number(alignment));
    // Holds the alignment alone, so the merge keeps bullets and indents.
    QTextBlockFormat format;
    format.setAlignment(ParagraphStyle::qtAlignment(ParagraphStyle::Alignment(alignment)));
    edit_->textCursor().mergeBlockFormat(format);
}

bool RichText::Locked() const { return edit_->isReadOnly(); }

void RichText::setLocked(bool locked) { edit_->setReadOnly(locked); }

void RichText::LoadFile(const QString& path) {
    QFile file(path);
    // Tested apart from opening, to tell a missing file from an unreadable one. All the checks
    // come before the document is touched, so a refused file leaves the content as it was.
    if (!file.exists())
        Error::raise(Error::FileNotFound, path);
    if (!file.open(QIODevice::ReadOnly))
        Error::raise(Error::AccessError, path);
    const QByteArray bytes = file.readAll();
    if (!RtfReader::isRtf(bytes))
        Error::raise(Error::InvalidFileFormat, path);
    RtfReader::read(bytes, *document());
    edit_->setTextCursor(QTextCursor(document()));
}

void RichText::SetFocus() { edit_->setFocus(); }

}  // namespace platform::rich
