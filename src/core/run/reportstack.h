#pragma once

#include <QString>

#include <vector>

// The records of a run's report, kept as one string: for each record the digit of its style
// plus 1, its text escaped so that it holds no "*", CR or LF, and "*". A header is a record
// whose text has "*##*" at its second to fifth characters; its first character chooses the
// title template and the text after the marker is the question's number.
class ReportStack {
public:
    struct Record {
        int style = 1;  // 1 to 6 (a stored 0 is read as 1)
        QString text;   // unescaped
        bool header() const { return text.mid(1, 4) == QStringLiteral("*##*"); }
        QChar headerKind() const { return text.isEmpty() ? QChar() : text.front(); }
        QString headerNumber() const { return text.mid(5); }
    };

    // "%" as "%pr", then "*" as "%sr", CR as "%cr" and LF as "%lf".
    static QString escape(const QString& text);
    // The reverse: "%sr", "%lf", "%cr" and then "%pr".
    static QString unescape(const QString& text);
    // The record of a text in a style; a header gets the question's number appended.
    static QString record(const QString& text, int style, int questionNumber);
    // The records of a report string, in order.
    static std::vector<Record> records(const QString& stack);
};
