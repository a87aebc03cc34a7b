/*
 * Wraps a QLineEdit or a QPlainTextEdit, chosen once by the constructor, behind one set of
 * properties. Callers see CR LF text and count positions in it, while the multi-line editor holds
 * one character per break, so texts and positions are converted on the way in and out. Writes
 * through setText and setSelText block the editor's signals and raise Change themselves; typing
 * and pasting arrive through textChanged and raise it through the Dispatcher.
 */
#include "platform/ui/textbox.h"

#include "platform/errors/error.h"
#include "platform/ui/dispatcher.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>

namespace platform::ui {

namespace {

QWidget* makeWidget(bool multiLine) {
    if (multiLine)
        return new QPlainTextEdit;
    return new QLineEdit;
}

Qt::Alignment qtAlignment(int alignment) {
    switch (alignment) {
    case 1: return Qt::AlignRight;
    case 2: return Qt::AlignHCenter;
    default: return Qt::AlignLeft;
    }
}

// Positions in the CR LF text and in the editor's text, where a line break is one character.
int toEditor(const QString& crlf, int position) {
    // A position past the end counts as the end. In "ab", CR LF, "cd", position 4 lies after one
    // break and gives 3; position 3, between CR and LF, also gives 3, so it lands after the break.
    const int end = std::min<int>(position, crlf.size());
    int breaks = 0;
    for (int i = 0; i < end; ++i)
        if (crlf.at(i) == QLatin1Char('\n') && i > 0 && crlf.at(i - 1) == QLatin1Char('\r'))
            ++breaks;
    return end - breaks;
}

// The reverse of toEditor: in "ab", LF, "cd", position 3 has one break before it and gives 4.
int fromEditor(const QString& lf, int position) {
    const int end = std::min<int>(position, lf.size());
    int breaks = 0;
    for (int i = 0; i < end; ++i)
        if (lf.at(i) == QLatin1Char('\n'))
            ++breaks;
    return end + breaks;
}

QString toLf(QString text) { return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")); }
QString toCrLf(QString text) { return text.replace(QLatin1Char('\n'), QStringLiteral("\r\n")); }

}  // namespace

TextBox::TextBox(Control* container, const QString& name, bool multiLine)
    : Control(container, makeWidget(multiLine), name), multiLine_(multiLine) {
    setBackColor(0x80000005);
    if (multiLine_) {
        watch(area()->viewport());
        // Tab moves the focus on, as in every box of the program.
        area()->setTabChangesFocus(true);
        area()->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        area()->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        area()->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        connect(area(), &QPlainTextEdit::textChanged, this, [this] {
            // Cuts the text before Change is raised, so handlers see a text within the limit.
            enforceMaxLength();
            Dispatcher::run([this] { Change(); });
        });
    } else {
        connect(line(), &QLineEdit::textChanged, this, [this](const QString& text) {
            // A one-line box holds no line break, pasted ones included.
            if (text.contains(QLatin1Char('\r')) || text.contains(QLatin1Char('\n'))) {
                // Without the blocker setText would enter this handler again. The cursor is saved
                // because setText moves it to the end, and capped because the text has become
                // shorter.
                const QSignalBlocker block(line());
                const int cursor = line()->cursorPosition();
                const QString single = QString(text).remove(QLatin1Char('\r')).remove(QLatin1Char('\n'));
                line()->setText(single);
                line()->setCursorPosition(std::min<int>(cursor, single.size()));
            }
            Dispatcher::run([this] { Change(); });
        });
    }
}

// Neither cast is checked: line() is valid only when multiLine_ is false, area() only when it is
// true.
QLineEdit* TextBox::line() const { return static_cast<QLineEdit*>(widget()); }
QPlainTextEdit* TextBox::area() const { return static_cast<QPlainTextEdit*>(widget()); }

QString TextBox::Text() const {
    if (multiLine_)
        return toCrLf(area()->toPlainText());
    return line()->text();
}

void TextBox::setText(const QString& text) {
    // Setting an equal text leaves the cursor and selection alone and raises no Change.
    if (text == Text())
        return;
    {
        const QSignalBlocker block(widget());
        if (multiLine_) {
            area()->setPlainText(toLf(text));
            enforceMaxLength();
        } else {
            QString single = text;
            line()->setText(single.replace(QLatin1Char('\r'), QString()).replace(QLatin1Char('\n'), QString()));
        }
    }
    Change();
}

void TextBox::setMaxLength(int length) {
    maxLength_ = std::max(0, length);
    // 32767 is QLineEdit's own default limit. QPlainTextEdit has no such property, so its present
    // text is cut at once and later edits are cut as they arrive.
    if (!multiLine_)
        line()->setMaxLength(maxLength_ == 0 ? 32767 : maxLength_);
    else
        enforceMaxLength();
}

// The limit counts the CR LF form, so a break costs two characters: with a limit of 4, "ab", CR
// LF, "cd" keeps "ab" and its break.
void TextBox::enforceMaxLength() {
    if (!multiLine_ || maxLength_ == 0)
        return;
    const QString text = Text();
    if (text.size() <= maxLength_)
        return;
    // Blocking keeps the replacement from reaching textChanged and coming back here. setPlainText
    // puts the cursor at the start, hence the move to the end, where typing can go on.
    const QSignalBlocker block(area());
    area()->setPlainText(toLf(text.left(maxLength_)));
    area()->moveCursor(QTextCursor::End);
}

// Keeps only the first character. A multi-line box remembers it without masking anything.
void TextBox::setPasswordChar(const QString& character) {
    passwordChar_ = character.left(1);
    if (multiLine_)
        return;
    if (passwordChar_.isEmpty()) {
        line()->setEchoMode(QLineEdit::Normal);
        line()->setStyleSheet(QString());
    } else {
        // QLineEdit takes its mask character from the style, so a style sheet sets it by its
        // Unicode number: "*" is written as 42.
        line()->setEchoMode(QLineEdit::Password);
        line()->setStyleSheet(QStringLiteral("QLineEdit { lineedit-password-character: %1; }")
                                  .arg(passwordChar_.at(0).unicode()));
    }
}

void TextBox::setLocked(bool value) {
    locked_ = value;
    if (multiLine_)
        area()->setReadOnly(value);
    else
        line()->setReadOnly(value);
}

void TextBox::setAlignment(int alignment) {
    alignment_ = alignment;
    if (multiLine_) {
        // Changes a copy of the document's present option, so that its other settings, such as
        // wrapping, survive.
        QTextOption option = area()->document()->defaultTextOption();
        option.setAlignment(qtAlignment(alignment));
        area()->document()->setDefaultTextOption(option);
    } else {
        // setAlignment replaces all flags, so the vertical centring has to be given again.
        line()->setAlignment(qtAlignment(alignment) | Qt::AlignVCenter);
    }
}

void TextBox::setScrollBars(int value) {
    scrollBars_ = value;
    if (!multiLine_)
        return;
    const bool horizontal = value == 1 || value == 3;
    const bool vertical = value == 2 || value == 3;
    area()->setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    area()->setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    // A horizontal bar goes with unwrapped lines, since lines wrapped at the box's width would
    // leave it nothing to scroll.
    area()->setLineWrapMode(horizontal ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
}

void TextBox::setBorderStyle(int style) {
    borderStyle_ = style;
    if (multiLine_)
        area()->setFrameStyle(style == 1 ? (QFrame::StyledPanel | QFrame::Sunken) : QFrame::NoFrame);
    else
        line()->setFrame(style == 1);
}

int TextBox::SelStart() const {
    // Without a selection QLineEdit gives -1 as its start, so the cursor position is used instead.
    if (!multiLine_)
        return line()->hasSelectedText() ? line()->selectionStart() : line()->cursorPosition();
    const QTextCursor cursor = area()->textCursor();
    return fromEditor(area()->toPlainText(), cursor.selectionStart());
}

void TextBox::setSelStart(int start) {
    if (start < 0)
        Error::raise(Error::InvalidPropertyValue, objectName());
    if (!multiLine_) {
        line()->setCursorPosition(std::min<int>(start, line()->text().size()));
        return;
    }
    QTextCursor cursor = area()->textCursor();
    // characterCount includes the document's closing paragraph mark, so one less is the last valid
    // position; QTextCursor refuses positions beyond it. Moving the cursor this way also drops the
    // selection.
    cursor.setPosition(std::min<int>(toEditor(Text(), start), area()->document()->characterCount() - 1));
    area()->setTextCursor(cursor);
}

int TextBox::SelLength() const {
    if (!multiLine_)
        return line()->selectedText().size();
    const QTextCursor cursor = area()->textCursor();
    const QString lf = area()->toPlainText();
    // Both ends are converted before subtracting, so a selected break counts as two: selecting
    // from "b" to "c" in "ab", CR LF, "cd" covers 3 editor characters and gives 4.
    return fromEditor(lf, cursor.selectionEnd()) - fromEditor(lf, cursor.selectionStart());
}

void TextBox::setSelLength(int length) {
    if (length < 0)
        Error::raise(Error::InvalidPropertyValue, objectName());
    const int start = SelStart();
    if (!multiLine_) {
        line()->setSelection(start, std::min<int>(length, line()->text().size() - start));
        return;
    }
    const QString crlf = Text();
    QTextCursor cursor = area()->textCursor();
    cursor.setPosition(toEditor(crlf, start));
    // The first setPosition sets the anchor and this one extends the selection from it. The end is
    // converted from the CR LF count, and toEditor stops it at the end of the text.
    cursor.setPosition(toEditor(crlf, start + length), QTextCursor::KeepAnchor);
    area()->setTextCursor(cursor);
}

QString TextBox::SelText() const {
    if (!multiLine_)
        return line()->selectedText();
    // QTextCursor marks breaks in a selection with the paragraph separator U+2029, which must
    // become a line feed before toCrLf can see it.
    return toCrLf(area()->textCursor().selectedText().replace(QChar::ParagraphSeparator, QLatin1Char('\n')));
}

void TextBox::setSelText(const QString& text) {
    {
        // Both editors replace the selection, or insert at the cursor when there is none. Their
        // own signals are held back, so Change is raised once, after any cut to the limit.
        const QSignalBlocker block(widget());
        if (multiLine_) {
            area()->textCursor().insertText(toLf(text));
            enforceMaxLength();
        } else {
            line()->insert(text);
        }
    }
    Change();
}

void TextBox::copyFrom(const Control& templateControl) {
    Control::copyFrom(templateControl);
    // A template of another type contributes only what Control copies. The text is set last, so it
    // is held to the copied limit and a Change handler finds the other properties in place.
    if (const auto* other = qobject_cast<const TextBox*>(&templateControl)) {
        setMaxLength(other->maxLength_);
        setPasswordChar(other->passwordChar_);
        setLocked(other->locked_);
        setAlignment(other->alignment_);
        setScrollBars(other->scrollBars_);
        setBorderStyle(other->borderStyle_);
        setText(other->Text());
    }
}

}  // namespace platform::ui
