// The benchmarks of ./bench.sh, one table of targets at the end. With --smoke every benchmark
// runs once on small data and nothing is judged (the tests run it so).

#include "entryformbench.h"
#include "questiondisplaybench.h"
#include "resultslogbench.h"
#include "targettable.h"
#include "tracelogbench.h"

#include "core/forms.h"
#include "platform/ui/interaction.h"
#include "platform/ui/scriptedinteraction.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

namespace {

// The offscreen platform's notes on raising windows are noise here.
void quietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtDebugMsg || message.startsWith(QStringLiteral("This plugin does not support")))
        return;
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

// The sizes the targets name, or small ones for a smoke run.
struct Sizes {
    long records;
    int questions;
    int groups;
    int students;
    int tests;
    // Trace-log lines appended, at three sizes; the target is on the middle one.
    int lines[3];
    // Repetitions of the results log's, the question display's, the entry form's and the trace log's
    // benchmarks.
    int logRepetitions;
    int displayRepetitions;
    int formRepetitions;
    int logLineRepetitions;
};

std::string number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.0f", value);
    std::string digits = text;
    for (auto at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3)
        digits.insert(static_cast<std::size_t>(at), ",");
    return digits;
}

std::string format(const char* pattern, double a, double b = 0) {
    char text[160];
    std::snprintf(text, sizeof text, pattern, a, b);
    return text;
}

void addTargets(TargetTable& table, const Sizes& sizes) {
    table.add({"Results log of " + number(sizes.records) + " records: load, read every value",
               [](const TargetTable& t, std::string& detail) -> std::optional<double> {
                   if (!t.ran("ResultsLogLoad") || !t.ran("ResultsLogLines") || t.median("ResultsLogLines") <= 0)
                       return std::nullopt;
                   detail = format("%.1f ms against %.1f ms to read the file and split it into lines", t.median("ResultsLogLoad"),
                                   t.median("ResultsLogLines"));
                   return t.median("ResultsLogLoad") / t.median("ResultsLogLines");
               },
               3, "x"});
    table.add({"Results log: peak memory of loading and reading it",
               [](const TargetTable& t, std::string& detail) -> std::optional<double> {
                   const double file = t.counter("ResultsLogMemory", "file_bytes");
                   if (!t.ran("ResultsLogMemory") || file <= 0)
                       return std::nullopt;
                   const double peak = t.counter("ResultsLogMemory", "peak_bytes");
                   detail = format("%.1f MB against a file of %.1f MB", peak / 1e6, file / 1e6);
                   return peak / file;
               },
               4, "x"});
    table.add({"Question display, " + std::to_string(sizes.questions) + " questions, skinned, state saved",
               [](const TargetTable& t, std::string& detail) -> std::optional<double> {
                   if (!t.ran("QuestionDisplaySkinned"))
                       return std::nullopt;
                   detail = format("median; plain look %.2f ms", t.median("QuestionDisplayPlain"));
                   return t.median("QuestionDisplaySkinned");
               },
               20, "ms", true});
    table.add({"Entry form, " + std::to_string(sizes.groups) + " groups x " + std::to_string(sizes.students) + " students, " +
                   std::to_string(sizes.tests) + " tests",
               [](const TargetTable& t, std::string& detail) -> std::optional<double> {
                   if (!t.ran("EntryFormLoad"))
                       return std::nullopt;
                   detail = "median; loaded and shown, a group chosen";
                   return t.median("EntryFormLoad");
               },
               300, "ms", true});
    table.add({"Trace log: " + number(sizes.lines[1]) + " lines appended one by one",
               [sizes](const TargetTable& t, std::string& detail) -> std::optional<double> {
                   for (const int lines : sizes.lines)
                       if (!t.ran("TraceLog" + std::to_string(lines)))
                           return std::nullopt;
                   const auto perLine = [&t](int lines) { return t.median("TraceLog" + std::to_string(lines)) * 1000 / lines; };
                   detail = "median; per line " + format("%.1f us at ", perLine(sizes.lines[0])) + number(sizes.lines[0]) +
                            format(", %.1f us at ", perLine(sizes.lines[1])) + number(sizes.lines[1]) +
                            format(", %.1f us at ", perLine(sizes.lines[2])) + number(sizes.lines[2]);
                   return t.median("TraceLog" + std::to_string(sizes.lines[1]));
               },
               200, "ms"});
}

void registerBenchmarks(const Sizes& sizes) {
    const auto once = [](benchmark::internal::Benchmark* b, int repetitions) {
        b->Iterations(1)->Repetitions(repetitions)->ReportAggregatesOnly(repetitions > 1)->UseRealTime()->Unit(benchmark::kMillisecond);
    };
    // The memory first, before the other benchmarks have left freed memory to use again.
    once(benchmark::RegisterBenchmark("ResultsLogMemory", ResultsLogBench::memory), 1);
    once(benchmark::RegisterBenchmark("ResultsLogLines", ResultsLogBench::lines), sizes.logRepetitions);
    once(benchmark::RegisterBenchmark("ResultsLogLoad", ResultsLogBench::load), sizes.logRepetitions);
    once(benchmark::RegisterBenchmark("QuestionDisplayPlain", QuestionDisplayBench::plain), sizes.displayRepetitions);
    once(benchmark::RegisterBenchmark("QuestionDisplaySkinned", QuestionDisplayBench::skinned), sizes.displayRepetitions);
    once(benchmark::RegisterBenchmark("EntryFormLoad", EntryFormBench::load), sizes.formRepetitions);
    for (const int lines : sizes.lines)
        once(benchmark::RegisterBenchmark(("TraceLog" + std::to_string(lines)).c_str(), TraceLogBench::append, lines),
             sizes.logLineRepetitions);
}

}  // namespace

int main(int argc, char** argv) {
    bool smoke = false;
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--smoke") == 0)
            smoke = true;
        else
            argv[kept++] = argv[i];
    }
    argc = kept;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(quietHandler);
    QApplication app(argc, argv);
    platform::ui::Interaction::install(std::make_unique<platform::ui::ScriptedInteraction>([](const QString& prompt) {
        std::fprintf(stderr, "unexpected prompt: %s\n", qPrintable(prompt));
        std::exit(2);
    }));

    const Sizes sizes = smoke ? Sizes{1000, 500, 5, 5, 10, {10, 100, 1000}, 1, 1, 1, 1}
                              : Sizes{100000, 500, 100, 50, 200, {1000, 10000, 100000}, 9, 150, 21, 5};
    ResultsLogBench::prepare(sizes.records);
    QuestionDisplayBench::prepare(sizes.questions);
    EntryFormBench::prepare(sizes.groups, sizes.students, sizes.tests);
    TraceLogBench::prepare();
    registerBenchmarks(sizes);

    benchmark::Initialize(&argc, argv);
    TargetTable table(smoke);
    addTargets(table, sizes);
    benchmark::RunSpecifiedBenchmarks(&table);
    benchmark::Shutdown();
    forms::discardAll();
    return table.passed() ? 0 : 1;
}
