/*
 * Shows student totals and the results log as two tables that take turns in the same place, above
 * them a panel with the details of the clicked row's student. The load fills the student table,
 * writes the report from it, fills the results table and then warns once about everything that
 * could not be read. A table tagged Ready has its columns fitted on every resize that lays out the
 * window. Switching tables blanks the panel and repeats the row click for the table now shown, if
 * it has a selected line.
 */
#include "admin/sf/sf.h"

#include "admin/mf/mf.h"
#include "admin/sf/resultrows.h"
#include "admin/sf/studentfieldblock.h"
#include "admin/sf/studentinforeport.h"
#include "admin/sf/studentrows.h"
#include "controls/zqgrid/zqgrid.h"
#include "core/forms.h"
#include "core/langtext.h"
#include "core/log.h"
#include "core/notice.h"
#include "core/product.h"
#include "core/run/resultlog.h"
#include "core/state.h"
#include "platform/errors/error.h"
#include "platform/files/filesystem.h"
#include "platform/files/paths.h"
#include "platform/ui/colors.h"
#include "platform/ui/commandbutton.h"
#include "platform/ui/frame.h"
#include "platform/ui/image.h"
#include "platform/ui/interaction.h"
#include "platform/ui/label.h"
#include "platform/ui/mdiform.h"
#include "platform/ui/optionbutton.h"
#include "platform/ui/screen.h"
#include "platform/ui/textbox.h"

#include <vector>

using platform::files::Paths;
using platform::ui::CommandButton;
using platform::ui::FontSpec;
using platform::ui::Frame;
using platform::ui::Image;
using platform::ui::Label;
using platform::ui::OptionButton;
using platform::ui::TextBox;
namespace MsgBox = platform::ui::MsgBox;

using notice::warn;

namespace {

// Far outside the window: Grid2 is moved here whenever the tables are switched, until it is the
// one to show.
constexpr double Parked = -20000;
const QString Ready = QStringLiteral("READY");
const QString LineEnd = QStringLiteral("\r\n");

// The columns' shares of a table's width; a column whose texts need more is widened.
const std::vector<double> StudentWidths = {0.5, 0.07, 0.065, 0.065, 0.065, 0.065, 0.065, 0.065};
const std::vector<double> ResultWidths = {0.38, 0.09, 0.12, 0.12, 0.1, 0.1, 0.06};

// The S numbers give captions and the question before erasing, the T numbers give tool tips.
QString text(const char* prefix, long n) { return LangText(QStringLiteral("SGF"), QLatin1String(prefix), n); }

QString message(const char* key, platform::text::UiTexts::Values values = {}) {
    return LangMessage(QStringLiteral("SGF"), QLatin1String(key), values);
}

void log(const QString& tag) { LogLine(tag, true); }

}  // namespace

