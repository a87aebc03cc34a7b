/*
 * Keeps the rows of a column as records and draws them on one surface widget, whose callbacks come
 * back here for painting, tooltips and mouse input. rowRect turns a row into pixels and rowAt
 * finds the row under a point from the same rectangles, so painting and clicking agree. Left and
 * right clicks, and Crash with Yets, end in click, which colours the row before it raises Selected
 * and then Clicked. Changes of text or colour call changed(), which lets one repaint stand for
 * many.
 */
#include "controls/zqcolon/zqcolon.h"

#include "controls/zqcolon/columnsurface.h"
#include "platform/errors/error.h"
#include "platform/text/conversions.h"
#include "platform/ui/colors.h"
#include "platform/ui/dispatcher.h"
#include "platform/ui/twips.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cmath>

using platform::text::Conversions;
using platform::ui::Colors;
using platform::ui::Dispatcher;
using platform::ui::toPixels;

namespace {

constexpr std::uint32_t White = Colors::rgb(255, 255, 255);
// The distance from row to row in cell heights; the 0.05 beyond the cell is a gap that belongs to
// no row.
constexpr double RowPitch = 1.05;
const QString Template = QStringLiteral("AAAAA@@@");

// Made only of the characters "01234567890-+,./\()%".
bool allNumeric(const QString& text) {
    return std::all_of(text.begin(), text.end(), [](QChar c) {
        const char16_t u = c.unicode();
        return (u >= u'0' && u <= u'9') || u == u'-' || u == u'+' || u == u',' || u == u'.' || u == u'/' || u == u'\\' ||
               u == u'(' || u == u')' || u == u'%';
    });
}

int mouseCode(Qt::MouseButton button) {
    switch (button) {
    case Qt::LeftButton: return platform::ui::Mouse::Left;
    case Qt::RightButton: return platform::ui::Mouse::Right;
    case Qt::MiddleButton: return platform::ui::Mouse::Middle;
    default: return 0;
    }
}

}  // namespace

ZQColon::ZQColon(platform::ui::Control* container, const QString& name)
    : UserControl(container, new ColumnSurface, name), surface_(static_cast<ColumnSurface*>(widget())) {
    setBackColor(Colors::ApplicationWorkspace);
    font_ = platform::ui::FontSpec::of(QStringLiteral("MS Sans Serif"), 12);
    shownFont_ = font_.toQFont();
    // setMyY copies the front cell into new rows, so one cell has to exist from the start.
    cells_.push_back({Template, Template, White, 0});

    surface_->paint = [this](QPainter& painter, const QRect& area) {
        // Cleared before the painting, so that a change made from here on asks for a repaint of
        // its own.
        repaintPending_ = false;
        paintRows(painter, area);
    };
    surface_->toolTip = [this](QPoint point, QRect& area) {
        const int row = rowAt(point);
        if (row < 0)
            return QString();
        area = rowRect(row);
        return cells_[row].tip;
    };
    surface_->pressed = [this](Qt::MouseButton button, QPoint point) { Dispatcher::run([&] { pressed(button, point); }); };
    surface_->doubleClicked = [this](Qt::MouseButton button, QPoint point) {
        Dispatcher::run([&] { doubleClicked(button, point); });
    };
    surface_->released = [this](Qt::MouseButton button, QPoint point) { Dispatcher::run([&] { released(button, point); }); };
}

const ZQColon::Cell& ZQColon::cell(int index) const {
    if (index < 0 || index >= static_cast<int>(cells_.size()))
        platform::Error::raise(platform::Error::ControlArrayElementMissing, QString::number(index));
    return cells_[static_cast<std::size_t>(index)];
}

ZQCell ZQColon::CL(int index) const {
    cell(index);
    return ZQCell(*this, index);
}

void ZQColon::setMyY(int value) {
    // At least one cell stays: a value of -1 gives size 1 while myY_ becomes -1, so loops up to
    // myY_ do nothing. A value of 3 gives four cells.
    cells_.resize(static_cast<std::size_t>(std::max(value, 0)) + 1, cells_.front());
    myY_ = value;
    changed();
}

void ZQColon::write(Cell& target, const QString& text) {
    target.text = text;
    target.tip = text;
    target.alignment = allNumeric(text) ? 1 : 0;
}

void ZQColon::setValue(int Ind, const QString& text) {
    write(cell(Ind), text);
    changed();
}

void ZQColon::Clear() {
    for (int i = 0; i <= myY_; ++i)
        cells_[static_cast<std::size_t>(i)].text.clear();
    changed();
}

// With a cell height of 315 the pitch is 330.75, so a MyY of 3 gives 4 x 330.75 = 1323 twips.
int ZQColon::Hits() const { return Conversions::toLong((myY_ + 1) * pitch()); }

