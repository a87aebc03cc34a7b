/*
 * Judges the lines of a log as whole, torn by a kill, or faulty. TornLines::check splits the
 * decoded text at CR LF and tests each line against a pattern built from the program's own date
 * and time format. Torn lines are kept for each log in torn_, so that later checks accept them and
 * also demand that they are still there. setKilledWhileWriting has to come before the check that
 * is to accept a new torn line.
 */
#include "stations/tornlines.h"

#include "platform/text/codepage.h"
#include "platform/text/conversions.h"

#include <QRegularExpression>

using platform::text::CodePage;
using platform::text::Conversions;

namespace {

// The stamp as the program writes it, its digits free.
QString stampPattern() {
    const QString probe = Conversions::shortDate(QDate(2026, 12, 30)) + QStringLiteral("  ") +
                          Conversions::timeOfDay(QTime(20, 34, 3)) + QStringLiteral(" : ");
    // Escaping comes first, so the separators of the format match literally; then each run of
    // digits is opened to any number of digits.
    return QRegularExpression::escape(probe).replace(QRegularExpression(QStringLiteral("\\d+")), QStringLiteral("\\d+"));
}

const QRegularExpression& stamp() {
    static const QRegularExpression pattern(stampPattern());
    return pattern;
}

const QRegularExpression& line() {
    static const QRegularExpression pattern(QStringLiteral("^(?:%1)?(?:<[^>]*>.*|=+)$").arg(stampPattern()));
    return pattern;
}

// No stamp but the one at the start.
bool oneStamp(const QString& text) {
    QRegularExpressionMatchIterator it = stamp().globalMatch(text);
    while (it.hasNext())
        if (it.next().capturedStart() > 0)
            return false;
    return true;
}

// The pattern alone would pass two joined records, since the text after a tag may be anything, a
// second stamp included.
bool whole(const QString& text) { return line().match(text).hasMatch() && oneStamp(text); }

// The start of a line that a kill cut.
bool cut(const QString& text) {
    // A partial match means that the text ended while the pattern could still go on, as with
    // "<SYS:CHA", whose bracket is not closed yet.
    const QRegularExpressionMatch match = line().match(text, 0, QRegularExpression::PartialPreferCompleteMatch);
    return (match.hasMatch() || match.hasPartialMatch()) && oneStamp(text);
}

}  // namespace

QStringList TornLines::check(const QString& log, const QByteArray& bytes) {
    QStringList faults;
    const QString text = CodePage::decode(bytes);
    const qsizetype end = text.lastIndexOf(QStringLiteral("\r\n"));
    const QString complete = text.left(end + 2);
    if (complete.count(u'\n') != complete.count(QStringLiteral("\r\n")) || complete.count(u'\r') != complete.count(QStringLiteral("\r\n")))
        faults << QStringLiteral("a line break that is not CR LF");
    const QStringList lines = end < 0 ? QStringList() : text.left(end).split(QStringLiteral("\r\n"));
    QString last = text.mid(end + 2);
    // Cut between CR and LF: the line is whole once the LF follows.
    if (last.endsWith(u'\r'))
        last.chop(1);
    QStringList& torn = torn_[log];
    const bool written = writing_.contains(log);
    for (const QString& line : lines) {
        if (whole(line) || torn.contains(line))
            continue;
        // Ended by the append of another station before this audit.
        if (written && cut(line))
            torn << line;
        else
            faults << QStringLiteral("line \"%1\" is no log line").arg(line);
    }
    if (!last.isEmpty() && !torn.contains(last)) {
        if (written && cut(last))
            torn << last;
        else
            faults << QStringLiteral("the last line \"%1\" is not whole").arg(last);
    }
    // A remembered line that the next record was glued to no longer equals any line of the log,
    // and so shows up here.
    for (const QString& line : torn)
        if (!lines.contains(line) && line != last)
            faults << QStringLiteral("the torn line \"%1\" does not stand alone").arg(line);
    return faults;
}

// The same text torn twice in one log counts once, because check does not add a line it already
// remembers.
int TornLines::count() const {
    int lines = 0;
    for (const QStringList& torn : torn_)
        lines += static_cast<int>(torn.size());
    return lines;
}
