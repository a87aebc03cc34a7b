/*
 * Runs a table of column shares, needs and available room through ColumnWidths::fitted and
 * compares the widths, from shares that already fit to needs larger than the room and no columns
 * at all.
 */
#include "controls/zqgrid/columnwidths.h"

#include <gtest/gtest.h>

namespace {

TEST(ColumnWidthsTest, SharesAreWidenedToTheirNeedsAndTheRoomComesFromTheColumnsWithMostToSpare) {
    // In the fourth case the last column grows by 200, which makes 1100 for a room of 850; the
    // first column gives its 200 to spare and the second the remaining 50.
    struct Case {
        const char* what;
        std::vector<int> shares, needs;
        int room;
        std::vector<int> widths;
    } cases[] = {
        {"every share enough", {500, 300, 200}, {100, 100, 100}, 1000, {500, 300, 200}},
        {"a need above its share, room enough", {500, 300, 100}, {100, 100, 150}, 1000, {500, 300, 150}},
        {"the widest spare gives", {500, 300, 100}, {100, 100, 250}, 900, {350, 300, 250}},
        {"all the widest spare has, then the next", {500, 300, 100}, {300, 250, 300}, 850, {300, 250, 300}},
        {"no spare left: the needs stay", {200, 200}, {300, 300}, 400, {300, 300}},
        {"shares beyond the room shrink to it", {600, 500}, {100, 100}, 1000, {500, 500}},
        {"no columns", {}, {}, 100, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ColumnWidths::fitted(c.shares, c.needs, c.room), c.widths) << c.what;
}

}  // namespace
