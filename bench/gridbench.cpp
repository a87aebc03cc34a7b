/*
 * Times a seven-column grid on a shown form, first being filled and then being sorted by header
 * clicks. Both benchmarks work through Table, which owns the form and runs the event loop after
 * each action so that painting falls within the time. The cell texts are computed from row and
 * column, so a cell can be checked later without a stored copy.
 */
#include "gridbench.h"

#include "memoryuse.h"

#include "controls/zqgrid/zqgrid.h"
#include "platform/ui/commandbutton.h"
#include "platform/ui/form.h"

#include <QApplication>
#include <QMouseEvent>

#include <memory>

namespace {

// The texts of a results-log row.
QString text(int row, int column) {
    // The multipliers scatter the values, so the rows do not start out sorted: rows 1, 2 and 13
    // get 7919, 15838 and 2947 in column 0.
    switch (column) {
    case 0: return QStringLiteral("Иванов Пётр %1").arg(row * 7919 % 100000);
    case 1: return QStringLiteral("%1А").arg(5 + row % 7);
    case 2: return QStringLiteral("Математика %1").arg(row % 13);
    case 3:
        return QStringLiteral("%1.%2.2026 - 10:%3:%4")
            .arg(1 + row * 13 % 28, 2, 10, QLatin1Char('0'))
            .arg(1 + row % 12, 2, 10, QLatin1Char('0'))
            .arg(row % 60, 2, 10, QLatin1Char('0'))
            .arg(row * 7 % 60, 2, 10, QLatin1Char('0'));
    // Tenths from 0 to 100 with a decimal comma: row 3 gives 111 / 10.0, written "11,1".
    case 4: return QString::number(row * 37 % 1001 / 10.0, 'g', 4).replace(QLatin1Char('.'), QLatin1Char(','));
    case 5: return QString::number(row * 53 % 1001 / 10);
    default: return QStringLiteral("%1/10(%2)").arg(row % 10 + 1).arg((row % 10 + 1) * 10);
    }
}

// A form of the statistics window's size holding the table.
struct Table {
    Table() {
        form = std::make_unique<platform::ui::Form>(QStringLiteral("SF"));
        form->Move(0, 0, 12000, 9000);
        form->Show();
        grid = new ZQGrid(form.get(), QStringLiteral("Grid2"));
        grid->Move(120, 2400, 11760, 6000);
        QApplication::processEvents();
    }
    void fill(int rows) {
        // These are last indices, not counts: 6 makes seven columns.
        grid->setToX(6);
        grid->setToY(rows - 1);
        for (int x = 0; x <= 6; ++x)
            grid->setColWidth(x, 1500);
        for (int y = 0; y < rows; ++y)
            for (int x = 0; x <= 6; ++x)
                grid->setValue(x, y, text(y, x));
        QApplication::processEvents();
    }
    // A press and release of the left button on a header, as the window system delivers them.
    void clickHeader(int x) const {
        QWidget* header = grid->Cap(x).widget();
        const QPointF centre = header->rect().center();
        QMouseEvent press(QEvent::MouseButtonPress, centre, header->mapToGlobal(centre), Qt::LeftButton, Qt::LeftButton, {});
        // No button is held any more once the left one is released, hence the empty set of
        // buttons.
        QMouseEvent release(QEvent::MouseButtonRelease, centre, header->mapToGlobal(centre), Qt::LeftButton, {}, {});
        QApplication::sendEvent(header, &press);
        QApplication::sendEvent(header, &release);
        QApplication::processEvents();
    }

    std::unique_ptr<platform::ui::Form> form;
    ZQGrid* grid = nullptr;
};

}  // namespace

void GridBench::fill(benchmark::State& state, int rows) {
    double peak = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto table = std::make_unique<Table>();
        state.ResumeTiming();
        // Starts after the form is made, so the form's own memory is left out.
        const MemoryUse::Peak memory;
        table->fill(rows);
        state.PauseTiming();
        // Read before the table is destroyed, while the heap still holds the filled grid.
        peak = memory.bytes();
        const bool filled = table->grid->Value(6, rows - 1) == text(rows - 1, 6);
        table.reset();
        state.ResumeTiming();
        // The timer runs again before the loop is left or repeated, as the library expects.
        // SkipWithError does not end the loop by itself.
        if (!filled) {
            state.SkipWithError("the grid does not hold the rows written");
            break;
        }
    }
    state.counters["peak_bytes"] = peak;
}

void GridBench::sort(benchmark::State& state, int rows) {
    // Static, so that it lives on from one repetition to the next and from one size to the next.
    static int column = 0;
    Table table;
    table.fill(rows);
    for (auto _ : state)
        table.clickHeader(column);
    if (table.grid->Cap(column).Tag().isEmpty())
        state.SkipWithError("a header click did not sort");
    column = (column + 1) % 7;
}
