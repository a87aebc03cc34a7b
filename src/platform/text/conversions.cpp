#include "platform/text/conversions.h"

#include "platform/errors/error.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

namespace platform::text {

namespace {

// The user's locale and its decimal mark, which every number conversion asks for.
struct UserLocale {
    QLocale locale = QLocale::system();
    // Initialised from the member above, so the locale must stay declared first; setLocale() fills
    // both in this order.
    QString decimalPoint = locale.decimalPoint();
};

UserLocale& currentLocale() {
    static UserLocale instance;
    return instance;
}

bool isDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

bool isBlank(QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); }

// A decimal number as read from text: the value is digits x 10^exponent.
struct Decimal {
    bool negative = false;
    std::string digits;
    long long exponent = 0;

    // Adds a digit to the exponent part, which saturates far beyond any double's range.
    static void addExponentDigit(long long& exponent, QChar digit) {
        // The cap keeps the product within a long long however many digits follow: from 1'000'000
        // the next step reaches at most 10'000'009 before it is cut back.
        exponent = std::min(exponent * 10 + (digit.unicode() - '0'), 1'000'000LL);
    }

    // The nearest double; nothing when the magnitude is beyond a double's range. Magnitudes
    // below the smallest double become 0.
    std::optional<double> value() const {
        // Leading zeros are dropped so that the magnitude below counts significant digits only;
        // digits that are all zero, or none, give 0 whatever the exponent and sign.
        const auto first = digits.find_first_not_of('0');
        if (first == std::string::npos)
            return 0.0;
        const std::string text = digits.substr(first) + 'e' + std::to_string(exponent);
        double result = 0.0;
        const auto read = std::from_chars(text.data(), text.data() + text.size(), result);
        if (read.ec == std::errc::result_out_of_range) {
            // from_chars() reports too large and too small with the same code, so the place of the
            // first digit decides: 1E400 gives 400 + 1 = 401 and no value, 1E-400 gives -399 and
            // 0.
            const long long magnitude = exponent + static_cast<long long>(digits.size() - first);
            if (magnitude > 0)
                return std::nullopt;
            result = 0.0;
        }
        return negative ? -result : result;
    }
};

// The whole text as a number with the given decimal separator: optional sign, digits with
// an optional decimal part, an optional exponent, spaces and tabs around.
std::optional<Decimal> readNumber(QStringView text, QStringView point) {
    qsizetype i = 0;
    qsizetype end = text.size();
    while (i < end && isBlank(text[i]))
        ++i;
    while (end > i && isBlank(text[end - 1]))
        --end;
    text = text.first(end);

    Decimal number;
    if (i < end && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-')))
        number.negative = text[i++] == QLatin1Char('-');
    for (; i < end && isDigit(text[i]); ++i)
        number.digits += char(text[i].unicode());
    long long fractionDigits = 0;
    // Fraction digits join the same string and are taken off the exponent at the end: with a comma
    // as the mark, "1,25" becomes 125 x 10^-2. Digits may be missing on one side of the mark, not
    // on both.
    if (text.sliced(i).startsWith(point)) {
        for (i += point.size(); i < end && isDigit(text[i]); ++i, ++fractionDigits)
            number.digits += char(text[i].unicode());
    }
    if (number.digits.empty())
        return std::nullopt;
    if (i < end && (text[i] == QLatin1Char('E') || text[i] == QLatin1Char('e'))) {
        ++i;
        bool negativeExponent = false;
        if (i < end && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-')))
            negativeExponent = text[i++] == QLatin1Char('-');
        if (i == end || !isDigit(text[i]))
            return std::nullopt;
        for (; i < end && isDigit(text[i]); ++i)
            Decimal::addExponentDigit(number.exponent, text[i]);
        if (negativeExponent)
            number.exponent = -number.exponent;
    }
    if (i != end)
        return std::nullopt;
    number.exponent -= fractionDigits;
    return number;
}

template <typename Whole>
Whole toWhole(double value) {
    // Rounding comes before the range check, so for 16 bits 32767.4 still fits as 32767, while
    // 32767.5 goes to 32768 and overflows.
    const double rounded = std::nearbyint(value);  // the default rounding mode: halves to even
    using Limits = std::numeric_limits<Whole>;
    // A negated range test, because NaN fails both comparisons and so is caught here too; casting
    // an out-of-range double to an integer would be undefined.
    if (!(rounded >= Limits::min() && rounded <= Limits::max()))
        Error::raise(Error::Overflow, Conversions::toText(value));
    return static_cast<Whole>(rounded);
}

// The format with every unquoted run of one field letter replaced.
QString replaceField(const QString& format, QChar letter, const QString& replacement) {
    QString result;
    bool quoted = false;
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar c = format.at(i);
        if (c == QLatin1Char('\''))
            quoted = !quoted;
        if (quoted || c != letter) {
            result += c;
            continue;
        }
        while (i + 1 < format.size() && format.at(i + 1) == letter)
            ++i;
        result += replacement;
    }
    return result;
}

}  // namespace

QLocale Conversions::locale() { return currentLocale().locale; }

QString Conversions::decimalPoint() { return currentLocale().decimalPoint; }

void Conversions::setLocale(const QLocale& locale) { currentLocale() = {locale, locale.decimalPoint()}; }

std::int16_t Conversions::toInteger(double value) { return toWhole<std::int16_t>(value); }

std::int32_t Conversions::toLong(double value) { return toWhole<std::int32_t>(value); }

std::int16_t Conversions::toInteger(const QString& text) { return toInteger(toDouble(text)); }

std::int32_t Conversions::toLong(const QString& text) { return toLong(toDouble(text)); }

double Conversions::toDouble(const QString& text) {
    const auto number = readNumber(text, decimalPoint());
    if (!number)
        Error::raise(Error::TypeMismatch, QStringLiteral("\"%1\"").arg(text));
    const auto value = number->value();
    if (!value)
        Error::raise(Error::Overflow, text);
    return *value;
}

bool Conversions::isNumeric(const QString& text) {
    const auto number = readNumber(text, decimalPoint());
    // Tests whether a value is there, not whether it is nonzero, so "0" is numeric; a number
    // beyond a double's range is not.
    return number && number->value();
}

double Conversions::leadingNumber(const QString& text) {
    // Blanks, tabs and line feeds are skipped wherever they stand.
    qsizetype i = 0;
    // Moves i to the next character that counts and returns it, or a null QChar at the end, which
    // matches none of the tests below. After a match text.at(i) is therefore valid.
    const auto next = [&]() -> QChar {
        while (i < text.size() && (isBlank(text.at(i)) || text.at(i) == QLatin1Char('\n')))
            ++i;
        return i < text.size() ? text.at(i) : QChar();
    };

    Decimal number;
    if (next() == QLatin1Char('+') || next() == QLatin1Char('-'))
        number.negative = text.at(i++) == QLatin1Char('-');
    for (; isDigit(next()); ++i)
        number.digits += char(text.at(i).unicode());
    if (next() == QLatin1Char('.')) {
        for (++i; isDigit(next()); ++i, --number.exponent)
            number.digits += char(text.at(i).unicode());
    }
    if (number.digits.empty())
        return 0.0;
    if (const QChar mark = next().toUpper(); mark == QLatin1Char('E') || mark == QLatin1Char('D')) {
        ++i;
        bool negativeExponent = false;
        if (next() == QLatin1Char('+') || next() == QLatin1Char('-'))
            negativeExponent = text.at(i++) == QLatin1Char('-');
        // Kept apart from number.exponent, which already counts the fraction digits: "1.5E3" holds
        // 15 with -1, and adding 3 gives 15 x 10^2. Without digits it stays 0, so "1E" reads as 1.
        long long exponent = 0;
        for (; isDigit(next()); ++i)
            Decimal::addExponentDigit(exponent, text.at(i));
        number.exponent += negativeExponent ? -exponent : exponent;
    }
    const auto value = number.value();
    if (!value)
        Error::raise(Error::Overflow, text);
    return *value;
}

QString Conversions::toText(double value) {
    // Also catches negative zero, which would otherwise come out as "-0".
    if (value == 0)
        return QStringLiteral("0");
    if (std::isnan(value))
        return QStringLiteral("NAN");
    char buffer[32];
    // Fifteen digits hide the binary remainder: the sum 0.1 + 0.2 is written as 0.3.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value,
                                      std::chars_format::general, 15);
    QString text = QString::fromLatin1(buffer, result.ptr - buffer);
    if (text.contains(QLatin1Char('e')))
        text = text.toUpper();
    const QString& mark = currentLocale().decimalPoint;
    if (mark != QLatin1String("."))
        text.replace(QLatin1Char('.'), mark);
    return text;
}

