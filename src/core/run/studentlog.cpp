/*
 * Passes each line straight to AppendLogLine, keeping no buffer of its own.
 */
#include "core/run/studentlog.h"

#include "core/log.h"

void StudentLog::write(const QString& text, bool stamp) { AppendLogLine(path_, text, stamp); }
