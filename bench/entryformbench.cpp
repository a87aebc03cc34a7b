/*
 * Builds folder trees of groups, students and tests, one per size, and times how long the form
 * takes to list them. prepare has to run first: it fills the list of folders that load indexes and
 * the two expected counts that load checks after its timed loop.
 */
#include "entryformbench.h"

#include "benchfolder.h"

#include "controls/zqlist/zqlist.h"
#include "core/forms.h"
#include "core/state.h"
#include "platform/files/clsini.h"
#include "platform/files/programfolder.h"
#include "platform/ui/combobox.h"
#include "platform/ui/listbox.h"
#include "testing/bf/bf.h"

#include <QApplication>
#include <QDir>

#include <memory>
#include <vector>

namespace {

std::vector<std::unique_ptr<BenchFolder>>& folders() {
    static std::vector<std::unique_ptr<BenchFolder>> made;
    return made;
}

// Pads to three digits, so group 1 ends in "001". prepare and load share it, as the group chosen
// must be one that was made.
QString groupName(int i) { return QStringLiteral("Группа %1").arg(i, 3, 10, QLatin1Char('0')); }

int expectedStudents = 0;
int expectedTests = 0;

}  // namespace

void EntryFormBench::prepare(const int* groupCounts, int sizes, int students, int tests) {
    folders().clear();
    for (int size = 0; size < sizes; ++size) {
        auto folder = std::make_unique<BenchFolder>();
        for (int g = 1; g <= groupCounts[size]; ++g)
            for (int s = 1; s <= students; ++s)
                QDir().mkpath(folder->path() + QStringLiteral("/User/") + groupName(g) +
                              QStringLiteral("/Ученик %1").arg(s, 2, 10, QLatin1Char('0')));
        for (int t = 1; t <= tests; ++t)
            QDir().mkpath(folder->path() + QStringLiteral("/Data/Тест %1").arg(t, 3, 10, QLatin1Char('0')));
        folders().push_back(std::move(folder));
    }
    expectedStudents = students;
    expectedTests = tests;
}

// The form stays alive through the loop, so a second iteration would time a form already loaded;
// each repetition therefore has one iteration and starts with the forms discarded.
void EntryFormBench::load(benchmark::State& bench, int size) {
    folders().at(static_cast<std::size_t>(size))->makeCurrent();
    forms::discardAll();
    resetState();
    State& s = state();
    s.LogsOn = true;
    s.Lang().setFileName(platform::files::ProgramFolder::path() + QStringLiteral("\\Zero\\Russian=LANG.TXT"));
    for (auto _ : bench) {
        BF& bf = forms::BF();
        bf.Show();
        bf.ltG->setText(groupName(1));
        QApplication::processEvents();
    }
    BF& bf = forms::BF();
    // Counting after the loop keeps the check out of the time and turns an empty list into an
    // error, not a fast result.
    if (bf.ltN->LST()->ListCount() != expectedStudents || bf.cbT->ListCount() != expectedTests)
        bench.SkipWithError("the entry form does not list the folders made");
    forms::discardAll();
}
