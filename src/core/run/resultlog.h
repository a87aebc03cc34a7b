#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>

// The logs that every station shares: the results log Zero\SN.cfg (one section per finished
// run, its values scrambled) and the summary log Zero\Logistic.Log (one plain line per run).
// Both are changed under their file's lock, so that two stations that finish at once each get
// their own entry.
class ResultLog {
public:
    struct Record {
        QString who;
        QString group;
        QString what;
        QString when;
        QString whenTime;
        QString pre;
        std::int32_t scorePct10 = 0;
        std::int32_t rightPct10 = 0;
        std::int32_t answered = 0;
        std::int32_t slotCount = 0;
        std::int32_t answeredPct10 = 0;
    };

    static QString resultsPath();
    static QString summaryPath();

    // The keys of a record in the order they are written (WHOS ... SCPR), and a record's
    // plain values in that order.
    static const QStringList& keys();
    static QStringList values(const Record& record);
    // The record of plain values in the order of keys(); Error 13 for a number that is none.
    static Record fromValues(const QStringList& values);

    // Appends a section named by the number of sections before plus 1 (the next free number
    // when a section of that name is already there); returns the name. A log holding lines
    // that are no INI text, which the rewrite loses, is first kept as it was
    // (FileSystem::keepDamagedCopy); keptCopy then names the copy.
    static QString appendRecord(const Record& record, QString* keptCopy = nullptr);
    // Adds one line and CR LF at the end of the summary log, rewriting the log whole, so that
    // the line is never torn.
    static void appendSummary(const QString& line);

    // The same for a second attempt after the program stopped while writing a run's entries:
    // an entry equal to the one given that begins at or after byte `after` of its file (the
    // file's length when the run finished) is that run's, and is not written again. A file
    // shorter than that has been emptied since and is searched whole.
    static void appendRecordOnce(const Record& record, qint64 after, QString* keptCopy = nullptr);
    static void appendSummaryOnce(const QString& line, qint64 after);
};
