#pragma once

#include <vector>

// Column widths made from shares of a table's width: each column gets its share or, when its
// texts need more, what they need. When the columns then take more than the room there is,
// the columns with the most room beyond their needs give it up, as far as they have it.
class ColumnWidths {
public:
    static std::vector<int> fitted(const std::vector<int>& shares, const std::vector<int>& needs, int room);
};
