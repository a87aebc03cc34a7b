#pragma once

#include <QString>

// The language text of a section under the key prefix & n ("S4"), with every "%st" turned
// into CR LF and then every "%5" into "%".
QString LangText(const QString& section, const QString& prefix, long n);

// Every "%1" of a text turned into CR LF (the error texts and the exit question).
QString WithLineBreaks(const QString& text);
