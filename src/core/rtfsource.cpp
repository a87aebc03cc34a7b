#include "core/rtfsource.h"

#include "platform/rich/rtfreader.h"
#include "platform/text/codepage.h"

#include <QHash>
#include <QSet>

#include <climits>

using platform::text::CodePage;

namespace {

// ASCII only, as control words are; QChar::isLetter would also take accented letters and run a
// word into the text behind it.
bool isLetter(QChar c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }
bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

int hexValue(QChar c) {
    if (isDigit(c))
        return c.unicode() - u'0';
    if (c >= u'a' && c <= u'f')
        return c.unicode() - u'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c.unicode() - u'A' + 10;
    return -1;
}

// The escape has a fixed width, hence the padding: 233 gives \'e9 and 9 gives \'09.
QString hexEscape(int code) { return QStringLiteral("\\'%1").arg(code, 2, 16, QLatin1Char('0')); }

// Groups that show nothing.
const QSet<QString>& destinations() {
    // A destination that is not listed has its text shown, unless \* marks its group.
    static const QSet<QString> words{
        QStringLiteral("fonttbl"),    QStringLiteral("colortbl"),   QStringLiteral("stylesheet"),
        QStringLiteral("info"),       QStringLiteral("pict"),       QStringLiteral("object"),
        QStringLiteral("header"),     QStringLiteral("headerl"),    QStringLiteral("headerr"),
        QStringLiteral("headerf"),    QStringLiteral("footer"),     QStringLiteral("footerl"),
        QStringLiteral("footerr"),    QStringLiteral("footerf"),    QStringLiteral("footnote"),
        QStringLiteral("annotation"), QStringLiteral("fldinst"),    QStringLiteral("listtable"),
        QStringLiteral("listoverridetable"), QStringLiteral("pntext"), QStringLiteral("listtext"),
        QStringLiteral("pn"),         QStringLiteral("xe"),         QStringLiteral("tc"),
        QStringLiteral("nonshppict"), QStringLiteral("shp"),        QStringLiteral("themedata")};
    return words;
}

// The shown text of a control word that stands for a character; empty for the others.
QString wordText(const QString& word) {
    static const QHash<QString, QString> words{
        {QStringLiteral("par"), QStringLiteral("\r\n")},
        {QStringLiteral("sect"), QStringLiteral("\r\n")},
        {QStringLiteral("page"), QStringLiteral("\r\n")},
        {QStringLiteral("row"), QStringLiteral("\r\n")},
        {QStringLiteral("line"), QStringLiteral("\n")},
        {QStringLiteral("tab"), QStringLiteral("\t")},
        {QStringLiteral("cell"), QStringLiteral("\t")},
        {QStringLiteral("lquote"), QStringLiteral(u"\u2018")},
        {QStringLiteral("rquote"), QStringLiteral(u"\u2019")},
        {QStringLiteral("ldblquote"), QStringLiteral(u"\u201C")},
        {QStringLiteral("rdblquote"), QStringLiteral(u"\u201D")},
        {QStringLiteral("bullet"), QStringLiteral(u"\u2022")},
        {QStringLiteral("endash"), QStringLiteral(u"\u2013")},
        {QStringLiteral("emdash"), QStringLiteral(u"\u2014")}};
    return words.value(word);
}

// True when the RTF ends with a control word that has no delimiter.
bool endsWithBareWord(const QString& rtf) {
    // Walks back over a number, its minus sign and the letters: in \li-20 first 20, then the
    // minus, then li, which leaves one backslash.
    qsizetype i = rtf.size();
    while (i > 0 && isDigit(rtf.at(i - 1)))
        --i;
    if (i > 0 && i < rtf.size() && rtf.at(i - 1) == u'-')
        --i;
    const qsizetype letters = i;
    while (i > 0 && isLetter(rtf.at(i - 1)))
        --i;
    if (i == letters)
        return false;
    // Backslashes pair up as escaped ones, so only an odd count leaves one to start the word: \par
    // is a bare word, \\par is a shown backslash and the text par.
    qsizetype backslashes = 0;
    while (i > 0 && rtf.at(i - 1) == u'\\') {
        --i;
        ++backslashes;
    }
    return backslashes % 2 == 1;
}

// Keeps a reference to the source, which must outlive it; scan moves the result out, so an object
// serves one call.
class Scanner {
public:
    explicit Scanner(const QString& rtf) : rtf_(rtf) {}

