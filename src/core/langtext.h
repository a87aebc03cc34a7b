#pragma once

#include "platform/text/uitexts.h"

#include <QString>

// The language whose file holds every text; a text that the loaded language file lacks is
// taken from it.
inline const QString FallbackLanguage = QStringLiteral("Russian");

// The text of the loaded language file under the key, or, where that file lacks the key, the
// text of the fallback language; the missing value when neither holds it.
QString LangValue(const QString& section, const QString& key);

// The language text of a section under the key prefix & n ("S4"), with every "%st" turned
// into CR LF and then every "%5" into "%".
QString LangText(const QString& section, const QString& prefix, long n);

// A message of the program: the language text of the key with its placeholders filled
// (platform::text::UiTexts::fill). Where neither language file holds the key, the section,
// the key and the values given, so that what the message would tell still shows.
QString LangMessage(const QString& section, const QString& key, platform::text::UiTexts::Values values = {});

// Every "%1" of a text turned into CR LF (the error texts and the exit question).
QString WithLineBreaks(const QString& text);

// The code of Qt's translation that goes with a language: "ru" for Russian, "en" for English
// (names without regard to case), none for any other.
QString QtLanguageCode(const QString& language);

// The platform and the controls take their texts from the language too.
void InstallLangLookup();
