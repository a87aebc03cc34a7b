// The benchmarks of ./bench.sh, each at three sizes so that growth shows, and one table of
// targets at the end: the figure of each size, judged against its goal where the goal names
// that size. With --smoke every benchmark runs once on small data and nothing is judged (the
// tests run it so).

#include "entryformbench.h"
#include "gridbench.h"
#include "questiondisplaybench.h"
#include "resultslogbench.h"
#include "statisticsbench.h"
#include "targettable.h"
#include "tracelogbench.h"

#include "core/forms.h"
#include "platform/ui/interaction.h"
#include "platform/ui/scriptedinteraction.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>

namespace {

// The offscreen platform's notes on raising windows are noise here.
void quietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    // Debug messages are dropped whatever their text; a message of another type is dropped when it
    // starts with this phrase.
    if (type == QtDebugMsg || message.startsWith(QStringLiteral("This plugin does not support")))
        return;
    // The handler takes the place of Qt's own output, so a warning reaches the terminal through
    // this line alone. After a fatal message Qt still aborts once the handler has returned.
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

// The three sizes of each benchmark, the last the one the goals name, and the repetitions.
struct Sizes {
    // Full and Smoke fill these fields by position, so a field added or moved here must be added
    // or moved in both. The loops up to 3 in addTargets and registerBenchmarks count on the three
    // entries of the arrays.
    std::array<StatisticsBench::Size, 3> statistics;
    std::array<int, 3> filledRows;
    std::array<int, 3> sortedRows;
    std::array<int, 3> groups;
    int students;
    int tests;
    std::array<long, 3> records;
    std::array<int, 3> questions;
    int statisticsRepetitions;
    int gridRepetitions;
    int formRepetitions;
    int logRepetitions;
    // Trace-log lines appended one by one; the goal names the middle size.
    std::array<int, 3> lines;
    int lineRepetitions;
};

// The statistics pairs keep about twenty results to a student: 78 with 1562, 5000 with 100000.
// From size to size the rows, groups and records double, the questions grow fourfold and the lines
// tenfold.
const Sizes Full{{{{78, 1562}, {1000, 20000}, {5000, 100000}}},
                 {10000, 20000, 40000},
                 {2500, 5000, 10000},
                 {100, 200, 400},
                 50,
                 200,
                 {25000, 50000, 100000},
                 {500, 2000, 8000},
                 3,
                 7,
                 11,
                 7,
                 {1000, 10000, 100000},
                 5};
// A repetition count of 1 makes registerBenchmarks report the single run itself; GridSort still
// repeats three times, as it multiplies its count.
const Sizes Smoke{{{{10, 100}, {20, 200}, {40, 400}}}, {100, 200, 400}, {100, 200, 400}, {2, 4, 8}, 5, 10,
                  {100, 200, 400}, {20, 40, 80}, 1, 1, 1, 1,
                  {10, 100, 1000}, 1};

// A whole number with commas between groups of three digits.
std::string number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.0f", value);
    const std::string digits = text;
    std::string grouped;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes before a digit when the digits from it to the end make whole groups of
        // three: in "20000" three are left at i = 2, which gives "20,000". The test of i keeps
        // "100000" from starting with a comma.
        if (i > 0 && (digits.size() - i) % 3 == 0)
            grouped += ',';
        grouped += digits[i];
    }
    return grouped;
}

std::string format(const char* pattern, double a, double b = 0) {
    char text[160];
    // Both values are passed whatever the pattern uses. printf ignores arguments beyond its
    // conversions, so a pattern with one "%.1f" needs only a. Text past 159 characters is cut.
    std::snprintf(text, sizeof text, pattern, a, b);
    return text;
}

// Gives names such as "78x1,562". Registration and look-up both build the name here; a different
// spelling in one of them would leave the table without its figure.
std::string statisticsName(const StatisticsBench::Size& size) { return number(size.students) + "x" + number(size.results); }

// A benchmark's median time, judged against a limit or shown for its growth.
TargetTable::Target timeTarget(const std::string& what, const std::string& bench, std::optional<double> limit,
                               const std::string& detail) {
    // The function captures copies, since the table holds it while the benchmarks run, long after
    // the arguments of this call are gone.
    return {what,
            [bench, detail](const TargetTable& t, std::string& told) -> std::optional<double> {
                // A benchmark that did not run, say because of a name filter, has no figure. A 0
                // in its place would read as a very fast result.
                if (!t.ran(bench))
                    return std::nullopt;
                told = detail;
                return t.median(bench);
            },
            limit, "ms", true};
}

