#pragma once

#include <QString>
#include <QStringList>

#include <vector>

// The rows of the statistics window's student table: one per student folder
// User\<group>\<student> that holds W--W.cfg, groups and students in folder-list order, with
// the student's cumulative counters ([ART] r1 to r4, unscrambled) and the score and
// right-answer percentages. Reading writes the load's trace-log steps.
class StudentRows {
public:
    struct Row {
        QString student;
        QString group;
        // Columns 2 to 7: r1, r2, r3, r4, the score and the right-answer percentage.
        QStringList figures;
    };

    // Faults (a missing User folder, counters that are no numbers) are collected in faults,
    // each naming its file; such a counter's cell and the percentage drawn from it stay empty.
    static std::vector<Row> read(QStringList& faults);

    // part x 100 / whole rounded to three places (halves to even) as default number text, or
    // "0" when whole is 0; otherwise empty when either is no number.
    static QString percentage(const QString& part, const QString& whole);

    static QString recordPath(const QString& group, const QString& student);
};
