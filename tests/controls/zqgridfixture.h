#pragma once

#include "controls/zqgrid/zqgrid.h"
#include "platform/ui/form.h"

#include "support/testscript.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <memory>

// A grid of 6000 x 4000 twips on a form, with the events it raises written down, and a user's
// clicks on its headers and cells.
class ZqGridFixture : public testing::Test {
protected:
    ZqGridFixture();

    // Fills the grid with rows of cells separated by "|".
    void fill(const QStringList& rows);
    // The rows, cells separated by "|".
    QStringList table() const;
    // Column x, top to bottom.
    QStringList column(int x) const;
    // The colours of every row, columns side by side: W white, A active, I inactive selection.
    QStringList colours() const;

    // A click on header x.
    void clickHeader(int x);
    // A click a few pixels into cell (x, y), where the column shows it.
    void clickCell(int x, int y, Qt::MouseButton button = Qt::LeftButton);
    void doubleClickCell(int x, int y);
    // The point of cell (x, y) in its column's pixels.
    QPoint cellPoint(int x, int y) const;

    TestScript script;
    std::unique_ptr<platform::ui::Form> form;
    ZQGrid* grid = nullptr;
    QStringList events;
};
