/*
 * Makes damaged file contents from fixed bytes or from a sound original, which is never modified.
 */
#include "badinput/damage.h"

#include "platform/text/codepage.h"

#include <QString>

#include <cstdint>

namespace damage {

QByteArray garbage() {
    QByteArray bytes = QByteArrayLiteral("\0\xff\x98@[]=;\r\x01\n\x7f@w\x80[\xfe");
    // A fixed pseudo-random tail, the same in every run.
    std::uint32_t seed = 12345;
    for (int i = 0; i < 400; ++i) {
        // Unsigned arithmetic wraps at 32 bits by definition, so the sequence is the same on every
        // platform.
        seed = seed * 1103515245u + 12345u;
        bytes.append(static_cast<char>((seed >> 16) & 0xff));
    }
    return bytes;
}

// An odd size rounds down: 5 bytes leave 2.
QByteArray truncated(const QByteArray& sound) { return sound.left(sound.size() / 2); }

QByteArray utf8(const QByteArray& sound) {
    return QByteArrayLiteral("\xef\xbb\xbf") + platform::text::CodePage::decode(sound).toUtf8();
}

QByteArray utf16(const QByteArray& sound) {
    const QString text = platform::text::CodePage::decode(sound);
    QByteArray bytes = QByteArrayLiteral("\xff\xfe");
    for (const QChar c : text) {
        // Low byte first, to match the byte-order mark above.
        bytes.append(static_cast<char>(c.unicode() & 0xff));
        bytes.append(static_cast<char>(c.unicode() >> 8));
    }
    return bytes;
}

}  // namespace damage
