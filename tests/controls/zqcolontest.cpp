/*
 * Checks a ZQColon column of cells through its row count, texts, alignment, colours and events.
 * The fixture puts one column on a shown form and writes each signal into a shared list of
 * strings, so a single comparison covers which events came, their arguments and their order.
 * Highlighting is read back as one letter per row. Positions are in twips on the column and in
 * pixels for the mouse, at 15 twips to the pixel.
 */
#include "controls/zqcolon/zqcolon.h"
#include "platform/errors/error.h"
#include "platform/ui/colors.h"
#include "platform/ui/form.h"

#include "support/testscript.h"
#include "support/userinput.h"

#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using platform::ui::Colors;
using platform::ui::Form;

namespace {

constexpr std::uint32_t White = Colors::rgb(255, 255, 255);

class ZqColonTest : public testing::Test {
protected:
    ZqColonTest() {
        form = std::make_unique<Form>(QStringLiteral("FF"));
        form->Move(0, 0, 6000, 4500);
        form->Show();
        column = new ZQColon(form.get(), QStringLiteral("COL"));
        column->Move(300, 300, 1500, 2000);
        column->Selected.connect([this](int i) { events << QStringLiteral("Selected %1").arg(i); });
        column->Clicked.connect([this](int i) { events << QStringLiteral("Clicked %1").arg(i); });
        column->DbClicked.connect([this](int i) { events << QStringLiteral("DbClicked %1").arg(i); });
        column->RBClicked.connect(
            [this](int i, int x, int y) { events << QStringLiteral("RBClicked %1 %2 %3").arg(i).arg(x).arg(y); });
    }

    // The back colours of cells 0 to MyY: W white, A active, I inactive selection.
    QString colours() const {
        // MyY is the last row's index, so the loop includes it, and a column with MyY at -1 gives
        // an empty string. An unexpected colour shows as "?" instead of passing for a known one.
        QString shown;
        for (int i = 0; i <= column->MyY(); ++i) {
            const std::uint32_t colour = column->CL(i).BackColor();
            shown += colour == White                       ? QLatin1Char('W')
                     : colour == Colors::ActiveTitleBar   ? QLatin1Char('A')
                     : colour == Colors::InactiveTitleBar ? QLatin1Char('I')
                                                          : QLatin1Char('?');
        }
        return shown;
    }

