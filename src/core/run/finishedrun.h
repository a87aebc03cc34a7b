#pragma once

#include "core/run/resultlog.h"
#include "core/run/studentrecord.h"

#include <QString>

#include <optional>

// What a finished run writes: its own points, maximum points, right and given answers, which
// are added to the student's totals, the result record and the summary line, and how long the
// results and summary logs were when the run finished. The run state holds it until all of it
// is written, so that a program stopped in between writes the rest at the student's next
// start, and nothing twice; once the totals have been read for adding the run to them, the
// state holds them too (totalsRead), so that the next start can tell whether they were written.
struct FinishedRun {
    StudentRecord::Totals run{};
    std::optional<StudentRecord::Totals> totalsRead;
    ResultLog::Record record;
    QString summary;
    qint64 resultsLength = 0;
    qint64 summaryLength = 0;
};
