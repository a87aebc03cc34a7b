/*
 * Drives the grading step's controls directly and checks what they show, what they save as text,
 * and which messages they raise. One half covers a question's points: a score block is put in the
 * shared state, the step fills its boxes or its grid from it, and the block built from the
 * controls is compared. The other half covers the test's grade messages and run length, which the
 * step reads from and writes to files in a temporary program folder. Where a message is expected,
 * its answer is queued on the script before the call that raises it.
 */
#include "authoring/steps/gradingstep.h"
#include "controls/zqgrid/zqgrid.h"
#include "core/scramble.h"
#include "core/state.h"
#include "platform/files/clsini.h"
#include "platform/files/programfolder.h"
#include "platform/ui/commandbutton.h"
#include "platform/ui/form.h"
#include "platform/ui/frame.h"
#include "platform/ui/interaction.h"
#include "platform/ui/label.h"
#include "platform/ui/optionbutton.h"
#include "platform/ui/scrollbar.h"
#include "platform/ui/textbox.h"

#include "stepfixture.h"
#include "support/printers.h"
#include "support/programfixture.h"

#include <gtest/gtest.h>

using platform::files::ProgramFolder;
namespace MsgBox = platform::ui::MsgBox;

namespace {

// Ends in a backslash because file names are appended to it directly.
const QString TestFolder = QStringLiteral("\\Data\\Demo\\");

// The helpers select a grid cell and then set the editor's text, because the editor writes to
// whichever cell is selected at that moment.
class GradingStepTest : public StepFixture<GradingStep> {
protected:
    QString gFold() const { return ProgramFolder::path() + TestFolder; }

    // A question of the type with that many options and a stored score block, opened.
    void open(int type, int options, const QString& score) {
        // The state has to be filled before the step is called, since nothing of the question is
        // passed to fillScores itself.
        state().QType = QString::number(type);
        QStringList texts;
        // Options are scrambled one by one and then joined with an exclamation mark. With no
        // options the loop adds nothing and QOptions is empty, which suits type 3, whose rows do
        // not come from options.
        for (int i = 0; i < options; ++i)
            texts << ScrambleText(QStringLiteral("option %1").arg(i), true);
        state().QOptions = texts.join(u'!');
        state().QScore = score;
        // The first character of the block is the mode. An empty score gives toInt() of an empty
        // string, which is 0, so tests that open without a score and need the grid call
        // showScoreMode(1) afterwards.
        step->showScoreMode(score.left(1).toInt());
        step->fillScores();
    }

    // Types a cell of the points grid through its editor.
    void typeCell(int column, int row, const QString& text) {
        // Selecting a cell can load its value into TOp22, so the text has to be set last; set
        // earlier, it would go to the cell selected before.
        step->Grid->setSelCol(column);
        step->Grid->setSelLine(row);
        step->TOp22->setText(text);
    }

    // One string per row, cells joined with a bar, so a blank row of three columns reads "||". ToX
    // and ToY are the last indexes and not counts, hence the inclusive loops.
    QStringList rows(const ZQGrid& grid) const {
        QStringList list;
        for (int r = 0; r <= grid.ToY(); ++r) {
            QStringList cells;
            for (int c = 0; c <= grid.ToX(); ++c)
                cells << grid.Value(c, r);
            list << cells.join(u'|');
        }
        return list;
    }

