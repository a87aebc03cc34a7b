/*
 * Checks the texts of script values against strict forms and converts those that match; a mismatch
 * gives nullopt, so callers can tell a bad value from 0.
 */
#include "testing/nf/scriptvalues.h"

#include "platform/ui/colors.h"

#include <QRegularExpression>

std::optional<long> ScriptValues::wholeNumber(const QString& text) {
    // Nine digits at most keep the number below 2147483647, so toLong() cannot overflow even where
    // long has 32 bits.
    static const QRegularExpression form(QStringLiteral("^[+-]?[0-9]{1,9}$"));
    if (!form.match(text).hasMatch())
        return std::nullopt;
    return text.toLong();
}

std::optional<double> ScriptValues::decimalNumber(const QString& text) {
    static const QRegularExpression form(QStringLiteral("^[+-]?[0-9]{1,9}([.,][0-9]*)?$"));
    if (!form.match(text).hasMatch())
        return std::nullopt;
    QString dotted = text;
    return dotted.replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
}

std::optional<std::uint32_t> ScriptValues::colour(const QString& text) {
    static const QRegularExpression form(QStringLiteral("^[0-9]{9}$"));
    if (!form.match(text).hasMatch())
        return std::nullopt;
    // "255128000" gives 255, 128 and 0.
    const int red = text.mid(0, 3).toInt();
    const int green = text.mid(3, 3).toInt();
    const int blue = text.mid(6, 3).toInt();
    if (red > 255 || green > 255 || blue > 255)
        return std::nullopt;
    return platform::ui::Colors::rgb(red, green, blue);
}

std::optional<int> ScriptValues::firstDigit(const QString& text, int highest) {
    if (text.isEmpty())
        return std::nullopt;
    // A character below '0', such as a minus sign, gives a negative difference and is refused.
    const int digit = text.at(0).unicode() - u'0';
    if (digit < 0 || digit > highest)
        return std::nullopt;
    return digit;
}
