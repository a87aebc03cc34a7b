/*
 * Builds a table in a frame from a header, a resizer and a ZQColon per column, and scrolls by
 * moving the frame. Header widths are the base of the layout: layoutHeaders places headers and
 * resizers from them, layoutColumns puts the columns beneath and sizes the frame, and ReTrace sets
 * the scroll bars from the frame, so after a change of widths they run in that order. Rows and
 * columns are inserted or deleted by copying contents between controls. A click on a cell reaches
 * columnSelected through the column's Selected event, which marks the row in the other columns and
 * records the selection.
 */
#include "controls/zqgrid/zqgrid.h"

#include "controls/zqgrid/cellorder.h"
#include "controls/zqgrid/columnwidths.h"
#include "platform/errors/error.h"
#include "platform/text/conversions.h"
#include "platform/ui/colors.h"
#include "platform/ui/commandbutton.h"
#include "platform/ui/dispatcher.h"
#include "platform/ui/frame.h"
#include "platform/ui/label.h"
#include "platform/ui/scrollbar.h"
#include "platform/ui/twips.h"

#include <QApplication>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

using platform::text::Conversions;
using platform::ui::Colors;
using platform::ui::CommandButton;
using platform::ui::Label;
using platform::ui::ScrollBar;

namespace {

constexpr double HeaderHeight = 255;
constexpr double ColumnTop = 260;
constexpr double HeaderGap = 36;
// A column is this much wider than its header.
constexpr double ColumnOverHeader = 16;
constexpr double ResizerWidth = 136;
// The resizer starts this far left of its header's right edge.
constexpr double ResizerOverlap = 50;
constexpr double NarrowestAfterOverdrag = 70;
constexpr double BarThickness = 255;
constexpr double BarInset = 240;
constexpr double ScrollStep = 100;
constexpr double MinimumSize = 500;
constexpr int WheelNotch = 120;
constexpr double HeaderTextPadding = 12;  // pixels beside a header's caption
constexpr double CellTextPadding = 4;     // pixels beside a cell's text

int whole(double value) { return Conversions::toLong(value); }

}  // namespace

ZQGrid::ZQGrid(platform::ui::Control* container, const QString& name)
    : UserControl(container, name),
      midCaps_([this](int) { return new Label(fr_, QStringLiteral("MidCap")); },
               [this](Label& resizer, int index) { wireResizer(resizer, index); }),
      caps_([this](int) { return new CommandButton(fr_, QStringLiteral("Cap")); },
            [this](CommandButton& header, int index) {
                header.widget()->installEventFilter(this);
                header.Click.connect([this, index] { sortBy(index); });
            }),
      cols_([this](int) { return new ZQColon(fr_, QStringLiteral("COL")); },
            [this](ZQColon& column, int index) { wireColumn(column, index); }) {
    setBackColor(Colors::ApplicationWorkspace);
    Move(0, 0, 3600, 2400);
    fr_ = new platform::ui::Frame(this, QStringLiteral("FR"));
    fr_->setBorderStyle(0);
    fr_->setBackColor(Colors::ApplicationWorkspace);

    Label& resizer = midCaps_.create(0);
    resizer.setCaption(QString());
    resizer.setBackColor(Colors::ApplicationWorkspace);
    resizer.setMousePointer(platform::ui::MousePointers::SizeWE);
    resizer.Move(0, 0, ResizerWidth, HeaderHeight);
    CommandButton& header = caps_.create(0);
    header.Move(0, 0, 1200, HeaderHeight);
    header.setCaption(QStringLiteral("----"));
    cols_.create(0).Move(0, ColumnTop, 1216, 0);
    stack();
    // Zero or less means that no drag is running in that column.
    dragX_.assign(1, 0);

    // Made after the frame, so that they lie over it.
    vs_ = new ScrollBar(this, QStringLiteral("VS"), Qt::Vertical);
    hs_ = new ScrollBar(this, QStringLiteral("HS"), Qt::Horizontal);
    for (ScrollBar* bar : {vs_, hs_}) {
        bar->setSmallChange(1);
        bar->setLargeChange(10);
    }
    // Set before Change is connected, so this value does not move the frame.
    hs_->setValue(15);
    vs_->Change.connect([this] {
        // At a value of 3 the frame stands at -300 and pinHeaders puts the headers at 300 within
        // it, which keeps them in view.
        fr_->setTop(-ScrollStep * vs_->Value());
        pinHeaders();
    });
    hs_->Change.connect([this] { fr_->setLeft(15 - ScrollStep * hs_->Value()); });
    shape1_ = new platform::ui::Frame(this, QStringLiteral("Shape1"));
    shape1_->setBorderStyle(0);
    shape1_->setBackColor(Colors::ButtonFace);
    shape1_->Move(0, 0, BarThickness, BarThickness);
    for (QWidget* part : {fr_->widget(), vs_->widget(), hs_->widget(), shape1_->widget()})
        part->installEventFilter(this);

    // Connected only here, because resized uses both bars and shape1_.
    Resize.connect([this] { resized(); });
    resized();
    setToX(0);
    setToY(0);
}