double Conversions::round(double value, int places) {
    if (places < 0)
        Error::raise(Error::InvalidArgument, QString::number(places));
    if (!std::isfinite(value) || value == 0)
        return value;

    // The value with 15 significant digits: "-d.dddddddddddddde+XX".
    char buffer[32];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                       std::chars_format::scientific, 14);
    const std::string text(buffer, written.ptr);
    // Without a sign the positions are fixed: a digit, the point, 14 digits, "e" at 16 and the
    // signed exponent from 17 on. 2.675 gives "267500000000000" and exponent 0.
    const std::string digits = text.substr(0, 1) + text.substr(2, 14);
    const int exponent = std::stoi(text.substr(17));

    // Digits kept: those worth at least 10^-places.
    const long long kept = static_cast<long long>(exponent) + places + 1;
    if (kept >= static_cast<long long>(digits.size()))
        return value;
    // Here even the first digit lies too low to round up, as in 0.04 at 0 places. With exactly 0
    // digits kept it still can: 0.6 becomes 1.
    if (kept < 0)
        return 0.0;

    Decimal number;
    number.negative = value < 0;
    number.digits = digits.substr(0, kept);
    number.exponent = -places;
    const char first = digits[kept];
    // A tie is a 5 with only zeros behind it, and then the last kept digit decides: at 2 places
    // 2.675 keeps 267, which is odd, and becomes 2.68; 2.665 keeps 266 and becomes 2.66.
    const bool beyondHalf = digits.find_first_not_of('0', kept + 1) != std::string::npos;
    const bool odd = kept > 0 && (digits[kept - 1] - '0') % 2 == 1;
    if (first > '5' || (first == '5' && (beyondHalf || odd))) {
        const long long mantissa = number.digits.empty() ? 0 : std::stoll(number.digits);
        // Adding to the whole mantissa carries by itself: 9.99 at 1 place keeps 99, which becomes
        // 100 with exponent -1, thus 10. At most 14 digits are kept, so a long long holds them.
        number.digits = std::to_string(mantissa + 1);
    }
    const double rounded = *number.value();
    return rounded == 0 ? 0.0 : rounded;
}

QString Conversions::shortDate(const QDate& date) {
    const QLocale current = locale();
    const QString text = current.toString(date, replaceField(current.dateFormat(QLocale::ShortFormat),
                                                             QLatin1Char('y'), QStringLiteral("yyyy")));
    // The system's short date is digits and separators; a locale whose own names the month
    // or the day (C and POSIX: "30 Dec 2026") gets the numeric form.
    if (std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); }))
        return QLocale::c().toString(date, QStringLiteral("dd.MM.yyyy"));
    return text;
}

QString Conversions::timeOfDay(const QTime& time) {
    const QLocale current = locale();
    // The zone field goes together with the blank it leaves at an end: "HH:mm:ss t" becomes
    // "HH:mm:ss".
    const QString format = replaceField(current.timeFormat(QLocale::LongFormat),
                                        QLatin1Char('t'), QString()).trimmed();
    return current.toString(time, format);
}

}  // namespace platform::text
