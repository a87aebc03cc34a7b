/*
 * Times the opening of the statistics window on school folders of several sizes and checks that it
 * showed everything. prepare() writes one folder per size and keeps it alive in a list; open()
 * picks one by its index there, so prepare() must run first. Each iteration sets up the sign-in
 * untimed, opens the window timed and discards all forms untimed, so that the next iteration has
 * to load the window anew.
 */
#include "statisticsbench.h"

#include "benchfolder.h"
#include "memoryuse.h"
#include "schoolfolder.h"

#include "admin/mf/mf.h"
#include "admin/sf/sf.h"
#include "app/mdi.h"
#include "controls/zqgrid/zqgrid.h"
#include "core/forms.h"
#include "core/state.h"
#include "platform/files/clsini.h"
#include "platform/files/programfolder.h"

#include <QApplication>

#include <memory>
#include <vector>

namespace {

constexpr int PerGroup = 25;

struct Prepared {
    std::unique_ptr<BenchFolder> folder;
    StatisticsBench::Size size;
};

std::vector<Prepared>& folders() {
    static std::vector<Prepared> made;
    return made;
}

// The main window and the toolbar of the administrator's work, as a sign-in has them when it
// loads the statistics window (the main window is made before, so that it loads nothing more).
void signIn(bool logging) {
    forms::discardAll();
    resetState();
    State& s = state();
    s.LogsOn = logging;
    s.Lang().setFileName(platform::files::ProgramFolder::path() + QStringLiteral("\\Zero\\Russian=LANG.TXT"));
    MDI& mdi = forms::MDI();
    mdi.setEnabled(true);
    mdi.Show();
    s.RunMode = State::AdminAtWork;
    forms::MF().Show();
    QApplication::processEvents();
}

}  // namespace

void StatisticsBench::prepare(const Size* sizes, int count) {
    folders().clear();
    for (int i = 0; i < count; ++i) {
        Prepared made{std::make_unique<BenchFolder>(), sizes[i]};
        SchoolFolder::writeStudents(sizes[i].students, PerGroup);
        SchoolFolder::writeResults(sizes[i].results, sizes[i].students, PerGroup);
        folders().push_back(std::move(made));
    }
}

void StatisticsBench::open(benchmark::State& state, int size, bool logging) {
    const Prepared& prepared = folders().at(static_cast<std::size_t>(size));
    prepared.folder->makeCurrent();
    double peak = 0;
    for (auto _ : state) {
        state.PauseTiming();
        signIn(logging);
        state.ResumeTiming();
        // Begins after signIn(), so that the peak is that of the opening.
        const MemoryUse::Peak memory;
        // A window that exists already would have its loading left out of the time.
        if (forms::peekSF()) {
            state.SkipWithError("the statistics window was loaded before");
            break;
        }
        SF& window = forms::SF();
        window.setEnabled(true);
        window.Show();
        QApplication::processEvents();
        state.PauseTiming();
        peak = memory.bytes();
        // ToY() is held against a row number counted from 0: with 100 students the last row shown
        // must be 99.
        const bool complete = window.Grid->ToY() == prepared.size.students - 1 && window.Grid2->ToY() == prepared.size.results - 1;
        forms::discardAll();
        state.ResumeTiming();
        if (!complete) {
            state.SkipWithError("the statistics window does not show every student and result");
            break;
        }
    }
    // Each iteration overwrites the peak, so the last one's is reported.
    state.counters["peak_bytes"] = peak;
}