    // Declared ahead of the form, so it is built first and destroyed after it.
    TestScript script;
    std::unique_ptr<Form> form;
    ZQColon* column = nullptr;
    QStringList events;
};

TEST_F(ZqColonTest, FreshColumnShowsOneTemplateCell) {
    EXPECT_EQ(column->MyY(), 0);
    const ZQCell cell = column->CL(0);
    EXPECT_EQ(column->Value(0), QStringLiteral("AAAAA@@@"));
    EXPECT_EQ(cell.ToolTipText(), QStringLiteral("AAAAA@@@"));
    EXPECT_EQ(cell.BackColor(), White);
    EXPECT_EQ(cell.Alignment(), 0);
    EXPECT_EQ(cell.BorderStyle(), 0);
    EXPECT_EQ(cell.FontName(), QStringLiteral("MS Sans Serif"));
    EXPECT_DOUBLE_EQ(cell.FontSize(), 12);
    EXPECT_EQ(cell.Font().charset, 204);
    EXPECT_DOUBLE_EQ(cell.Height(), 315);
    EXPECT_DOUBLE_EQ(cell.Width(), 1500);
    EXPECT_EQ(column->BackColor(), Colors::ApplicationWorkspace);
    EXPECT_EQ(column->Hits(), 331);  // 1.05 x 315 = 330.75
}

TEST_F(ZqColonTest, AddedRowsCopyTheFirstCellAndRemovedRowsGo) {
    // Set before the rows are added, because new rows take their text, tooltip, alignment and
    // width from row 0 at that moment.
    column->setValue(0, QStringLiteral("12"));
    column->setMyY(3);
    for (int i = 1; i <= 3; ++i) {
        SCOPED_TRACE(i);
        const ZQCell cell = column->CL(i);
        EXPECT_EQ(column->Value(i), QStringLiteral("12"));
        EXPECT_EQ(cell.ToolTipText(), QStringLiteral("12"));
        EXPECT_EQ(cell.Alignment(), 1);
        EXPECT_TRUE(cell.Visible());
        EXPECT_DOUBLE_EQ(cell.Width(), 1500);
        // Rows are spaced by 1.05 of the cell height, and tops are not rounded: 330.75, 661.5 and
        // 992.25.
        EXPECT_DOUBLE_EQ(cell.Top(), i * 1.05 * 315);
    }
    EXPECT_EQ(column->Hits(), 1323);  // 4 x 1.05 x 315

    column->setMyY(1);
    EXPECT_EQ(column->Hits(), 662);  // 661.5, the half to even
    EXPECT_THROW(column->CL(2), platform::Error);
    // With -1 no row counts and Hits is 0, yet cell 0 remains and keeps its text, ready to serve
    // as the pattern again.
    column->setMyY(-1);
    EXPECT_EQ(column->Hits(), 0);
    EXPECT_EQ(column->Value(0), QStringLiteral("12"));
    EXPECT_THROW(column->CL(1), platform::Error);
    column->setMyY(0);
    EXPECT_EQ(column->Hits(), 331);
    EXPECT_THROW(column->CL(1), platform::Error);

    // Only row 0 exists here, so rows 1 and 2 can have the new width only if they are made with it
    // afterwards.
    column->setWidth(2400);
    column->setMyY(2);
    for (int i = 0; i <= 2; ++i)
        EXPECT_DOUBLE_EQ(column->CL(i).Width(), 2400);
}

TEST_F(ZqColonTest, TextsOfNumberCharactersAreRightAligned) {
    // Alignment 1 needs every character to be a digit or one of the signs seen in these texts. One
    // space or letter is enough for 0, as in "1 000" and "12 ", while an empty text counts as a
    // number.
    struct Case {
        const char* text;
        int alignment;
    } cases[] = {
        {"-12,5%", 1}, {"(3/4)", 1}, {"+7.0\\2", 1}, {"", 1},    {"1 000", 0},
        {"12a", 0},    {"abc", 0},   {"12 ", 0},     {"5", 1},   {"Иванов", 0},
    };
    column->setMyY(1);
    for (const Case& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        SCOPED_TRACE(c.text);
        // Puts the alignment back to 0 first; otherwise a right-aligned text left by the case
        // before could hide a setter that does nothing.
        column->setValue(1, QStringLiteral("left"));
        column->setValue(1, text);
        EXPECT_EQ(column->Value(1), text);
        EXPECT_EQ(column->CL(1).ToolTipText(), text);
        EXPECT_EQ(column->CL(1).Alignment(), c.alignment);
        EXPECT_EQ(column->CL(0).Alignment(), 0);
    }
}

TEST_F(ZqColonTest, ClearEmptiesTextsButKeepsTooltipsAndAlignment) {
    column->setMyY(1);
    column->setValue(0, QStringLiteral("12"));
    column->setValue(1, QStringLiteral("abc"));
    column->Clear();
    EXPECT_EQ(column->Value(0), QString());
    EXPECT_EQ(column->Value(1), QString());
    EXPECT_EQ(column->CL(0).ToolTipText(), QStringLiteral("12"));
    EXPECT_EQ(column->CL(0).Alignment(), 1);
    EXPECT_EQ(column->CL(1).ToolTipText(), QStringLiteral("abc"));
    // Setting an empty text with setValue would give alignment 1, so the 0 here shows that Clear
    // does not go through that rule.
    EXPECT_EQ(column->CL(1).Alignment(), 0);
}

TEST_F(ZqColonTest, CrashHighlightsOneCellAndClicksItOnlyWhenAsked) {
    column->setMyY(3);
    // Without the second argument the highlight is the inactive colour and no event is raised;
    // with true it is the active colour, followed by Selected and then Clicked.
    column->Crash(2);
    EXPECT_EQ(colours(), QStringLiteral("WWIW"));
    EXPECT_TRUE(events.isEmpty());
    column->Crash(2, true);
    EXPECT_EQ(colours(), QStringLiteral("WWAW"));
    EXPECT_EQ(events, QStringList({"Selected 2", "Clicked 2"}));
    column->Crash(0);
    EXPECT_EQ(colours(), QStringLiteral("IWWW"));
    // An index of -1 takes the highlight off every row, again silently.
    column->Crash(-1);
    EXPECT_EQ(colours(), QStringLiteral("WWWW"));
    EXPECT_EQ(events.size(), 2);
}

TEST_F(ZqColonTest, MouseButtonsSelectAndReport) {
    column->setMyY(3);
    column->Crash(3);
    // The bottom-left corner of cell 1: 1.05 x 315 + 315 = 645.75.
    const QString rightReleased = QStringLiteral("RBClicked 1 0 646");
    // Every case starts with row 3 highlighted as inactive, so "WWWI" afterwards means that the
    // click selected nothing, as with the middle button. A right double click counts as two full
    // clicks and raises no DbClicked.
    struct Case {
        const char* what;
        Qt::MouseButton button;
        bool twice;
        QString colours;
        QStringList events;
    } cases[] = {
        {"left click", Qt::LeftButton, false, "WAWW", {"Selected 1", "Clicked 1"}},
        {"middle click", Qt::MiddleButton, false, "WWWI", {}},
        {"right click", Qt::RightButton, false, "WAWW", {"Selected 1", "Clicked 1", rightReleased}},
        // The second press of a double click comes as a double click and clicks nothing.
        {"double click", Qt::LeftButton, true, "WAWW", {"Selected 1", "Clicked 1", "DbClicked 1"}},
        {"right double click", Qt::RightButton, true, "WAWW",
         {"Selected 1", "Clicked 1", rightReleased, "Selected 1", "Clicked 1", rightReleased}},
        {"middle double click", Qt::MiddleButton, true, "WWWI", {}},
    };
    // Five pixels into cell 1, which starts 22 pixels down.
    const QPoint cell(5, 22 + 5);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        column->Crash(3);
        events.clear();
        if (c.twice)
            UserInput::doubleClick(column->widget(), cell, c.button);
        else
            UserInput::click(column->widget(), cell, c.button);
        EXPECT_EQ(colours(), c.colours);
        EXPECT_EQ(events, c.events);
    }
    // The gap between two rows is no cell.
    events.clear();
    // Cell 0 is 315 twips or 21 pixels high and fills pixels 0 to 20, while cell 1 starts at
    // 330.75 / 15 = 22.05. Pixel 21 therefore belongs to neither.
    UserInput::click(column->widget(), QPoint(5, 21));
    EXPECT_TRUE(events.isEmpty());
    // A press on one row and a release on another click nothing.
    UserInput::press(column->widget(), cell);
    // The press is at y = 27 in cell 1 and the release at y = 49 in cell 2, which starts at 661.5
    // / 15 = 44.1.
    UserInput::release(column->widget(), cell + QPoint(0, 22));
    EXPECT_TRUE(events.isEmpty());
}

