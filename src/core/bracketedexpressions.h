#pragma once

#include <QString>

#include <functional>

// Arithmetic expressions between "[" and "]" in question texts, option texts and type-3 right
// answers. Stored texts hold each body (the characters up to the first "]" after a "[")
// scrambled; editors show it plain. A "[" without a "]" after it ends the walk: the rest of
// the text stays as it is. Shown texts turn "%91" into "[", "%93" into "]" and "%37" into "%".
class BracketedExpressions {
public:
    // Plain texts.
    static QString scramble(const QString& text);
    // Error 13 for a body that is not scrambled text.
    static QString unscramble(const QString& text);

    // Question texts: RTF is walked over the text it shows, so the formatting around a body
    // stays; any other text is walked as plain text. A body is stored whole between its
    // brackets in the format of its first character (the formatting between its characters
    // goes after the "]"); it is shown where its first character stood.
    static QString scrambleRich(const QString& text);
    static QString unscrambleRich(const QString& text);

    // The shown form of a stored text: while its first "[" stands before its first "]", the
    // brackets and the body are replaced by valueOf(the body unscrambled); then the escapes.
    // In RTF the brackets and the body are the characters it shows, whatever control words
    // and groups stand between them; the value takes the place of the body's first character
    // and whatever stood between the body's characters follows it. Errors of the codec and of
    // valueOf reach the caller.
    static QString expand(const QString& text, const std::function<QString(const QString&)>& valueOf);
};
