#include "platform/text/codepage.h"

#include "platform/errors/error.h"

#include <QStringDecoder>

#include <array>

namespace platform::text {

namespace {

const QByteArray Utf8Mark = QByteArrayLiteral("\xef\xbb\xbf");

// The code page's 256 characters, taken once from Qt's converter, and the way back.
struct Table {
    std::array<char16_t, 256> toUnicode{};
    // The code of every 16-bit character, '?' for those the code page lacks.
    std::array<unsigned char, 65536> fromUnicode;

    Table() {
        fromUnicode.fill('?');
        std::array<bool, 65536> taken{};
        QByteArray all(256, '\0');
        for (int i = 0; i < 256; ++i)
            all[i] = static_cast<char>(i);
        QStringDecoder decoder("windows-1251");
        const QString decoded = decoder.decode(all);
        for (int i = 0; i < 256; ++i) {
            const char16_t c = i < decoded.size() ? decoded.at(i).unicode() : char16_t(i);
            toUnicode[i] = c;
            if (!taken[c]) {
                taken[c] = true;
                fromUnicode[c] = static_cast<unsigned char>(i);
            }
        }
    }
};

const Table& table() {
    static const Table instance;
    return instance;
}

}  // namespace

QString CodePage::decode(QByteArrayView bytes) {
    const Table& t = table();
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (qsizetype i = 0; i < bytes.size(); ++i)
        out[i] = QChar(t.toUnicode[static_cast<unsigned char>(bytes[i])]);
    return text;
}

QByteArray CodePage::encode(QStringView text) {
    QByteArray bytes(text.size(), Qt::Uninitialized);
    encodeInto(bytes.data(), text);
    return bytes;
}

bool CodePage::encodeInto(char* out, QStringView text) {
    const Table& t = table();
    bool held = true;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t u = text.at(i).unicode();
        const unsigned char code = t.fromUnicode[u];
        held &= code != '?' || u == u'?';
        out[i] = static_cast<char>(code);
    }
    return held;
}

bool CodePage::isUtf8(const QByteArray& bytes) { return bytes.startsWith(Utf8Mark); }

QString CodePage::decodeFile(const QByteArray& bytes) {
    if (isUtf8(bytes))
        return QString::fromUtf8(QByteArrayView(bytes).sliced(Utf8Mark.size()));
    return decode(bytes);
}

int CodePage::code(QChar c) {
    const char16_t u = c.unicode();
    if (u < 0x80)
        return u;
    return table().fromUnicode[u];
}

QStringList CodePage::unstorable(const QString& text) {
    QStringList found;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const bool pair = text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate();
        const QString character = text.mid(i, pair ? 2 : 1);
        if (pair)
            ++i;
        const bool held = !pair && (character.at(0) == u'?' || code(character.at(0)) != '?');
        if (!held && !found.contains(character))
            found << character;
    }
    return found;
}

QChar CodePage::character(int code) {
    // The range check must come first, as the code indexes a 256-entry array.
    if (code < 0 || code > 255)
        Error::raise(Error::InvalidArgument, QString::number(code));
    return QChar(table().toUnicode[code]);
}

QString CodePage::toCrLf(const QString& text) {
    // Going through LF first keeps an existing CR LF from becoming CR CR LF.
    QString lf = toLf(text);
    return lf.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
}

QString CodePage::toLf(const QString& text) {
    QString result = text;
    return result.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

}  // namespace platform::text