// The row's pop-up comes at a right-button release over the row: a press dragged away and
// released elsewhere gives none.
TEST_F(ZqColonTest, ARightPressReleasedAwayFromTheRowRaisesNothing) {
    column->setMyY(3);
    column->Crash(3);
    // Five pixels into cell 1, which starts 22 pixels down.
    QWidget* cells = column->widget();
    UserInput::press(cells, QPoint(5, 27), Qt::RightButton);
    // This point is 5700 x 3750 twips on the form, well outside the column, which ends at 1800 x
    // 2300.
    UserInput::move(form->widget(), QPoint(380, 250));
    UserInput::release(form->widget(), QPoint(380, 250), Qt::RightButton);
    EXPECT_EQ(events, QStringList());
    // Row 3 keeps its highlight, so the press alone selects nothing; selection waits for the
    // release.
    EXPECT_EQ(colours(), "WWWI");

    UserInput::press(cells, QPoint(5, 27), Qt::RightButton);
    UserInput::move(form->widget(), QPoint(380, 250));
    UserInput::move(cells, QPoint(8, 27));
    UserInput::release(cells, QPoint(8, 27), Qt::RightButton);
    // The pointer is released at x = 8 rather than 5, but the event still carries the cell's
    // bottom-left corner, not the pointer's place.
    EXPECT_EQ(events, (QStringList{"Selected 1", "Clicked 1", "RBClicked 1 0 646"}));
}

}  // namespace