void ZQColon::Crash(int Ind, bool Yets) {
    // Checks the row before a colour is changed, since the lines below index the vector directly.
    if (Ind != -1)
        cell(Ind);
    whitenAllBut(Ind);
    if (Ind == -1)
        return;
    if (Yets) {
        click(Ind);
    } else {
        cells_[static_cast<std::size_t>(Ind)].back = Colors::InactiveTitleBar;
        changed();
    }
}

void ZQColon::Reorder(const std::vector<int>& order) {
    // The texts are all copied before the first write, which could otherwise overwrite one still
    // to be moved. With a, b, c and the order 2, 0, 1 the rows become c, a, b.
    std::vector<QString> texts;
    texts.reserve(order.size());
    for (int row : order)
        texts.push_back(cell(row).text);
    for (std::size_t r = 0; r < texts.size(); ++r)
        write(cell(static_cast<int>(r)), texts[r]);
    changed();
}

double ZQColon::TextWidth() const {
    // Longest by the count of characters; among equals the first one is measured.
    QString longest;
    for (int i = 0; i <= myY_; ++i)
        if (cells_[static_cast<std::size_t>(i)].text.size() > longest.size())
            longest = cells_[static_cast<std::size_t>(i)].text;
    return platform::ui::toTwips(QFontMetrics(shownFont_).horizontalAdvance(longest));
}

void ZQColon::click(int index) {
    whitenAllBut(index);
    cells_[static_cast<std::size_t>(index)].back = Colors::ActiveTitleBar;
    changed();
    Selected(index);
    Clicked(index);
}

void ZQColon::whitenAllBut(int index) {
    // Goes by the vector's size and not by myY_, so CL(0) is whitened even when MyY is -1.
    for (std::size_t i = 0; i < cells_.size(); ++i)
        if (static_cast<int>(i) != index)
            cells_[i].back = White;
    changed();
}

double ZQColon::pitch() const { return RowPitch * cellHeight_; }

QRect ZQColon::rowRect(int index) const {
    return {0, toPixels(index * pitch()), toPixels(Width()), toPixels(cellHeight_)};
}

int ZQColon::rowAt(QPoint point) const {
    // Rounding to whole pixels can put a row's edge on the other side of the guess, so the
    // neighbours are tested too. A point in the gap between two rows lies in neither rectangle and
    // gives -1.
    const int guess = static_cast<int>(std::floor(platform::ui::toTwips(point.y()) / pitch()));
    for (int row = std::max(guess - 1, 0); row <= std::min(guess + 1, myY_); ++row)
        if (rowRect(row).contains(point))
            return row;
    return -1;
}

void ZQColon::paintRows(QPainter& painter, const QRect& area) const {
    painter.setFont(shownFont_);
    painter.setPen(Colors::toQColor(Colors::WindowText));
    // Starts one row early because of the same rounding.
    const int first = std::max(static_cast<int>(platform::ui::toTwips(area.top()) / pitch()) - 1, 0);
    for (int row = first; row <= myY_; ++row) {
        const QRect place = rowRect(row);
        if (place.top() > area.bottom())
            break;
        const Cell& shown = cells_[static_cast<std::size_t>(row)];
        painter.fillRect(place, Colors::toQColor(shown.back));
        if (shown.text.isEmpty())
            continue;
        const int alignment = Qt::AlignTop | Qt::TextWordWrap | (shown.alignment == 1 ? Qt::AlignRight : Qt::AlignLeft);
        QString text = shown.text;
        painter.drawText(place, alignment, text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    }
}

void ZQColon::pressed(Qt::MouseButton button, QPoint point) {
    pressedButton_ = mouseCode(button);
    pressedRow_ = rowAt(point);
    doubleClicked_ = false;
}

void ZQColon::doubleClicked(Qt::MouseButton, QPoint point) {
    // pressedButton_ still holds the button of the first press here. The flag keeps the release
    // that follows from clicking the row once more.
    doubleClicked_ = true;
    pressedRow_ = rowAt(point);
    if (pressedRow_ >= 0 && pressedButton_ == platform::ui::Mouse::Left)
        DbClicked(pressedRow_);
}

// A right-button release over the row it was pressed on reports that row; a press dragged
// away is cancelled. A left click needs the release on the row of the press too.
void ZQColon::released(Qt::MouseButton button, QPoint point) {
    const int row = pressedRow_;
    const bool overRow = row >= 0 && rowAt(point) == row;
    const bool completed = !doubleClicked_ && overRow;
    doubleClicked_ = false;
    if (overRow && button == Qt::RightButton) {
        click(row);
        // Looked up after click, whose handlers may have removed the row; CL then raises the
        // error.
        const ZQCell clicked = CL(row);
        RBClicked(row, Conversions::toLong(clicked.Left()), Conversions::toLong(clicked.Top() + clicked.Height()));
    }
    if (completed && pressedButton_ == platform::ui::Mouse::Left)
        click(row);
}

void ZQColon::changed() {
    if (repaintPending_)
        return;
    repaintPending_ = true;
    surface_->update();
}
