#pragma once

#include <QString>

#include <cstdint>
#include <optional>

// The value forms of a registration script: whole numbers of twips, decimal numbers, colours
// written RRRGGGBBB and values of which only the first character counts.
class ScriptValues {
public:
    // An optional sign and digits, nothing else.
    static std::optional<long> wholeNumber(const QString& text);
    // A whole number with an optional decimal part after "." or ",".
    static std::optional<double> decimalNumber(const QString& text);
    // Nine digits, three for each of red, green and blue, each from 000 to 255.
    static std::optional<std::uint32_t> colour(const QString& text);
    // The first character as a digit from 0 to highest.
    static std::optional<int> firstDigit(const QString& text, int highest = 9);
};
