#pragma once

#include <QByteArray>
#include <QTextDocument>

namespace platform::rich {

// Writes a document as RTF in the dialect of a rich-edit box: font and colour tables, the
// Windows-1251 code page, \'hh for its characters above 127 and \uN? for all others.
class RtfWriter {
public:
    static QByteArray write(const QTextDocument& document);
};

}  // namespace platform::rich
