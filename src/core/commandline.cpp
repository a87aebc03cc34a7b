/*
 * Cuts a command line at each ";" and compares the upper-cased text before a segment's first ":"
 * with ADMIN, to collect the values or to leave them out of a copy.
 */
#include "core/commandline.h"

QStringList CommandLine::adminPasswords(const QString& line) {
    QStringList passwords;
    QString rest = line;
    while (true) {
        const qsizetype semicolon = rest.indexOf(QLatin1Char(';'));
        if (semicolon < 0)
            break;
        // The search covers all of the rest, so the colon found may belong to a later segment; the
        // comparison with the semicolon rules that out.
        const qsizetype colon = rest.indexOf(QLatin1Char(':'));
        if (colon >= 0 && colon < semicolon && rest.left(colon).toUpper() == QStringLiteral("ADMIN"))
            passwords.append(rest.mid(colon + 1, semicolon - colon - 1));
        rest = rest.mid(semicolon + 1);
    }
    return passwords;
}

QString CommandLine::masked(const QString& line) {
    QString out;
    qsizetype start = 0;
    // With "<=" an empty tail after the last ";" gets its own pass, which ends at the test of
    // closed.
    while (start <= line.size()) {
        qsizetype end = line.indexOf(QLatin1Char(';'), start);
        const bool closed = end >= 0;
        if (!closed)
            end = line.size();
        const QString segment = line.mid(start, end - start);
        const qsizetype colon = segment.indexOf(QLatin1Char(':'));
        if (colon >= 0 && segment.left(colon).toUpper() == QStringLiteral("ADMIN"))
            out += segment.left(colon + 1);
        else
            out += segment;
        if (!closed)
            break;
        out += QLatin1Char(';');
        start = end + 1;
    }
    return out;
}
