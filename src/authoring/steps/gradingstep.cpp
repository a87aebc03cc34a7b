/*
 * Edits how a question is scored and, in the other mode, a test's grade messages and run length.
 * Scores travel as a block: "0" or "1" for the mode, then three-digit fields raised by 499 so that
 * no sign is needed. fillScores and ScoreBlock are the two directions of that layout, as
 * fillGradeMessages and saveParameters are for msg.cfg, whose numbers are raised by 100. The text
 * boxes TOp22 and TOp23 edit the selected cell of their grids through their Change handlers.
 * Loading replaces the grids' content, so edits must be saved before it.
 */
#include "authoring/steps/gradingstep.h"

#include "authoring/steps/numberbox.h"
#include "controls/zqgrid/zqgrid.h"
#include "core/langtext.h"
#include "core/notice.h"
#include "core/product.h"
#include "core/run/gradetable.h"
#include "core/scramble.h"
#include "core/state.h"
#include "platform/errors/error.h"
#include "platform/files/clsini.h"
#include "platform/files/filesystem.h"
#include "platform/files/paths.h"
#include "platform/text/conversions.h"
#include "platform/ui/commandbutton.h"
#include "platform/ui/form.h"
#include "platform/ui/frame.h"
#include "platform/ui/interaction.h"
#include "platform/ui/label.h"
#include "platform/ui/optionbutton.h"
#include "platform/ui/scrollbar.h"
#include "platform/ui/textbox.h"

#include <algorithm>

using platform::ignoreErrors;
using platform::files::FileSystem;
using platform::files::Paths;
using platform::text::Conversions;
using platform::ui::CommandButton;
using platform::ui::Frame;
using platform::ui::Label;
using platform::ui::OptionButton;
using platform::ui::ScrollBar;
using platform::ui::TextBox;
namespace MsgBox = platform::ui::MsgBox;

using notice::warn;

namespace {

// The least reach of the row count bar, not a limit on rows: a longer file or the "+" button
// raises the bar's maximum.
constexpr int MaxGradeRows = 20;

QString text(long n) { return LangText(QStringLiteral("RGF"), QStringLiteral("S."), n); }

QString word(const QString& key) { return LangValue(QStringLiteral("RGF"), key); }

QString message(const char* key, platform::text::UiTexts::Values values = {}) {
    return LangMessage(QStringLiteral("RGF"), QLatin1String(key), values);
}

bool askClear() {
    return platform::ui::Interaction::current().messageBox(message("Clear"), MsgBox::YesNo + MsgBox::Question,
                                                           ProductTitle()) == MsgBox::Yes;
}

// A stored three-digit field less offset; Error 13 when it is no number.
QString field(const QString& block, qsizetype start, int offset) {
    // With offset 499 the text "000" gives -499, "499" gives 0 and "998" gives 499. The callers
    // wrap this in ignoreErrors, so a bad field costs its own cell and not the whole block.
    return QString::number(Conversions::toInteger(block.mid(start, 3)) - offset);
}

// A cell of the grid, or the empty text where the grid has no such column.
QString cell(const ZQGrid& grid, int column, int row) {
    return column <= grid.ToX() ? grid.Value(column, row) : QString();
}

// A cell's text for saving: an empty cell is set to "0" first.
QString filled(ZQGrid& grid, int column, int row) {
    // The "0" is also written back into the grid, so after a save the teacher sees the value that
    // was stored. A column the grid does not have counts as "0" too.
    if (column > grid.ToX())
        return QStringLiteral("0");
    if (grid.Value(column, row).isEmpty())
        grid.setValue(column, row, QStringLiteral("0"));
    return grid.Value(column, row);
}

// The grid's buttons: clear (after the question), add an empty row, delete the selected row.
void addEmptyRow(ZQGrid& grid) {
    // CLSLine blanks the new last row, whose index is ToY once the line is added.
    grid.AddLine();
    grid.CLSLine(grid.ToY());
}

void deleteSelectedRow(ZQGrid& grid) {
    // A negative SelLine means that no row is selected. The last remaining row is emptied and not
    // deleted, so the grid keeps one row to type in.
    if (grid.SelLine() < 0)
        return;
    if (grid.ToY() == 0)
        grid.Clear();
    else
        grid.DelLine(grid.SelLine());
}

}  // namespace