// The first function makes a button of the array, the second connects it; the captured index tells
// Op_Click() which table was asked for.
SF::SF(platform::ui::MdiForm* main)
    : Form(QStringLiteral("SF"), main),
      OP([this](int) { return new OptionButton(Frame1, QStringLiteral("OP"), true); },
         [this](OptionButton& button, int index) { button.Click.connect([this, index] { Op_Click(index); }); }) {
    // Stays set until Form_Unload() clears it.
    state().SFOpen = true;
    setBorderStyle(0);
    setControlBox(false);
    setShowInTaskbar(false);
    setKeyPreview(true);

    Frame1 = new Frame(this, QStringLiteral("Frame1"));
    Frame1->setBorderStyle(0);
    Frame1->Move(0, 0, 2055, 2295);
    // The button maker reads Frame1 when create() runs, so the frame has to be made before this.
    OP.create(0).Move(120, 240, 1815, 375);
    OP.create(1).Move(120, 720, 1815, 375);
    ComDLog = new CommandButton(Frame1, QStringLiteral("ComDLog"));
    ComDLog->setCaption(QStringLiteral("X"));
    ComDLog->setFont(FontSpec::of(QStringLiteral("MS Sans Serif"), 13.5, true));
    ComDLog->Move(120, 1920, 375, 375);

    FRD = new Frame(this, QStringLiteral("FRD"));
    // The panel and Grid2 start out of view on the left; Op_Click() moves the panel to the right
    // of Frame1 and the chosen table to 120.
    FRD->Move(-10000, 120, 7455, 2175);
    T1 = new TextBox(FRD, QStringLiteral("T1"), true);
    T1->Move(2280, 240, 5055, 1815);
    T1->setLocked(true);
    T1->setScrollBars(3);
    T1->setBorderStyle(0);
    T1->setBackColor(platform::ui::Colors::ButtonFace);
    T1->setFont(FontSpec::of(QStringLiteral("Courier New"), 12, false));
    Label1 = new Label(FRD, QStringLiteral("Label1"));
    Label1->setAlignment(2);
    Label1->Move(240, 720, 1815, 735);
    IMG = new Image(FRD, QStringLiteral("IMG"));
    IMG->setStretch(true);
    IMG->Move(120, 240, 2055, 1815);
    // Not shown itself: it holds the picture that IMG gets when there is no photo to show.
    IMGFree = new Image(FRD, QStringLiteral("IMGFree"));
    IMGFree->setVisible(false);

    Grid = new ZQGrid(this, QStringLiteral("Grid"));
    Grid->Move(120, 2400, 8895, 4935);
    Grid2 = new ZQGrid(this, QStringLiteral("Grid2"));
    Grid2->Move(-10000, 2400, 8535, 4575);

    ComDLog->Click.connect([this] { ComDLog_Click(); });
    // The label width is passed by reference, so each table's alignment grows from click to click
    // without affecting the other's.
    Grid->Clicked.connect([this](int, int) { Grid_Clicked(*Grid, gridLabelWidth_, QStringLiteral("Grid")); });
    Grid2->Clicked.connect([this](int, int) { Grid_Clicked(*Grid2, grid2LabelWidth_, QStringLiteral("Grid2")); });
    Load.connect([this] { Form_Load(); });
    Resize.connect([this] { Form_Resize(); });
    Unload.connect([this](int&) { Form_Unload(); });
    KeyDown.connect([](int& keyCode, int shift) { forms::MF().Form_KeyDown(keyCode, shift); });
}

// ToY is the number of the last row, so 0 with a blank first cell is a table that was given no
// rows. This fits Grid, whose ToY stays 0 without students; Grid2 goes to -1 instead and is not
// tested here.
bool SF::isEmpty(const ZQGrid& table) { return table.Value(0, 0).isEmpty() && table.ToY() == 0; }

// The order of steps matters: SetINF() reads the students back from the filled table, and the
// warning has to follow fillResultTable(), the last step that can add a fault.
void SF::Form_Load() {
    loadFaults_.clear();
    log(QStringLiteral("<SGF.LOAD.B>"));
    Grid->Clear();
    Move(0, 0, platform::ui::Screen::width(), platform::ui::Screen::height());
    log(QStringLiteral("<SGF.LOAD.T-00>"));
    fillStudentTable();
    const QSizeF size(Width(), Height());
    Move(0, 0, platform::ui::Screen::width(), platform::ui::Screen::height());
    // The widths of the table, which is ready now, come with the resize; an unchanged size
    // raises none.
    if (size == QSizeF(Width(), Height()))
        Form_Resize();
    log(QStringLiteral("<SGF.LOAD.T-07>"));
    SetINF();
    log(QStringLiteral("<SGF.LOAD.T-08>"));

    OP(0).setCaption(text("S", 9));
    OP(1).setCaption(text("S", 10));
    OP(0).setToolTipText(text("T", 6));
    OP(1).setToolTipText(text("T", 7));
    fillResultTable();

    Op_Click(1);
    OP(1).setValue(true);
    // Grid is hidden after Op_Click(1), so both tables can share this position.
    Grid->setLeft(120);
    Grid2->setLeft(120);
    if (!loadFaults_.isEmpty())
        warn(message("ShownInPart", {{"faults", loadFaults_.join(LineEnd)}}));
    log(QStringLiteral("<SGF.LOAD.E>"));
}

