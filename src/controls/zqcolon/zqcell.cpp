/*
 * Reads a cell's values from its column on each call and keeps no copy, so what it returns is what
 * the column holds at that moment.
 */
#include "controls/zqcolon/zqcell.h"

#include "controls/zqcolon/zqcolon.h"

QString ZQCell::Caption() const { return column_->cell(index_).text; }

QString ZQCell::ToolTipText() const { return column_->cell(index_).tip; }

int ZQCell::Alignment() const { return column_->cell(index_).alignment; }

std::uint32_t ZQCell::BackColor() const { return column_->cell(index_).back; }

const platform::ui::FontSpec& ZQCell::Font() const { return column_->font_; }

double ZQCell::Top() const {
    // Called for its range check alone: the product below would give a place even for a row that
    // is gone.
    column_->cell(index_);
    return index_ * column_->pitch();
}

double ZQCell::Width() const { return column_->Width(); }

double ZQCell::Height() const { return column_->cellHeight_; }