GradingStep::GradingStep(platform::ui::Form&, Frame* panel)
    : Op2([this](int) { return new OptionButton(VFrame21, QStringLiteral("Op2")); },
          [this](OptionButton& button, int index) { button.Click.connect([this, index] { Op2_Click(index); }); }),
      FR21([this](int) { return new Frame(VFrame21, QStringLiteral("FR21")); }),
      TOp21([this](int) { return new TextBox(&FR21(0), QStringLiteral("TOp21")); },
            [this](TextBox& box, int index) { box.Change.connect([this, index] { TOp21_Change(index); }); }),
      ComClearGrid([this](int) { return new CommandButton(&FR21(1), QStringLiteral("ComClearGrid")); },
                   [this](CommandButton& button, int index) {
                       button.Click.connect([this, index] { ComClearGrid_Click(index); });
                   }),
      ComClearGrid2([this](int) { return new CommandButton(VFrame22, QStringLiteral("ComClearGrid2")); },
                    [this](CommandButton& button, int index) {
                        button.Click.connect([this, index] { ComClearGrid2_Click(index); });
                    }),
      panel_(panel) {
    // Options are parted by "!", so two marks mean three options, and an empty text means none. A
    // type that is not numeric becomes 0, for which shapeGrid leaves the grid as it is.
    currentAnswer = [] {
        const QString& options = state().QOptions;
        return AnswerShape{Conversions::isNumeric(state().QType) ? Conversions::toInteger(state().QType) : 0,
                           options.isEmpty() ? 0 : static_cast<int>(options.count(u'!')) + 1};
    };
    buildRunLength();
    buildGradeMessages();
    buildScoring();
}

void GradingStep::buildScoring() {
    VFrame21 = new Frame(panel_, QStringLiteral("VFrame21"));
    VFrame21->Move(120, 0, 3855, 6255);
    FR21.create(0).Move(120, 240, 3615, 1095);
    FR21.create(1).Move(120, 1440, 3615, 4815);
    // The option buttons are children of VFrame21 and not of the frames they belong to. Op2_Click
    // disables the frame of the other mode, and a button inside it would be disabled with it and
    // could not be chosen again.
    Op2.create(0).Move(240, 200, 1815, 375);
    Op2(0).setCaption(word(QStringLiteral("Op2.0")));
    Op2.create(1).Move(240, 1400, 2895, 375);
    Op2(1).setCaption(word(QStringLiteral("Op2.1")));
    for (int i = 0; i < 2; ++i) {
        TextBox& box = TOp21.create(i);
        box.setAlignment(1);
        box.Move(2640, 360 + 360 * i, 855, 285);
        box.setText(QStringLiteral("0"));
    }
    Label1 = new Label(&FR21(0), QStringLiteral("Label1"));
    Label1->Move(120, 360, 2415, 255);
    Label2 = new Label(&FR21(0), QStringLiteral("Label2"));
    Label2->Move(120, 720, 2415, 255);
    const char* captions[] = {"C", "+", "-"};
    for (int i = 0; i < 3; ++i) {
        ComClearGrid.create(i).Move(120 + 480 * i, 360, 375, 255);
        ComClearGrid(i).setCaption(QLatin1String(captions[i]));
    }
    TOp22 = new TextBox(&FR21(1), QStringLiteral("TOp22"));
    TOp22->setAlignment(1);
    TOp22->Move(2640, 360, 855, 285);
    TOp22->setText(QStringLiteral("0"));
    TOp22->Change.connect([this] { TOp22_Change(); });
    Grid = new ZQGrid(&FR21(1), QStringLiteral("Grid"));
    Grid->Move(120, 720, 3375, 3975);
    Grid->Clicked.connect([this](int x, int y) { Grid_Clicked(x, y); });
    Label3 = new Label(&FR21(1), QStringLiteral("Label3"));
    Label3->Move(120, 360, 0, 255);
    Label3->setAutoSize(true);
    // Op2_Click is called directly so that the frames match the chosen button whether or not
    // setValue raises a click.
    Op2(0).setValue(true);
    Op2_Click(0);
}

