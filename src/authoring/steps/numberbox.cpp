/*
 * Limits typed numbers to a range, as text for an input box or as a whole number, and formats
 * numbers for fixed-width stored fields.
 */
#include "authoring/steps/numberbox.h"

#include "platform/text/conversions.h"

#include <algorithm>

using platform::text::Conversions;

QString KeptInRange(const QString& text, int low, int high, int fallback) {
    if (!Conversions::isNumeric(text))
        return QString::number(fallback);
    const double value = Conversions::toDouble(text);
    if (value < low)
        return QString::number(low);
    if (value > high)
        return QString::number(high);
    return text;
}

int WholeInRange(const QString& text, int low, int high) {
    if (!Conversions::isNumeric(text))
        return std::clamp(0, low, high);
    const double value = std::clamp(Conversions::toDouble(text), double(low), double(high));
    return Conversions::toLong(value);
}

// The width of 3 pads but never cuts: 7 with offset 0 gives "007", while 1234 keeps four digits.
QString ThreeDigits(int value, int offset) { return QStringLiteral("%1").arg(value + offset, 3, 10, QLatin1Char('0')); }