    std::vector<RtfSource::Character> scan() {
        while (pos_ < rtf_.size()) {
            const qsizetype start = pos_;
            const QChar c = rtf_.at(pos_++);
            if (c == u'{' || c == u'}') {
                fallbackLeft_ = 0;
                if (c == u'{')
                    groups_.push_back(groups_.back());
                else if (groups_.size() > 1)
                    groups_.pop_back();
            } else if (c == u'\\') {
                control(start);
            } else if (c != u'\r' && c != u'\n' && !fallback()) {
                show(start, QString(c));
            }
        }
        return std::move(shown_);
    }

private:
    struct Group {
        bool skip = false;
        int fallback = 1;  // characters after \uN that stand in for it (\ucN)
    };

    // pos_ must already be past the token, as it becomes the end of the range.
    void show(qsizetype start, const QString& text) {
        if (!groups_.back().skip && !text.isEmpty())
            shown_.push_back({start, pos_, text});
    }

    // True when the token just read stands in for the last \uN; it then belongs to that.
    bool fallback() {
        if (fallbackLeft_ == 0)
            return false;
        --fallbackLeft_;
        if (fallbackShown_)
            shown_.back().end = pos_;
        return true;
    }

    void control(qsizetype start) {
        if (pos_ == rtf_.size())
            return;
        const QChar first = rtf_.at(pos_++);
        if (isLetter(first)) {
            word(start);
        } else if (first == u'\'') {
            int value = 0;
            for (int digits = 0; digits < 2 && pos_ < rtf_.size() && hexValue(rtf_.at(pos_)) >= 0; ++digits)
                value = value * 16 + hexValue(rtf_.at(pos_++));
            if (!fallback())
                show(start, CodePage::decode(QByteArray(1, char(value))));
        } else if (!fallback()) {
            if (first == u'\\' || first == u'{' || first == u'}')
                show(start, QString(first));
            else if (first == u'~')
                show(start, QString(QChar(0x00A0)));
            else if (first == u'_')
                show(start, QString(QChar(0x2011)));
            else if (first == u'\r' || first == u'\n')
                show(start, QStringLiteral("\r\n"));
            else if (first == u'*')
                groups_.back().skip = true;
        }
    }

    void word(qsizetype start) {
        while (pos_ < rtf_.size() && isLetter(rtf_.at(pos_)))
            ++pos_;
        const QString name = rtf_.mid(start + 1, pos_ - start - 1);
        // Without a digit behind it the minus is text and not part of the word.
        const bool negative =
            pos_ + 1 < rtf_.size() && rtf_.at(pos_) == u'-' && isDigit(rtf_.at(pos_ + 1));
        if (negative)
            ++pos_;
        // The cap at each digit keeps a long number from overflowing value or the cast to int.
        qint64 value = 0;
        while (pos_ < rtf_.size() && isDigit(rtf_.at(pos_)))
            value = qMin<qint64>(value * 10 + (rtf_.at(pos_++).unicode() - u'0'), INT_MAX);
        // One space is the delimiter and vanishes with the word; a second one is text.
        if (pos_ < rtf_.size() && rtf_.at(pos_) == u' ')
            ++pos_;
        const int parameter = static_cast<int>(negative ? -value : value);
        // Binary data is jumped over by its length, since braces and backslashes in it are not
        // tokens. A negative length counts as 0, and one that is too long stops at the end of the
        // text.
        if (name == u"bin") {
            pos_ = qMin<qint64>(rtf_.size(), pos_ + qMax(0, parameter));
            return;
        }
        if (fallback())
            return;
        Group& group = groups_.back();
        if (name == u"u") {
            // The cast wraps modulo 65536, which brings RTF's signed numbers into the upper half:
            // -1279 gives 64257, U+FB01.
            show(start, QString(QChar(static_cast<char16_t>(parameter))));
            fallbackLeft_ = group.fallback;
            fallbackShown_ = !group.skip;
        } else if (name == u"uc") {
            group.fallback = qBound(0, parameter, 16);
        } else if (destinations().contains(name)) {
            group.skip = true;
        } else {
            show(start, wordText(name));
        }
    }