void GradingStep::buildGradeMessages() {
    VFrame22 = new Frame(panel_, QStringLiteral("VFrame22"));
    VFrame22->Move(4080, 0, 4815, 6255);
    const char* captions[] = {"C", "+", "-"};
    for (int i = 0; i < 3; ++i) {
        ComClearGrid2.create(i).Move(2280 + 480 * i, 240, 375, 255);
        ComClearGrid2(i).setCaption(QLatin1String(captions[i]));
    }
    VSProc = new ScrollBar(VFrame22, QStringLiteral("VSProc"));
    // The bar's value is the index of the last row, so a maximum of 19 allows twenty rows.
    VSProc->setMax(MaxGradeRows - 1);
    VSProc->Move(4320, 240, 375, 855);
    VSProc->Change.connect([this] { VSProc_Change(); });
    TOp23 = new TextBox(VFrame22, QStringLiteral("TOp23"), true);
    TOp23->setScrollBars(2);
    TOp23->setMaxLength(1000);
    TOp23->Move(120, 480, 4095, 645);
    TOp23->Change.connect([this] { TOp23_Change(); });
    Grid2 = new ZQGrid(VFrame22, QStringLiteral("Grid2"));
    Grid2->Move(120, 1200, 4695, 4935);
    Grid2->Clicked.connect([this](int x, int y) { Grid2_Clicked(x, y); });
    Label7 = new Label(VFrame22, QStringLiteral("Label7"));
    Label7->Move(120, 240, 2055, 255);
    VFrame22->setVisible(false);
}

void GradingStep::buildRunLength() {
    VFrame23 = new Frame(panel_, QStringLiteral("VFrame23"));
    // Parked far to the left until it is needed; loadRunLength and setMessageMode bring it back to
    // 120.
    VFrame23->Move(-10000, 0, 3855, 6135);
    VSAll = new ScrollBar(VFrame23, QStringLiteral("VSAll"), Qt::Horizontal);
    // The bar counts questions from 1, while Alls.cfg holds one less.
    VSAll->setMin(1);
    VSAll->setMax(1);
    VSAll->Move(120, 720, 3495, 255);
    VSAll->Change.connect([this] { VSAll_Change(); });
    Label11 = new Label(VFrame23, QStringLiteral("Label11"));
    Label11->Move(120, 360, 3495, 255);
    VFrame23->setVisible(false);
}

void GradingStep::appendStoredOrder(QList<QObject*>& items) const {
    items << VFrame23 << VSAll << Label11 << VFrame22 << &ComClearGrid2(2) << &ComClearGrid2(1) << &ComClearGrid2(0)
          << VSProc << TOp23 << Grid2 << Label7 << VFrame21 << &Op2(1) << &Op2(0) << &FR21(0) << &TOp21(0) << &TOp21(1)
          << Label1 << Label2 << &FR21(1) << &ComClearGrid(2) << &ComClearGrid(1) << &ComClearGrid(0) << TOp22 << Grid
          << Label3;
}

void GradingStep::Op2_Click(int Index) {
    FR21(Index).setEnabled(true);
    FR21(1 - Index).setEnabled(false);
}

void GradingStep::showScoreMode(int mode) {
    // Every mode other than 0 means answer by answer, so a stored value other than 0 or 1 cannot
    // index past the two buttons.
    const int index = mode == 0 ? 0 : 1;
    Op2(index).setValue(true);
    Op2_Click(index);
}