// A benchmark's peak memory in megabytes.
TargetTable::Target memoryTarget(const std::string& what, const std::string& bench, std::optional<double> limit) {
    return {what,
            [bench](const TargetTable& t, std::string& told) -> std::optional<double> {
                if (!t.ran(bench))
                    return std::nullopt;
                told = "peak memory of the work";
                // These are decimal megabytes: a counter of 300,000,000 bytes reads as 300 MB. The
                // name must be the one under which the benchmark sets its counter.
                return t.counter(bench, "peak_bytes") / 1e6;
            },
            limit, "MB", true};
}

void addTargets(TargetTable& table, const Sizes& sizes) {
    // Gives both branches of the conditional expressions below one type; a plain double beside
    // std::nullopt would not compile.
    const std::optional<double> none;
    for (int i = 0; i < 3; ++i) {
        const StatisticsBench::Size& size = sizes.statistics[static_cast<std::size_t>(i)];
        const std::string name = statisticsName(size);
        // The ends are judged, 200 ms for the first size and 2000 ms for the third; the middle one
        // is shown for its growth.
        const std::optional<double> limit = i == 0 ? std::optional<double>(200) : i == 2 ? std::optional<double>(2000) : none;
        table.add(timeTarget("Statistics window opens, " + number(size.students) + " students, " + number(size.results) + " results",
                             "Statistics/" + name, limit, "median; loaded, trace log written, shown"));
        table.add(memoryTarget("  the same, memory", "Statistics/" + name, i == 2 ? std::optional<double>(300) : none));
        table.add(timeTarget("  the same, trace log off", "StatisticsNoLog/" + name, none, "median"));
    }
    for (int i = 0; i < 3; ++i) {
        const int rows = sizes.filledRows[static_cast<std::size_t>(i)];
        // The label groups its digits, "10,000", but the benchmark's name does not,
        // "GridFill/10000", just as registerBenchmarks writes it.
        table.add(timeTarget("Grid filled, " + number(rows) + " rows x 7", "GridFill/" + std::to_string(rows),
                             i == 2 ? std::optional<double>(300) : none, "median; written and painted"));
        table.add(memoryTarget("  the same, memory", "GridFill/" + std::to_string(rows), i == 2 ? std::optional<double>(50) : none));
    }
    for (int i = 0; i < 3; ++i) {
        const int rows = sizes.sortedRows[static_cast<std::size_t>(i)];
        // The median spans the columns because each repetition of GridSort clicks the next header.
        table.add(timeTarget("Grid sorted by a header click, " + number(rows) + " rows x 7", "GridSort/" + std::to_string(rows),
                             i == 2 ? std::optional<double>(50) : none, "median over the seven columns; click to painted"));
    }
    for (int i = 0; i < 3; ++i) {
        const int groups = sizes.groups[static_cast<std::size_t>(i)];
        table.add(timeTarget("Entry form, " + std::to_string(groups) + " groups x " + std::to_string(sizes.students) + " students, " +
                                 std::to_string(sizes.tests) + " tests",
                             "EntryForm/" + std::to_string(groups), i == 2 ? std::optional<double>(100) : none,
                             "median; loaded and shown, a group chosen"));
    }
    const std::string smallForm = "EntryForm/" + std::to_string(sizes.groups[0]);
    const std::string largeForm = "EntryForm/" + std::to_string(sizes.groups[2]);
    // Sets the largest size's median against the smallest's. With 100 and 400 groups the label
    // says 4 times and the limit is 1.5 * 400 / 100 = 6; the 1.5 stands first, so the limit is
    // computed in floating point.
    table.add({"  growth with " + std::to_string(sizes.groups[2] / sizes.groups[0]) + " times the groups",
               [smallForm, largeForm](const TargetTable& t, std::string& detail) -> std::optional<double> {
                   // Both ends are needed, and a median of 0 is refused because it is the divisor
                   // below.
                   if (!t.ran(smallForm) || !t.ran(largeForm) || t.median(smallForm) <= 0)
                       return std::nullopt;
                   detail = "linear growth is the count of groups; the limit allows half as much again";
                   return t.median(largeForm) / t.median(smallForm);
               },
               1.5 * sizes.groups[2] / sizes.groups[0], "x", true});
    for (int i = 0; i < 3; ++i) {
        const std::string records = std::to_string(sizes.records[static_cast<std::size_t>(i)]);
        const std::string load = "ResultsLogLoad/" + records;
        const std::string lines = "ResultsLogLines/" + records;
        // The figure is a ratio, not a time: a load of 30 ms against 20 ms of splitting gives 1.5,
        // within the limit of 2 that all three sizes share.
        table.add({"Results log of " + number(sizes.records[static_cast<std::size_t>(i)]) + " records: load, read every value",
                   [load, lines](const TargetTable& t, std::string& detail) -> std::optional<double> {
                       if (!t.ran(load) || !t.ran(lines) || t.median(lines) <= 0)
                           return std::nullopt;
                       detail = format("%.1f ms against %.1f ms to read the file's bytes and split them into lines", t.median(load),
                                       t.median(lines));
                       return t.median(load) / t.median(lines);
                   },
                   2, "x"});
    }
    // ResultsLogMemory is registered for the largest size alone, so the index here and in
    // registerBenchmarks must stay the same.
    const std::string memory = "ResultsLogMemory/" + std::to_string(sizes.records[2]);
    table.add({"  the largest: peak memory of loading and reading it",
               [memory](const TargetTable& t, std::string& detail) -> std::optional<double> {
                   const double file = t.counter(memory, "file_bytes");
                   if (!t.ran(memory) || file <= 0)
                       return std::nullopt;
                   const double peak = t.counter(memory, "peak_bytes");
                   detail = format("%.1f MB against a file of %.1f MB", peak / 1e6, file / 1e6);
                   // Both counters are in bytes: a peak of 60 MB on a file of 20 MB gives 3, under
                   // the limit of 4.
                   return peak / file;
               },
               4, "x"});
    for (int i = 0; i < 3; ++i) {
        const int questions = sizes.questions[static_cast<std::size_t>(i)];
        const std::string bench = "QuestionDisplay/" + std::to_string(questions);
        // Each of these benchmarks is one repetition of many iterations, so its median is the mean
        // time of one question. The limit of 10 ms applies to all three sizes.
        table.add({"Question display, " + number(questions) + " questions, skinned, state saved",
                   [bench](const TargetTable& t, std::string& detail) -> std::optional<double> {
                       if (!t.ran(bench))
                           return std::nullopt;
                       detail = format("mean over the run; its first hundred %.2f ms, its last hundred %.2f ms",
                                       t.counter(bench, "first_ms"), t.counter(bench, "last_ms"));
                       return t.median(bench);
                   },
                   10, "ms", true});
    }
    for (int i = 0; i < 3; ++i) {
        const int lines = sizes.lines[static_cast<std::size_t>(i)];
        const std::string bench = "TraceLog/" + std::to_string(lines);
        table.add({"Trace log: " + number(lines) + " lines appended one by one",
                   [bench, lines](const TargetTable& t, std::string& detail) -> std::optional<double> {
                       if (!t.ran(bench))
                           return std::nullopt;
                       // Milliseconds become microseconds and are shared among the lines: 200 ms
                       // for 10,000 lines is 20 us a line.
                       detail = format("median; %.1f us a line", t.median(bench) * 1000 / lines);
                       return t.median(bench);
                   },
                   i == 1 ? std::optional<double>(200) : none, "ms"});
    }
    table.add(timeTarget("  the smallest in the plain look", "QuestionDisplayPlain/" + std::to_string(sizes.questions[0]), none,
                         "mean over the run"));
}

