#pragma once

#include "core/run/resultlog.h"
#include "core/run/studentrecord.h"

#include <QString>

// What a finished run writes: the student's new totals, the result record and the summary
// line, and how long the results and summary logs were when the run finished. The run state
// holds it until all of it is written, so that a program stopped in between writes the rest at
// the student's next start, and nothing twice.
struct FinishedRun {
    StudentRecord::Totals totals{};
    ResultLog::Record record;
    QString summary;
    qint64 resultsLength = 0;
    qint64 summaryLength = 0;
};