    const QString& rtf_;
    qsizetype pos_ = 0;
    std::vector<Group> groups_{Group{}};
    std::vector<RtfSource::Character> shown_;
    int fallbackLeft_ = 0;
    bool fallbackShown_ = false;
};

}  // namespace

bool RtfSource::isRtf(const QString& text) {
    return platform::rich::RtfReader::isRtf(CodePage::encode(text));
}

std::vector<RtfSource::Character> RtfSource::shownCharacters(const QString& rtf) {
    return Scanner(rtf).scan();
}

QString RtfSource::shownText(const QString& text) {
    if (!isRtf(text))
        return text;
    QString shown;
    for (const Character& character : shownCharacters(text))
        shown += character.text;
    return shown;
}

QString RtfSource::fromPlain(const QString& text) {
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        const char16_t u = c.unicode();
        if (u == u'\\' || u == u'{' || u == u'}') {
            out += QLatin1Char('\\') + c;
        } else if (u == u'\r') {
            // CR, alone or with LF, ends a paragraph, while a lone LF is a break within one;
            // wordText maps \par and \line back accordingly. The space keeps the next letter out
            // of the word.
            out += QStringLiteral("\\par ");
            if (i + 1 < text.size() && text.at(i + 1) == u'\n')
                ++i;
        } else if (u == u'\n') {
            out += QStringLiteral("\\line ");
        } else if (u == u'\t') {
            out += QStringLiteral("\\tab ");
        } else if (u < 0x20) {
            continue;
        } else if (u < 0x80) {
            out += c;
        } else if (const int code = CodePage::code(c); code != '?') {
            out += hexEscape(code);
        } else {
            out += QStringLiteral("\\u%1?").arg(static_cast<qint16>(u));
        }
    }
    return out;
}

void RtfSource::append(QString& rtf, const QString& piece) {
    if (!piece.isEmpty() && endsWithBareWord(rtf)) {
        // Letters would extend the name, digits and a minus the parameter, and a space would be
        // lost as the delimiter.
        const QChar c = piece.at(0);
        if (isLetter(c) || isDigit(c) || c == u' ' || c == u'-')
            rtf += QLatin1Char(' ');
    }
    rtf += piece;
}

QString RtfSource::singleLine(const QString& rtf, QChar mark) {
    QString out;
    out.reserve(rtf.size());
    auto isLineEnd = [](QChar c) { return c == u'\r' || c == u'\n'; };
    // After a dropped character the next one may begin a token.
    bool seam = false;
    for (qsizetype i = 0; i < rtf.size(); ++i) {
        const QChar c = rtf.at(i);
        QString piece(c);
        if (c == u'\\' && i + 1 < rtf.size()) {
            // Taking the backslash with its partner keeps the second half of an escaped backslash
            // from being read as the start of a token.
            const QChar next = rtf.at(++i);
            if (isLineEnd(next)) {
                piece = QStringLiteral("\\par");
                if (next == u'\r' && i + 1 < rtf.size() && rtf.at(i + 1) == u'\n')
                    ++i;
            } else if (next == mark) {
                seam = true;  // a control symbol that no reader knows: it shows nothing
                continue;
            } else {
                piece += next;
            }
        } else if (isLineEnd(c)) {
            // The line end may have closed a control word: \b, a line end and text must become \b
            // text, not \btext.
            seam = true;
            continue;
        } else if (c == mark) {
            piece = hexEscape(CodePage::code(mark));
        }
        if (seam)
            append(out, piece);
        else
            out += piece;
        // Of the pieces built here only a replaced line end starts this way, and its \par still
        // lacks a delimiter.
        seam = piece.startsWith(QStringLiteral("\\par"));
    }
    return out;
}
