#include "authoring/ff/ff.h"

#include "authoring/frm/frm.h"
#include "controls/zqgrid/zqgrid.h"
#include "core/forms.h"
#include "core/langtext.h"
#include "core/log.h"
#include "core/notice.h"
#include "core/product.h"
#include "core/questionfile.h"
#include "core/scramble.h"
#include "core/state.h"
#include "core/viewswitch.h"
#include "platform/errors/error.h"
#include "platform/files/filesystem.h"
#include "platform/ui/colors.h"
#include "platform/ui/commandbutton.h"
#include "platform/ui/keys.h"
#include "platform/ui/mdiform.h"
#include "platform/ui/menu.h"

#include <algorithm>

using platform::files::FileSystem;
using platform::ui::CommandButton;
using platform::ui::Keys;
using platform::ui::Menu;

using notice::warn;

namespace {

constexpr int Ctrl = 2;
const QString LineEnd = QStringLiteral("\r\n");

void log(const QString& tag) { LogLine(tag, true); }

// A message of the window's own, with the faults it is about.
QString message(const char* key, const QString& faults) {
    return LangMessage(QStringLiteral("FGF"), QLatin1String(key), {{"faults", faults}});
}

void warn(const char* key, const QStringList& faults) {
    if (!faults.isEmpty())
        warn(message(key, faults.join(LineEnd)));
}

// The name of a copy of a question file: the leading digits of the name as a number plus 1
// (-1 without digits) before the rest of the name, raised until no file has that name.
QString copyName(const QString& folder, const QString& name) {
    // "12a.txt" is tried as "13a.txt", then "14a.txt"; "a.txt" as "-1a.txt", then "0a.txt".
    // Leading zeros are lost, so "007a.txt" starts at "8a.txt". Only ASCII digits count as part of
    // the number. A run of digits too long for long long converts to 0, so the search then starts
    // at 1.
    qsizetype digits = 0;
    while (digits < name.size() && name.at(digits).isDigit() && name.at(digits).unicode() < 128)
        ++digits;
    long long number = digits > 0 ? name.left(digits).toLongLong() + 1 : -1;
    const QString rest = name.mid(digits);
    while (FileSystem::exists(folder + QString::number(number) + rest))
        ++number;
    return QString::number(number) + rest;
}

}  // namespace

FF::FF(platform::ui::MdiForm* main) : Form(QStringLiteral("FF"), main) {
    state().FFOpen = true;
    setBorderStyle(0);
    setControlBox(false);
    setShowInTaskbar(false);
    setKeyPreview(true);
    Move(0, 0, 9510, 6720);

    cNew = new CommandButton(this, QStringLiteral("cNew"));
    cNew->setCaption(QStringLiteral("<NEW>"));
    cNew->setToolTipText(QStringLiteral("CTRL+N"));
    cNew->Move(120, 120, 2175, 375);
    cMEN = new CommandButton(this, QStringLiteral("cMEN"));
    cMEN->setCaption(QStringLiteral("<SELECTED>"));
    cMEN->setToolTipText(QStringLiteral("CTRL+S"));
    cMEN->Move(2400, 120, 2175, 375);
    cRIG = new CommandButton(this, QStringLiteral("cRIG"));
    cRIG->setCaption(QStringLiteral("<ALLS PARS>"));
    cRIG->setToolTipText(QStringLiteral("CTRL+A"));
    cRIG->Move(4680, 120, 2175, 375);
    CEx = new CommandButton(this, QStringLiteral("CEx"));
    CEx->setCaption(QStringLiteral("<EXIT>"));
    CEx->setToolTipText(QStringLiteral("ESC"));
    CEx->Move(6960, 120, 2175, 375);
    Grid = new ZQGrid(this, QStringLiteral("Grid"));
    Grid->Move(0, 600, 9510, 6120);
    Grid->setVisible(false);

    cSel = new Menu(this, QStringLiteral("cSel"));
    cSel->setVisible(false);
    Com2 = new Menu(this, QStringLiteral("Com2"), cSel);
    Com2->setCaption(QStringLiteral("<EDIT>"));
    cCOPY = new Menu(this, QStringLiteral("cCOPY"), cSel);
    cCOPY->setCaption(QStringLiteral("<COPY>"));
    cDel = new Menu(this, QStringLiteral("cDel"), cSel);
    cDel->setCaption(QStringLiteral("<DELETE>"));

    cNew->Click.connect([this] { cNew_Click(); });
    cMEN->Click.connect([this] { cMEN_Click(); });
    cRIG->Click.connect([this] { cRIG_Click(); });
    Com2->Click.connect([this] { Com2_Click(); });
    CEx->Click.connect([this] { CEx_Click(); });
    cCOPY->Click.connect([this] { cCOPY_Click(); });
    cDel->Click.connect([this] { cDel_Click(); });
    Grid->DbClicked.connect([this](int x, int y) { Grid_DbClicked(x, y); });
    Grid->RBClicked.connect([this](int x, int y, int mx, int my) { Grid_RBClicked(x, y, mx, my); });
    KeyDown.connect([this](int& keyCode, int shift) { Form_KeyDown(keyCode, shift); });
    Load.connect([this] { Form_Load(); });
    Resize.connect([this] { Form_Resize(); });
    Unload.connect([this](int&) { Form_Unload(); });
}