void SF::fillStudentTable() {
    Grid->setToY(0);
    // The last column's number: student and group, four counters and two percentages fill columns
    // 0 to 7.
    Grid->setToX(7);
    Grid->Clear();
    Grid->setCapS(0, text("S", 1));
    Grid->setCapS(1, text("S", 2));
    for (int i = 0; i < 4; ++i)
        Grid->setCapS(2 + i, text("S", 5) + QString::number(i + 1));
    Grid->setCapS(6, text("S", 6) + QStringLiteral("1"));
    Grid->setCapS(7, text("S", 6) + QStringLiteral("2"));
    log(QStringLiteral("<SGF.LOAD.T-01>"));
    for (int i = 0; i < 6; ++i)
        Grid->setTools(2 + i, text("T", i));
    log(QStringLiteral("<SGF.LOAD.T-02>"));

    ComDLog->setToolTipText(text("T", 8));
    setCaption(text("S", 0) + QStringLiteral(" ") + ProductTitle());
    FRD->setCaption(text("S", 7));
    Label1->setCaption(text("S", 8));
    log(QStringLiteral("<SGF.LOAD.T-03>"));

    const std::vector<StudentRows::Row> rows = StudentRows::read(loadFaults_);
    // Twelve students give 11. Without students ToY stays 0, which leaves the one blank row that
    // isEmpty() looks for.
    if (!rows.empty())
        Grid->setToY(static_cast<int>(rows.size()) - 1);
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const int y = static_cast<int>(r);
        Grid->setValue(0, y, rows[r].student);
        Grid->setValue(1, y, rows[r].group);
        for (int c = 0; c < rows[r].figures.size(); ++c)
            Grid->setValue(2 + c, y, rows[r].figures[c]);
    }
    log(QStringLiteral("<SGF.LOAD.T-05>"));
    // Set once the rows are in; from here on a resize fits the columns even if there are no
    // students.
    Grid->setTag(Ready);
    log(QStringLiteral("<SGF.LOAD.T-06>"));
}

void SF::fillResultTable() {
    Grid2->setToX(6);
    Grid2->setToY(0);
    Grid2->Clear();
    // Grid has its final size by now, and Grid2 covers the same area.
    Grid2->setWidth(Grid->Width());
    Grid2->setHeight(Grid->Height());
    // The S text numbers in column order; they have to follow the order of the cells that
    // ResultRows::read() puts into a row.
    const long captions[] = {1, 2, 13, 12, 14, 15, 17};
    for (int i = 0; i < 7; ++i)
        Grid2->setCapS(i, text("S", captions[i]));
    Grid2->setTools(3, text("T", 6));
    Grid2->setTools(4, text("T", 7));
    Grid2->setTools(6, text("T", 9));
    Grid2->setTag(Ready);

    const std::vector<QStringList> rows = ResultRows::read(loadFaults_);
    // Five rows give 4, and an empty log gives -1, a table without rows.
    Grid2->setToY(static_cast<int>(rows.size()) - 1);
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (int c = 0; c < rows[r].size(); ++c)
            Grid2->setValue(c, static_cast<int>(r), rows[r][c]);
    // Fitted after the values are set, because a column is widened when its texts need more than
    // its share.
    Grid2->FitColumns(ResultWidths);
}

void SF::SetINF() {
    log(QStringLiteral("<SGF.SetINF.T-00>"));
    // Without students nothing is written, and a report from an earlier load stays on disk.
    if (isEmpty(*Grid))
        return;
    std::vector<StudentInfoReport::Student> students;
    // The report takes the students in table order, so row 0 becomes student number 1 there.
    for (int r = 0; r <= Grid->ToY(); ++r)
        students.push_back({Grid->Value(0, r), Grid->Value(1, r)});
    try {
        StudentInfoReport::write(students);
    } catch (const platform::Error& error) {
        // A failed write becomes one more load fault, so the results table is still filled and the
        // window still opens.
        loadFaults_ << message("ReportNotWritten",
                               {{"file", Paths::resolve(StudentInfoReport::path())}, {"fault", error.message()}});
    }
}

void SF::Form_Resize() {
    log(QStringLiteral("<SGF.Resize=0>"));
    if (WindowState() != 1) {
        // The panel gets what Frame1 leaves, and T1 follows from the panel, so the order counts. A
        // window 12000 wide with Frame1 at 2055 gives the panel 9705, and T1, starting at 2280,
        // gets 7305.
        FRD->setWidth(Width() - 240 - Frame1->Width());
        T1->setWidth(FRD->Width() - T1->Left() - 120);
        Grid->setHeight(Height() - Grid->Top() - 240);
        Grid->setWidth(Width() - 240);
        Grid2->setWidth(Grid->Width());
        Grid2->setHeight(Grid->Height());
        // The tag admits a loaded table that has no students, which the first test alone would
        // skip.
        if (!isEmpty(*Grid) || Grid->Tag() == Ready) {
            log(QStringLiteral("<SGF.Resize=1a>"));
            Grid->FitColumns(StudentWidths);
        }
        if (Grid2->Tag() == Ready)
            Grid2->FitColumns(ResultWidths);
    }
    log(QStringLiteral("<SGF.Resize=1>"));
}

