#include "platform/text/codepage.h"

#include "platform/errors/error.h"

#include <QStringDecoder>

#include <algorithm>
#include <array>
#include <unordered_map>

namespace platform::text {

namespace {

const QByteArray Utf8Mark = QByteArrayLiteral("\xef\xbb\xbf");

// The code page's 256 characters, taken once from Qt's converter, and the way back.
struct Table {
    std::array<char16_t, 256> toUnicode{};
    std::unordered_map<char16_t, unsigned char> fromUnicode;

    Table() {
        QByteArray all(256, '\0');
        for (int i = 0; i < 256; ++i)
            all[i] = static_cast<char>(i);
        QStringDecoder decoder("windows-1251");
        const QString decoded = decoder.decode(all);
        for (int i = 0; i < 256; ++i) {
            const char16_t c = i < decoded.size() ? decoded.at(i).unicode() : char16_t(i);
            toUnicode[i] = c;
            fromUnicode.emplace(c, static_cast<unsigned char>(i));
        }
    }
};

const Table& table() {
    static const Table instance;
    return instance;
}

}  // namespace

QString CodePage::decode(const QByteArray& bytes) {
    const Table& t = table();
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (qsizetype i = 0; i < bytes.size(); ++i)
        out[i] = QChar(t.toUnicode[static_cast<unsigned char>(bytes[i])]);
    return text;
}

QByteArray CodePage::encode(const QString& text) {
    QByteArray bytes(text.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i)
        bytes[i] = static_cast<char>(code(text.at(i)));
    return bytes;
}

bool CodePage::isUtf8(const QByteArray& bytes) {
    if (bytes.startsWith(Utf8Mark))
        return true;
    if (std::none_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) > 127; }))
        return false;
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString decoded = utf8.decode(bytes);
    return !utf8.hasError();
}

QByteArray CodePage::fromUtf8(const QByteArray& bytes) {
    const QByteArray text = bytes.startsWith(Utf8Mark) ? bytes.mid(Utf8Mark.size()) : bytes;
    return encode(QString::fromUtf8(text));
}

int CodePage::code(QChar c) {
    const char16_t u = c.unicode();
    if (u < 0x80)
        return u;
    const auto& map = table().fromUnicode;
    const auto it = map.find(u);
    return it == map.end() ? '?' : it->second;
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
    if (code < 0 || code > 255)
        Error::raise(Error::InvalidArgument, QString::number(code));
    return QChar(table().toUnicode[code]);
}

QString CodePage::toCrLf(const QString& text) {
    QString lf = toLf(text);
    return lf.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
}

QString CodePage::toLf(const QString& text) {
    QString result = text;
    return result.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

}  // namespace platform::text
