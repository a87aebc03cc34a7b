#pragma once

#include <QDate>
#include <QLocale>
#include <QString>
#include <QTime>

#include <cstdint>

namespace platform::text {

// The original platform's conversions between numbers and text. Everything that depends on
// the user's locale reads it from here, so that tests can pin it.
class Conversions {
public:
    static QLocale locale();
    // Its decimal mark.
    static QString decimalPoint();
    static void setLocale(const QLocale& locale);

    // Whole numbers: halves go to the even number; Error 6 when the result does not fit (NaN
    // and infinities included).
    static std::int16_t toInteger(double value);
    static std::int32_t toLong(double value);
    // Text read as a number, then rounded as above (Error 13 for text that is no number).
    static std::int16_t toInteger(const QString& text);
    static std::int32_t toLong(const QString& text);

    // Text read as a number with the user's decimal separator: an optional sign, digits with
    // an optional decimal part, an optional exponent (E or e); spaces and tabs around are
    // allowed, group separators are not. Error 13 for anything else (the empty text and the
    // missing value included), Error 6 for a magnitude beyond a double.
    static double toDouble(const QString& text);
    // True when toDouble would succeed.
    static bool isNumeric(const QString& text);

    // The prefix-number reader: spaces, tabs and line feeds are skipped wherever they stand;
    // then an optional sign, digits, "." as the decimal point whatever the locale, and an
    // exponent (E or D, with a sign), as far as they form a number; 0 when none. Error 6 for
    // a magnitude beyond a double.
    static double leadingNumber(const QString& text);

    // The default text of a number: up to 15 significant digits, the user's decimal separator,
    // no group separators, no decimal part for whole numbers, exponent form for very large and
    // very small magnitudes ("1E+15", "1E-05").
    static QString toText(double value);

    // Rounding to n decimal places with halves to even, decided on the value's first 15
    // significant digits; when the places reach beyond those digits the value stays as it is
    // (1E+20 at 3 places). Error 5 for negative places.
    static double round(double value, int places = 0);

    // The short date with a four-digit year and the time of day with seconds, without a time
    // zone, in the user's locale; a short date that would hold a name (the C locale's
    // "30 Dec 2026") is written dd.MM.yyyy.
    static QString shortDate(const QDate& date);
    static QString timeOfDay(const QTime& time);
};

}  // namespace platform::text
