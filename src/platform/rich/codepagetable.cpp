#include "platform/rich/codepagetable.h"

#include "platform/text/codepage.h"

#include <QMutex>
#include <QStringDecoder>

#include <array>
#include <map>
#include <optional>

namespace platform::rich {

namespace {

using Table = std::array<char16_t, 256>;

// The 256 characters of a code page, taken once from Qt's converter; none when Qt has no
// converter for it.
const std::optional<Table>& table(int codePage) {
    static QMutex mutex;
    static std::map<int, std::optional<Table>> tables;
    const QMutexLocker lock(&mutex);
    auto it = tables.find(codePage);
    if (it != tables.end())
        return it->second;
    std::optional<Table> result;
    QStringDecoder decoder(QByteArray("windows-" + QByteArray::number(codePage)).constData());
    if (decoder.isValid()) {
        QByteArray all(256, '\0');
        for (int i = 0; i < 256; ++i)
            all[i] = static_cast<char>(i);
        const QString decoded = decoder.decode(all);
        if (decoded.size() == 256) {
            result.emplace();
            for (int i = 0; i < 256; ++i)
                (*result)[i] = decoded.at(i).unicode();
        }
    }
    return tables.emplace(codePage, result).first->second;
}

// The single-byte code pages of Windows: Thai and 1250 to 1258.
bool isWindowsCodePage(int codePage) {
    return codePage == 874 || (codePage >= 1250 && codePage <= 1258);
}

}  // namespace

int CodePageTable::ofCharset(int charset) {
    switch (charset) {
    case 0: return 1252;    // ANSI
    case 2: return 1252;    // Symbol: its bytes are taken as they are
    case 161: return 1253;  // Greek
    case 162: return 1254;  // Turkish
    case 163: return 1258;  // Vietnamese
    case 177: return 1255;  // Hebrew
    case 178: return 1256;  // Arabic
    case 186: return 1257;  // Baltic
    case 204: return 1251;  // Cyrillic
    case 238: return 1250;  // Eastern European
    default: return 0;
    }
}

bool CodePageTable::isKnown(int codePage) {
    return codePage == kDefault || (isWindowsCodePage(codePage) && table(codePage).has_value());
}

QChar CodePageTable::decode(int codePage, unsigned char byte) {
    if (codePage != kDefault && isWindowsCodePage(codePage)) {
        if (const auto& t = table(codePage))
            return QChar((*t)[byte]);
    }
    return text::CodePage::character(byte);
}

}  // namespace platform::rich
