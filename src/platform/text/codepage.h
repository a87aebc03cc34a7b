#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QChar>
#include <QString>
#include <QStringList>
#include <QStringView>

namespace platform::text {

// The 8-bit code page of every data file (Windows-1251). Files are decoded and encoded only
// here; inside the program all text is QString.
class CodePage {
public:
    static QString decode(QByteArrayView bytes);
    // A character the code page cannot hold is written as "?".
    static QByteArray encode(QStringView text);
    // The same, into one byte for each character at out; true when the code page held every
    // character.
    static bool encodeInto(char* out, QStringView text);

    // The 8-bit code of one character (63, the code of "?", when the code page has none).
    static int code(QChar c);
    // The characters of a text that the code page cannot hold, each once, in the order they
    // first stand; a character beyond the 16-bit range counts as one. Empty when all fit.
    static QStringList unstorable(const QString& text);
    // The character of an 8-bit code; Error 5 outside 0..255.
    static QChar character(int code);

    // True when a file's bytes begin with UTF-8's byte-order mark. Only such a file is read as
    // UTF-8: any other is in the code page, also where its bytes happen to form UTF-8.
    static bool isUtf8(const QByteArray& bytes);
    // The text of a file's bytes: UTF-8 after the byte-order mark, else the code page.
    static QString decodeFile(const QByteArray& bytes);

    // Text with CR LF line ends from text with LF or CR LF line ends, and back.
    static QString toCrLf(const QString& text);
    static QString toLf(const QString& text);
};

}  // namespace platform::text
