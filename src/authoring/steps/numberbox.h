#pragma once

#include <QString>

// The rule of the editor's number boxes and number cells: a number below low or above high
// becomes that bound, a text that is no number becomes fallback; any other text stays as typed.
QString KeptInRange(const QString& text, int low, int high, int fallback = 0);

// A number cell's value as a whole number (halves to even) within low..high; a text that is
// no number counts as 0.
int WholeInRange(const QString& text, int low, int high);

// A stored number field: value + offset as three digits with leading zeros.
QString ThreeDigits(int value, int offset);