// The names made here are the keys by which addTargets looks up its figures, so a name changed
// here must change there too. By default the library runs the benchmarks in the order of
// registration.
void registerBenchmarks(const Sizes& sizes) {
    const auto repeat = [](benchmark::internal::Benchmark* b, int repetitions) {
        // With one iteration, each repetition goes through the benchmark function's set-up again
        // and gives one wall-clock time. Aggregates alone are reported from two repetitions on; a
        // single repetition yields none, so its plain run has to be reported.
        b->Iterations(1)->Repetitions(repetitions)->ReportAggregatesOnly(repetitions > 1)->UseRealTime()->Unit(benchmark::kMillisecond);
    };
    const auto once = [](benchmark::internal::Benchmark* b, int iterations) {
        // The count is fixed because each iteration uses up one question of the run; a count
        // chosen by the library would take no notice of where the run ends.
        b->Iterations(iterations)->Repetitions(1)->UseRealTime()->Unit(benchmark::kMillisecond);
    };
    // The memory first, before the other benchmarks have left freed memory to use again.
    const std::string largest = std::to_string(sizes.records[2]);
    repeat(benchmark::RegisterBenchmark(("ResultsLogMemory/" + largest).c_str(), ResultsLogBench::memory, 2), 1);
    for (int i = 0; i < 3; ++i) {
        const StatisticsBench::Size& size = sizes.statistics[static_cast<std::size_t>(i)];
        // The last argument parts the two names: true for the figures with the trace log, false
        // for those without it.
        repeat(benchmark::RegisterBenchmark(("Statistics/" + statisticsName(size)).c_str(), StatisticsBench::open, i, true),
               sizes.statisticsRepetitions);
        repeat(benchmark::RegisterBenchmark(("StatisticsNoLog/" + statisticsName(size)).c_str(), StatisticsBench::open, i, false),
               sizes.statisticsRepetitions);
    }
    for (int rows : sizes.filledRows)
        repeat(benchmark::RegisterBenchmark(("GridFill/" + std::to_string(rows)).c_str(), GridBench::fill, rows), sizes.gridRepetitions);
    // Seven grid repetitions make 21 sorts, which bring the column counter in GridBench::sort back
    // to 0, so each size sorts each column three times. With Smoke the sizes carry on from one
    // another: columns 0 to 2, then 3 to 5, then 6, 0 and 1.
    for (int rows : sizes.sortedRows)
        repeat(benchmark::RegisterBenchmark(("GridSort/" + std::to_string(rows)).c_str(), GridBench::sort, rows), 3 * sizes.gridRepetitions);
    // EntryFormBench::load takes the index of the size, not the count of groups, because it looks
    // up the folder that prepare made for it. The grid benchmarks above take the rows themselves.
    for (int i = 0; i < 3; ++i)
        repeat(benchmark::RegisterBenchmark(("EntryForm/" + std::to_string(sizes.groups[static_cast<std::size_t>(i)])).c_str(),
                                            EntryFormBench::load, i),
               sizes.formRepetitions);
    for (int i = 0; i < 3; ++i) {
        const std::string records = std::to_string(sizes.records[static_cast<std::size_t>(i)]);
        // Lines and load of one size are registered side by side, so the two times that addTargets
        // divides are taken close together.
        repeat(benchmark::RegisterBenchmark(("ResultsLogLines/" + records).c_str(), ResultsLogBench::lines, i), sizes.logRepetitions);
        repeat(benchmark::RegisterBenchmark(("ResultsLogLoad/" + records).c_str(), ResultsLogBench::load, i), sizes.logRepetitions);
    }
    // Every question of the run but the last, whose answer ends the run.
    for (int i = 0; i < 3; ++i) {
        // A run of 500 questions gets 499 iterations.
        const int questions = sizes.questions[static_cast<std::size_t>(i)];
        once(benchmark::RegisterBenchmark(("QuestionDisplay/" + std::to_string(questions)).c_str(), QuestionDisplayBench::show, i, true),
             questions - 1);
    }
    once(benchmark::RegisterBenchmark(("QuestionDisplayPlain/" + std::to_string(sizes.questions[0])).c_str(), QuestionDisplayBench::show,
                                      0, false),
         sizes.questions[0] - 1);
    for (int lines : sizes.lines)
        repeat(benchmark::RegisterBenchmark(("TraceLog/" + std::to_string(lines)).c_str(), TraceLogBench::append, lines),
               sizes.lineRepetitions);
}

}  // namespace

