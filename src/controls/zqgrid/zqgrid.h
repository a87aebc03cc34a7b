#pragma once

#include "controls/zqcolon/zqcolon.h"
#include "platform/ui/controlarray.h"
#include "platform/ui/usercontrol.h"

#include <QPoint>

#include <vector>

namespace platform::ui {
class CommandButton;
class Frame;
class Label;
class ScrollBar;
}  // namespace platform::ui

// A table of text cells addressed by column and row: columns COL(i) under header buttons
// Cap(i), with a resizer strip MidCap(i) across each header's right edge that the user drags
// to change the column's width. A click on a header sorts the table by that column, A-Z first
// and then Z-A (numbers by value, dates by their moment, the rest as text; equal rows keep
// their order). The inner frame FR holds everything and is moved by the scroll bars VS and HS
// (and the mouse wheel) when the table outgrows the control; the headers stay in place above
// the rows that scroll. A new column or row starts as a copy of the first one.
class ZQGrid : public platform::ui::UserControl {
    Q_OBJECT
public:
    ZQGrid(platform::ui::Control* container, const QString& name);

    // The last column; column 0 always stays (Error 380 below 0). A new column copies column
    // 0's header and has ToY + 1 template cells.
    int ToX() const { return toX_; }
    void setToX(int value);
    // The last row; -1 leaves the first cells in place with a content height of 0.
    int ToY() const { return toY_; }
    void setToY(int value);
    int ColWidth(int Ind) const;
    void setColWidth(int Ind, int value);
    QString Value(int IndX, int IndY) const;
    void setValue(int IndX, int IndY, const QString& text);
    // Empties every header caption and every cell.
    void Clear();
    // Places the scroll bars and sets their ranges from the size of the table.
    void ReTrace();
    QString CapS(int Ind) const;
    void setCapS(int Ind, const QString& caption);
    void AddLine();
    void AddCol();
    void InsLine(int Ind);
    void InsCol(int Ind);
    void DelCol(int Ind);
    void DelLine(int Ind);
    // Процедура для Обнуления столбца под номером Ind
    void CLSCol(const QString& Ind);
    void CLSLine(int Ind);
    // Removes every highlight; SelCol and SelLine keep their values.
    void UnSelect();
    // Setting a row or column other than -1 selects the cell as a click does (raising
    // Clicked); -1 clears both.
    int SelLine() const { return selLine_; }
    void setSelLine(int value);
    int SelCol() const { return selCol_; }
    void setSelCol(int value);
    QString Tools(int Index) const;
    void setTools(int Index, const QString& text);
    // Sets the header widths to shares of the control's width, each widened to show its caption
    // and its longest text whole, and narrows the columns with room to spare so that the table
    // fits the control where it can.
    void FitColumns(const std::vector<double>& fractions);

    platform::ui::CommandButton& Cap(int index) const { return caps_(index); }
    platform::ui::Label& MidCap(int index) const { return midCaps_(index); }
    ZQColon& COL(int index) const { return cols_(index); }
    platform::ui::Frame& FR() const { return *fr_; }
    platform::ui::ScrollBar& VS() const { return *vs_; }
    platform::ui::ScrollBar& HS() const { return *hs_; }
    platform::ui::Frame& Shape1() const { return *shape1_; }

    platform::ui::Event<int, int> Clicked;              // IndX, IndY
    platform::ui::Event<int, int> DbClicked;            // IndX, IndY
    platform::ui::Event<int, int, int, int> RBClicked;  // IndX, IndY, X, Y (in FR)

protected:
    // The wheel over any part of the grid scrolls it.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void wireResizer(platform::ui::Label& resizer, int index);
    void wireColumn(ZQColon& column, int index);
    // Columns lie under the resizers, the resizers under the headers.
    void stack();
    // The headers and resizers keep their place in the control while the frame moves.
    void pinHeaders();
    void scrollByWheel(QPoint angle);
    // The header width at which column Ind shows its caption and its longest text whole.
    int fitWidth(int Ind) const;
    void layoutHeaders();
    void layoutColumns();
    void resized();
    void sortBy(int column);
    void columnSelected(int column, int row);
    void dragStart(int column, double x);
    void dragMove(int column, int button, double x);
    void dragEnd(int column);
    // Column to takes column from's caption, width and texts.
    void copyColumn(int from, int to);
    void emptyColumn(int column);
    // A selection that points past the last row or column points nowhere.
    void forgetLostSelection();

    platform::ui::Frame* fr_;
    platform::ui::ControlArray<platform::ui::Label> midCaps_;
    platform::ui::ControlArray<platform::ui::CommandButton> caps_;
    platform::ui::ControlArray<ZQColon> cols_;
    platform::ui::ScrollBar* vs_;
    platform::ui::ScrollBar* hs_;
    // The corner between the scroll bars: windowed, so that it covers the cells beneath it.
    platform::ui::Frame* shape1_;
    int toX_ = 0;
    int toY_ = 0;
    int selCol_ = -1;
    int selLine_ = -1;
    // The resizers' drag anchors; -1 or 0 means no drag.
    std::vector<int> dragX_;
    // Wheel turns below a whole notch, kept for the next turn.
    QPoint wheelRest_;
};