void GradingStep::TOp21_Change(int Index) {
    TextBox& box = TOp21(Index);
    const QString kept = KeptInRange(box.Text(), -499, 499);
    // setText raises Change again; the comparison ends that second round, since the kept text then
    // equals the box. The range -499 to 499 becomes 0 to 998 when raised by 499, which just fits
    // three digits.
    if (kept != box.Text())
        box.setText(kept);
}

void GradingStep::TOp22_Change() {
    const QString kept = KeptInRange(TOp22->Text(), -499, 499);
    if (kept != TOp22->Text()) {
        TOp22->setText(kept);
        // The corrected text raises Change once more, and that call writes the cell, so this one
        // stops here.
        return;
    }
    if (Grid->SelCol() >= 0 && Grid->SelLine() >= 0)
        ignoreErrors([&] { Grid->setValue(Grid->SelCol(), Grid->SelLine(), kept); });
}

void GradingStep::Grid_Clicked(int IndX, int IndY) {
    if (IndX == 1 || IndX == 2)
        TOp22->setText(Grid->Value(IndX, IndY));
}

void GradingStep::shapeGrid(const AnswerShape& shape) {
    const QString& score = state().QScore;
    ZQGrid& grid = *Grid;
    // Types 1 and 2 have one row per option, with the option's number in column 0. Type 3 has rows
    // of its own, as many as were stored. For other types the grid is left alone.
    if (shape.type == 1 || shape.type == 2) {
        ignoreErrors([&] { grid.setToX(2); });
        ignoreErrors([&] { grid.setToY(shape.options - 1); });
        ignoreErrors([&] { grid.UnSelect(); });
        ignoreErrors([&] { grid.Clear(); });
        for (int i = 0; i < 3; ++i) {
            ignoreErrors([&] { grid.setCapS(i, word(QStringLiteral("GridOption.%1").arg(i))); });
            ignoreErrors([&] { grid.setColWidth(i, 1000); });
        }
        // The numbers go in after Clear, which would otherwise remove them.
        for (int row = 0; row < shape.options; ++row)
            ignoreErrors([&] { grid.setValue(0, row, QString::number(row + 1)); });
    } else if (shape.type == 3) {
        // Each row takes nine characters after the leading "1": a block of 19 characters gives (19
        // - 1) / 9 = 2 rows. A score of the other mode, or an empty one, gives one row.
        const int rows = score.startsWith(u'1') ? static_cast<int>((score.size() - 1) / 9) : 1;
        ignoreErrors([&] { grid.setToX(2); });
        ignoreErrors([&] { grid.setToY(std::max(rows, 1) - 1); });
        ignoreErrors([&] { grid.Clear(); });
        ignoreErrors([&] { grid.UnSelect(); });
        for (int i = 0; i < 3; ++i) {
            ignoreErrors([&] { grid.setCapS(i, word(QStringLiteral("GridRange.%1").arg(i))); });
            ignoreErrors([&] { grid.setColWidth(i, 1000); });
        }
    }
}

void GradingStep::fillScores() {
    const AnswerShape shape = currentAnswer();
    // The grid gets its rows before the cells are written. The mode itself is not selected here;
    // that is left to showScoreMode.
    shapeGrid(shape);
    const QString score = state().QScore;
    if (score.startsWith(u'0')) {
        // The two fields start at 1 and 4: "0500498" shows 1 and -1. A score that starts with
        // neither "0" nor "1" leaves the boxes as they were.
        ignoreErrors([&] { TOp21(0).setText(field(score, 1, 499)); });
        ignoreErrors([&] { TOp21(1).setText(field(score, 4, 499)); });
    } else if (score.startsWith(u'1')) {
        if (shape.type == 1 || shape.type == 2) {
            // Six characters per option, since the option's number is not stored: the second
            // option has its fields at 7 and 10.
            for (int i = 0; i < shape.options; ++i) {
                ignoreErrors([&] { Grid->setValue(1, i, field(score, 6 * i + 1, 499)); });
                ignoreErrors([&] { Grid->setValue(2, i, field(score, 6 * i + 4, 499)); });
            }
        } else if (shape.type == 3) {
            // Nine characters per row, all three columns being stored: the last field of the
            // second row starts at 9 + 6 + 1 = 16.
            for (int i = 0; i <= Grid->ToY(); ++i)
                for (int column = 0; column < 3; ++column)
                    ignoreErrors([&] { Grid->setValue(column, i, field(score, 9 * i + 3 * column + 1, 499)); });
        }
    }
}

