#pragma once

#include <QByteArray>
#include <QList>

class QProcess;

// The steps a station reports on its standard output, one line "station <step>" each, flushed
// at once, so that a parent that kills the station knows how far it came.
namespace Progress {

inline constexpr const char* ready = "ready";        // the program is about to start
inline constexpr const char* resumed = "resumed";    // a saved run was taken up again
inline constexpr const char* shown = "shown";        // the run's first question is on screen (the run is saved)
inline constexpr const char* last = "last";          // the answer that finishes the run comes next
inline constexpr const char* done = "done";          // the run is finished and recorded
inline constexpr const char* closed = "closed";      // the results are closed
inline constexpr const char* fault = "fault";        // a prompt the station did not expect

void report(const char* step, const QByteArray& detail = {});
// The steps in a station's output, in order, and its fault lines.
QList<QByteArray> steps(const QByteArray& output);
QList<QByteArray> faults(const QByteArray& output);

}  // namespace Progress
