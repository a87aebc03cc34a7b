/*
 * Finds the text for a section and key through one installed lookup, falls back to the caller's
 * wording, and fills in placeholders. The lookup is shared by the whole program, and a later
 * install() replaces it. The overload with values passes its text, found or fallback alike,
 * through fill().
 */
#include "platform/text/uitexts.h"

#include <cstring>

namespace platform::text {

namespace {

UiTexts::Lookup& installed() {
    static UiTexts::Lookup lookup;
    return lookup;
}

}  // namespace

void UiTexts::install(Lookup lookup) { installed() = std::move(lookup); }

QString UiTexts::text(const QString& section, const QString& key, const QString& wording) {
    // An empty std::function must not be called. A text found empty is still used, since only a
    // missing one falls back.
    if (installed()) {
        if (const std::optional<QString> found = installed()(section, key))
            return *found;
    }
    return wording;
}

QString UiTexts::text(const QString& section, const QString& key, const QString& wording, Values values) {
    return fill(text(section, key, wording), values);
}

QString UiTexts::fill(const QString& text, Values values) {
    QString result;
    result.reserve(text.size());
    qsizetype i = 0;
    while (i < text.size()) {
        const QChar c = text.at(i);
        ++i;
        if (c != u'%') {
            result += c;
            continue;
        }
        const QStringView rest = QStringView(text).mid(i);
        if (rest.startsWith(u"st")) {
            result += QStringLiteral("\r\n");
            i += 2;
            continue;
        }
        if (rest.startsWith(u'5')) {
            result += u'%';
            i += 1;
            continue;
        }
        // The longest name given that the text goes on with.
        const std::pair<const char*, QString>* best = nullptr;
        // Starting at 0 keeps an empty name from matching. With "a" and "ab" given, "%abc" takes
        // "ab" whatever their order; the inserted value is not scanned again, so a "%" in it
        // stays.
        qsizetype bestLength = 0;
        for (const auto& value : values) {
            const qsizetype length = qsizetype(std::strlen(value.first));
            if (length > bestLength && rest.startsWith(QLatin1String(value.first, length))) {
                best = &value;
                bestLength = length;
            }
        }
        if (best) {
            result += best->second;
            i += bestLength;
        } else {
            result += c;
        }
    }
    return result;
}

}  // namespace platform::text
