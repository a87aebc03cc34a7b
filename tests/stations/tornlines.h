#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>

// The lines of the program's logs as kills leave them. Every whole line has a log line's shape:
// an optional stamp, then a tag in angle brackets and its text, or a row of "=" (two records
// joined into one line fail it, for the second's stamp stands inside). A kill may tear the last
// line of a log that the killed station was writing; such a line is remembered, and once the
// log is appended to it must stand as a line of its own, not joined by the next record.
class TornLines {
public:
    // The logs (paths relative to the program folder, written with "/") that the station killed
    // last was writing; where a torn line may stand until the next kill.
    void setKilledWhileWriting(const QStringList& logs) { writing_ = logs; }
    // The faults of a log's content; torn lines of a log that the killed station was writing are
    // remembered.
    QStringList check(const QString& log, const QByteArray& bytes);
    // The torn lines remembered so far.
    int count() const;

private:
    QStringList writing_;
    QMap<QString, QStringList> torn_;
};
