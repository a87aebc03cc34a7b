#pragma once

#include <QString>

// The stamp of a log line: the short date, two spaces, the time of day and " : ".
QString LogStamp();

// Appends one line to a log file (the trace log or a student's log), with the stamp when
// asked. A log that cannot be written is reported once on the standard error and the program
// goes on.
void AppendLogLine(const QString& path, const QString& text, bool stamp);

// Appends one line to the trace log Zero\SYS.log when logging is on and write is true.
void LogLine(const QString& text, bool stamp, bool write = true);
