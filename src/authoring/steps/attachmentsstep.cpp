/*
 * Builds the attachments panel and carries its grid to and from the stored attachment list. The
 * add button pops up the type menu; picking an item opens a file dialog with the filter from that
 * item's tag and puts the chosen path and the item's caption into a row. The text box writes into
 * the third cell of the selected row. fillAttachments reads the list that AttachList builds, so
 * the two must keep the same record layout. readFilters fills the tags, and until it has run
 * cPR_Click falls back to a filter for all files.
 */
#include "authoring/steps/attachmentsstep.h"

#include "controls/zqgrid/zqgrid.h"
#include "core/langtext.h"
#include "core/product.h"
#include "core/scramble.h"
#include "core/state.h"
#include "core/storabletexts.h"
#include "platform/errors/error.h"
#include "platform/files/clsini.h"
#include "platform/files/filesystem.h"
#include "platform/files/paths.h"
#include "platform/files/programfolder.h"
#include "platform/ui/commandbutton.h"
#include "platform/ui/form.h"
#include "platform/ui/frame.h"
#include "platform/ui/interaction.h"
#include "platform/ui/label.h"
#include "platform/ui/menu.h"
#include "platform/ui/textbox.h"
#include "platform/ui/twips.h"

#include <QDir>

#include <algorithm>

using platform::ignoreErrors;
using platform::files::FileSystem;
using platform::files::Paths;
using platform::files::ProgramFolder;
using platform::ui::CommandButton;
using platform::ui::Frame;
using platform::ui::Label;
using platform::ui::Menu;
using platform::ui::TextBox;
namespace MsgBox = platform::ui::MsgBox;

namespace {

// One count serves the menu items, the filter keys and the type digits. fillAttachments reads a
// single character as the type, so more than ten types would need another record layout.
constexpr int Types = 4;

QString text(long n) { return LangText(QStringLiteral("RGF"), QStringLiteral("S."), n); }

QString settingsFile() { return ProgramFolder::path() + QStringLiteral("\\Zero\\SYS.ini"); }

QString allFiles() { return LangValue(QStringLiteral("FILTERS"), QStringLiteral("*.*")) + QStringLiteral("|*.*"); }

}  // namespace

AttachmentsStep::AttachmentsStep(platform::ui::Form& window, Frame* panel)
    : CommDob([this](int) { return new CommandButton(VFrame41, QStringLiteral("CommDob")); },
              [this](CommandButton& button, int index) { button.Click.connect([this, index] { CommDob_Click(index); }); }),
      cPR([this](int) { return new Menu(&window_, QStringLiteral("cPR"), cPril); },
          [this](Menu& item, int index) { item.Click.connect([this, index] { cPR_Click(index); }); }),
      window_(window) {
    // CommDob's factory takes VFrame41 as the parent, so the frame must be made before the first
    // create().
    VFrame41 = new Frame(panel, QStringLiteral("VFrame41"));
    VFrame41->Move(120, 0, 8655, 4815);
    CommDob.create(0).Move(120, 360, 2055, 375);
    CommDob.create(1).Move(2280, 360, 2055, 375);
    Label8 = new Label(VFrame41, QStringLiteral("Label8"));
    Label8->Move(4440, 240, 2295, 255);
    tPril1 = new TextBox(VFrame41, QStringLiteral("tPril1"));
    tPril1->setMaxLength(500);
    tPril1->Move(4440, 480, 3975, 285);
    tPril1->Change.connect([this] { tPril1_Change(); });
    Grid3 = new ZQGrid(VFrame41, QStringLiteral("Grid3"));
    Grid3->Move(120, 840, 8415, 3855);
    Label9 = new Label(panel, QStringLiteral("Label9"));
    Label9->Move(120, 5040, 2055, 495);
    tTitle = new TextBox(panel, QStringLiteral("tTitle"));
    tTitle->setMaxLength(200);
    tTitle->Move(2640, 5040, 6255, 285);
    ComTEST = new CommandButton(panel, QStringLiteral("ComTEST"));
    ComTEST->Move(5160, 5640, 3615, 615);
    // The parent of the cPR items, so it is made before them. It stays hidden because
    // CommDob_Click shows it as a popup.
    cPril = new Menu(&window, QStringLiteral("cPril"));
    cPril->setVisible(false);
    // The captions name the attachments' types; the editor's caption walk reads the same keys.
    const char* captions[] = {"114.CAP", "115.CAP", "116.CAP", "117.CAP"};
    // These captions also go into the grid's type column, and typeOf finds the digit again by
    // comparing them. Two equal captions would both be saved as the lower digit.
    for (int i = 0; i < Types; ++i)
        cPR.create(i).setCaption(LangValue(QStringLiteral("RGF"), QLatin1String(captions[i])));
    shapeGrid(1);
}

void AttachmentsStep::appendStoredOrder(QList<QObject*>& items) const {
    items << tTitle << ComTEST << VFrame41 << Grid3 << tPril1 << &CommDob(1) << &CommDob(0) << Label8 << Label9;
}

void AttachmentsStep::appendMenuOrder(QList<QObject*>& items) const {
    items << cPril;
    for (int i = 0; i < Types; ++i)
        items << &cPR(i);
}

void AttachmentsStep::readFilters() {
    ClsINI ini;
    // A failure to open the settings is passed over here; cPR_Click tells the teacher when the
    // chosen item's tag holds no filter.
    ignoreErrors([&] { ini.setFileName(settingsFile()); });
    for (int i = 0; i < Types; ++i)
        cPR(i).setTag(ini.Value(QStringLiteral("ADDED"), QString::number(i)));
}