// Numbers below 10 get a "0" as prefix and the others none, so text(8) asks for prefix "0" with 8
// and text(12) for an empty prefix with 12.
QString FF::text(int n) { return LangText(QStringLiteral("FGF"), n < 10 ? QStringLiteral("0") : QString(), n); }

void FF::Form_Load() {
    log(QStringLiteral("<FGF.Load=B>"));
    forms::frm();
    Grid->setVisible(true);
    log(QStringLiteral("<FGF.Load=E>"));
}

void FF::InitMe(const QString& kFold) {
    log(QStringLiteral("<FGF.Init=0>"));
    // The caption shows what follows the last backslash, so a folder "C:\Data\Algebra" appears as
    // [Algebra]. A trailing backslash in kFold would leave the brackets empty and give folder_ two
    // of them.
    setCaption(ProductTitle() + text(14) + QStringLiteral(" - [") + kFold.mid(kFold.lastIndexOf(u'\\') + 1) + u']');
    folder_ = kFold + u'\\';
    log(QStringLiteral("<FGF.Init=1>"));
    Dia();
    log(QStringLiteral("<FGF.Init=2>"));
    Translate();
    log(QStringLiteral("<FGF.Init=3>"));
}

void FF::Translate() {
    cMEN->setCaption(text(1));
    cNew->setCaption(text(2));
    cRIG->setCaption(text(3));
    CEx->setCaption(text(4));
    Com2->setCaption(text(5));
    cCOPY->setCaption(text(6));
    cDel->setCaption(text(7));
}

QString FF::typeName(const QString& type) {
    if (type == QStringLiteral("1"))
        return text(8);
    if (type == QStringLiteral("2"))
        return text(9);
    if (type == QStringLiteral("3"))
        return text(10);
    return QString();
}

// The result is left in the shared state and overwrites the question read before it. A
// platform::Error becomes an entry in faults, and the closing trace step is then not written.
bool FF::readQuestion(const QString& path, QStringList& faults) const {
    log(QStringLiteral("<FGF.Cuts.B:") + path + u'>');
    try {
        QuestionFile::read(path);
    } catch (const platform::Error& error) {
        faults << error.message();
        return false;
    }
    log(QStringLiteral("<FGF.Cuts.E:") + path + u'>');
    return true;
}

void FF::fillRow(int row, bool keepUnknownType) {
    const State& s = state();
    Grid->setValue(0, row, s.QTitle);
    // An unknown type has an empty name. Dia passes false, as its rows have just been cleared;
    // ReBresh passes true, so the type already shown in the row stays.
    const QString type = typeName(s.QType);
    if (!type.isEmpty() || !keepUnknownType)
        Grid->setValue(1, row, type);
    Grid->setValue(2, row, s.QFile);
}

void FF::Dia() {
    // A rebuild moves files into other rows: no command may go on acting on the old row.
    Grid->setSelLine(-1);
    Grid->setToX(2);
    Grid->Clear();
    const int widths[] = {4500, 600, 10000};
    for (int i = 0; i < 3; ++i) {
        Grid->setCapS(i, text(11 + i));
        Grid->setColWidth(i, widths[i]);
    }
    const QStringList files = FileSystem::fileNames(folder_, QStringLiteral("*.txt"));
    if (files.isEmpty())
        return;
    Grid->setToY(static_cast<int>(files.size()) - 1);
    Grid->Clear();
    Grid->UnSelect();
    for (int i = 0; i < 3; ++i)
        Grid->setCapS(i, text(11 + i));
    QStringList faults;
    for (int row = 0; row < files.size(); ++row) {
        const QString path = folder_ + files[row];
        if (readQuestion(path, faults))
            fillRow(row, false);
        else
            Grid->setValue(2, row, path);
    }
    warn("NotAllRead", faults);
}

QString FF::selectedFile() const {
    const int row = Grid->SelLine();
    return row >= 0 && row <= Grid->ToY() ? Grid->Value(2, row) : QString();
}

void FF::ReBresh() {
    const QString path = selectedFile();
    if (path.isEmpty())
        return;
    QStringList faults;
    if (readQuestion(path, faults))
        fillRow(Grid->SelLine(), true);
    warn("NotReread", faults);
}

