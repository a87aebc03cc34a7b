#include "core/bracketedexpressions.h"

#include "core/rtfsource.h"
#include "core/scramble.h"

#include <utility>
#include <vector>

namespace {

using Character = RtfSource::Character;
using Transform = QString (*)(const QString&);

QString scrambled(const QString& body) { return ScrambleText(body, true); }
QString unscrambled(const QString& body) { return UnscrambleText(body, true); }

bool is(const Character& character, QChar c) {
    return character.text.size() == 1 && character.text.at(0) == c;
}

// The bodies as index ranges [first, last) of the shown characters. The walk goes on after
// each closing bracket, so that an unscrambled body that holds a "[" is not walked again.
std::vector<std::pair<std::size_t, std::size_t>> bodies(const std::vector<Character>& shown) {
    std::vector<std::pair<std::size_t, std::size_t>> result;
    auto find = [&shown](std::size_t from, QChar c) {
        while (from < shown.size() && !is(shown[from], c))
            ++from;
        return from;
    };
    for (std::size_t from = 0;;) {
        const std::size_t open = find(from, u'[');
        const std::size_t close = open < shown.size() ? find(open + 1, u']') : shown.size();
        if (close == shown.size())
            return result;
        result.emplace_back(open + 1, close);
        from = close + 1;
    }
}

std::vector<Character> plainCharacters(const QString& text) {
    std::vector<Character> shown;
    shown.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i)
        shown.push_back({i, i + 1, QString(text.at(i))});
    return shown;
}

// The source with every body replaced by its transform where the body's first character
// stood; in RTF the replacement is written as RTF text and the formatting between the body's
// characters stays.
QString walk(const QString& source, const std::vector<Character>& shown, Transform transform, bool rich) {
    QString out;
    qsizetype pos = 0;
    auto put = [&](const QString& piece) {
        if (rich)
            RtfSource::append(out, piece);
        else
            out += piece;
    };
    for (const auto& [first, last] : bodies(shown)) {
        if (first == last)
            continue;
        QString body;
        for (std::size_t i = first; i < last; ++i)
            body += shown[i].text;
        const QString replacement = transform(body);
        put(source.mid(pos, shown[first].start - pos));
        put(rich ? RtfSource::fromPlain(replacement) : replacement);
        pos = shown[first].end;
        for (std::size_t i = first + 1; i < last; ++i) {
            put(source.mid(pos, shown[i].start - pos));
            pos = shown[i].end;
        }
    }
    put(source.mid(pos));
    return out;
}

QString walkPlain(const QString& text, Transform transform) {
    return walk(text, plainCharacters(text), transform, false);
}

QString walkRich(const QString& text, Transform transform) {
    if (!RtfSource::isRtf(text))
        return walkPlain(text, transform);
    return walk(text, RtfSource::shownCharacters(text), transform, true);
}

}  // namespace

QString BracketedExpressions::scramble(const QString& text) { return walkPlain(text, scrambled); }

QString BracketedExpressions::unscramble(const QString& text) { return walkPlain(text, unscrambled); }

QString BracketedExpressions::scrambleRich(const QString& text) { return walkRich(text, scrambled); }

QString BracketedExpressions::unscrambleRich(const QString& text) { return walkRich(text, unscrambled); }

QString BracketedExpressions::expand(const QString& text,
                                     const std::function<QString(const QString&)>& valueOf) {
    QString result = text;
    // The search goes on after each value, so a value that holds a bracket cannot loop.
    for (qsizetype from = 0;;) {
        const qsizetype open = result.indexOf(u'[', from);
        const qsizetype close = result.indexOf(u']', from);
        if (open < 0 || close < open)
            break;
        const QString value = valueOf(UnscrambleText(result.mid(open + 1, close - open - 1), true));
        result.replace(open, close - open + 1, value);
        from = open + value.size();
    }
    return result.replace(QStringLiteral("%91"), QStringLiteral("["))
        .replace(QStringLiteral("%93"), QStringLiteral("]"))
        .replace(QStringLiteral("%37"), QStringLiteral("%"));
}
