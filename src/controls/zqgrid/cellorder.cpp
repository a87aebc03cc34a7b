/*
 * Sorts row numbers, not texts: keyOf turns each text into a key once, and a stable sort then
 * compares the keys. A text is tried as a number first, then as a date, and stays plain text when
 * neither fits. The date and time functions share one Reader and its position, so the time is read
 * from where the date stopped, and an empty result means that the text is not of that form.
 */
#include "controls/zqgrid/cellorder.h"

#include "platform/text/conversions.h"

#include <QDate>
#include <QStringView>

#include <algorithm>
#include <numeric>
#include <optional>

using platform::text::Conversions;

namespace {

// The order of the enumerators is the ascending order of the kinds, since operator< compares them
// first.
enum class Kind { Number, Date, Text };

struct Key {
    Kind kind = Kind::Text;
    double number = 0;
    qint64 moment = 0;
    // Points into the caller's texts, which have to outlive the key.
    const QString* text = nullptr;
};

bool operator<(const Key& a, const Key& b) {
    if (a.kind != b.kind)
        return a.kind < b.kind;
    switch (a.kind) {
    case Kind::Number: return a.number < b.number;
    case Kind::Date: return a.moment < b.moment;
    case Kind::Text: break;
    }
    return *a.text < *b.text;
}

// Reads the text from the front: digits, separators, words; every read moves past what it read.
class Reader {
public:
    explicit Reader(QStringView text) : text_(text) {}

    bool atEnd() const { return at_ == text_.size(); }
    // One to `most` digits.
    std::optional<int> digits(int most) {
        int value = 0;
        int count = 0;
        // isDigit also accepts the digits of other scripts, for which subtracting '0' would give
        // wrong values; hence the limit to 128.
        while (count < most && !atEnd() && text_[at_].isDigit() && text_[at_].unicode() < 128) {
            value = value * 10 + (text_[at_++].unicode() - '0');
            ++count;
        }
        return count == 0 ? std::nullopt : std::optional<int>(value);
    }
    bool skip(QChar c) {
        if (atEnd() || text_[at_] != c)
            return false;
        ++at_;
        return true;
    }
    // Spaces of any width, at least one.
    bool spaces() {
        const qsizetype start = at_;
        while (!atEnd() && text_[at_].isSpace())
            ++at_;
        return at_ > start;
    }
    // Latin letters.
    QStringView word() {
        const qsizetype start = at_;
        while (!atEnd() && text_[at_].unicode() < 128 && text_[at_].isLetter())
            ++at_;
        return text_.sliced(start, at_ - start);
    }

private:
    QStringView text_;
    qsizetype at_ = 0;
};

// The month of a three-letter English name, 1 to 12; 0 for none.
int monthOf(QStringView name) {
    static const char* const names[] = {"jan", "feb", "mar", "apr", "may", "jun", "jul", "aug", "sep", "oct", "nov", "dec"};
    for (int i = 0; i < 12; ++i)
        if (name.compare(QLatin1String(names[i]), Qt::CaseInsensitive) == 0)
            return i + 1;
    return 0;
}

// The separator after the first number chooses the form: 05.03.2024 and 5 Mar 2024 are read day
// first, 3/5/2024 month first, and all three give 5 March 2024. A missing day or month becomes 0,
// which makes the QDate invalid.
std::optional<QDate> dateOf(Reader& in) {
    const auto first = in.digits(2);
    if (!first)
        return std::nullopt;
    int day = 0;
    int month = 0;
    if (in.skip(QLatin1Char('.'))) {
        day = *first;
        month = in.digits(2).value_or(0);
        if (!in.skip(QLatin1Char('.')))
            return std::nullopt;
    } else if (in.skip(QLatin1Char('/'))) {
        month = *first;
        day = in.digits(2).value_or(0);
        if (!in.skip(QLatin1Char('/')))
            return std::nullopt;
    } else if (in.skip(QLatin1Char(' '))) {
        day = *first;
        month = monthOf(in.word());
        if (!in.skip(QLatin1Char(' ')))
            return std::nullopt;
    } else {
        return std::nullopt;
    }
    const auto year = in.digits(4);
    // Below 1000 means fewer than four digits or a leading zero, so 24 is refused as a year.
    if (!year || *year < 1000)
        return std::nullopt;
    const QDate date(*year, month, day);
    return date.isValid() ? std::optional<QDate>(date) : std::nullopt;
}

// H:mm or H:mm:ss, with AM or PM after it or without; the seconds of the day.
std::optional<int> timeOf(Reader& in) {
    const auto hour = in.digits(2);
    if (!hour || !in.skip(QLatin1Char(':')))
        return std::nullopt;
    const auto minute = in.digits(2);
    int second = 0;
    if (!minute)
        return std::nullopt;
    if (in.skip(QLatin1Char(':'))) {
        const auto read = in.digits(2);
        if (!read)
            return std::nullopt;
        second = *read;
    }
    int hours = *hour;
    // Whatever is left after the minutes or seconds has to be AM or PM, with or without spaces
    // before it; a lone trailing space fails too.
    if (in.spaces() || !in.atEnd()) {
        const QStringView half = in.word();
        const bool pm = half.compare(QLatin1String("PM"), Qt::CaseInsensitive) == 0;
        if (!pm && half.compare(QLatin1String("AM"), Qt::CaseInsensitive) != 0)
            return std::nullopt;
        if (hours < 1 || hours > 12)
            return std::nullopt;
        // Hour 12 counts as 0 before the half day is added: 12 AM gives 0, 12 PM gives 12 and 1 PM
        // gives 13.
        hours = hours % 12 + (pm ? 12 : 0);
    }
    if (!in.atEnd() || hours > 23 || *minute > 59 || second > 59)
        return std::nullopt;
    return hours * 3600 + *minute * 60 + second;
}

// A date, or a date, " - " and a time of day: its moment in seconds.
std::optional<qint64> momentOf(const QString& text) {
    Reader in(text);
    const auto date = dateOf(in);
    if (!date)
        return std::nullopt;
    int seconds = 0;
    if (!in.atEnd()) {
        if (!in.skip(QLatin1Char(' ')) || !in.skip(QLatin1Char('-')) || !in.skip(QLatin1Char(' ')))
            return std::nullopt;
        const auto time = timeOf(in);
        if (!time)
            return std::nullopt;
        seconds = *time;
    }
    // toJulianDay returns 64 bits, so the product does not overflow an int. A date without a time
    // counts as its midnight.
    return date->toJulianDay() * 86400 + seconds;
}

Key keyOf(const QString& text) {
    Key key;
    key.text = &text;
    if (Conversions::isNumeric(text)) {
        key.kind = Kind::Number;
        key.number = Conversions::toDouble(text);
    } else if (const auto moment = momentOf(text)) {
        key.kind = Kind::Date;
        key.moment = *moment;
    }
    return key;
}

}  // namespace

std::vector<int> CellOrder::sorted(const std::vector<QString>& texts, bool ascending) {
    std::vector<Key> keys;
    keys.reserve(texts.size());
    for (const QString& text : texts)
        keys.push_back(keyOf(text));
    std::vector<int> rows(texts.size());
    std::iota(rows.begin(), rows.end(), 0);
    // Descending swaps the operands; reversing the result would turn equal rows round. The texts
    // 10, b, 9 give 2, 0, 1 ascending and 1, 0, 2 descending.
    std::stable_sort(rows.begin(), rows.end(), [&](int a, int b) { return ascending ? keys[a] < keys[b] : keys[b] < keys[a]; });
    return rows;
}
