/*
 * Turns text into groups of digits and back, and hands the text back as it came when scrambling is
 * off and not forced. Both directions use 255 minus the code, a mapping that undoes itself.
 */
#include "core/scramble.h"

#include "core/state.h"
#include "platform/runtime/random.h"
#include "platform/text/codepage.h"
#include "platform/text/conversions.h"

#include <cmath>

using platform::text::CodePage;
using platform::text::Conversions;

QString ScrambleText(const QString& text, bool force) {
    if (!force && !state().ScrambleOn)
        return text;
    QString out;
    out.reserve(text.size() * 4);
    for (const QChar c : text) {
        const int code = CodePage::code(c);
        // Code 65 gives 190 and code 250 gives 005; the padding to three digits lets the reader
        // step through the text by four.
        out += QStringLiteral("%1").arg(255 - code, 3, 10, QLatin1Char('0'));
        const int digit = static_cast<int>(platform::runtime::Random::next() * 9) + 1;
        out += QChar(u'0' + digit);
    }
    return out;
}

QString UnscrambleText(const QString& text, bool force) {
    if (!force && !state().ScrambleOn)
        return text;
    const qsizetype groups = static_cast<qsizetype>(std::nearbyint(text.size() / 4.0));
    QString out;
    out.reserve(groups);
    for (qsizetype i = 0; i < groups; ++i) {
        // Six characters make 1.5, rounded to 2 groups; the second is then only two long and fails
        // the digit test by its size.
        const QStringView group = QStringView(text).mid(i * 4, 3);
        int n = 0;
        bool digits = group.size() == 3;
        for (const QChar c : group) {
            digits = digits && c >= u'0' && c <= u'9';
            n = n * 10 + (c.unicode() - u'0');
        }
        // Anything but three digits is read as the platform reads a number.
        out += CodePage::character(digits ? 255 - n : Conversions::toLong(255 - Conversions::toDouble(group.toString())));
    }
    return out;
}
