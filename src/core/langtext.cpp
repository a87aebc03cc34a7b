#include "core/langtext.h"

#include "core/state.h"
#include "platform/files/clsini.h"

QString LangText(const QString& section, const QString& prefix, long n) {
    QString text = state().Lang().Value(section, prefix + QString::number(n));
    text.replace(QStringLiteral("%st"), QStringLiteral("\r\n"));
    text.replace(QStringLiteral("%5"), QStringLiteral("%"));
    return text;
}

QString WithLineBreaks(const QString& text) {
    QString result = text;
    return result.replace(QStringLiteral("%1"), QStringLiteral("\r\n"));
}
