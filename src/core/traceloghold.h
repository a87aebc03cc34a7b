#pragma once

#include <QString>
#include <QStringList>

// While an object of this class lives, the lines that LogLine writes to the trace log are kept
// (each stamped when it is given) and appended together when the outermost one ends, so that
// a window that logs many lines at once (the entry form listing every test) costs one locked
// append of the shared log, not one per line.
class TraceLogHold {
public:
    TraceLogHold();
    ~TraceLogHold();
    TraceLogHold(const TraceLogHold&) = delete;
    TraceLogHold& operator=(const TraceLogHold&) = delete;

    // Keeps a whole line (stamp included) while a hold lives; false when none does.
    static bool keep(const QString& line);

private:
    static int& holds();
    static QStringList& pending();
};
