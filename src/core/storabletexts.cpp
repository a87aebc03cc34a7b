/*
 * Checks typed values against the code page in three layers: faults gathers the lines, refusal
 * wraps them in a message, and fit shows it. Between the layers, an empty result means that every
 * value fits.
 */
#include "core/storabletexts.h"

#include "core/langtext.h"
#include "core/notice.h"
#include "platform/text/codepage.h"

using platform::text::CodePage;

QStringList StorableTexts::faults(const QList<Field>& fields) {
    QStringList lines;
    for (const Field& field : fields) {
        const QStringList characters = CodePage::unstorable(field.value);
        if (!characters.isEmpty())
            lines << QStringLiteral("%1: %2").arg(field.name, characters.join(u' '));
    }
    return lines;
}

QString StorableTexts::refusal(const QList<Field>& fields) {
    const QStringList lines = faults(fields);
    // Without this return the message would be built around an empty list, and fit would take it
    // for a refusal.
    if (lines.isEmpty())
        return QString();
    return LangMessage(QStringLiteral("SYS"), QStringLiteral("NotStorable"), {{"faults", lines.join(QStringLiteral("\r\n"))}});
}

bool StorableTexts::fit(const QList<Field>& fields, const QString& outcome) {
    const QString told = refusal(fields);
    if (told.isEmpty())
        return true;
    notice::warn(told + u' ' + outcome);
    return false;
}
