/*
 * Raises each column to its need, then takes the excess over the room from the columns with the
 * largest spare width first.
 */
#include "controls/zqgrid/columnwidths.h"

#include <algorithm>
#include <numeric>

std::vector<int> ColumnWidths::fitted(const std::vector<int>& shares, const std::vector<int>& needs, int room) {
    std::vector<int> widths(shares.size());
    for (std::size_t i = 0; i < shares.size(); ++i)
        widths[i] = std::max(shares[i], needs[i]);
    int excess = std::accumulate(widths.begin(), widths.end(), 0) - room;
    std::vector<std::size_t> givers(shares.size());
    std::iota(givers.begin(), givers.end(), 0);
    const auto spare = [&](std::size_t i) { return widths[i] - needs[i]; };
    std::stable_sort(givers.begin(), givers.end(), [&](std::size_t a, std::size_t b) { return spare(a) > spare(b); });
    // With shares 100 and 50, needs 60 and 50 and room 130, the excess is 20 and the first column
    // gives it, ending at 80. Excess beyond the spare widths stays.
    for (std::size_t i : givers) {
        if (excess <= 0 || spare(i) <= 0)
            break;
        const int given = std::min(spare(i), excess);
        widths[i] -= given;
        excess -= given;
    }
    return widths;
}
