// What a grid shows of its rows: texts and colours where the cells lie, tooltips, rows that
// scroll under headers that stay, and long tables that stay cheap.

#include "platform/ui/colors.h"
#include "platform/ui/commandbutton.h"
#include "platform/ui/scrollbar.h"

#include "support/userinput.h"
#include "zqgridfixture.h"

#include <QApplication>
#include <QHelpEvent>
#include <QImage>
#include <QToolTip>

#include <functional>

using platform::ui::Colors;

namespace {

class ZqGridViewTest : public ZqGridFixture {
protected:
    // A point of the grid's own pixels where cell (x, y) lies now.
    QPoint inGrid(int x, int y) const { return grid->COL(x).widget()->mapTo(grid->widget(), cellPoint(x, y)); }
    QPoint headerCentre(int x) const {
        QWidget* header = grid->Cap(x).widget();
        return header->mapTo(grid->widget(), header->rect().center());
    }
    // The row that a click at a point of the grid selects.
    int rowClickedAt(QPoint point) {
        events.clear();
        UserInput::click(grid->widget(), point);
        if (events.isEmpty())
            return -1;
        return events.last().section(QLatin1Char(' '), 2, 2).toInt();
    }
    QImage shot() const { return grid->widget()->grab().toImage(); }
};

// Dark pixels of a text in a rectangle of an image.
int darkPixels(const QImage& image, const QRect& area) {
    int dark = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qGray(image.pixel(x, y)) < 100)
                ++dark;
    return dark;
}

TEST_F(ZqGridViewTest, CellsShowTheirTextsAlignedAndTheSelectionColours) {
    fill({"Иванов|12", "Петров|7", "Сидоров|100"});
    grid->setColWidth(0, 3000);
    grid->setColWidth(1, 1500);
    clickCell(1, 1);
    const QImage image = shot();
    // A cell is as wide as its column and 21 pixels high; rows lie 22 pixels apart.
    const auto cell = [&](int x, int y) {
        const QPoint corner = inGrid(x, y) - QPoint(4, 4);
        return QRect(corner, QSize(grid->COL(x).widget()->width(), 21));
    };
    const auto colourAt = [&](QPoint point) { return image.pixel(point); };
    const auto colour = [](std::uint32_t value) { return Colors::toQColor(value).rgb(); };
    EXPECT_EQ(colourAt(cell(1, 1).center() - QPoint(40, 0)), colour(Colors::ActiveTitleBar));
    EXPECT_EQ(colourAt(cell(0, 1).topRight() + QPoint(-3, 2)), colour(Colors::InactiveTitleBar));
    EXPECT_EQ(colourAt(cell(0, 0).topRight() + QPoint(-3, 2)), QColor(Qt::white).rgb());
    // Between two rows the table's background shows.
    EXPECT_EQ(colourAt(cell(0, 0).bottomLeft() + QPoint(20, 1)), colour(Colors::ApplicationWorkspace));

    // Names to the left, numbers to the right.
    const auto left = [](QRect r) { return QRect(r.topLeft(), QSize(r.width() / 2, r.height())); };
    const auto right = [](QRect r) { return QRect(r.topLeft() + QPoint(r.width() / 2, 0), QSize(r.width() / 2, r.height())); };
    EXPECT_GT(darkPixels(image, left(cell(0, 0))), 10);
    EXPECT_EQ(darkPixels(image, right(cell(0, 0))), 0);
    EXPECT_GT(darkPixels(image, right(cell(1, 2))), 10);
    EXPECT_EQ(darkPixels(image, left(cell(1, 2))), 0);
}

TEST_F(ZqGridViewTest, ACellShowsItsTextAsItsTooltip) {
    fill({"Иванов|12", "Петров|7"});
    const QPoint point = inGrid(0, 1);
    QWidget* target = UserInput::widgetAt(grid->widget(), point);
    ASSERT_NE(target, nullptr);
    const QPoint local = target->mapFrom(grid->widget(), point);
    QHelpEvent help(QEvent::ToolTip, local, target->mapToGlobal(local));
    QApplication::sendEvent(target, &help);
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), QStringLiteral("Петров"));
    QToolTip::hideText();
}

TEST_F(ZqGridViewTest, TheWheelAndTheScrollBarMoveTheRowsUnderHeadersThatStay) {
    QStringList rows;
    for (int r = 0; r < 40; ++r)
        rows << QStringLiteral("r%1|x").arg(r);
    fill(rows);
    const QPoint header = headerCentre(0);
    const QPoint firstRow = inGrid(0, 0);
    ASSERT_EQ(rowClickedAt(firstRow), 0);

    struct Case {
        const char* what;
        std::function<void()> scroll;
        int fromRow, toRow;
    } cases[] = {
        {"the wheel towards the user", [&] { UserInput::wheel(grid->COL(0).widget(), -1, cellPoint(0, 3)); }, 1, 6},
        {"the wheel back", [&] { UserInput::wheel(grid->COL(1).widget(), 1, cellPoint(1, 5)); }, 0, 0},
        {"the wheel over a header", [&] { UserInput::wheel(grid->Cap(1).widget(), -2); }, 4, 12},
        {"a click on the scroll bar's track", [&] {
             QWidget* bar = grid->VS().widget();
             UserInput::click(bar, QPoint(bar->width() / 2, bar->height() - 30));
         }, 5, 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.scroll();
        EXPECT_EQ(headerCentre(0), header);
        EXPECT_EQ(UserInput::widgetAt(grid->widget(), header), grid->Cap(0).widget());
        const int row = rowClickedAt(firstRow);
        EXPECT_GE(row, c.fromRow);
        EXPECT_LE(row, c.toRow);
        EXPECT_EQ(grid->Value(0, std::max(row, 0)), QStringLiteral("r%1").arg(std::max(row, 0)));
    }
    // The header still sorts.
    UserInput::click(grid->widget(), header);
    EXPECT_EQ(grid->Cap(0).Tag(), QStringLiteral("A-Z"));
}

TEST_F(ZqGridViewTest, ALongTableKeepsItsCellsAsDataAndShowsItsLastRow) {
    constexpr int Rows = 5000;
    grid->setToX(6);
    grid->setToY(Rows - 1);
    for (int y = 0; y < Rows; ++y)
        for (int x = 0; x <= 6; ++x)
            grid->setValue(x, y, QStringLiteral("%1.%2").arg(y).arg(x));
    // Headers, resizers, columns and the bars; not a widget per cell.
    EXPECT_LT(grid->widget()->findChildren<QWidget*>().size(), 60);

    grid->VS().setValue(grid->VS().Max());
    const QPoint last = inGrid(3, Rows - 1);
    EXPECT_GT(last.y(), 0);
    EXPECT_LT(last.y(), grid->widget()->height());
    EXPECT_EQ(rowClickedAt(last), Rows - 1);
    EXPECT_EQ(events, QStringList({QStringLiteral("Clicked 3 %1").arg(Rows - 1)}));
    EXPECT_EQ(grid->Value(6, Rows - 1), QStringLiteral("4999.6"));
}

}  // namespace
