// A grid of a school's results: filling it and sorting it by a header click take time in
// proportion to its rows (n log n for the sort).

#include "controls/zqgrid/zqgrid.h"
#include "platform/ui/commandbutton.h"
#include "platform/ui/form.h"

#include "support/gridclicks.h"
#include "support/testscript.h"

#include <QApplication>
#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

struct Seconds {
    double fill = 1e9;
    double sort = 1e9;
};

// Seven columns of a results log's texts.
QString text(int row, int column) {
    switch (column) {
    case 0: return QStringLiteral("Ученик %1").arg(row * 7919 % 100000);
    case 3: return QStringLiteral("%1.%2.2026 - 10:15:00").arg(1 + row % 28, 2, 10, QLatin1Char('0')).arg(1 + row % 12, 2, 10, QLatin1Char('0'));
    case 4: return QString::number(row * 37 % 1001 / 10.0).replace(QLatin1Char('.'), QLatin1Char(','));
    default: return QStringLiteral("%1-%2").arg(column).arg(row % 97);
    }
}

// Fills a grid with that many rows and sorts it by three columns in turn; the seconds of the
// filling and of the slowest sort, each until the grid is painted.
Seconds fillAndSort(int rows) {
    platform::ui::Form form(QStringLiteral("SF"));
    form.Move(0, 0, 12000, 9000);
    form.Show();
    auto* grid = new ZQGrid(&form, QStringLiteral("Grid2"));
    grid->Move(120, 120, 11000, 8000);
    QApplication::processEvents();
    Seconds taken;
    QElapsedTimer timer;
    timer.start();
    grid->setToX(6);
    grid->setToY(rows - 1);
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x <= 6; ++x)
            grid->setValue(x, y, text(y, x));
    QApplication::processEvents();
    taken.fill = static_cast<double>(timer.nsecsElapsed()) / 1e9;
    taken.sort = 0;
    for (int x : {0, 3, 4}) {
        timer.start();
        GridClicks::header(*grid, x);
        taken.sort = std::max(taken.sort, static_cast<double>(timer.nsecsElapsed()) / 1e9);
        EXPECT_LE(grid->Value(x, 0), grid->Value(x, rows - 1)) << x;
    }
    return taken;
}

TEST(GridPerformanceTest, FourTimesTheRowsTakeAboutFourTimesAsLongToFillAndToSort) {
    TestScript script;
    constexpr int fewer = 5'000;
    constexpr int more = 20'000;
    Seconds small;
    Seconds large;
    // The best of three interleaved rounds; quadratic work would take sixteen times as long.
    for (int round = 0; round < 3; ++round) {
        const Seconds s = fillAndSort(fewer);
        const Seconds l = fillAndSort(more);
        small = {std::min(small.fill, s.fill), std::min(small.sort, s.sort)};
        large = {std::min(large.fill, l.fill), std::min(large.sort, l.sort)};
    }
    RecordProperty("fill_seconds_20000", QString::number(large.fill).toStdString());
    RecordProperty("sort_seconds_20000", QString::number(large.sort).toStdString());
    EXPECT_LT(large.fill / small.fill, 8.0) << small.fill << " s to fill 5,000 rows, " << large.fill << " s for 20,000";
    EXPECT_LT(large.sort / small.sort, 8.0) << small.sort << " s to sort 5,000 rows, " << large.sort << " s for 20,000";
}

}  // namespace
