/*
 * Drives a ZQGrid through program calls and simulated mouse input, then compares its texts,
 * colours, geometry and raised events with expected values. Sizes and positions are in twips, 15
 * to a pixel, while mouse points are in pixels. ToX and ToY are the last column and row indices,
 * not counts. A column is a header button (Cap), a resizer (MidCap) and a body of cells (COL), all
 * inside the frame FR that the scroll bars shift. Selection, sort tags and the event list outlast
 * a single step, so several tests depend on the order of their calls or reset that state in
 * between.
 */
#include "controls/zqgrid/zqgrid.h"
#include "platform/errors/error.h"
#include "platform/ui/colors.h"
#include "platform/ui/commandbutton.h"
#include "platform/ui/frame.h"
#include "platform/ui/label.h"
#include "platform/ui/scrollbar.h"

#include "support/testscript.h"
#include "support/userinput.h"
#include "zqgridfixture.h"
#include "zqlinkscrollcapsfixture.h"

#include <QTest>

#include <gtest/gtest.h>

#include <functional>

using platform::ui::Colors;

namespace {

using ZqGridTest = ZqGridFixture;

// Zero for ToX and ToY means one column and one row, and -1 means no selection. The header is 255
// high and the cells begin at 260, which leaves a gap of 5 twips.
TEST_F(ZqGridTest, NewGridShowsOneHeaderAndOneTemplateCell) {
    EXPECT_EQ(grid->ToX(), 0);
    EXPECT_EQ(grid->ToY(), 0);
    EXPECT_EQ(grid->SelCol(), -1);
    EXPECT_EQ(grid->SelLine(), -1);
    EXPECT_EQ(grid->CapS(0), QStringLiteral("----"));
    EXPECT_EQ(grid->Value(0, 0), QStringLiteral("AAAAA@@@"));
    EXPECT_DOUBLE_EQ(grid->Cap(0).Height(), 255);
    EXPECT_DOUBLE_EQ(grid->COL(0).Top(), 260);
    EXPECT_DOUBLE_EQ(grid->MidCap(0).Width(), 136);
    EXPECT_DOUBLE_EQ(grid->MidCap(0).Height(), 255);
    EXPECT_EQ(grid->MidCap(0).MousePointer(), platform::ui::MousePointers::SizeWE);
    EXPECT_EQ(grid->MidCap(0).BackColor(), Colors::ApplicationWorkspace);
    EXPECT_EQ(grid->FR().BackColor(), Colors::ApplicationWorkspace);
    EXPECT_DOUBLE_EQ(grid->FR().Left(), 15);
    EXPECT_DOUBLE_EQ(grid->FR().Top(), 0);
}

// A new column takes caption, width, tooltip, sort tag and row count from column 0, but not its
// texts: row 1 of column 0 holds "Anna", yet row 1 of the new columns shows the text of a fresh
// cell.
TEST_F(ZqGridTest, AddedColumnsCopyColumnZeroAndRemovedOnesGo) {
    grid->setToY(2);
    grid->setCapS(0, QStringLiteral("Name"));
    grid->setColWidth(0, 3000);
    grid->setTools(0, QStringLiteral("the name"));
    grid->Cap(0).setTag(QStringLiteral("A-Z"));
    grid->setValue(0, 1, QStringLiteral("Anna"));
    grid->setToX(2);
    for (int c = 1; c <= 2; ++c) {
        SCOPED_TRACE(c);
        EXPECT_EQ(grid->CapS(c), QStringLiteral("Name"));
        EXPECT_EQ(grid->ColWidth(c), 3000);
        EXPECT_EQ(grid->Tools(c), QStringLiteral("the name"));
        EXPECT_EQ(grid->Cap(c).Tag(), QStringLiteral("A-Z"));
        EXPECT_TRUE(grid->Cap(c).Visible());
        EXPECT_TRUE(grid->COL(c).Visible());
        EXPECT_EQ(grid->COL(c).MyY(), 2);
        for (int r = 0; r <= 2; ++r)
            EXPECT_EQ(grid->Value(c, r), QStringLiteral("AAAAA@@@"));
    }
    grid->AddCol();
    EXPECT_EQ(grid->ToX(), 3);
    grid->setToX(1);
    EXPECT_EQ(grid->ToX(), 1);
    EXPECT_THROW(grid->Cap(2), platform::Error);
    EXPECT_THROW(grid->COL(2), platform::Error);
    // Column 0 has to stay, so a last index of -1 is refused with an error and the count is left
    // as it was. Rows differ: they can all be deleted, which brings ToY to -1.
    EXPECT_THROW(grid->setToX(-1), platform::Error);
    EXPECT_EQ(grid->ToX(), 1);
    EXPECT_EQ(grid->Value(0, 1), QStringLiteral("Anna"));
}

// With a header of width w, its column is w + 16 wide, the next header starts w + 36 further on
// and the resizer starts 50 before the header's right edge. For widths 2000 and 1000, column 1
// starts at 2036 and the frame ends at 2036 + 1016 + 36 = 3088.
TEST_F(ZqGridTest, HeadersAndColumnsAreLaidOutSideBySide) {
    grid->setToX(1);
    grid->setColWidth(0, 2000);
    grid->setColWidth(1, 1000);
    EXPECT_DOUBLE_EQ(grid->Cap(0).Left(), 0);
    EXPECT_DOUBLE_EQ(grid->Cap(1).Left(), 2036);
    EXPECT_DOUBLE_EQ(grid->MidCap(0).Left(), 1950);
    EXPECT_DOUBLE_EQ(grid->MidCap(1).Left(), 2986);
    EXPECT_DOUBLE_EQ(grid->COL(0).Left(), 0);
    EXPECT_DOUBLE_EQ(grid->COL(1).Left(), 2036);
    EXPECT_DOUBLE_EQ(grid->COL(0).Width(), 2016);
    EXPECT_DOUBLE_EQ(grid->COL(1).Width(), 1016);
    EXPECT_DOUBLE_EQ(grid->FR().Width(), 3088);
    grid->setToY(3);
    // ToY 3 makes four rows of 330.75 each, 1323 together; the frame adds the 260 above the cells.
    EXPECT_DOUBLE_EQ(grid->COL(1).Height(), 1323);
    EXPECT_DOUBLE_EQ(grid->FR().Height(), 260 + 1323);

    // The resizer lies under the headers: the mouse reaches it between and after them.
    QWidget* frame = grid->FR().widget();
    // Header 0 ends at 2000 twips and header 1 starts at 2036. Pixel 130 is 1950, already within
    // the resizer but covered by header 0; pixel 134 is 2010, in the gap; pixel 136 is 2040, under
    // header 1. Pixel 205 is 3075, past the end of header 1 at 3036.
    EXPECT_EQ(frame->childAt(130, 5), grid->Cap(0).widget());
    EXPECT_EQ(frame->childAt(134, 5), grid->MidCap(0).widget());
    EXPECT_EQ(frame->childAt(136, 5), grid->Cap(1).widget());
    EXPECT_EQ(frame->childAt(205, 5), grid->MidCap(1).widget());
}

// The header's tag holds its sort state: from an empty tag a click sorts ascending and sets "A-Z",
// the next sets "Z-A", the one after returns to "A-Z". The second column carries each row's
// original index, which shows whether rows move whole; this works because no case repeats a text.
TEST_F(ZqGridTest, HeaderClicksSortTextsByCharacterCodesAscendingThenDescending) {
    struct Case {
        const char* what;
        QStringList texts, ascending, descending;
    } cases[] = {
        {"numbers by value before texts, capitals first", {"b", "B", "a", "10", "9"}, {"9", "10", "B", "a", "b"},
         {"b", "a", "B", "10", "9"}},
        {"a beginning sorts first", {"ab", "a", "", "abc"}, {"", "a", "ab", "abc"}, {"abc", "ab", "a", ""}},
        {"Cyrillic by code, ё after я", {"я", "ё", "Я", "а"}, {"Я", "а", "я", "ё"}, {"ё", "я", "а", "Я"}},
        {"one row", {"x"}, {"x"}, {"x"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QStringList rows;
        for (int r = 0; r < c.texts.size(); ++r)
            rows << c.texts[r] + QStringLiteral("|%1").arg(r);
        fill(rows);
        // The tag must be emptied for each case: the third click of the case before leaves "A-Z",
        // and the first click here would then sort descending.
        grid->Cap(0).setTag(QString());
        clickHeader(0);
        EXPECT_EQ(grid->Cap(0).Tag(), QStringLiteral("A-Z"));
        QStringList first;
        for (int r = 0; r <= grid->ToY(); ++r) {
            first << grid->Value(0, r);
            // The other column moves with its row.
            EXPECT_EQ(grid->Value(1, r).toInt(), c.texts.indexOf(grid->Value(0, r)));
        }
        EXPECT_EQ(first, c.ascending);
        clickHeader(0);
        EXPECT_EQ(grid->Cap(0).Tag(), QStringLiteral("Z-A"));
        QStringList second;
        for (int r = 0; r <= grid->ToY(); ++r)
            second << grid->Value(0, r);
        EXPECT_EQ(second, c.descending);
        clickHeader(0);
        EXPECT_EQ(grid->Cap(0).Tag(), QStringLiteral("A-Z"));
    }
    // No cell was selected, so sorting had no selection to report.
    EXPECT_TRUE(events.isEmpty());
}

// A descending sort is not the ascending one reversed. Before the last click the rows read a|3,
// x|2, x|1; descending by the first column puts both x rows in front, still as 2, 1.
TEST_F(ZqGridTest, SortKeepsEqualRowsInTheirOrderAndEachHeaderKeepsItsOwnOrder) {
    fill({"x|1", "x|2", "a|3"});
    clickHeader(0);
    EXPECT_EQ(table(), QStringList({"a|3", "x|1", "x|2"}));
    clickHeader(1);
    EXPECT_EQ(grid->Cap(1).Tag(), QStringLiteral("A-Z"));
    EXPECT_EQ(table(), QStringList({"x|1", "x|2", "a|3"}));
    clickHeader(1);
    EXPECT_EQ(table(), QStringList({"a|3", "x|2", "x|1"}));
    // Descending too, equal rows keep the order they had.
    clickHeader(0);
    EXPECT_EQ(grid->Cap(0).Tag(), QStringLiteral("Z-A"));
    EXPECT_EQ(table(), QStringList({"x|2", "x|1", "a|3"}));
    // Texts and tooltips follow the rows, and so does the alignment rule.
    EXPECT_EQ(grid->COL(1).CL(2).ToolTipText(), QStringLiteral("3"));
    // Alignment goes by the text now in the cell: 1 for the number "3", 0 for the text "a".
    EXPECT_EQ(grid->COL(1).CL(2).Alignment(), 1);
    EXPECT_EQ(grid->COL(0).CL(2).Alignment(), 0);
}

// The selection belongs to the row's content, not to its index. The selected "a|r3" moves from row
// 3 to row 0, and the grid raises Clicked with the new place although no cell was pressed.
TEST_F(ZqGridTest, SortKeepsTheSelectedRowSelected) {
    fill({"d|r0", "b|r1", "c|r2", "a|r3"});
    clickCell(1, 3);
    events.clear();
    clickHeader(0);
    EXPECT_EQ(table(), QStringList({"a|r3", "b|r1", "c|r2", "d|r0"}));
    EXPECT_EQ(events, QStringList({"Clicked 1 0"}));
    EXPECT_EQ(colours(), QStringList({"IA", "WW", "WW", "WW"}));
    EXPECT_EQ(grid->SelCol(), 1);
    EXPECT_EQ(grid->SelLine(), 0);

    // Without a selection nothing is selected.
    grid->setSelLine(-1);
    events.clear();
    clickHeader(0);
    EXPECT_TRUE(events.isEmpty());
    EXPECT_EQ(colours(), QStringList({"WW", "WW", "WW", "WW"}));
}

TEST_F(ZqGridTest, ClickedCellIsActiveAndItsRowInactive) {
    fill({"a|b|c", "d|e|f", "g|h|i"});
    clickCell(1, 2);
    EXPECT_EQ(colours(), QStringList({"WWW", "WWW", "IAI"}));
    EXPECT_EQ(events, QStringList({"Clicked 1 2"}));
    EXPECT_EQ(grid->SelCol(), 1);
    EXPECT_EQ(grid->SelLine(), 2);
    clickCell(0, 0);
    EXPECT_EQ(colours(), QStringList({"AII", "WWW", "WWW"}));
    // UnSelect takes away the colours but keeps SelCol and SelLine, so the absence of colour does
    // not mean that the indices are -1.
    grid->UnSelect();
    EXPECT_EQ(colours(), QStringList({"WWW", "WWW", "WWW"}));
    EXPECT_EQ(grid->SelCol(), 0);
    EXPECT_EQ(grid->SelLine(), 0);

    // The first press of a double click is a click.
    events.clear();
    doubleClickCell(2, 1);
    EXPECT_EQ(events, QStringList({"Clicked 2 1", "DbClicked 2 1"}));
    events.clear();
    grid->setColWidth(0, 2000);
    // A right click selects like a left one and raises Clicked before RBClicked, which also
    // carries a position. Row 1 starts at 330.75 and is 315 high, so its bottom is at 645.75; with
    // the 260 above the cells that is 905.75, rounded to 906.
    clickCell(2, 1, Qt::RightButton);
    // Column 2 lies at 2036 + 1236; the bottom of row 1 is 645.75 under the column's top.
    EXPECT_EQ(events, QStringList({"Clicked 2 1", QStringLiteral("RBClicked 2 1 %1 906").arg(2036 + 1236)}));
    EXPECT_EQ(colours(), QStringList({"WWW", "IIA", "WWW"}));
}

// The cases are one sequence, each starting from the selection the previous one left, so they
// can't be reordered. Setting one index fills in a missing other one with 0, and -1 for either
// clears both without an event.
TEST_F(ZqGridTest, ProgramSelectsByRowOrColumn) {
    fill({"a|b", "c|d", "e|f"});
    struct Case {
        const char* what;
        bool line;
        int value;
        int selCol, selLine;
        QStringList events;
        QStringList colours;
    } cases[] = {
        {"a row without a column takes column 0", true, 2, 0, 2, {"Clicked 0 2"}, {"WW", "WW", "AI"}},
        {"another column keeps the row", false, 1, 1, 2, {"Clicked 1 2"}, {"WW", "WW", "IA"}},
        {"row -1 clears both", true, -1, -1, -1, {}, {"WW", "WW", "WW"}},
        {"a column without a row takes row 0", false, 1, 1, 0, {"Clicked 1 0"}, {"IA", "WW", "WW"}},
        {"column -1 clears both", false, -1, -1, -1, {}, {"WW", "WW", "WW"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        events.clear();
        if (c.line)
            grid->setSelLine(c.value);
        else
            grid->setSelCol(c.value);
        EXPECT_EQ(grid->SelCol(), c.selCol);
        EXPECT_EQ(grid->SelLine(), c.selLine);
        EXPECT_EQ(events, c.events);
        EXPECT_EQ(colours(), c.colours);
    }
}

TEST_F(ZqGridTest, DraggedResizerSetsTheHeaderWidth) {
    // Header 0 is 500 wide, its resizer at 450 (30 pixels); the press at pixel 2 anchors the
    // drag at 30 twips, so a move to pixel m proposes 15 m - 30 + 450.
    struct Case {
        const char* what;
        // The width is in twips, the two mouse places in pixels of the resizer. A move to -41
        // proposes -615 - 30 + 450 = -195, which is no usable width: the header of 500 stays,
        // while the one of 40 grows by 30 to 70.
        int width, pressX, moveX;
        Qt::MouseButtons held;
        int expected;
    } cases[] = {
        {"wider", 500, 2, 22, Qt::LeftButton, 750},
        {"narrow", 500, 2, -26, Qt::LeftButton, 30},
        {"past the left edge keeps a wide header", 500, 2, -41, Qt::LeftButton, 500},
        {"past the left edge widens a narrow header", 40, 2, -41, Qt::LeftButton, 70},
        {"two buttons held", 500, 2, 22, Qt::LeftButton | Qt::RightButton, 500},
        {"a press on the resizer's first pixel anchors nothing", 500, 0, 22, Qt::LeftButton, 500},
    };
    grid->setToX(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        grid->setColWidth(0, c.width);
        QWidget* resizer = grid->MidCap(0).widget();
        QTest::mousePress(resizer, Qt::LeftButton, {}, QPoint(c.pressX, 5));
        moveMouse(resizer, QPoint(c.moveX, 5), c.held);
        EXPECT_EQ(grid->ColWidth(0), c.expected);
        // During the drag the headers and resizers are laid out anew at every accepted move, while
        // the columns beneath wait for the release.
        EXPECT_DOUBLE_EQ(grid->Cap(1).Left(), c.expected + 36);
        EXPECT_DOUBLE_EQ(grid->MidCap(0).Left(), c.expected - 50);
        // The column follows when the button goes up.
        EXPECT_DOUBLE_EQ(grid->COL(0).Width(), c.width + 16);
        QTest::mouseRelease(resizer, Qt::LeftButton, {}, QPoint(c.moveX, 5));
        EXPECT_DOUBLE_EQ(grid->COL(0).Width(), c.expected + 16);
        EXPECT_DOUBLE_EQ(grid->COL(1).Left(), c.expected + 36);
        // The release ends the drag: a later move, even with the left button held, must not change
        // the width.
        moveMouse(resizer, QPoint(40, 5), Qt::LeftButton);
        EXPECT_EQ(grid->ColWidth(0), c.expected);
    }
}

// The width set by a drag is where the mouse is less the anchor, so the header's edge, not the
// resizer's, comes to lie there. Pixel 109 with an anchor of 3 gives about 106 * 15 = 1590.
TEST_F(ZqGridTest, HeaderEdgeFollowsTheMouseThroughADrag) {
    grid->setColWidth(0, 1500);
    QWidget* resizer = grid->MidCap(0).widget();
    const int anchor = 3;
    const int start = resizer->x() + anchor;
    QTest::mousePress(resizer, Qt::LeftButton, {}, QPoint(anchor, 5));
    // The resizer moves under the mouse: each move arrives in its new place.
    for (int pointer : {start + 10, start + 40, start - 60, start - 61}) {
        SCOPED_TRACE(pointer);
        // The resizer's place has to be read again for each move, because the move before shifted
        // it and mouse events carry positions relative to it.
        moveMouse(resizer, QPoint(pointer - resizer->x(), 5), Qt::LeftButton);
        // Widgets sit on whole pixels while widths are in twips, hence a tolerance of one pixel.
        EXPECT_NEAR(grid->Cap(0).Width(), (pointer - anchor) * 15.0, 15);
    }
    QTest::mouseRelease(resizer, Qt::LeftButton, {}, QPoint(start - 61 - resizer->x(), 5));
    EXPECT_DOUBLE_EQ(grid->COL(0).Width(), grid->Cap(0).Width() + 16);
}

// Both bars are 240 thick, so they start at 6000 - 240 = 5760 and 4000 - 240 = 3760, and Shape1
// fills the corner they leave.
TEST_F(ZqGridTest, ScrollBarsAppearWhenTheTableOutgrowsTheControl) {
    // 6000 x 4000: the frame has 5760 x 3760 before the bars are needed.
    EXPECT_DOUBLE_EQ(grid->VS().Left(), 5760);
    EXPECT_DOUBLE_EQ(grid->VS().Height(), 3760);
    EXPECT_DOUBLE_EQ(grid->HS().Top(), 3760);
    EXPECT_DOUBLE_EQ(grid->HS().Width(), 5760);
    EXPECT_DOUBLE_EQ(grid->Shape1().Left(), 5760);
    EXPECT_DOUBLE_EQ(grid->Shape1().Top(), 3760);
    EXPECT_FALSE(grid->HS().Enabled());
    EXPECT_FALSE(grid->VS().Enabled());

    // Exactly as wide as the visible area: enabled, nothing to scroll.
    grid->setColWidth(0, 5760 - 16 - 36);
    EXPECT_DOUBLE_EQ(grid->FR().Width(), 5760);
    EXPECT_TRUE(grid->HS().Enabled());
    EXPECT_EQ(grid->HS().Max(), 0);
    EXPECT_EQ(grid->HS().Value(), 0);
    grid->setColWidth(0, 6800);
    EXPECT_EQ(grid->HS().Max(), 11);  // (6852 - 5760) / 100 = 10.92
    // One step of a bar moves the frame by 100 twips from its resting place, which is 15 from the
    // left and 0 from the top. When the table fits again the frame must return there, or its
    // beginning would stay out of view.
    grid->HS().setValue(4);
    EXPECT_DOUBLE_EQ(grid->FR().Left(), 15 - 400);
    grid->setColWidth(0, 1000);
    EXPECT_FALSE(grid->HS().Enabled());
    EXPECT_DOUBLE_EQ(grid->FR().Left(), 15);

    // Rows of 330.75: 11 rows make 260 + 3638.25 = 3898.25.
    grid->setToY(10);
    EXPECT_TRUE(grid->VS().Enabled());
    // The excess of 138.25 is 1.38 steps and gives 1, as 4.69 gives 5 below: the maximum is
    // rounded to the nearest step, so at the end of the bar a strip of less than a step may stay
    // hidden.
    EXPECT_EQ(grid->VS().Max(), 1);
    grid->AddLine();
    EXPECT_EQ(grid->VS().Max(), 5);  // 4229 - 3760 = 469
    grid->VS().setValue(5);
    EXPECT_DOUBLE_EQ(grid->FR().Top(), -500);
    // The headers stay where they were in the control.
    EXPECT_DOUBLE_EQ(grid->Cap(0).Top(), 500);
    EXPECT_DOUBLE_EQ(grid->MidCap(0).Top(), 500);
    grid->setToY(3);
    EXPECT_FALSE(grid->VS().Enabled());
    EXPECT_DOUBLE_EQ(grid->FR().Top(), 0);

    // A taller control needs no bar; a smaller one than 500 twips is made 500.
    grid->setToY(10);
    grid->setHeight(5000);
    EXPECT_FALSE(grid->VS().Enabled());
    EXPECT_DOUBLE_EQ(grid->Shape1().Top(), 4760);
    grid->Move(0, 0, 300, 200);
    EXPECT_DOUBLE_EQ(grid->Width(), 500);
    EXPECT_DOUBLE_EQ(grid->Height(), 500);
    EXPECT_DOUBLE_EQ(grid->VS().Left(), 260);
    EXPECT_DOUBLE_EQ(grid->Shape1().Left(), 260);
    EXPECT_DOUBLE_EQ(grid->Shape1().Top(), 260);
}

// Step 327 is an offset of 32700, the last one below 32767. Here 200 rows and the header make
// 66410, so the bar has to go on to about 626.
TEST_F(ZqGridTest, LongTablesScrollPastTheOldSixteenBitLimit) {
    grid->setToY(199);
    const int max = grid->VS().Max();
    EXPECT_GT(max, 327);
    grid->VS().setValue(max);
    EXPECT_DOUBLE_EQ(grid->FR().Top(), -100.0 * max);
    // At the maximum the table's end may lie at most one step above the bottom of the visible
    // area, so the bar does not scroll into emptiness.
    EXPECT_GE(grid->FR().Top() + grid->FR().Height(), grid->Height() - 240 - 100);
}

// Inserted rows and columns are empty, unlike those that come from raising ToX or ToY. Inserting
// and deleting take away the selection's colours, emptying cells does not. InsLine also accepts
// the index just after the last row.
TEST_F(ZqGridTest, RowsAndColumnsAreInsertedDeletedAndEmptied) {
    struct Case {
        const char* what;
        std::function<void(ZQGrid&)> edit;
        QStringList table;
        QStringList captions;
        bool unselects;
    } cases[] = {
        {"InsLine", [](ZQGrid& g) { g.InsLine(1); }, {"a|b|c", "||", "d|e|f", "g|h|i"}, {"A", "B", "C"}, true},
        {"InsLine at the end", [](ZQGrid& g) { g.InsLine(3); }, {"a|b|c", "d|e|f", "g|h|i", "||"}, {"A", "B", "C"}, true},
        {"DelLine", [](ZQGrid& g) { g.DelLine(0); }, {"d|e|f", "g|h|i"}, {"A", "B", "C"}, true},
        {"DelLine of the last", [](ZQGrid& g) { g.DelLine(2); }, {"a|b|c", "d|e|f"}, {"A", "B", "C"}, true},
        {"InsCol", [](ZQGrid& g) { g.InsCol(1); }, {"a||b|c", "d||e|f", "g||h|i"}, {"A", "", "B", "C"}, true},
        {"DelCol", [](ZQGrid& g) { g.DelCol(1); }, {"a|c", "d|f", "g|i"}, {"A", "C"}, true},
        {"DelCol of the last", [](ZQGrid& g) { g.DelCol(2); }, {"a|b", "d|e", "g|h"}, {"A", "B"}, true},
        {"CLSCol", [](ZQGrid& g) { g.CLSCol(QStringLiteral("2")); }, {"a|b|", "d|e|", "g|h|"}, {"A", "B", ""}, false},
        {"CLSLine", [](ZQGrid& g) { g.CLSLine(1); }, {"a|b|c", "||", "g|h|i"}, {"A", "B", "C"}, false},
        {"Clear", [](ZQGrid& g) { g.Clear(); }, {"||", "||", "||"}, {"", "", ""}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fill({"a|b|c", "d|e|f", "g|h|i"});
        const QStringList captions = {"A", "B", "C"};
        // Captions are set for each case because the edits before have shifted or emptied them.
        for (int i = 0; i < 3; ++i)
            grid->setCapS(i, captions[i]);
        clickCell(1, 1);
        c.edit(*grid);
        EXPECT_EQ(table(), c.table);
        QStringList shown;
        for (int i = 0; i <= grid->ToX(); ++i)
            shown << grid->CapS(i);
        EXPECT_EQ(shown, c.captions);
        EXPECT_EQ(colours().join(QString()).contains(QLatin1Char('A')), !c.unselects);
        // SelCol stays 1 even where the colours are gone, since column 1 still exists after every
        // edit here.
        EXPECT_EQ(grid->SelCol(), 1);
        for (int i = 0; i <= grid->ToX(); ++i) {
            EXPECT_DOUBLE_EQ(grid->COL(i).Left(), grid->Cap(i).Left());
            EXPECT_EQ(grid->COL(i).MyY(), grid->ToY());
        }
    }
}

// InsCol adds a column at the end and shifts widths, captions and texts to the right, while header
// tooltips and sort tags stay at their index. So "A-Z" remains on header 1 although the column
// that was sorted is now column 2. Tooltips of cells do move, as they follow the texts.
TEST_F(ZqGridTest, MovedColumnsTakeWidthsAndTextsButNotTooltipsOrSortStates) {
    fill({"a|b|c"});
    for (int i = 0; i < 3; ++i) {
        grid->setColWidth(i, 1000 + 100 * i);
        grid->setTools(i, QStringLiteral("t%1").arg(i));
    }
    clickHeader(1);
    grid->InsCol(0);
    EXPECT_EQ(grid->ColWidth(0), 1000);
    EXPECT_EQ(grid->ColWidth(1), 1000);
    EXPECT_EQ(grid->ColWidth(2), 1100);
    EXPECT_EQ(grid->ColWidth(3), 1200);
    EXPECT_EQ(grid->Tools(1), QStringLiteral("t1"));
    EXPECT_EQ(grid->Tools(3), QStringLiteral("t0"));  // a new column copies column 0
    EXPECT_EQ(grid->Cap(1).Tag(), QStringLiteral("A-Z"));
    EXPECT_EQ(grid->COL(2).CL(0).ToolTipText(), QStringLiteral("b"));
    grid->DelCol(0);
    EXPECT_EQ(table(), QStringList({"a|b|c"}));
    EXPECT_EQ(grid->ColWidth(0), 1000);
    EXPECT_EQ(grid->ColWidth(2), 1200);
    EXPECT_DOUBLE_EQ(grid->FR().Width(), 1000 + 36 + 1100 + 36 + 1200 + 16 + 36);
}

// A selection whose row or column no longer exists is forgotten, so a later sort has nothing stale
// to report or colour.
TEST_F(ZqGridTest, ShrinkingTheTablePastTheSelectionForgetsIt) {
    fill({"a|b|c", "d|e|f", "g|h|i"});
    clickCell(2, 1);
    grid->setToX(1);
    EXPECT_EQ(grid->SelCol(), -1);
    EXPECT_EQ(grid->SelLine(), -1);
    events.clear();
    clickHeader(0);
    EXPECT_TRUE(events.isEmpty());

    clickCell(1, 2);
    grid->DelLine(2);
    EXPECT_EQ(grid->SelLine(), -1);
    // The deleted row left SelLine at -1, so choosing a column falls back to row 0.
    grid->setSelCol(1);
    EXPECT_EQ(grid->SelLine(), 0);

    // The last row deleted leaves the first cells with no height.
    grid->DelLine(1);
    grid->DelLine(0);
    EXPECT_EQ(grid->ToY(), -1);
    EXPECT_EQ(grid->SelCol(), -1);
    EXPECT_DOUBLE_EQ(grid->COL(0).Height(), 0);
    EXPECT_DOUBLE_EQ(grid->FR().Height(), 260);
    // Sorting has to cope with a table of no rows, and AddLine must then bring ToY from -1 to 0.
    clickHeader(0);
    grid->AddLine();
    EXPECT_EQ(grid->ToY(), 0);
}

// The corner between the two scroll bars covers the cells that lie beneath it: a click there
// reaches the corner, not a cell.
TEST_F(ZqGridTest, TheCornerBetweenTheScrollBarsCoversTheCells) {
    QStringList rows;
    for (int r = 0; r < 40; ++r)
        rows << QStringLiteral("aaaaaaaaaaaa|bbbbbbbbbbb|ccccccccccc|dddddddddd|eeeeeeeeee|fffffffff");
    fill(rows);
    // Both bars are needed first: with a smaller table no cells would lie beneath the corner and
    // the check below would show nothing.
    ASSERT_TRUE(grid->VS().Enabled() && grid->HS().Enabled());
    EXPECT_EQ(UserInput::widgetAt(grid->Shape1().widget()), grid->Shape1().widget());
}

}  // namespace