QString GradingStep::ScoreBlock(int type) {
    // The points 1 and -1 give "0500498", which fillScores turns back into the same two numbers.
    if (Op2(0).Value())
        return QStringLiteral("0") + ThreeDigits(WholeInRange(TOp21(0).Text(), -499, 499), 499) +
               ThreeDigits(WholeInRange(TOp21(1).Text(), -499, 499), 499);
    QString block = QStringLiteral("1");
    // For type 3 column 0 is part of the answer's data and is stored. For the others it is just
    // the row number, which shapeGrid writes anew, so the block starts each row at column 1.
    const int first = type == 3 ? 0 : 1;
    for (int row = 0; row <= Grid->ToY(); ++row)
        for (int column = first; column < 3; ++column)
            block += ThreeDigits(WholeInRange(filled(*Grid, column, row), -499, 499), 499);
    return block;
}

void GradingStep::ComClearGrid_Click(int Index) {
    if (Index == 0) {
        if (!askClear())
            return;
        // The stored score must go first: for type 3 shapeGrid takes the row count from it, and
        // would otherwise bring back as many rows as were stored instead of one.
        state().QScore.clear();
        shapeGrid(currentAnswer());
    } else if (Index == 1) {
        addEmptyRow(*Grid);
    } else {
        deleteSelectedRow(*Grid);
    }
}

void GradingStep::showTypeButtons(bool typed) {
    // The clear button, index 0, is left visible in both cases. Where the rows follow the
    // question's options, adding or deleting one would break the match between row and option.
    ComClearGrid(1).setVisible(typed);
    ComClearGrid(2).setVisible(typed);
}

void GradingStep::setMessageMode(bool on) {
    VFrame21->setVisible(!on);
    VFrame22->setVisible(on);
    VFrame23->setVisible(on);
    // buildRunLength left the frame off the panel, so making it visible is not enough.
    if (on)
        VFrame23->setLeft(120);
}

void GradingStep::shapeGrid2(int lastRow) {
    ZQGrid& grid = *Grid2;
    ignoreErrors([&] { grid.setToX(2); });
    // Takes the index of the last row, not a count: 0 leaves one row.
    ignoreErrors([&] { grid.setToY(lastRow); });
    ignoreErrors([&] { grid.Clear(); });
    ignoreErrors([&] { grid.UnSelect(); });
    const int widths[] = {800, 800, 3000};
    for (int i = 0; i < 3; ++i) {
        ignoreErrors([&] { grid.setCapS(i, text(14 + i)); });
        ignoreErrors([&] { grid.setColWidth(i, widths[i]); });
    }
}

