/*
 * Turns a grid column and cell into a widget and a pixel point, and hands both to UserInput, which
 * sends the click through the top-level window.
 */
#include "support/gridclicks.h"

#include "controls/zqgrid/zqgrid.h"
#include "platform/ui/commandbutton.h"
#include "platform/ui/twips.h"

#include "support/userinput.h"

void GridClicks::header(const ZQGrid& grid, int x) { UserInput::click(grid.Cap(x).widget()); }

QPoint GridClicks::cellPoint(const ZQGrid& grid, int x, int y) {
    const ZQCell cell = grid.COL(x).CL(y);
    // At 15 twips a pixel, a cell at 0, 300 gives (4, 24). The offset also keeps the first cell's
    // point from being (0, 0), which UserInput reads as the widget's centre.
    return {platform::ui::toPixels(cell.Left()) + 4, platform::ui::toPixels(cell.Top()) + 4};
}

void GridClicks::cell(const ZQGrid& grid, int x, int y, Qt::MouseButton button) {
    UserInput::click(grid.COL(x).widget(), cellPoint(grid, x, y), button);
}

void GridClicks::doubleCell(const ZQGrid& grid, int x, int y) {
    UserInput::doubleClick(grid.COL(x).widget(), cellPoint(grid, x, y));
}
