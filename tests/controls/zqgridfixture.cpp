/*
 * Builds a shown form with a ZQGrid on it, records the grid's signals as strings in order, and
 * converts between the grid's cells and lists of text that tests can compare whole. Filling sizes
 * the grid first and then writes the cells; reading back walks the same inclusive index ranges.
 * Clicks and cell positions are passed on to GridClicks.
 */
#include "zqgridfixture.h"

#include "platform/ui/colors.h"
#include "platform/ui/commandbutton.h"

#include "support/gridclicks.h"

using platform::ui::Colors;

ZqGridFixture::ZqGridFixture() {
    form = std::make_unique<platform::ui::Form>(QStringLiteral("SF"));
    form->Move(0, 0, 9000, 6000);
    form->Show();
    grid = new ZQGrid(form.get(), QStringLiteral("GRD"));
    grid->Move(0, 0, 6000, 4000);
    grid->Clicked.connect([this](int x, int y) { events << QStringLiteral("Clicked %1 %2").arg(x).arg(y); });
    grid->DbClicked.connect([this](int x, int y) { events << QStringLiteral("DbClicked %1 %2").arg(x).arg(y); });
    grid->RBClicked.connect([this](int c, int r, int x, int y) {
        events << QStringLiteral("RBClicked %1 %2 %3 %4").arg(c).arg(r).arg(x).arg(y);
    });
}

void ZqGridFixture::fill(const QStringList& rows) {
    // ToY and ToX are last indexes, hence the -1, and both are set before any cell is written. The
    // first row alone decides the width, so "a|b" gives ToX 1 and later rows should have no more
    // cells than that. An empty list gives ToY -1 and ToX 0, since splitting an empty text still
    // yields one part.
    grid->setToY(static_cast<int>(rows.size()) - 1);
    grid->setToX(static_cast<int>(rows.value(0).split(QLatin1Char('|')).size()) - 1);
    for (int r = 0; r < rows.size(); ++r) {
        const QStringList cells = rows[r].split(QLatin1Char('|'));
        for (int c = 0; c < cells.size(); ++c)
            grid->setValue(c, r, cells[c]);
    }
}

QStringList ZqGridFixture::table() const {
    QStringList rows;
    for (int r = 0; r <= grid->ToY(); ++r) {
        QStringList cells;
        for (int c = 0; c <= grid->ToX(); ++c)
            cells << grid->Value(c, r);
        rows << cells.join(QLatin1Char('|'));
    }
    return rows;
}

QStringList ZqGridFixture::column(int x) const {
    QStringList cells;
    for (int r = 0; r <= grid->ToY(); ++r)
        cells << grid->Value(x, r);
    return cells;
}

QStringList ZqGridFixture::colours() const {
    constexpr std::uint32_t White = Colors::rgb(255, 255, 255);
    QStringList rows;
    for (int r = 0; r <= grid->ToY(); ++r) {
        QString row;
        for (int c = 0; c <= grid->ToX(); ++c) {
            // Cells are reached column first, but the letters are gathered row by row, so one
            // string shows a whole row's highlight.
            const std::uint32_t colour = grid->COL(c).CL(r).BackColor();
            row += colour == White                       ? QLatin1Char('W')
                   : colour == Colors::ActiveTitleBar   ? QLatin1Char('A')
                   : colour == Colors::InactiveTitleBar ? QLatin1Char('I')
                                                        : QLatin1Char('?');
        }
        rows << row;
    }
    return rows;
}

void ZqGridFixture::clickHeader(int x) { GridClicks::header(*grid, x); }

QPoint ZqGridFixture::cellPoint(int x, int y) const { return GridClicks::cellPoint(*grid, x, y); }

void ZqGridFixture::clickCell(int x, int y, Qt::MouseButton button) { GridClicks::cell(*grid, x, y, button); }

void ZqGridFixture::doubleClickCell(int x, int y) { GridClicks::doubleCell(*grid, x, y); }
