/*
 * Judges the messages by their number first and by their content second, and quotes everything
 * that was shown in each failure.
 */
#include "toldonce.h"

testing::AssertionResult toldOnce(const QStringList& messages, const QStringList& parts) {
    const QString all = messages.join(QStringLiteral(" | "));
    if (parts.isEmpty())
        return messages.isEmpty() ? testing::AssertionSuccess()
                                  : testing::AssertionFailure() << "no message expected, shown: " << all.toStdString();
    // This check also protects first() below, which needs a list that is not empty.
    if (messages.size() != 1)
        return testing::AssertionFailure() << "one message expected, shown " << messages.size() << ": " << all.toStdString();
    for (const QString& part : parts)
        if (!messages.first().contains(part))
            return testing::AssertionFailure() << "the message lacks \"" << part.toStdString() << "\": " << all.toStdString();
    return testing::AssertionSuccess();
}
