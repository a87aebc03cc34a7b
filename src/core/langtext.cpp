/*
 * Looks texts up first in the loaded language file, then in the fallback one, and shapes them for
 * display. LangValue, LangText and LangMessage all go through lookUp and differ in what they give
 * when neither file has the key. InstallLangLookup hands the same lookUp to the platform's texts.
 */
#include "core/langtext.h"

#include "core/state.h"
#include "platform/files/clsini.h"

#include <QStringList>

namespace {

std::optional<QString> lookUp(const QString& section, const QString& key) {
    State& s = state();
    if (s.hasLang() && s.Lang().ValueExists(section, key))
        return s.Lang().Value(section, key);
    if (s.FallbackLang().ValueExists(section, key))
        return s.FallbackLang().Value(section, key);
    return std::nullopt;
}

}  // namespace

QString LangValue(const QString& section, const QString& key) {
    return lookUp(section, key).value_or(ClsINI::missing());
}

QString LangText(const QString& section, const QString& prefix, long n) {
    QString text = LangValue(section, prefix + QString::number(n));
    // The order lets a text show a literal "%st": written "%5st", it passes the first replacement
    // and becomes "%st" in the second.
    text.replace(QStringLiteral("%st"), QStringLiteral("\r\n"));
    text.replace(QStringLiteral("%5"), QStringLiteral("%"));
    return text;
}

QString LangMessage(const QString& section, const QString& key, platform::text::UiTexts::Values values) {
    if (const std::optional<QString> text = lookUp(section, key))
        return platform::text::UiTexts::fill(*text, values);
    // No language file holds the message: what it would tell still shows.
    QStringList told;
    // Only the values are told, without their names: type 7 under QuestionType gives "[SYS]
    // QuestionType: 7".
    for (const auto& [name, value] : values)
        told << value;
    return QStringLiteral("[%1] %2").arg(section, key) +
           (told.isEmpty() ? QString() : QStringLiteral(": ") + told.join(QStringLiteral("; ")));
}

QString WithLineBreaks(const QString& text) {
    QString result = text;
    return result.replace(QStringLiteral("%1"), QStringLiteral("\r\n"));
}

QString QtLanguageCode(const QString& language) {
    if (language.toUpper() == QStringLiteral("RUSSIAN"))
        return QStringLiteral("ru");
    if (language.toUpper() == QStringLiteral("ENGLISH"))
        return QStringLiteral("en");
    return QString();
}

void InstallLangLookup() { platform::text::UiTexts::install(lookUp); }
