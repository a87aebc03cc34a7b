#pragma once

#include "platform/ui/fontspec.h"

#include <QString>

#include <cstdint>

class ZQColon;

// One cell of a grid column, read where the column keeps it: its text, tooltip, alignment and
// colour, and the place, size and font it has as a row of the column. A cell is valid while
// its row exists (Error 340 after).
class ZQCell {
public:
    QString Caption() const;
    QString ToolTipText() const;
    // 0 left, 1 right.
    int Alignment() const;
    std::uint32_t BackColor() const;
    // 0: the cells have no border.
    int BorderStyle() const { return 0; }
    const platform::ui::FontSpec& Font() const;
    QString FontName() const { return Font().name; }
    double FontSize() const { return Font().size; }
    // In twips, in the column.
    double Left() const { return 0; }
    double Top() const;
    double Width() const;
    double Height() const;
    bool Visible() const { return true; }

private:
    friend class ZQColon;
    ZQCell(const ZQColon& column, int index) : column_(&column), index_(index) {}

    const ZQColon* column_;
    int index_;
};
