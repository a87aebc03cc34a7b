#pragma once

#include <QChar>
#include <QString>

#include <vector>

// RTF as source text: which characters it shows and where they stand, plain text written as
// RTF, and joining pieces of RTF without running a control word into what follows it.
class RtfSource {
public:
    // A character of the shown text (a paragraph break is the one "character" CR LF) and the
    // source characters start..end that make it.
    struct Character {
        qsizetype start;
        qsizetype end;
        QString text;
    };

    // True when the text is RTF as the rich-text box takes it.
    static bool isRtf(const QString& text);
    // Destinations that show nothing (font and colour tables, pictures, "\*" groups ...) are
    // left out, and so are the fallback characters of "\uN".
    static std::vector<Character> shownCharacters(const QString& rtf);
    // Those characters as one text; a text that is not RTF as it stands.
    static QString shownText(const QString& text);
    // Plain text as RTF text: "\", "{" and "}" escaped, line ends as \par, the code page's
    // characters as \'hh and every other as \uN.
    static QString fromPlain(const QString& text);
    // Appends a piece that begins where a token may begin; a space goes between a control word
    // without its delimiter and a piece that would run on into it.
    static void append(QString& rtf, const QString& piece);
    // The same RTF on one line and without mark: line ends dropped where RTF ignores them (a
    // line end after a backslash, which is a paragraph, becomes \par) and every mark in the
    // text written as its \'hh escape.
    static QString singleLine(const QString& rtf, QChar mark);
};