int main(int argc, char** argv) {
    bool smoke = false;
    // The program's name stays at 0 and the other arguments close up over --smoke: "bench --smoke
    // x" becomes "bench x" with an argc of 2. Qt and the benchmark library then do not meet a flag
    // that is not theirs.
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--smoke") == 0)
            smoke = true;
        else
            argv[kept++] = argv[i];
    }
    argc = kept;
    // Qt reads the variable when QApplication is constructed, so it has to be set before that. A
    // platform named by the caller is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Installed before QApplication, so that messages of its start pass through the filter too.
    qInstallMessageHandler(quietHandler);
    QApplication app(argc, argv);
    // Nobody is there to answer a prompt, so one ends the process at once, with code 2 to tell it
    // from the 1 that main returns for the table.
    platform::ui::Interaction::install(std::make_unique<platform::ui::ScriptedInteraction>([](const QString& prompt) {
        std::fprintf(stderr, "unexpected prompt: %s\n", qPrintable(prompt));
        std::exit(2);
    }));

    const Sizes& sizes = smoke ? Smoke : Full;
    // The test data is made before any benchmark starts, which keeps its cost out of the times.
    // The benchmarks that look up a folder by index would throw from at() without it.
    StatisticsBench::prepare(sizes.statistics.data(), 3);
    EntryFormBench::prepare(sizes.groups.data(), 3, sizes.students, sizes.tests);
    ResultsLogBench::prepare(sizes.records.data(), 3);
    QuestionDisplayBench::prepare(sizes.questions.data(), 3);
    TraceLogBench::prepare();
    registerBenchmarks(sizes);

    // QApplication has already taken its own arguments out of argv; the library now takes out its
    // flags.
    benchmark::Initialize(&argc, argv);
    TargetTable table(smoke);
    // Adding the targets needs just the names. The figures come later, as the table is also the
    // reporter of the run below.
    addTargets(table, sizes);
    benchmark::RunSpecifiedBenchmarks(&table);
    benchmark::Shutdown();
    // Widgets must not outlive the QApplication, which is destroyed when main returns.
    forms::discardAll();
    return table.passed() ? 0 : 1;
}
