/*
 * Counts the live holds and gathers log lines until the count is back at zero.
 */
#include "core/traceloghold.h"

#include "core/log.h"
#include "platform/files/programfolder.h"

TraceLogHold::TraceLogHold() { ++holds(); }

TraceLogHold::~TraceLogHold() {
    // The end of an inner hold writes nothing, nor does that of the outermost when no line was
    // kept.
    if (--holds() > 0 || pending().isEmpty())
        return;
    AppendLogLine(platform::files::ProgramFolder::path() + QStringLiteral("\\Zero\\SYS.log"), pending().join(QStringLiteral("\r\n")), false);
    pending().clear();
}

bool TraceLogHold::keep(const QString& line) {
    if (holds() == 0)
        return false;
    pending() << line;
    return true;
}

int& TraceLogHold::holds() {
    static int count = 0;
    return count;
}

QStringList& TraceLogHold::pending() {
    static QStringList lines;
    return lines;
}
