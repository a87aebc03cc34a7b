/*
 * Reads the resident size and its peak from /proc and the allocated bytes from the C library's
 * heap. Peak takes both at its construction and compares them when bytes() is called, so it must
 * be made before the work and asked while the results are still alive.
 */
#include "memoryuse.h"

#include <QByteArray>
#include <QFile>

#include <malloc.h>

#include <algorithm>

namespace {

// A field of /proc/self/status in bytes.
double status(const QByteArray& field) {
    QFile file(QStringLiteral("/proc/self/status"));
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    // A line such as "VmRSS: 1234 kB" gives 1234 * 1024 bytes.
    for (const QByteArray& line : file.readAll().split('\n'))
        if (line.startsWith(field + ':'))
            return static_cast<double>(line.mid(field.size() + 1).trimmed().split(' ').first().toLongLong() * 1024);
    return 0;
}

}  // namespace

void MemoryUse::resetPeak() {
    QFile file(QStringLiteral("/proc/self/clear_refs"));
    if (file.open(QIODevice::WriteOnly))
        file.write("5");
}

double MemoryUse::residentBytes() { return status("VmRSS"); }

double MemoryUse::peakResidentBytes() { return status("VmHWM"); }

std::size_t MemoryUse::heapInUse() {
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

MemoryUse::Peak::Peak() {
    resetPeak();
    residentBefore_ = residentBytes();
    heapBefore_ = heapInUse();
}

double MemoryUse::Peak::bytes() const {
    const std::size_t heap = heapInUse();
    // Subtracting the smaller value keeps the unsigned difference at 0 when the heap has shrunk.
    const double held = static_cast<double>(heap - std::min(heap, heapBefore_));
    return std::max(peakResidentBytes() - residentBefore_, held);
}
