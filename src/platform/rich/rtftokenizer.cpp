#include "platform/rich/rtftokenizer.h"

#include <limits>

namespace platform::rich {

namespace {

constexpr int kMaxWordLength = 32;

bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

int RtfTokenizer::hexValue(char c) {
    if (isDigit(c))
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

RtfTokenizer::Token RtfTokenizer::next() {
    Token token;
    while (pos_ < input_.size()) {
        const char c = input_.at(pos_++);
        switch (c) {
        case '\r':
        case '\n': continue;
        case '{': token.kind = Kind::GroupStart; return token;
        case '}': token.kind = Kind::GroupEnd; return token;
        case '\\': return controlWord();
        default:
            token.kind = Kind::Text;
            token.byte = static_cast<unsigned char>(c);
            return token;
        }
    }
    return token;
}

RtfTokenizer::Token RtfTokenizer::controlWord() {
    Token token;
    if (pos_ >= input_.size())
        return token;
    const char first = input_.at(pos_);
    if (!isLetter(first)) {
        ++pos_;
        if (first == '\r' || first == '\n') {  // a backslash before a line end is a paragraph
            token.kind = Kind::ControlWord;
            token.word = "par";
        } else if (first == '\'') {
            int value = 0;
            // Takes at most two hex digits and leaves the first other byte for the next token:
            // \'e9 gives 233, and no digit at all gives byte 0.
            for (int digits = 0; digits < 2 && pos_ < input_.size(); ++digits) {
                const int digit = hexValue(input_.at(pos_));
                if (digit < 0)
                    break;
                value = value * 16 + digit;
                ++pos_;
            }
            token.kind = Kind::HexByte;
            token.byte = static_cast<unsigned char>(value);
        } else {
            token.kind = Kind::ControlSymbol;
            token.symbol = first;
        }
        return token;
    }
    token.kind = Kind::ControlWord;
    while (pos_ < input_.size() && isLetter(input_.at(pos_))) {
        // Letters past the limit are consumed but not stored, so an overlong word is still one
        // token.
        if (token.word.size() < kMaxWordLength)
            token.word += input_.at(pos_);
        ++pos_;
    }
    bool negative = false;
    // A minus belongs to the word just when a digit follows it; otherwise it stays in the input as
    // text.
    if (pos_ + 1 < input_.size() && input_.at(pos_) == '-' && isDigit(input_.at(pos_ + 1))) {
        negative = true;
        ++pos_;
    }
    if (pos_ < input_.size() && isDigit(input_.at(pos_))) {
        qint64 value = 0;
        while (pos_ < input_.size() && isDigit(input_.at(pos_))) {
            // Clamping at each digit keeps the product from overflowing qint64, however long the
            // number is.
            value =
                qMin<qint64>(value * 10 + (input_.at(pos_) - '0'), std::numeric_limits<int>::max());
            ++pos_;
        }
        token.hasParameter = true;
        token.parameter = static_cast<int>(negative ? -value : value);
    }
    // One space ends a control word and is part of it; a second one is text.
    if (pos_ < input_.size() && input_.at(pos_) == ' ')
        ++pos_;
    return token;
}

void RtfTokenizer::skipBytes(qint64 count) {
    if (count > 0)
        pos_ = static_cast<qsizetype>(qMin<qint64>(input_.size(), pos_ + count));
}

QByteArray RtfTokenizer::takeBytes(qint64 count) {
    const qsizetype from = pos_;
    skipBytes(count);
    return input_.mid(from, pos_ - from);
}

}  // namespace platform::rich
