/*
 * Packs the report's records into one string and takes them apart again: record() closes each
 * escaped text with "*", and records() cuts at those marks and unescapes each piece. This works
 * because escape() leaves no "*" inside a text.
 */
#include "core/run/reportstack.h"

QString ReportStack::escape(const QString& text) {
    QString out = text;
    // The percent sign goes first, since the marks put in below hold one themselves; unescape()
    // turns it back last. So a text "%sr" is stored as "%prsr" and comes back unchanged.
    out.replace(u'%', QStringLiteral("%pr"));
    out.replace(u'*', QStringLiteral("%sr"));
    out.replace(u'\r', QStringLiteral("%cr"));
    out.replace(u'\n', QStringLiteral("%lf"));
    return out;
}

QString ReportStack::unescape(const QString& text) {
    QString out = text;
    out.replace(QStringLiteral("%sr"), QStringLiteral("*"));
    out.replace(QStringLiteral("%lf"), QStringLiteral("\n"));
    out.replace(QStringLiteral("%cr"), QStringLiteral("\r"));
    out.replace(QStringLiteral("%pr"), QStringLiteral("%"));
    return out;
}

QString ReportStack::record(const QString& text, int style, int questionNumber) {
    QString body = text;
    if (body.mid(1, 4) == QStringLiteral("*##*"))
        body += QString::number(questionNumber);
    return QString::number(style + 1) + escape(body) + u'*';
}

std::vector<ReportStack::Record> ReportStack::records(const QString& stack) {
    std::vector<Record> list;
    qsizetype at = 0;
    while (at < stack.size()) {
        const qsizetype end = stack.indexOf(u'*', at);
        const qsizetype stop = end < 0 ? stack.size() : end;
        const int digit = stack[at].isDigit() ? stack[at].digitValue() : 1;
        Record record;
        // Digit 3 gives style 2; a 0 or a character that is no digit gives 1.
        record.style = digit - 1 < 1 ? 1 : digit - 1;
        record.text = unescape(stack.mid(at + 1, stop - at - 1));
        list.push_back(record);
        at = stop + 1;
    }
    return list;
}