void ZQGrid::wireResizer(Label& resizer, int index) {
    resizer.widget()->installEventFilter(this);
    resizer.MouseDown.connect([this, index](int, int, double x, double) { dragStart(index, x); });
    resizer.MouseMove.connect([this, index](int button, int, double x, double) { dragMove(index, button, x); });
    resizer.MouseUp.connect([this, index](int, int, double, double) { dragEnd(index); });
}

void ZQGrid::wireColumn(ZQColon& column, int index) {
    column.widget()->installEventFilter(this);
    column.Selected.connect([this, index](int row) { columnSelected(index, row); });
    column.Clicked.connect([this, index](int row) { Clicked(index, row); });
    column.DbClicked.connect([this, index](int row) { DbClicked(index, row); });
    column.RBClicked.connect([this, index](int row, int x, int y) {
        // The column reports the point in its own coordinates; adding its place gives the point in
        // the frame.
        const ZQColon& clicked = COL(index);
        RBClicked(index, row, whole(clicked.Left() + x), whole(clicked.Top() + y));
    });
}

// Loads or unloads columns until value is the last index. Column 0 cannot go, because a negative
// value raises an error. toX_ changes before the layout, whose loops run up to it.
void ZQGrid::setToX(int value) {
    if (value < 0)
        platform::Error::raise(platform::Error::InvalidPropertyValue, objectName() + QStringLiteral(".ToX"));
    if (value < toX_) {
        for (int i = toX_; i > value; --i) {
            midCaps_.unload(i);
            caps_.unload(i);
            cols_.unload(i);
        }
        dragX_.resize(value + 1);
        toX_ = value;
        forgetLostSelection();
        layoutHeaders();
        layoutColumns();
        return;
    }
    dragX_.resize(value + 1);
    for (int i = toX_ + 1; i <= value; ++i) {
        midCaps_.load(i).setVisible(true);
        caps_.load(i).setVisible(true);
        ZQColon& column = cols_.load(i);
        column.setVisible(true);
        column.setMyY(toY_);
        dragX_[i] = -1;
    }
    // Puts the headers in front of the new columns, then gives the new headers the current scroll
    // offset.
    stack();
    pinHeaders();
    toX_ = value;
    layoutHeaders();
    layoutColumns();
    UnSelect();
}

void ZQGrid::setToY(int value) {
    // The columns take the new count first, as layoutColumns reads their height from Hits. The
    // headers need no layout, since a row changes no width.
    for (int i = 0; i <= toX_; ++i)
        COL(i).setMyY(value);
    toY_ = value;
    forgetLostSelection();
    layoutColumns();
    UnSelect();
}

int ZQGrid::ColWidth(int Ind) const { return whole(Cap(Ind).Width()); }

void ZQGrid::setColWidth(int Ind, int value) {
    Cap(Ind).setWidth(value);
    layoutHeaders();
    layoutColumns();
}

QString ZQGrid::Value(int IndX, int IndY) const { return COL(IndX).Value(IndY); }

void ZQGrid::setValue(int IndX, int IndY, const QString& text) { COL(IndX).setValue(IndY, text); }

void ZQGrid::Clear() {
    for (int i = 0; i <= toX_; ++i) {
        Cap(i).setCaption(QString());
        COL(i).Clear();
    }
}

