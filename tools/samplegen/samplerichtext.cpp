/*
 * Loads the source into a temporary QTextDocument, in Arial at the caller's point size, and
 * returns what RtfWriter makes of it.
 */
#include "samplerichtext.h"

#include "platform/rich/rtfwriter.h"

#include <QFont>
#include <QTextDocument>

QByteArray SampleRichText::rtf(const QString& source, int pointSize) {
    QTextDocument document;
    document.setDefaultFont(QFont(QStringLiteral("Arial"), pointSize));
    if (source.startsWith(u'<'))
        document.setHtml(source);
    else
        document.setPlainText(source);
    return platform::rich::RtfWriter::write(document);
}
