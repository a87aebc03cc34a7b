#pragma once

#include <QString>

// The reversible scrambled form of stored values: four decimal digits per character, the
// first three 255 minus the character's code in the code page, the fourth a random digit
// from 1 to 9 that no reader checks.

// Returns text untouched only when force is false and scrambling is off.
QString ScrambleText(const QString& text, bool force = false);
// The group count is the length divided by 4, halves to even, so that the missing value (one
// character) unscrambles to the empty text. Error 13 for a group that is no number, Error 5
// for a code outside 0..255.
QString UnscrambleText(const QString& text, bool force = false);