void ZQGrid::ReTrace() {
    const double w = Width();
    const double h = Height();
    vs_->Move(w - BarInset, 0, BarThickness, h - BarInset);
    hs_->Move(0, h - BarInset, w - BarInset, BarThickness);
    // With a content of 5000 and a visible 3600 the maximum is (5000 - 3600 + 240) / 100 = 16.4,
    // made whole. Content that fits sets the bar back to 0, and its Change handler returns the
    // frame to its start.
    const auto range = [](ScrollBar& bar, double content, double visible) {
        if (content >= visible - BarInset) {
            bar.setEnabled(true);
            bar.setMax(whole((content - visible + BarInset) / ScrollStep));
        } else {
            bar.setEnabled(false);
            bar.setValue(0);
        }
    };
    range(*hs_, fr_->Width(), w);
    range(*vs_, fr_->Height(), h);
}

QString ZQGrid::CapS(int Ind) const { return Cap(Ind).Caption(); }

void ZQGrid::setCapS(int Ind, const QString& caption) { Cap(Ind).setCaption(caption); }

void ZQGrid::AddLine() { setToY(toY_ + 1); }

void ZQGrid::AddCol() { setToX(toX_ + 1); }

void ZQGrid::InsLine(int Ind) {
    setToY(toY_ + 1);
    for (int i = 0; i <= toX_; ++i) {
        ZQColon& column = COL(i);
        // From the bottom up, so that a text is copied before its row is overwritten: a, b, c with
        // Ind 1 becomes a, empty, b, c.
        for (int row = toY_ - 1; row >= Ind; --row)
            column.setValue(row + 1, column.Value(row));
        column.setValue(Ind, QString());
    }
    UnSelect();
}

void ZQGrid::DelLine(int Ind) {
    for (int i = 0; i <= toX_; ++i) {
        ZQColon& column = COL(i);
        // From the top down, each row passing its text to the one above; that leaves the last row
        // spare for setToY to drop.
        for (int row = Ind + 1; row <= toY_; ++row)
            column.setValue(row - 1, column.Value(row));
    }
    UnSelect();
    setToY(toY_ - 1);
}

void ZQGrid::InsCol(int Ind) {
    setToX(toX_ + 1);
    // From right to left, so that a column is copied before it is overwritten.
    for (int i = toX_ - 1; i >= Ind; --i)
        copyColumn(i, i + 1);
    emptyColumn(Ind);
    Cap(Ind).setCaption(QString());
    UnSelect();
    // setToX laid out the old widths, and copyColumn has moved them since.
    layoutHeaders();
    layoutColumns();
}

void ZQGrid::DelCol(int Ind) {
    for (int i = Ind; i < toX_; ++i)
        copyColumn(i + 1, i);
    UnSelect();
    // Lays out again with the copied widths. With a single column it raises the error for a
    // negative ToX.
    setToX(toX_ - 1);
}

void ZQGrid::CLSCol(const QString& Ind) {
    const int index = Conversions::toInteger(Ind);
    COL(index).Clear();
    Cap(index).setCaption(QString());
}

void ZQGrid::CLSLine(int Ind) {
    for (int i = 0; i <= toX_; ++i)
        COL(i).setValue(Ind, QString());
}

// Takes away the colours only; selCol_ and selLine_ keep their values.
void ZQGrid::UnSelect() {
    for (int i = 0; i <= toX_; ++i)
        COL(i).Crash(-1);
}

// Crash with true acts as a click: the column raises Selected, which marks the row in the other
// columns through columnSelected, and then Clicked, so setting the property raises the grid's
// Clicked as well. A line set without a column takes column 0.
void ZQGrid::setSelLine(int value) {
    selLine_ = value;
    if (value == -1) {
        selCol_ = -1;
        UnSelect();
        return;
    }
    if (selCol_ == -1)
        selCol_ = 0;
    COL(selCol_).Crash(selLine_, true);
}

void ZQGrid::setSelCol(int value) {
    selCol_ = value;
    if (value == -1) {
        selLine_ = -1;
        UnSelect();
        return;
    }
    if (selLine_ == -1)
        selLine_ = 0;
    COL(selCol_).Crash(selLine_, true);
}