void AttachmentsStep::CommDob_Click(int Index) {
    if (Index == 0) {
        // The menu opens at the button's lower left corner. mapTo gives pixels within the window,
        // while PopupMenu is given twips.
        const QPoint corner = CommDob(0).widget()->mapTo(window_.widget(), QPoint(0, CommDob(0).widget()->height()));
        window_.PopupMenu(*cPril, platform::ui::toTwips(corner.x()), platform::ui::toTwips(corner.y()));
        return;
    }
    if (Grid3->SelLine() < 0)
        return;
    // ToY is the index of the last row, so 0 means a single row. That one is emptied instead of
    // deleted, which leaves a row for the next file.
    if (Grid3->ToY() == 0)
        Grid3->Clear();
    else
        Grid3->DelLine(Grid3->SelLine());
}

void AttachmentsStep::cPR_Click(int Index) {
    QString filter = cPR(Index).Tag();
    // An empty tag and the marker for a missing key are treated alike: the teacher is told which
    // key of which file is lacking, and the choice goes on with all files.
    if (filter.isEmpty() || filter == ClsINI::missing()) {
        platform::ui::Interaction::current().messageBox(
            LangMessage(QStringLiteral("RGF"), QStringLiteral("NoFilterKey"),
                        {{"file", Paths::resolve(settingsFile())}, {"key", QString::number(Index)}}),
            MsgBox::Exclamation, ProductTitle());
        filter = allFiles();
    }
    const QString path = platform::ui::Interaction::current().openFile({filter, 1, QString(), QString()});
    if (path.isEmpty() || !FileSystem::isFile(path))
        return;
    // The question file holds its text in the code page: a path it cannot hold would be lost.
    if (!StorableTexts::fit({{LangMessage(QStringLiteral("RGF"), QStringLiteral("FieldPath"), {{"path", Paths::resolve(path)}}), path}},
                            LangMessage(QStringLiteral("RGF"), QStringLiteral("FileNotAdded"))))
        return;
    // An empty first cell stands for an empty list, as in AttachList, so the first file goes into
    // the row that is already there. Later files get a new row at the end.
    if (!Grid3->Value(0, 0).isEmpty())
        Grid3->AddLine();
    // Selecting the new row makes text typed into tPril1 go to this file, since tPril1_Change
    // writes to the selected row.
    Grid3->setSelLine(Grid3->ToY());
    Grid3->setValue(0, Grid3->ToY(), path);
    Grid3->setValue(1, Grid3->ToY(), cPR(Index).Caption());
}

void AttachmentsStep::tPril1_Change() {
    if (Grid3->SelLine() >= 0)
        ignoreErrors([&] { Grid3->setValue(2, Grid3->SelLine(), tPril1->Text()); });
}

void AttachmentsStep::shapeGrid(int rows) {
    // Takes a count of rows, while the grid is given last indices: 3 rows give ToY 2, and ToX 2
    // gives three columns. Each call is guarded by itself, so that one failing does not keep the
    // rest from running.
    ignoreErrors([&] { Grid3->setToX(2); });
    ignoreErrors([&] { Grid3->setToY(rows - 1); });
    ignoreErrors([&] { Grid3->Clear(); });
    ignoreErrors([&] { Grid3->UnSelect(); });
    const int widths[] = {4000, 1000, 2000};
    for (int i = 0; i < 3; ++i) {
        ignoreErrors([&] { Grid3->setCapS(i, text(17 + i)); });
        ignoreErrors([&] { Grid3->setColWidth(i, widths[i]); });
    }
}

void AttachmentsStep::fillAttachments() {
    // Each record ends with ">", so the split leaves one piece after the last mark, which is
    // dropped. An empty list splits into one empty piece, which leaves no records and a grid of
    // one blank row.
    QStringList records = state().QAttach.split(u'>');
    records.removeLast();
    // Every record has its row; rows past those on show scroll.
    shapeGrid(std::max(static_cast<int>(records.size()), 1));
    for (int i = 0; i < static_cast<int>(records.size()); ++i) {
        const QString& record = records[i];
        const qsizetype mark = record.indexOf(u'$');
        // A record without "$" is skipped but keeps its row, left blank, because the row number is
        // the record's index.
        if (mark < 0)
            continue;
        ignoreErrors([&] { Grid3->setValue(0, i, UnscrambleText(record.left(mark), true)); });
        bool digit = false;
        const int type = record.mid(mark + 1, 1).toInt(&digit);
        // The character after "$" is the type and the caption starts right behind it, at mark + 2.
        // When that character is no digit, the type cell stays blank and the path and caption are
        // still shown.
        if (digit)
            ignoreErrors([&] { Grid3->setValue(1, i, cPR(type).Caption()); });
        ignoreErrors([&] { Grid3->setValue(2, i, UnscrambleText(record.mid(mark + 2), true)); });
    }
}

int AttachmentsStep::typeOf(const QString& caption) const {
    for (int i = 0; i < Types; ++i)
        if (cPR(i).Caption() == caption)
            return i;
    // A blank or unknown caption counts as type 0, so a row whose type could not be read is saved
    // with the digit 0.
    return 0;
}

QString AttachmentsStep::AttachList() const {
    if (Grid3->Value(0, 0).isEmpty())
        return QString();
    QString list;
    // ToY is itself a row, hence the "<=". A row of the second type becomes the scrambled path,
    // "$1", the scrambled caption and ">".
    for (int row = 0; row <= Grid3->ToY(); ++row)
        list += ScrambleText(Grid3->Value(0, row), true) + u'$' + QString::number(typeOf(Grid3->Value(1, row))) +
                ScrambleText(Grid3->Value(2, row), true) + u'>';
    return list;
}
