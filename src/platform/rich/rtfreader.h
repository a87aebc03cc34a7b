#pragma once

#include <QByteArray>
#include <QTextDocument>

namespace platform::rich {

// Reads RTF: the rich-edit dialect that RtfWriter writes and the ordinary RTF of word
// processors. What it does not know it skips; damaged input (unbalanced braces, a truncated
// file, random bytes) gives what could be read, never a failure.
class RtfReader {
public:
    // True when the bytes begin, after optional white space, with "{\rtf".
    static bool isRtf(const QByteArray& bytes);
    // True when the outermost group closes; a file cut off ends inside it.
    static bool isComplete(const QByteArray& bytes);
    // Replaces the document's content with the RTF's, as one edit.
    static void read(const QByteArray& rtf, QTextDocument& document);
};

}  // namespace platform::rich
