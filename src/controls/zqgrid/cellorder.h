#pragma once

#include <QString>

#include <vector>

// The order of a grid's rows sorted by the texts of one column. Numbers (read with the
// user's decimal separator) come first, by value; then dates written as dd.MM.yyyy, M/d/yyyy
// or d MMM yyyy, each with " - " and a time of day after it or without, by their moment;
// then every other text, by its character codes. Rows of equal values keep their order, in
// either direction.
class CellOrder {
public:
    // Row r of the sorted table is row result[r] of the texts.
    static std::vector<int> sorted(const std::vector<QString>& texts, bool ascending);
};
