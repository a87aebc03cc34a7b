#include "resultslogbench.h"

#include "benchfolder.h"

#include "core/run/resultlog.h"
#include "core/scramble.h"
#include "platform/files/clsini.h"
#include "platform/files/filesystem.h"
#include "platform/text/codepage.h"

#include <QFile>

#include <malloc.h>

#include <algorithm>
#include <memory>

using platform::files::FileSystem;

namespace {

std::unique_ptr<BenchFolder>& folder() {
    static std::unique_ptr<BenchFolder> made;
    return made;
}

QString path() { return ResultLog::resultsPath(); }

// Loads the log and reads every value of every record by its number; returns the characters read.
qsizetype readEveryValue(ClsINI& log) {
    log.setFileName(path());
    qsizetype read = 0;
    for (long record = 1; record <= log.SectionsCount(); ++record) {
        const QString section = QString::number(record);
        for (const QString& key : ResultLog::keys())
            read += log.Value(section, key).size();
    }
    return read;
}

// A field of /proc/self/status in bytes.
qint64 status(const QByteArray& field) {
    QFile file(QStringLiteral("/proc/self/status"));
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : file.readAll().split('\n'))
        if (line.startsWith(field + ':'))
            return line.mid(field.size() + 1).trimmed().split(' ').first().toLongLong() * 1024;
    return 0;
}

// The peak resident size starts again from the current one.
void resetPeak() {
    QFile file(QStringLiteral("/proc/self/clear_refs"));
    if (file.open(QIODevice::WriteOnly))
        file.write("5");
}

std::size_t heapInUse() {
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

}  // namespace

void ResultsLogBench::prepare(long records) {
    folder() = std::make_unique<BenchFolder>();
    QByteArray bytes;
    bytes.reserve(records * 400);
    for (long record = 1; record <= records; ++record) {
        ResultLog::Record r;
        r.who = QStringLiteral("Иванов %1").arg(record % 997);
        r.group = QStringLiteral("%1А").arg(5 + record % 7);
        r.what = QStringLiteral("Математика %1").arg(record % 13);
        r.when = QStringLiteral("02.03.2026");
        r.whenTime = QStringLiteral("10:%1:%2").arg(record % 60, 2, 10, QLatin1Char('0')).arg(record * 7 % 60, 2, 10, QLatin1Char('0'));
        r.pre = QStringLiteral(" Тест завершён.");
        r.scorePct10 = static_cast<std::int32_t>(record * 37 % 1001);
        r.rightPct10 = static_cast<std::int32_t>(record * 53 % 1001);
        r.answered = static_cast<std::int32_t>(record % 10 + 1);
        r.slotCount = 10;
        r.answeredPct10 = r.answered * 100;
        bytes.append('[').append(QByteArray::number(static_cast<qlonglong>(record))).append("]\r\n");
        const QStringList values = ResultLog::values(r);
        for (qsizetype i = 0; i < values.size(); ++i)
            bytes.append(ResultLog::keys()[i].toLatin1()).append('=').append(platform::text::CodePage::encode(ScrambleText(values[i]))).append("\r\n");
        bytes.append("\r\n");
    }
    FileSystem::makeFolders(folder()->path() + QStringLiteral("/Zero"));
    FileSystem::writeBytes(path(), bytes);
}

void ResultsLogBench::lines(benchmark::State& state) {
    folder()->makeCurrent();
    qsizetype count = 0;
    for (auto _ : state) {
        const QStringList lines = FileSystem::readText(path()).split(QStringLiteral("\r\n"));
        count = lines.size();
        benchmark::DoNotOptimize(count);
    }
    state.counters["lines"] = static_cast<double>(count);
}

void ResultsLogBench::load(benchmark::State& state) {
    folder()->makeCurrent();
    qsizetype read = 0;
    for (auto _ : state) {
        ClsINI log;
        read = readEveryValue(log);
        benchmark::DoNotOptimize(read);
    }
    state.counters["characters_read"] = static_cast<double>(read);
}

// The height is the larger of the peak resident size's growth and the memory the heap still
// holds at the end of the reading (which the growth misses where freed memory is used again).
void ResultsLogBench::memory(benchmark::State& state) {
    folder()->makeCurrent();
    double peak = 0;
    for (auto _ : state) {
        resetPeak();
        const qint64 residentBefore = status("VmRSS");
        const std::size_t heapBefore = heapInUse();
        ClsINI log;
        benchmark::DoNotOptimize(readEveryValue(log));
        const double held = static_cast<double>(heapInUse() - std::min(heapInUse(), heapBefore));
        peak = std::max(static_cast<double>(status("VmHWM") - residentBefore), held);
    }
    state.counters["peak_bytes"] = peak;
    state.counters["file_bytes"] = static_cast<double>(FileSystem::length(path()));
}
