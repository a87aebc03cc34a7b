#pragma once

#include <QString>
#include <QStringList>

#include <vector>

// The grade messages of a test, msg.cfg: one line of records, each the lower and the upper
// bound in percent plus 100 (three digits each), the scrambled message and ">".
class GradeTable {
public:
    struct Record {
        int lower = 0;
        int upper = 0;
        QString message;  // plain
    };

    // The table of the file; a missing file or one that cannot be read gives no records and a
    // fault, and so does each record whose bounds are no numbers, whose message is not
    // scrambled text or that is cut off before its ">" (it is left out). Faults name the
    // record by its number from 1.
    static GradeTable read(const QString& path);
    // The table of the file's text.
    static GradeTable parse(const QString& text);

    const std::vector<Record>& records() const { return records_; }
    const QStringList& faults() const { return faults_; }

    // The messages of the records whose range holds the percentage, in the file's order.
    QStringList matches(double percentage) const;

private:
    std::vector<Record> records_;
    QStringList faults_;
};
