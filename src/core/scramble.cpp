/*
 * Turns text into groups of four digits and back, one group per character. Both directions obey
 * the same ScrambleOn switch unless forced, so a value has to be read under the setting it was
 * written with.
 */
#include "core/scramble.h"

#include "core/state.h"
#include "platform/runtime/random.h"
#include "platform/text/codepage.h"
#include "platform/text/conversions.h"

#include <algorithm>
#include <cmath>

using platform::text::CodePage;
using platform::text::Conversions;

QString ScrambleText(const QString& text, bool force) {
    if (!force && !state().ScrambleOn)
        return text;
    QString out(text.size() * 4, Qt::Uninitialized);
    QChar* written = out.data();
    for (const QChar c : text) {
        // "A" has code 65: 255 - 65 = 190, written as 1, 9, 0 and the random digit. Small results
        // keep their leading zeros, so every group has the same width.
        const int code = 255 - CodePage::code(c);
        *written++ = QChar(u'0' + code / 100);
        *written++ = QChar(u'0' + code / 10 % 10);
        *written++ = QChar(u'0' + code % 10);
        *written++ = QChar(u'0' + static_cast<int>(platform::runtime::Random::next() * 9) + 1);
    }
    return out;
}

QString UnscrambleText(const QString& text, bool force) {
    if (!force && !state().ScrambleOn)
        return text;
    // Six characters give 1.5 and so 2 groups, the second with two characters; two characters give
    // 0.5 and so none.
    const qsizetype groups = static_cast<qsizetype>(std::nearbyint(text.size() / 4.0));
    QString out(groups, Qt::Uninitialized);
    QChar* written = out.data();
    const QChar* read = text.constData();
    for (qsizetype i = 0; i < groups; ++i) {
        const qsizetype at = i * 4;
        const qsizetype length = std::min<qsizetype>(3, text.size() - at);
        int n = 0;
        bool digits = length == 3;
        for (qsizetype k = 0; k < length; ++k) {
            const QChar c = read[at + k];
            digits = digits && c >= u'0' && c <= u'9';
            n = n * 10 + (c.unicode() - u'0');
        }
        // Anything but three digits is read as the platform reads a number.
        written[i] = CodePage::character(
            digits ? 255 - n : Conversions::toLong(255 - Conversions::toDouble(text.mid(at, length))));
    }
    return out;
}