QString ZQGrid::Tools(int Index) const { return Cap(Index).ToolTipText(); }

void ZQGrid::setTools(int Index, const QString& text) { Cap(Index).setToolTipText(text); }

void ZQGrid::FitColumns(const std::vector<double>& fractions) {
    std::vector<int> shares;
    std::vector<int> needs;
    for (int i = 0; i <= toX_; ++i) {
        shares.push_back(Conversions::toLong(fractions.at(static_cast<std::size_t>(i)) * Width()));
        needs.push_back(fitWidth(i));
    }
    // The frame may not reach the vertical bar: past it the horizontal bar is needed.
    const int room = whole(Width() - BarInset - (toX_ + 1) * HeaderGap - ColumnOverHeader) - 1;
    const std::vector<int> widths = ColumnWidths::fitted(shares, needs, room);
    for (int i = 0; i <= toX_; ++i)
        Cap(i).setWidth(widths[static_cast<std::size_t>(i)]);
    layoutHeaders();
    layoutColumns();
}

int ZQGrid::fitWidth(int Ind) const {
    const CommandButton& header = Cap(Ind);
    const double caption = platform::ui::toTwips(header.widget()->fontMetrics().horizontalAdvance(header.Caption()) + HeaderTextPadding);
    // The column is 16 wider than its header, so the header needs that much less.
    const double text = platform::ui::toTwips(CellTextPadding) + COL(Ind).TextWidth() - ColumnOverHeader;
    return static_cast<int>(std::ceil(std::max(caption, text)));
}

bool ZQGrid::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Wheel) {
        const QPoint angle = static_cast<QWheelEvent*>(event)->angleDelta();
        platform::ui::Dispatcher::run([&] { scrollByWheel(angle); });
        return true;
    }
    // Other events of the children go on to them; those of the grid's own widget are for the base
    // class.
    return watched == widget() && UserControl::eventFilter(watched, event);
}

// A notch scrolls as many rows as the desktop's wheel setting says, in whole bar steps.
void ZQGrid::scrollByWheel(QPoint angle) {
    wheelRest_ += angle;
    // QPoint divides with rounding to the nearest whole, so half a notch already counts and the
    // rest can be negative: two turns of 50 make 100, which gives one notch and leaves -20.
    const QPoint notches = wheelRest_ / WheelNotch;
    wheelRest_ -= notches * WheelNotch;
    const double rows = QApplication::wheelScrollLines() * 1.05 * COL(0).CL(0).Height();
    const auto scroll = [&](ScrollBar& bar, int turned) {
        if (turned == 0 || !bar.Enabled())
            return;
        // With three lines and a cell height of 315 a notch is 992.25 twips, or 10 steps. A
        // positive turn lowers the bar's value.
        const int step = static_cast<int>(std::lround(rows / ScrollStep));
        bar.setValue(std::clamp(bar.Value() - turned * step, bar.Min(), bar.Max()));
    };
    scroll(*vs_, notches.y());
    scroll(*hs_, notches.x());
}

void ZQGrid::stack() {
    for (int i : midCaps_.indexes())
        MidCap(i).ZOrder(0);
    for (int i : caps_.indexes())
        Cap(i).ZOrder(0);
}

void ZQGrid::pinHeaders() {
    for (int i : caps_.indexes()) {
        Cap(i).setTop(-fr_->Top());
        MidCap(i).setTop(-fr_->Top());
    }
}

void ZQGrid::layoutHeaders() {
    // Runs from left to right, since a header's place comes from the one before. A header 1200
    // wide at 0 has its resizer from 1150 to 1286 and the next header at 1236.
    for (int i = 0; i <= toX_; ++i) {
        CommandButton& header = Cap(i);
        if (i > 0) {
            const CommandButton& before = Cap(i - 1);
            header.setLeft(whole(before.Left() + before.Width() + HeaderGap));
        } else {
            header.setLeft(0);
        }
        Label& resizer = MidCap(i);
        resizer.setWidth(ResizerWidth);
        resizer.setLeft(header.Left() + header.Width() - ResizerOverlap);
    }
    const CommandButton& lastHeader = Cap(toX_);
    const ZQColon& lastColumn = COL(toX_);
    fr_->setWidth(std::max(whole(lastHeader.Left() + lastHeader.Width() + HeaderGap),
                           whole(lastColumn.Left() + lastColumn.Width() + HeaderGap)));
}

