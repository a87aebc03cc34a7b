#pragma once

#include <QByteArray>
#include <QChar>
#include <QString>
#include <QStringList>

namespace platform::text {

// The 8-bit code page of every data file (Windows-1251). Files are decoded and encoded only
// here; inside the program all text is QString.
class CodePage {
public:
    static QString decode(const QByteArray& bytes);
    // A character the code page cannot hold is written as "?".
    static QByteArray encode(const QString& text);

    // The 8-bit code of one character (63, the code of "?", when the code page has none).
    static int code(QChar c);
    // The characters of a text that the code page cannot hold, each once, in the order they
    // first stand; a character beyond the 16-bit range counts as one. Empty when all fit.
    static QStringList unstorable(const QString& text);
    // The character of an 8-bit code; Error 5 outside 0..255.
    static QChar character(int code);

    // True when bytes meant for the code page were written in UTF-8: they begin with UTF-8's
    // byte-order mark, or they hold bytes above 127 that all form UTF-8 sequences (text of the
    // code page beyond ASCII practically never does).
    static bool isUtf8(const QByteArray& bytes);
    // UTF-8 bytes as the code page's bytes of the same text, without the byte-order mark.
    static QByteArray fromUtf8(const QByteArray& bytes);

    // Text with CR LF line ends from text with LF or CR LF line ends, and back.
    static QString toCrLf(const QString& text);
    static QString toLf(const QString& text);
};

}  // namespace platform::text