void FF::cNew_Click() {
    State& s = state();
    // The fields not set here keep the values of the question read last. Each option is scrambled
    // on its own and the "!" between them is added afterwards, so the separator stays readable.
    s.QType = QStringLiteral("1");
    s.QVars = QStringLiteral("000$");
    s.QTitle = text(15);
    s.QRight = QStringLiteral("0");
    s.QOptions = ScrambleText(text(16) + u'1', true) + u'!' + ScrambleText(text(16) + u'2', true);
    s.QScore = QStringLiteral("0499499");
    // newNumber_ is not reset between calls or by InitMe, so the search goes on from the last
    // number used. With "0NQ.txt" and "1NQ.txt" present, a first call arrives at "2NQ.txt".
    while (FileSystem::exists(folder_ + QString::number(newNumber_) + QStringLiteral("NQ.txt")))
        ++newNumber_;
    s.QFile = folder_ + QString::number(newNumber_) + QStringLiteral("NQ.txt");
    ::frm& editor = forms::frm();
    editor.setgFold(folder_);
    editor.InitMe(false, 0);
    editor.cSaved(false);
    Dia();
}

void FF::Com2_Click() {
    const QString path = selectedFile();
    if (path.isEmpty())
        return;
    // The editor saves to the file the shared fields name: it opens only on the file read.
    QStringList faults;
    if (!readQuestion(path, faults)) {
        warn("NotOpened", faults);
        return;
    }
    ::frm& editor = forms::frm();
    editor.setgFold(folder_);
    editor.InitMe(false, 0);
    editor.Show(1);
}

void FF::Grid_DbClicked(int, int) { Com2_Click(); }

void FF::cRIG_Click() {
    ::frm& editor = forms::frm();
    editor.setgFold(folder_);
    // The second argument is the index of the grid's last row, not the number of rows. No
    // selection is needed, since this opens the settings of the whole test.
    editor.InitMe(true, Grid->ToY());
    editor.Show(1);
}

void FF::cCOPY_Click() {
    const QString path = selectedFile();
    if (path.isEmpty())
        return;
    const QString name = path.mid(folder_.size());
    try {
        FileSystem::copyFile(path, folder_ + copyName(folder_, name), false);
    } catch (const platform::Error& error) {
        warn(message("NotCopied", error.message()));
    }
    Dia();
}

void FF::cDel_Click() {
    const QString path = selectedFile();
    if (path.isEmpty())
        return;
    try {
        FileSystem::remove(path);
    } catch (const platform::Error& error) {
        warn(message("NotDeleted", error.message()));
    }
    Dia();
}

void FF::cMEN_Click() { PopupMenu(*cSel, cMEN->Left(), cMEN->Top() + cMEN->Height()); }

void FF::Grid_RBClicked(int IndX, int, double X, double Y) {
    // The menu opens only over column 0. The position comes relative to the grid, and adding the
    // grid's corner turns it into form coordinates.
    if (IndX == 0)
        PopupMenu(*cSel, Grid->Left() + X, Grid->Top() + Y);
}

void FF::Form_KeyDown(int KeyCode, int Shift) {
    // Escape is looked at only when the modifier is not exactly Ctrl, so Ctrl+Escape does nothing
    // while plain Escape closes the form.
    if (Shift == Ctrl) {
        // S pops the menu up; R, C and D are the shortcuts of its items.
        if (KeyCode == 'N')
            cNew_Click();
        else if (KeyCode == 'S')
            cMEN_Click();
        else if (KeyCode == 'A')
            cRIG_Click();
        else if (KeyCode == 'R')
            Com2_Click();
        else if (KeyCode == 'C')
            cCOPY_Click();
        else if (KeyCode == 'D')
            cDel_Click();
    } else if (KeyCode == Keys::Escape) {
        CEx_Click();
    }
}

void FF::CEx_Click() {
    unload();
    platform::ui::MdiForm& main = forms::mainWindow();
    if (main.WindowState() == 0)
        main.setWidth(main.Width());
    else if (main.WindowState() == 2)
        main.setWindowState(2);
    main.setBackColor(platform::ui::Colors::ButtonFace);
    forms::viewSwitch().setWHO(2);
}

void FF::Form_Resize() {
    if (WindowState() == 1)
        return;
    Grid->setWidth(Width());
    Grid->setHeight(std::max(0.0, Height() - 600));
}

void FF::Form_Unload() {
    log(QStringLiteral("<FGF.UnLoad=0>"));
    if (::frm* editor = forms::peekfrm())
        editor->unload();
    log(QStringLiteral("<FGF.UnLoad.1>"));
    log(QStringLiteral("<FGF.UnLoad=2>"));
    forms::viewSwitch().setWHO(2);
    log(QStringLiteral("<FGF.UnLoad=3>"));
    state().FFOpen = false;
}