void ZQGrid::layoutColumns() {
    for (int i = 0; i <= toX_; ++i) {
        ZQColon& column = COL(i);
        const CommandButton& header = Cap(i);
        column.Move(header.Left(), column.Top(), header.Width() + ColumnOverHeader, column.Hits());
    }
    const ZQColon& first = COL(0);
    const ZQColon& last = COL(toX_);
    // One column gives the height for all, as setToX and setToY keep their row counts equal.
    fr_->setHeight(first.Top() + first.Height());
    fr_->setWidth(last.Left() + last.Width() + HeaderGap);
    ReTrace();
}

void ZQGrid::resized() {
    if (Width() < MinimumSize)
        setWidth(MinimumSize);
    if (Height() < MinimumSize)
        setHeight(MinimumSize);
    ReTrace();
    shape1_->Move(vs_->Left(), hs_->Top());
}

void ZQGrid::sortBy(int column) {
    std::vector<QString> texts;
    for (int row = 0; row <= toY_; ++row)
        texts.push_back(Value(column, row));
    CommandButton& header = Cap(column);
    // A header tagged A-Z turns to descending, one with another tag to ascending. The other
    // headers keep their tags.
    const bool ascending = header.Tag() != QLatin1String("A-Z");
    header.setTag(ascending ? QStringLiteral("A-Z") : QStringLiteral("Z-A"));
    const std::vector<int> rows = CellOrder::sorted(texts, ascending);
    for (int i = 0; i <= toX_; ++i)
        COL(i).Reorder(rows);
    if (selCol_ == -1)
        return;
    const auto found = std::find(rows.begin(), rows.end(), selLine_);
    if (found != rows.end())
        COL(selCol_).Crash(static_cast<int>(found - rows.begin()), true);
}

void ZQGrid::columnSelected(int column, int row) {
    // Crash without Yets raises no event, so the columns do not set each other off in a loop.
    for (int i = 0; i <= toX_; ++i)
        if (i != column)
            COL(i).Crash(row);
    selCol_ = column;
    selLine_ = row;
}

void ZQGrid::dragStart(int column, double x) { dragX_[column] = whole(x); }

void ZQGrid::dragMove(int column, int button, double x) {
    if (dragX_[column] <= 0 || button != platform::ui::Mouse::Left)
        return;
    Label& resizer = MidCap(column);
    CommandButton& header = Cap(column);
    // The step is measured from where the resizer was grabbed. The header's new width is the
    // resizer's distance from the header's left, so the first branch needs that to stay above 0;
    // past it, a header under 70 is set to 70.
    const double step = x - dragX_[column];
    if (step + resizer.Left() - header.Left() > 0) {
        resizer.setLeft(resizer.Left() + step);
        header.setWidth(resizer.Left() - header.Left());
        layoutHeaders();
    } else if (header.Width() < NarrowestAfterOverdrag) {
        header.setWidth(NarrowestAfterOverdrag);
        layoutHeaders();
    }
}

void ZQGrid::dragEnd(int column) {
    dragX_[column] = -1;
    // During the drag only the headers and resizers are laid out; the columns and scroll bars
    // catch up here.
    layoutColumns();
}

void ZQGrid::copyColumn(int from, int to) {
    Cap(to).setCaption(Cap(from).Caption());
    Cap(to).setWidth(Cap(from).Width());
    for (int row = 0; row <= toY_; ++row)
        COL(to).setValue(row, COL(from).Value(row));
}

void ZQGrid::emptyColumn(int column) {
    for (int row = 0; row <= toY_; ++row)
        COL(column).setValue(row, QString());
}

// Has to run after toX_ or toY_ has its new value. Losing either the column or the line drops
// both.
void ZQGrid::forgetLostSelection() {
    if (selCol_ > toX_ || selLine_ > toY_) {
        selCol_ = -1;
        selLine_ = -1;
    }
}
