#pragma once

#include <QPoint>
#include <Qt>

class ZQGrid;

// A user's clicks on a grid's headers and cells, at the points where they show.
class GridClicks {
public:
    static void header(const ZQGrid& grid, int x);
    static void cell(const ZQGrid& grid, int x, int y, Qt::MouseButton button = Qt::LeftButton);
    static void doubleCell(const ZQGrid& grid, int x, int y);
    // A point a few pixels into cell (x, y), in its column's pixels.
    static QPoint cellPoint(const ZQGrid& grid, int x, int y);
};