void GradingStep::fillGradeMessages(const QString& gFold) {
    const QString path = gFold + QStringLiteral("msg.cfg");
    QString content;
    QString fault;
    if (!FileSystem::isFile(path))
        fault = message("NoGradeFile");
    else if (!ignoreErrors([&] { content = FileSystem::readText(path); }))
        fault = message("GradeFileUnreadable");
    // The piece after the last ">" is dropped; in a saved file that is the closing line break.
    // When the file is missing or unreadable the content is empty, so no record remains and one
    // blank row is shown.
    QStringList records = content.split(u'>');
    records.removeLast();
    // The mark belongs to the file being loaded, so one left by an earlier test is taken back. It
    // is set just for a file that was read but has faulty records.
    gradeFileDamaged_ = false;
    if (fault.isEmpty()) {
        const GradeTable table = GradeTable::parse(content);
        if (!table.faults().isEmpty()) {
            gradeFileDamaged_ = true;
            fault = message("GradeFileDamaged", {{"faults", table.faults().join(QStringLiteral("; "))}});
        }
    }
    // Every record has its row, also past the twentieth: the row count bar reaches them all.
    const int last = std::max(static_cast<int>(records.size()) - 1, 0);
    // The maximum is raised before the value, so that the bar can take a last row beyond 19.
    ignoreErrors([&] { VSProc->setMax(std::max(last, MaxGradeRows - 1)); });
    ignoreErrors([&] { VSProc->setValue(last); });
    // Setting the bar can raise VSProc_Change, which resizes the grid, so the grid is shaped and
    // emptied afterwards and filled last.
    shapeGrid2(last);
    for (int i = 0; i < static_cast<int>(records.size()); ++i) {
        const QString record = records[i].trimmed();
        // Two fields raised by 100, then the scrambled message from position 6: a record starting
        // "100150" shows 0 and 50. A field that cannot be read leaves its cell blank and the rest
        // of the row is still shown.
        ignoreErrors([&] { Grid2->setValue(0, i, field(record, 0, 100)); });
        ignoreErrors([&] { Grid2->setValue(1, i, field(record, 3, 100)); });
        ignoreErrors([&] { Grid2->setValue(2, i, UnscrambleText(record.mid(6), true)); });
    }
    // The warning comes after the filling, when the grid already shows what could be read.
    if (!fault.isEmpty())
        warn(message("GradeMessages", {{"file", Paths::resolve(path)}, {"fault", fault}}));
}

void GradingStep::VSProc_Change() {
    const int before = Grid2->ToY();
    ignoreErrors([&] { Grid2->setToY(VSProc->Value()); });
    // Rows gained by the move are blanked: from last row 2 to 5, these are rows 3, 4 and 5. When
    // the bar moves back the loop does not run, and the rows past the new end are cut off.
    for (int row = before + 1; row <= Grid2->ToY(); ++row)
        ignoreErrors([&] { Grid2->CLSLine(row); });
}

void GradingStep::Grid2_Clicked(int IndX, int IndY) { TOp23->setText(Grid2->Value(IndX, IndY)); }

void GradingStep::TOp23_Change() {
    const int column = Grid2->SelCol();
    const int row = Grid2->SelLine();
    if (column < 0 || row < 0)
        return;
    QString typed = TOp23->Text();
    // Columns 0 and 1 are the bounds of a grade and are held to whole numbers from 0 to 100;
    // column 2 is free text. A corrected number goes back into the box, and the Change this raises
    // writes the cell.
    if (column <= 1) {
        const QString kept = QString::number(WholeInRange(typed, 0, 100));
        if (kept != typed) {
            TOp23->setText(kept);
            return;
        }
    }
    ignoreErrors([&] { Grid2->setValue(column, row, typed); });
}

void GradingStep::ComClearGrid2_Click(int Index) {
    if (Index == 0) {
        if (!askClear())
            return;
        // Moving the bar to 0 cuts the grid down to its first row, and shapeGrid2 then empties
        // that row as well.
        ignoreErrors([&] { VSProc->setValue(0); });
        shapeGrid2(0);
    } else if (Index == 1) {
        addEmptyRow(*Grid2);
        // A row added past the bar's reach raises the maximum, so that the bar can still stand for
        // the new last row.
        ignoreErrors([&] { VSProc->setMax(std::max(VSProc->Max(), Grid2->ToY())); });
    } else {
        deleteSelectedRow(*Grid2);
    }
}

void GradingStep::VSAll_Change() {
    Label11->setCaption(text(11) + QString::number(VSAll->Max()) + text(12) + QString::number(VSAll->Value()));
}

