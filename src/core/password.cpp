/*
 * Wraps the administrator password in two random pad characters for storing and unwraps it again.
 */
#include "core/password.h"

#include "core/scramble.h"
#include "platform/errors/error.h"
#include "platform/files/clsini.h"
#include "platform/runtime/random.h"

namespace {

QChar pad() { return QChar(60 + static_cast<int>(platform::runtime::Random::next() * 20)); }

}  // namespace

std::optional<QString> Password::stored(const ClsINI& sysIni) {
    QString text;
    try {
        text = UnscrambleText(sysIni.Value(QStringLiteral("Main"), QStringLiteral("DoVe")));
    } catch (const platform::Error&) {
        return std::nullopt;
    }
    if (text.size() < 2)
        return std::nullopt;
    // Exactly two characters give an empty password, which differs from the nullopt that means no
    // usable password is stored.
    return text.mid(1, text.size() - 2);
}

QString Password::storedForm(const QString& password) { return ScrambleText(pad() + password + pad()); }
