#pragma once

#include <QByteArray>

namespace platform::rich {

// Splits RTF into groups, control words and symbols, escaped bytes and text bytes. Every call
// of next() consumes input, so a reader loop always ends; CR and LF between tokens are
// dropped, as RTF wants.
class RtfTokenizer {
public:
    enum class Kind { GroupStart, GroupEnd, ControlWord, ControlSymbol, HexByte, Text, End };

    struct Token {
        Kind kind = Kind::End;
        QByteArray word;  // control word without the backslash
        bool hasParameter = false;
        int parameter = 0;       // clamped to the range of int
        char symbol = 0;         // control symbol
        unsigned char byte = 0;  // escaped or text byte
    };

    explicit RtfTokenizer(const QByteArray& input) : input_(input) {}

    Token next();
    // The value of a hexadecimal digit, -1 for any other character.
    static int hexValue(char c);
    // Skips binary data (\binN), or takes it; stops at the end of the input.
    void skipBytes(qint64 count);
    QByteArray takeBytes(qint64 count);

private:
    Token controlWord();

    const QByteArray& input_;
    qsizetype pos_ = 0;
};

}  // namespace platform::rich