void GradingStep::loadRunLength(const QString& gFold, int Filez) {
    // Filez is an index, so 9 means ten questions. The lower bound keeps the bar at 1 when the
    // test has no question, with Filez at -1.
    VSAll->setMax(std::max(Filez + 1, 1));
    VSAll->setValue(1);
    // Called directly because the value may already have been 1, and the label must show the new
    // maximum even when no Change is raised.
    VSAll_Change();
    VFrame23->setLeft(120);
    VFrame23->setVisible(true);
    const QString path = gFold + QStringLiteral("Alls.cfg");
    QString fault;
    // The whole test is the fallback when the key is missing or its value cannot be read; a
    // missing file gives 1 instead.
    int runLength = VSAll->Max();
    try {
        if (!FileSystem::isFile(path)) {
            fault = message("NoRunLengthFile");
            runLength = 1;
        } else {
            ClsINI ini;
            ini.setFileName(path);
            const QString stored = ini.Value(QStringLiteral("Inf"), QStringLiteral("Alled"));
            if (stored == ClsINI::missing())
                fault = message("NoRunLengthKey");
            else
                runLength = Conversions::toLong(Conversions::toDouble(UnscrambleText(stored, true))) + 1;
        }
    } catch (const platform::Error& error) {
        fault = message("RunLengthUnreadable", {{"fault", error.message()}});
    }
    // A value out of range is reported and brought to the nearest end: with ten questions a stored
    // 11 reads as 12 and is shown as 10. An earlier fault has already set a usable value and keeps
    // its own message.
    if (fault.isEmpty() && (runLength < 1 || runLength > VSAll->Max())) {
        fault = message("RunLengthOutOfRange",
                        {{"set", QString::number(runLength)}, {"all", QString::number(VSAll->Max())}});
        runLength = std::clamp(runLength, 1, VSAll->Max());
    }
    VSAll->setValue(runLength);
    if (!fault.isEmpty())
        warn(message("RunLength",
                     {{"file", Paths::resolve(path)}, {"fault", fault}, {"shown", QString::number(runLength)}}));
}

bool GradingStep::saveParameters(const QString& gFold) {
    QString line;
    // There is always at least one record: a cleared grid is saved as the bounds 0 and 0,
    // "100100", with the scrambled empty text and ">".
    for (int row = 0; row <= Grid2->ToY(); ++row) {
        const int from = WholeInRange(filled(*Grid2, 0, row), 0, 100);
        const int to = WholeInRange(filled(*Grid2, 1, row), 0, 100);
        line += ThreeDigits(from, 100) + ThreeDigits(to, 100) + ScrambleText(cell(*Grid2, 2, row), true) + u'>';
    }
    const QString messages = gFold + QStringLiteral("msg.cfg");
    const QString runLength = gFold + QStringLiteral("Alls.cfg");
    // Follows the file being written, so that the warning in the catch names the right one.
    QString target = messages;
    try {
        // The copy is made before the write replaces the file. The mark is taken back after the
        // write has succeeded, so a failed save still keeps the damaged file at the next try.
        if (gradeFileDamaged_ && FileSystem::isFile(messages))
            FileSystem::keepDamagedCopy(messages);
        FileSystem::writeText(messages, line + QStringLiteral("\r\n"));
        gradeFileDamaged_ = false;
        target = runLength;
        ClsINI ini;
        ini.setFileName(runLength);
        // One less than the bar shows, matching the + 1 in loadRunLength. If this second file
        // fails, msg.cfg has already been replaced and stays so, although the result is false.
        ini.setValue(QStringLiteral("Inf"), QStringLiteral("Alled"), ScrambleText(QString::number(VSAll->Value() - 1), true));
        ini.UpdateFile();
    } catch (const platform::Error& error) {
        warn(message("NotWritten", {{"file", Paths::resolve(target)}, {"fault", error.message()}}));
        return false;
    }
    return true;
}
