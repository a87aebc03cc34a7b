#include "core/bracketedexpressions.h"

#include "core/rtfsource.h"
#include "core/scramble.h"

#include <vector>

namespace {

using Character = RtfSource::Character;

// The editors' walk stores bodies (scrambled) or shows them (unscrambled).
enum class Walk { Store, Show };

bool is(const Character& character, QChar c) {
    return character.text.size() == 1 && character.text.at(0) == c;
}

// A bracketed expression: the indexes of its "[" and its "]" among the shown characters.
struct Body {
    std::size_t open;
    std::size_t close;
};

std::size_t find(const std::vector<Character>& shown, std::size_t from, QChar c) {
    while (from < shown.size() && !is(shown[from], c))
        ++from;
    return from;
}

// The editors' walk: a "[" and the first "]" after it; the walk goes on after that "]", so
// that an unscrambled body that holds a "[" is not walked again.
std::vector<Body> walked(const std::vector<Character>& shown) {
    std::vector<Body> result;
    for (std::size_t from = 0;;) {
        const std::size_t open = find(shown, from, u'[');
        const std::size_t close = open < shown.size() ? find(shown, open + 1, u']') : shown.size();
        if (close == shown.size())
            return result;
        result.push_back({open, close});
        from = close + 1;
    }
}

// The shown form's walk: while the first "[" stands before the first "]", then on after that
// "]", so that a value is never walked again.
std::vector<Body> expanded(const std::vector<Character>& shown) {
    std::vector<Body> result;
    for (std::size_t from = 0;;) {
        const std::size_t open = find(shown, from, u'[');
        const std::size_t close = find(shown, from, u']');
        if (open == shown.size() || close == shown.size() || close < open)
            return result;
        result.push_back({open, close});
        from = close + 1;
    }
}

QString bodyText(const std::vector<Character>& shown, const Body& body) {
    QString text;
    for (std::size_t i = body.open + 1; i < body.close; ++i)
        text += shown[i].text;
    return text;
}

std::vector<Character> plainCharacters(const QString& text) {
    std::vector<Character> shown;
    shown.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i)
        shown.push_back({i, i + 1, QString(text.at(i))});
    return shown;
}

// The source written anew piece by piece: copied up to a shown character, a shown character
// left out, a plain text put in. In RTF a text goes in as RTF text and no piece runs on into
// a control word before it.
class Rewrite {
public:
    Rewrite(const QString& source, const std::vector<Character>& shown, bool rich)
        : source_(source), shown_(shown), rich_(rich) {}

    void copyTo(std::size_t i) {
        put(source_.mid(pos_, shown_[i].start - pos_));
        pos_ = shown_[i].start;
    }
    void skip(std::size_t i) { pos_ = shown_[i].end; }
    void text(const QString& plain) { put(rich_ ? RtfSource::fromPlain(plain) : plain); }
    // Leaves out the body's characters and keeps whatever stands between them.
    void dropBody(const Body& body) {
        for (std::size_t i = body.open + 1; i < body.close; ++i) {
            skip(i);
            copyTo(i + 1);
        }
    }
    QString finish() {
        put(source_.mid(pos_));
        return out_;
    }

private:
    void put(const QString& piece) {
        if (rich_)
            RtfSource::append(out_, piece);
        else
            out_ += piece;
    }

    const QString& source_;
    const std::vector<Character>& shown_;
    bool rich_;
    QString out_;
    qsizetype pos_ = 0;
};

// Every body scrambled or unscrambled by the editors' walk; an empty body stays.
QString walk(const QString& source, const std::vector<Character>& shown, Walk kind, bool rich) {
    Rewrite out(source, shown, rich);
    for (const Body& body : walked(shown)) {
        if (body.open + 1 == body.close)
            continue;
        const QString text = bodyText(shown, body);
        if (kind == Walk::Store) {
            // Stored whole between its brackets, where every reader finds it: what stood before
            // the body's first character goes before the "[", what stood between its
            // characters after the "]".
            out.copyTo(body.open);
            out.skip(body.open);
            out.copyTo(body.open + 1);
            out.text(u'[' + ScrambleText(text, true) + u']');
            out.dropBody(body);
            out.skip(body.close);
        } else {
            // Shown where the body's first character stood, in its format.
            out.copyTo(body.open + 1);
            out.text(UnscrambleText(text, true));
            out.dropBody(body);
        }
    }
    return out.finish();
}

QString walkPlain(const QString& text, Walk kind) { return walk(text, plainCharacters(text), kind, false); }

QString walkRich(const QString& text, Walk kind) {
    if (!RtfSource::isRtf(text))
        return walkPlain(text, kind);
    return walk(text, RtfSource::shownCharacters(text), kind, true);
}

}  // namespace

QString BracketedExpressions::scramble(const QString& text) { return walkPlain(text, Walk::Store); }

QString BracketedExpressions::unscramble(const QString& text) { return walkPlain(text, Walk::Show); }

QString BracketedExpressions::scrambleRich(const QString& text) { return walkRich(text, Walk::Store); }

QString BracketedExpressions::unscrambleRich(const QString& text) { return walkRich(text, Walk::Show); }

QString BracketedExpressions::expand(const QString& text,
                                     const std::function<QString(const QString&)>& valueOf) {
    const bool rich = RtfSource::isRtf(text);
    const std::vector<Character> shown = rich ? RtfSource::shownCharacters(text) : plainCharacters(text);
    Rewrite out(text, shown, rich);
    // The value takes the place of the body's characters, so it shows in the format of the
    // first one; what stood between them (formatting, groups) follows the value.
    for (const Body& body : expanded(shown)) {
        const QString value = valueOf(UnscrambleText(bodyText(shown, body), true));
        out.copyTo(body.open);
        out.skip(body.open);
        out.copyTo(body.open + 1);
        out.text(value);
        out.dropBody(body);
        out.skip(body.close);
    }
    return out.finish()
        .replace(QStringLiteral("%91"), QStringLiteral("["))
        .replace(QStringLiteral("%93"), QStringLiteral("]"))
        .replace(QStringLiteral("%37"), QStringLiteral("%"));
}
