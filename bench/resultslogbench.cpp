/*
 * Times the reading of results logs in three ways: split into lines as a yardstick, loaded with
 * each value looked up, and loaded once for its memory. prepare writes one log per size; each
 * benchmark then makes its folder current before path() is asked, since the path follows the
 * program folder.
 */
#include "resultslogbench.h"

#include "benchfolder.h"
#include "memoryuse.h"
#include "schoolfolder.h"

#include "core/run/resultlog.h"
#include "platform/files/clsini.h"
#include "platform/files/filesystem.h"

#include <memory>
#include <vector>

using platform::files::FileSystem;

namespace {

std::vector<std::unique_ptr<BenchFolder>>& folders() {
    static std::vector<std::unique_ptr<BenchFolder>> made;
    return made;
}

QString path() { return ResultLog::resultsPath(); }

// Loads the log and reads every value of every record by its number; returns the characters read.
qsizetype readEveryValue(ClsINI& log) {
    log.setFileName(path());
    qsizetype read = 0;
    // Sections are named by number from 1, so the count itself is the last name. The sum of the
    // lengths gives the compiler a result it cannot drop.
    for (long record = 1; record <= log.SectionsCount(); ++record) {
        const QString section = QString::number(record);
        for (const QString& key : ResultLog::keys())
            read += log.Value(section, key).size();
    }
    return read;
}

}  // namespace

void ResultsLogBench::prepare(const long* records, int sizes) {
    folders().clear();
    for (int size = 0; size < sizes; ++size) {
        folders().push_back(std::make_unique<BenchFolder>());
        // Goes to the folder just made, which its construction has to have made current.
        SchoolFolder::writeResults(records[size], 997, 25);
    }
}

void ResultsLogBench::lines(benchmark::State& state, int size) {
    folders().at(static_cast<std::size_t>(size))->makeCurrent();
    qsizetype count = 0;
    for (auto _ : state) {
        const QList<QByteArray> lines = FileSystem::readBytes(path()).split('\n');
        count = lines.size();
        benchmark::DoNotOptimize(count);
    }
    state.counters["lines"] = static_cast<double>(count);
}

void ResultsLogBench::load(benchmark::State& state, int size) {
    folders().at(static_cast<std::size_t>(size))->makeCurrent();
    qsizetype read = 0;
    for (auto _ : state) {
        // A new object for each iteration, so that the file is loaded anew within the time.
        ClsINI log;
        read = readEveryValue(log);
        benchmark::DoNotOptimize(read);
    }
    state.counters["characters_read"] = static_cast<double>(read);
}

void ResultsLogBench::memory(benchmark::State& state, int size) {
    folders().at(static_cast<std::size_t>(size))->makeCurrent();
    double peak = 0;
    for (auto _ : state) {
        // Made before the log and read while the log still exists, so both the loading and the
        // memory held count.
        const MemoryUse::Peak memory;
        ClsINI log;
        benchmark::DoNotOptimize(readEveryValue(log));
        peak = memory.bytes();
    }
    state.counters["peak_bytes"] = peak;
    // The divisor for the ratio of peak to file size in the table of targets.
    state.counters["file_bytes"] = static_cast<double>(FileSystem::length(path()));
}
