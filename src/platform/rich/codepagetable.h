#pragma once

#include <QChar>

namespace platform::rich {

// The single-byte Windows code pages that RTF names with \ansicpg, \cpg and \fcharset.
// Windows-1251 is the default and the fallback for code pages this system cannot decode.
class CodePageTable {
public:
    static constexpr int kDefault = 1251;

    // The code page of an RTF character set (\fcharsetN); 0 when it names none of them.
    static int ofCharset(int charset);
    // True when bytes of the code page can be decoded.
    static bool isKnown(int codePage);
    static QChar decode(int codePage, unsigned char byte);
};

}  // namespace platform::rich