void SF::blankPanel() {
    T1->setText(QString());
    IMG->setPicture(IMGFree->Picture());
}

void SF::Grid_Clicked(ZQGrid& table, int& labelWidth, const QString& tag) {
    log(QStringLiteral("<SGF.") + tag + QStringLiteral(".C0>"));
    blankPanel();
    const int row = table.SelLine();
    // A selected line outside 0 to ToY gives empty names instead of a read past the table.
    const QString student = row >= 0 && row <= table.ToY() ? table.Value(0, row) : QString();
    const QString group = row >= 0 && row <= table.ToY() ? table.Value(1, row) : QString();
    // The names of a results-log row come from outside the user folder: a name that is no
    // single folder name names no student.
    const bool named = Paths::isSafeName(student) && Paths::isSafeName(group);
    // Without a usable name the block has no fields: the text stays blank, there is no photo, and
    // labelWidth keeps its value.
    const StudentFieldBlock block = named ? StudentFieldBlock::read(StudentRows::recordPath(group, student)) : StudentFieldBlock();
    // The width never shrinks: after a student whose longest label has 18 characters, one with 9
    // is still aligned on 18, so the values stay in the same column from click to click.
    labelWidth = block.widened(labelWidth);
    log(QStringLiteral("<SGF.Grid.C1>"));
    QString fields;
    for (const QString& line : block.lines(labelWidth))
        fields += line + LineEnd;
    T1->setText(fields);
    const QString photo = block.photoPath();
    if (!photo.isEmpty()) {
        // photoPath() has found the file, but it may still not load as a picture. The blank
        // picture then returns, and the fields already shown remain.
        try {
            IMG->LoadPicture(photo);
        } catch (const platform::Error& error) {
            IMG->setPicture(IMGFree->Picture());
            warn(message("PhotoNotShown", {{"fault", error.message()}}));
        }
    }
    log(QStringLiteral("<SGF.Grid.C2>"));
    log(QStringLiteral("<SGF.Grid.C3>"));
}

void SF::Op_Click(int Index) {
    // Erasing concerns the results log, so its button shows only with that table.
    ComDLog->setVisible(Index == 1);
    blankPanel();
    Grid->setVisible(false);
    FRD->setVisible(true);
    FRD->setLeft(Frame1->Width() + 240);
    Grid2->setVisible(false);
    Grid2->setLeft(Parked);
    OP(Index).setValue(true);
    ZQGrid& shown = Index == 0 ? *Grid : *Grid2;
    shown.setLeft(120);
    shown.setVisible(true);
    // The panel was blanked above; repeating the click fills it again for the line still selected
    // in the table now shown.
    if (shown.SelLine() >= 0) {
        if (Index == 0)
            Grid_Clicked(*Grid, gridLabelWidth_, QStringLiteral("Grid"));
        else
            Grid_Clicked(*Grid2, grid2LabelWidth_, QStringLiteral("Grid2"));
    }
}

// "No" is the default answer: Enter keeps the log. The student table stays as it is; the
// results-log table keeps its captions and has no rows, as after a load of an empty log.
void SF::ComDLog_Click() {
    const int style = MsgBox::YesNo | MsgBox::Question | MsgBox::DefaultButton2;
    if (platform::ui::Interaction::current().messageBox(text("S", 16), style, ProductTitle()) != MsgBox::Yes)
        return;
    try {
        // The log is emptied by replacing its bytes with none, whatever it held; the file itself
        // is not deleted.
        platform::files::FileSystem::modifyBytes(ResultLog::resultsPath(), [](const QByteArray&) { return QByteArray(); });
    } catch (const platform::Error& error) {
        warn(message("LogNotErased", {{"fault", error.message()}}));
        return;
    }
    // Reached only when the file has been emptied; after a failure the table goes on showing the
    // rows.
    Grid2->CLSLine(0);
    Grid2->setToY(-1);
}

void SF::Form_Unload() {
    log(QStringLiteral("<SGF.Unload>"));
    state().SFOpen = false;
}
