/*
 * Times batches of trace-log lines written into one folder that lasts across the runs; prepare()
 * must come first, because append() uses the folder it makes, and logging is switched on before
 * the loop.
 */
#include "tracelogbench.h"

#include "benchfolder.h"

#include "core/log.h"
#include "core/state.h"

#include <memory>

namespace {

std::unique_ptr<BenchFolder>& folder() {
    static std::unique_ptr<BenchFolder> made;
    return made;
}

}  // namespace

void TraceLogBench::prepare() { folder() = std::make_unique<BenchFolder>(); }

void TraceLogBench::append(benchmark::State& bench, int lines) {
    folder()->makeCurrent();
    state().LogsOn = true;
    const QString text = QStringLiteral("<SF.LOAD.Student>       Ученик загружен : Группа 001\\Ученик 001");
    for (auto _ : bench)
        for (int i = 0; i < lines; ++i)
            LogLine(text, true);
}
