/*
 * Prints a station's progress as marked lines and, on the parent's side, picks those lines out of
 * everything else the station printed. Both sides share one prefix.
 */
#include "stations/progress.h"

#include <cstdio>

namespace {
const QByteArray prefix = QByteArrayLiteral("station ");
}

void Progress::report(const char* step, const QByteArray& detail) {
    // The leading newline starts a fresh line even when other output stopped in mid-line, since
    // the readers match the prefix only at a line's start.
    std::fprintf(stdout, "\nstation %s%s%s\n", step, detail.isEmpty() ? "" : " ", detail.constData());
    std::fflush(stdout);
}

QList<QByteArray> Progress::steps(const QByteArray& output) {
    QList<QByteArray> found;
    for (const QByteArray& line : output.split('\n'))
        if (line.startsWith(prefix))
            found << line.mid(prefix.size()).split(' ').first();
    return found;
}

QList<QByteArray> Progress::faults(const QByteArray& output) {
    QList<QByteArray> found;
    const QByteArray mark = prefix + fault;
    for (const QByteArray& line : output.split('\n'))
        if (line.startsWith(mark))
            found << line.mid(mark.size()).trimmed();
    return found;
}