    // Fills one row of the grade messages through their shared editor TOp23. The row has to exist
    // already; the callers set VSProc first so that it does.
    void grade(int row, const QString& from, const QString& to, const QString& message) {
        for (int column = 0; column < 3; ++column) {
            step->Grid2->setSelCol(column);
            step->Grid2->setSelLine(row);
            step->TOp23->setText(column == 0 ? from : column == 1 ? to : message);
        }
    }
};

TEST_F(GradingStepTest, ScoreBlocksAreBuiltFromTheControls) {
    // Per-answer rows typed into the grid, for the option types and the typed answer.
    open(1, 3, QString());
    // The empty score left the step in mode 0.
    step->showScoreMode(1);
    const int points[3][2] = {{5, -2}, {0, 0}, {-1, 1}};
    for (int row = 0; row < 3; ++row)
        for (int column = 1; column <= 2; ++column)
            typeCell(column, row, QString::number(points[row][column - 1]));
    EXPECT_EQ(rows(*step->Grid), (QStringList{"1|5|-2", "2|0|0", "3|-1|1"}));
    // The mode digit comes first, then three digits per cell holding the points plus 499: 5 gives
    // 504, -2 gives 497, 0 gives 499, -1 gives 498 and 1 gives 500. The row number in column 0 is
    // not saved for this type.
    EXPECT_EQ(step->ScoreBlock(1), QStringLiteral("1504497499499498500"));

    open(3, 0, QString());
    step->showScoreMode(1);
    typeCell(0, 0, QStringLiteral("10"));
    typeCell(1, 0, QStringLiteral("20"));
    typeCell(2, 0, QStringLiteral("3"));
    // For type 3 the three columns are all saved: 10, 20 and 3 become 509, 519 and 502.
    EXPECT_EQ(step->ScoreBlock(3), QStringLiteral("1509519502"));

    step->showScoreMode(0);
    step->TOp21(0).setText(QStringLiteral("-450"));
    step->TOp21(1).setText(QStringLiteral("5"));
    // In mode 0 the block comes from the two boxes, whatever the grid holds. -450 + 499 is 49,
    // padded to 049 so that the fields keep their width, and 5 gives 504.
    EXPECT_EQ(step->ScoreBlock(3), QStringLiteral("0049504"));
}

TEST_F(GradingStepTest, EmptyCellsAreSavedAsZeroAndSetInTheGrid) {
    open(2, 2, QString());
    step->showScoreMode(1);
    typeCell(1, 0, QStringLiteral("7"));
    // Written straight to the grid, because an empty text typed through the editor would already
    // be turned into 0 there.
    step->Grid->setValue(2, 0, QString());
    EXPECT_EQ(step->ScoreBlock(2), QStringLiteral("1506499499499"));
    // Building the block also changes the grid: the cells that were empty now hold 0.
    EXPECT_EQ(rows(*step->Grid), (QStringList{"1|7|0", "2|0|0"}));
    // A grid still laid out for options is written by the type being saved.
    EXPECT_EQ(step->ScoreBlock(3), QStringLiteral("1500506499501499499"));
}

// One round trip: the block is opened for a question of the type and must come out of the controls
// again digit for digit.
struct StoredScore {
    int type;
    int options;
    const char* block;
    QStringList shown;  // the grid's rows, or the two boxes for the whole answer
};

class StoredScoreTest : public GradingStepTest, public testing::WithParamInterface<StoredScore> {};

TEST_P(StoredScoreTest, OpensAndSavesUnchanged) {
    const StoredScore& c = GetParam();
    const QString block = QString::fromLatin1(c.block);
    open(c.type, c.options, block);
    // The leading digit decides which controls hold the score: the two boxes for 0, the grid for
    // 1. The frame of the other mode is disabled.
    if (block.startsWith(u'0')) {
        EXPECT_EQ((QStringList{step->TOp21(0).Text(), step->TOp21(1).Text()}), c.shown);
        EXPECT_TRUE(step->FR21(0).Enabled());
        EXPECT_FALSE(step->FR21(1).Enabled());
    } else {
        EXPECT_EQ(rows(*step->Grid), c.shown);
        EXPECT_TRUE(step->FR21(1).Enabled());
        EXPECT_FALSE(step->FR21(0).Enabled());
    }
    // Saved without touching a control, so a difference here means that merely opening and saving
    // a question would alter its score.
    EXPECT_EQ(step->ScoreBlock(c.type), block);
}

// 000 and 998 are the two ends of a field, -499 and 499. For type 3 the row count follows from the
// length: eighteen digits after the mode make two rows of three fields, nine make one.
INSTANTIATE_TEST_SUITE_P(
    Blocks, StoredScoreTest,
    testing::Values(StoredScore{2, 2, "0504499", {"5", "0"}}, StoredScore{1, 1, "0000998", {"-499", "499"}},
                    StoredScore{2, 3, "1504497499499498500", {"1|5|-2", "2|0|0", "3|-1|1"}},
                    StoredScore{3, 0, "1509519502489509501", {"10|20|3", "-10|10|2"}},
                    StoredScore{3, 0, "1509519502", {"10|20|3"}}));

TEST_F(GradingStepTest, UnreadableStoredFieldsLeaveEmptyCells) {
    // Cut in threes after the mode digit, the block gives 504, 497, xx9 and 499. The unreadable
    // third field leaves its cell empty without shifting the fourth, and the third option, for
    // which no digits are left, keeps just its number.
    open(1, 3, QStringLiteral("1504497xx9499"));
    EXPECT_EQ(rows(*step->Grid), (QStringList{"1|5|-2", "2||0", "3||"}));
    open(3, 0, QString());
    // Type 3 without a score still offers one blank row to type in.
    EXPECT_EQ(rows(*step->Grid), (QStringList{"||"}));
    EXPECT_EQ(step->Grid->CapS(2), QStringLiteral("Начисл"));
}

// Points are held between -499 and 499, so that adding 499 yields 0 to 998 and fits the three
// digits of a field. Text that is no number, or no text, becomes 0.
TEST_F(GradingStepTest, PointBoxesKeepTheirRange) {
    const std::pair<const char*, const char*> cases[] = {
        {"-500", "-499"}, {"600", "499"}, {"abc", "0"}, {"", "0"}, {"12", "12"}, {"-499", "-499"}};
    open(3, 0, QString());
    step->Grid->setSelCol(1);
    step->Grid->setSelLine(0);
    for (const auto& [typed, kept] : cases) {
        for (int i = 0; i < 2; ++i) {
            step->TOp21(i).setText(QString::fromLatin1(typed));
            EXPECT_EQ(step->TOp21(i).Text(), QString::fromLatin1(kept)) << typed;
        }
        step->TOp22->setText(QString::fromLatin1(typed));
        EXPECT_EQ(step->TOp22->Text(), QString::fromLatin1(kept)) << typed;
        // The cell receives the corrected value and not the typed one: 600 arrives as 499.
        EXPECT_EQ(step->Grid->Value(1, 0), QString::fromLatin1(kept)) << typed;
    }
}

TEST_F(GradingStepTest, GridCellEditorFollowsTheSelectedCell) {
    // 504 and 497 fill the first row with 5 and -2, so the selected cell in column 2 holds -2.
    open(2, 2, QStringLiteral("1504497499499"));
    step->Grid->setSelCol(2);
    step->Grid->setSelLine(0);
    EXPECT_EQ(step->TOp22->Text(), QStringLiteral("-2"));
    // A click in the number column copies nothing, but a later change writes there.
    step->Grid->setSelCol(0);
    EXPECT_EQ(step->TOp22->Text(), QStringLiteral("-2"));
    step->TOp22->setText(QStringLiteral("9"));
    EXPECT_EQ(rows(*step->Grid), (QStringList{"9|5|-2", "2|0|0"}));
}

TEST_F(GradingStepTest, ScoringGridButtons) {
    open(3, 0, QStringLiteral("1509519502489509501"));
    // Without a selected row the delete button changes nothing; both rows remain, which ToY shows
    // as 1.
    step->ComClearGrid(2).press();  // nothing selected
    EXPECT_EQ(step->Grid->ToY(), 1);
    step->Grid->setSelCol(0);
    step->Grid->setSelLine(0);
    step->ComClearGrid(2).press();
    EXPECT_EQ(rows(*step->Grid), (QStringList{"-10|10|2"}));
    // Button 1 appends a blank row at the end.
    step->ComClearGrid(1).press();
    EXPECT_EQ(rows(*step->Grid), (QStringList{"-10|10|2", "||"}));
    // A row is selected again before each press, as the button needs one to act on.
    step->Grid->setSelLine(0);
    step->ComClearGrid(2).press();
    step->Grid->setSelLine(0);
    step->ComClearGrid(2).press();  // the only row: cells and captions cleared
    EXPECT_EQ(rows(*step->Grid), (QStringList{"||"}));
    // Removing the last remaining row empties the captions too, while the blank row itself stays.
    EXPECT_EQ(step->Grid->CapS(0), QString());

    open(2, 3, QStringLiteral("1504497499499498500"));
    step->TOp21(0).setText(QStringLiteral("4"));
    script->answerMessage(MsgBox::No);
    step->ComClearGrid(0).press();
    // Answering no leaves the grid as it was.
    EXPECT_EQ(rows(*step->Grid), (QStringList{"1|5|-2", "2|0|0", "3|-1|1"}));
    script->answerMessage(MsgBox::Yes);
    step->ComClearGrid(0).press();
    // Clearing a grid of options keeps the rows and their numbers, as they belong to the question,
    // and empties just the points.
    EXPECT_EQ(rows(*step->Grid), (QStringList{"1||", "2||", "3||"}));
    EXPECT_EQ(state().QScore, QString());
    // The stored score is gone from the state, but the boxes for the whole answer are not part of
    // this clearing and keep their text.
    EXPECT_EQ(step->TOp21(0).Text(), QStringLiteral("4"));
    EXPECT_EQ(script->texts(QStringLiteral("message")), (QStringList{"Очистить?", "Очистить?"}));
}

TEST_F(GradingStepTest, ModesShowTheirFramesAndButtons) {
    // Message mode swaps the points frame for the two frames of grade messages and run length;
    // both directions are checked, since the step is reused for either purpose.
    step->setMessageMode(true);
    EXPECT_FALSE(step->VFrame21->Visible());
    EXPECT_TRUE(step->VFrame22->Visible());
    EXPECT_TRUE(step->VFrame23->Visible());
    step->setMessageMode(false);
    EXPECT_TRUE(step->VFrame21->Visible());
    EXPECT_FALSE(step->VFrame22->Visible());
    EXPECT_FALSE(step->VFrame23->Visible());
    step->showTypeButtons(true);
    EXPECT_TRUE(step->ComClearGrid(1).Visible() && step->ComClearGrid(2).Visible());
    step->showTypeButtons(false);
    EXPECT_FALSE(step->ComClearGrid(1).Visible() || step->ComClearGrid(2).Visible());
    // The type buttons add and delete rows; the button that clears the grid is not among them and
    // stays visible.
    EXPECT_TRUE(step->ComClearGrid(0).Visible());
}

TEST_F(GradingStepTest, GradeMessagesAndRunLengthAreSavedAndReadBack) {
    // The second section stands in for settings the step does not own; saving has to leave it in
    // the file.
    folder.write(QStringLiteral("Data/Demo/Alls.cfg"), QStringLiteral("[Inf]\r\nAlled=") + ScrambleText(QStringLiteral("2"), true) +
                                                             QStringLiteral("\r\n[Other]\r\nKeep=1\r\n"));
    folder.write(QStringLiteral("Data/Demo/msg.cfg"), QString());
    step->setMessageMode(true);
    // Both the stored length and the number passed in count from zero. The 9 gives a maximum of
    // 10, and the stored 2 is shown as 3.
    step->loadRunLength(gFold(), 9);
    EXPECT_EQ(step->VSAll->Max(), 10);
    EXPECT_EQ(step->VSAll->Value(), 3);
    EXPECT_EQ(step->Label11->Caption(), QStringLiteral("Всего вопросов:\u00A010, задавать:\u00A03"));
    step->fillGradeMessages(gFold());
    EXPECT_EQ(rows(*step->Grid2), (QStringList{"||"}));
    // VSProc holds the index of the last row, so 1 gives the two rows filled below.
    step->VSProc->setValue(1);
    grade(0, QStringLiteral("0"), QStringLiteral("49"), QStringLiteral("F"));
    grade(1, QStringLiteral("50"), QStringLiteral("100"), QStringLiteral("P"));
    step->VSAll->setValue(5);
    EXPECT_TRUE(step->saveParameters(gFold()));

    const QString line = folder.read(QStringLiteral("Data/Demo/msg.cfg"));
    const QStringList records = line.split(u'>');
    // Two records, each closed by its own separator, and the line end after the last one make
    // three parts.
    ASSERT_EQ(records.size(), 3);
    // Bounds are stored as percent plus 100, which keeps them at three digits: 0 and 49 become 100
    // and 149, 50 and 100 become 150 and 200. The scrambled message starts after these six digits.
    EXPECT_TRUE(records[0].startsWith(QStringLiteral("100149")));
    EXPECT_TRUE(records[1].startsWith(QStringLiteral("150200")));
    EXPECT_EQ(UnscrambleText(records[1].mid(6), true), QStringLiteral("P"));
    EXPECT_EQ(records[2], QStringLiteral("\r\n"));
    ClsINI alls;
    alls.setFileName(gFold() + QStringLiteral("Alls.cfg"));
    // The bar stood at 5 and is written as 4, counted from zero again.
    EXPECT_EQ(UnscrambleText(alls.Value(QStringLiteral("Inf"), QStringLiteral("Alled")), true), QStringLiteral("4"));
    EXPECT_EQ(alls.Value(QStringLiteral("Other"), QStringLiteral("Keep")), QStringLiteral("1"));

    // Reading the file just written has to restore the same rows and the row count.
    step->fillGradeMessages(gFold());
    EXPECT_EQ(step->VSProc->Value(), 1);
    EXPECT_EQ(rows(*step->Grid2), (QStringList{"0|49|F", "50|100|P"}));
    EXPECT_EQ(step->Grid2->CapS(2), QStringLiteral("Сообщение"));
}

// A bound is rounded to a whole percent and held between 0 and 100. The comma is read as the
// decimal sign and a half goes to the even neighbour, so 50,5 gives 50 while 51,5 gives 52.
TEST_F(GradingStepTest, BoundCellsKeepWholePercentages) {
    const std::pair<const char*, const char*> cases[] = {{"150", "100"}, {"50,5", "50"}, {"51,5", "52"},
                                                         {"", "0"},      {"-3", "0"},    {"x", "0"}};
    folder.write(QStringLiteral("Data/Demo/msg.cfg"), QStringLiteral("\r\n"));
    step->fillGradeMessages(gFold());
    for (int column = 0; column < 2; ++column)
        for (const auto& [typed, kept] : cases) {
            step->Grid2->setSelCol(column);
            step->Grid2->setSelLine(0);
            step->TOp23->setText(QString::fromUtf8(typed));
            EXPECT_EQ(step->Grid2->Value(column, 0), QString::fromLatin1(kept)) << typed;
        }
    // The message column shares the editor with the bounds but takes the text as typed, so 150 is
    // not cut to 100 here.
    step->Grid2->setSelCol(2);
    step->TOp23->setText(QStringLiteral("150 и больше"));
    EXPECT_EQ(step->Grid2->Value(2, 0), QStringLiteral("150 и больше"));
}

TEST_F(GradingStepTest, GradeMessagesGridButtonsAndRowCount) {
    QString content;
    // Record i runs from i to i + 1 percent with i as its message: the last one is stored as 124
    // and 125 and shown as 24|25|24.
    for (int i = 0; i < 25; ++i)
        content += QStringLiteral("%1%2").arg(100 + i).arg(101 + i) + ScrambleText(QString::number(i), true) + u'>';
    folder.write(QStringLiteral("Data/Demo/msg.cfg"), content + QStringLiteral("\r\n"));
    step->fillGradeMessages(gFold());
    // Every record is shown, the twenty-first to the twenty-fifth too.
    EXPECT_EQ(step->VSProc->Value(), 24);
    EXPECT_EQ(step->Grid2->ToY(), 24);
    EXPECT_EQ(rows(*step->Grid2).last(), QStringLiteral("24|25|24"));

    step->VSProc->setValue(17);
    EXPECT_EQ(step->Grid2->ToY(), 17);
    step->VSProc->setValue(18);
    // Row 18 was cut off by the step down to 17. Raising the count again brings a blank row and
    // not its former content.
    EXPECT_EQ(rows(*step->Grid2).last(), QStringLiteral("||"));
    step->ComClearGrid2(1).press();
    EXPECT_EQ(step->Grid2->ToY(), 19);
    // The add button extends the grid but does not move the bar, so the bar and the last row may
    // differ by then.
    EXPECT_EQ(step->VSProc->Value(), 18);

    script->answerMessage(MsgBox::No);
    step->ComClearGrid2(0).press();
    EXPECT_EQ(step->Grid2->ToY(), 19);
    script->answerMessage(MsgBox::Yes);
    step->ComClearGrid2(0).press();
    // Clearing leaves one blank row and sets the bar back to 0. The captions stay.
    EXPECT_EQ(rows(*step->Grid2), (QStringList{"||"}));
    EXPECT_EQ(step->VSProc->Value(), 0);
    EXPECT_EQ(step->Grid2->CapS(0), QStringLiteral("От, %"));
}

TEST_F(GradingStepTest, FaultyParameterFilesAreNamedAndKept) {
    // The second record has an unreadable lower bound and message but a readable upper bound, 200,
    // which stands for 100 percent.
    const QString damaged = QStringLiteral("100149") + ScrambleText(QStringLiteral("F"), true) + QStringLiteral(">1x0200zz>\r\n");
    folder.write(QStringLiteral("Data/Demo/msg.cfg"), damaged);
    script->answerMessage(MsgBox::Ok);
    step->fillGradeMessages(gFold());
    ASSERT_EQ(script->texts(QStringLiteral("message")).size(), 1);
    EXPECT_TRUE(script->texts(QStringLiteral("message"))[0].contains(QStringLiteral("msg.cfg")));
    EXPECT_TRUE(script->texts(QStringLiteral("message"))[0].contains(QStringLiteral("запись 2")));
    // What can be read is still shown: the first record whole, and of the second just its upper
    // bound.
    EXPECT_EQ(rows(*step->Grid2), (QStringList{"0|49|F", "|100|"}));

    script->answerMessage(MsgBox::Ok);  // Alls.cfg is missing
    step->loadRunLength(gFold(), 4);
    // Without the file the run length falls back to its lowest value, one question.
    EXPECT_EQ(step->VSAll->Value(), 1);
    EXPECT_TRUE(script->texts(QStringLiteral("message"))[1].contains(QStringLiteral("Alls.cfg")));

    // A copy kept at an earlier damage stays as it is.
    folder.write(QStringLiteral("Data/Demo/msg.cfg.damaged"), QStringLiteral("earlier\r\n"));
    EXPECT_TRUE(step->saveParameters(gFold()));
    EXPECT_EQ(folder.read(QStringLiteral("Data/Demo/msg.cfg.damaged")), QStringLiteral("earlier\r\n"));
    // The damaged text is set aside unchanged before the file is overwritten. As the first name is
    // taken, the copy gets the suffix .2, so neither copy is lost.
    EXPECT_EQ(folder.read(QStringLiteral("Data/Demo/msg.cfg.damaged.2")), damaged);
    // The empty lower bound is written as 0 percent, that is 100, and the message stays empty.
    EXPECT_TRUE(folder.read(QStringLiteral("Data/Demo/msg.cfg")).endsWith(QStringLiteral(">100200>\r\n")));
}

TEST_F(GradingStepTest, RunLengthBeyondTheTestIsShownAtItsEnd) {
    folder.write(QStringLiteral("Data/Demo/Alls.cfg"), QStringLiteral("[Inf]\r\nAlled=") + ScrambleText(QStringLiteral("30"), true) + QStringLiteral("\r\n"));
    script->answerMessage(MsgBox::Ok);
    step->loadRunLength(gFold(), 4);
    // The stored 30 means 31 questions, but the last index 4 allows 5. The bar stops at 5 and the
    // message names the 31 found.
    EXPECT_EQ(step->VSAll->Value(), 5);
    EXPECT_TRUE(script->texts(QStringLiteral("message"))[0].contains(QStringLiteral("31")));
}

TEST_F(GradingStepTest, AWriteThatFailsIsReportedNamingTheFile) {
    script->answerMessage(MsgBox::Ok);
    // The folder does not exist, so the write cannot succeed. The caller learns it from the result
    // and the user from a single message.
    EXPECT_FALSE(step->saveParameters(ProgramFolder::path() + QStringLiteral("\\Data\\Missing\\")));
    ASSERT_EQ(script->texts(QStringLiteral("message")).size(), 1);
    EXPECT_TRUE(script->texts(QStringLiteral("message"))[0].contains(QStringLiteral("msg.cfg")));
}

TEST_F(GradingStepTest, StoredOrder) {
    QList<QObject*> items;
    step->appendStoredOrder(items);
    QStringList names;
    for (QObject* item : items)
        names << item->objectName();
    // The members of a control array share one object name, so the names alone cannot tell which
    // index comes where.
    EXPECT_EQ(names, (QStringList{"VFrame23", "VSAll", "Label11", "VFrame22", "ComClearGrid2", "ComClearGrid2",
                                  "ComClearGrid2", "VSProc", "TOp23", "Grid2", "Label7", "VFrame21", "Op2", "Op2", "FR21",
                                  "TOp21", "TOp21", "Label1", "Label2", "FR21", "ComClearGrid", "ComClearGrid",
                                  "ComClearGrid", "TOp22", "Grid", "Label3"}));
    // The arrays checked here start with their highest index: 2 for the three-button groups and 1
    // for the pair Op2.
    EXPECT_EQ(items[4], &step->ComClearGrid2(2));
    EXPECT_EQ(items[12], &step->Op2(1));
    EXPECT_EQ(items[20], &step->ComClearGrid(2));
}

}  // namespace
