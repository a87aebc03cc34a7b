/*
 * Builds the texts of the program's numbered errors and throws them as platform::Error; a message
 * fetched without a throw reads the same.
 */
#include "core/programerror.h"

#include "core/langtext.h"
#include "core/state.h"
#include "platform/errors/error.h"
#include "platform/files/clsini.h"

namespace {

QString mark(int number) {
    // The marks are not uniform: 703 gives "703.a " with a space, 704 gives "704.a" without one.
    switch (number) {
    case 701: return QStringLiteral("701,a ");
    case 703: return QStringLiteral("703.a ");
    default: return QString::number(number) + QStringLiteral(".a");
    }
}

}  // namespace

QString ProgramErrorMessage(int number, const QString& fixedText) {
    const QString text =
        fixedText.isEmpty() ? WithLineBreaks(LangValue(QStringLiteral("ERROR"), QString::number(number))) : fixedText;
    return mark(number) + QStringLiteral("\r\n") + text;
}

void RaiseProgramError(int number, const QString& fixedText) {
    throw platform::Error(number, ProgramErrorMessage(number, fixedText));
}
