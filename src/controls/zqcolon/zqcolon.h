#pragma once

#include "controls/zqcolon/zqcell.h"
#include "platform/ui/event.h"
#include "platform/ui/fontspec.h"
#include "platform/ui/usercontrol.h"

#include <QFont>

#include <cstdint>
#include <vector>

class ColumnSurface;
class QPainter;

// One column of a grid: a stack of text cells CL(0) to CL(MyY), one row pitch (1.05 x the
// cell height) apart. A cell added later copies CL(0) as it is at that moment. A left click
// highlights a cell and raises Selected, then Clicked; a right-button release does the same
// and then raises RBClicked with the cell's bottom-left corner.
//
// The cells are data: the column is one widget that paints the rows it shows, so that a cell
// costs its text.
class ZQColon : public platform::ui::UserControl {
    Q_OBJECT
public:
    ZQColon(platform::ui::Control* container, const QString& name);

    // The last row; -1 keeps CL(0) in place with a content height of 0.
    int MyY() const { return myY_; }
    void setMyY(int value);
    // A cell's text; a write sets the tooltip too, and right-aligns a text made only of
    // digits and the signs -+,./\()% (the empty text included).
    QString Value(int Ind) const { return cell(Ind).text; }
    void setValue(int Ind, const QString& text);
    // Empties every text; tooltips and alignment stay.
    void Clear();
    // The height of the content in twips.
    int Hits() const;
    // Whitens every cell but Ind; Ind then takes the inactive selection colour, or with Yets is
    // clicked (active colour, Selected and Clicked). Ind -1 whitens the whole column.
    void Crash(int Ind, bool Yets = false);

    // Cell index, 0 to MyY (CL(0) always); Error 340 for any other.
    ZQCell CL(int index) const;

    // Writes the texts again in a new order: row r takes the text of row order[r], as a write
    // of Value does. The colours stay with the places.
    void Reorder(const std::vector<int>& order);
    // The width in twips that the longest text of the column needs.
    double TextWidth() const;

    platform::ui::Event<int> Selected;
    platform::ui::Event<int> Clicked;
    platform::ui::Event<int> DbClicked;
    platform::ui::Event<int, int, int> RBClicked;  // Ind, X, Y

private:
    friend class ZQCell;
    struct Cell {
        QString text;
        QString tip;
        std::uint32_t back;
        std::uint8_t alignment;
    };

    const Cell& cell(int index) const;
    Cell& cell(int index) { return const_cast<Cell&>(static_cast<const ZQColon*>(this)->cell(index)); }
    static void write(Cell& target, const QString& text);
    void click(int index);
    void whitenAllBut(int index);
    double pitch() const;
    // The rows' places in the widget's pixels; -1 for a point in no cell.
    QRect rowRect(int index) const;
    int rowAt(QPoint point) const;
    void paintRows(QPainter& painter, const QRect& area) const;
    void pressed(Qt::MouseButton button, QPoint point);
    void doubleClicked(Qt::MouseButton button, QPoint point);
    void released(Qt::MouseButton button, QPoint point);
    // The rows shown are painted again once, however many cells change before.
    void changed();

    ColumnSurface* surface_;
    std::vector<Cell> cells_;
    platform::ui::FontSpec font_;
    QFont shownFont_;
    double cellHeight_ = 315;
    int myY_ = 0;
    // The press that the release completes: its button and row, and whether it was the second
    // press of a double click (which clicks nothing).
    int pressedButton_ = 0;
    int pressedRow_ = -1;
    bool doubleClicked_ = false;
    bool repaintPending_ = false;
};
