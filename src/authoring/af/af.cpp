#include "authoring/af/af.h"

#include "authoring/ff/ff.h"
#include "controls/zqgrid/zqgrid.h"
#include "core/forms.h"
#include "core/langtext.h"
#include "core/log.h"
#include "core/product.h"
#include "core/state.h"
#include "core/storabletexts.h"
#include "core/viewswitch.h"
#include "platform/errors/error.h"
#include "platform/files/filesystem.h"
#include "platform/files/paths.h"
#include "platform/files/programfolder.h"
#include "platform/text/conversions.h"
#include "platform/ui/commandbutton.h"
#include "platform/ui/interaction.h"
#include "platform/ui/keys.h"
#include "platform/ui/mdiform.h"

#include <algorithm>
#include <optional>

using platform::files::FileSystem;
using platform::files::Paths;
using platform::ui::CommandButton;
namespace MsgBox = platform::ui::MsgBox;

namespace {

// GRID carries this tag once Init has filled it; Form_Resize leaves the grid alone until then.
const QString Free = QStringLiteral("FREE");
constexpr int Ctrl = 2;

QString text(const char* prefix, long n) { return LangText(QStringLiteral("AGF"), QLatin1String(prefix), n); }

void log(const QString& tag) { LogLine(tag, true); }

QString dataFolder() { return platform::files::ProgramFolder::path() + QStringLiteral("\\Data"); }

// Why a copy of a test folder to \Data\<target> must not be made; nothing when it may.
std::optional<QString> refusal(const QString& source, const QString& target) {
    if (target.isEmpty())
        return LangMessage(QStringLiteral("AGF"), QStringLiteral("NameOfSpaces"));
    if (!Paths::isSafeName(target))
        return LangMessage(QStringLiteral("AGF"), QStringLiteral("BadName"), {{"name", target}});
    if (const QString unstorable = StorableTexts::refusal({{LangMessage(QStringLiteral("AGF"), QStringLiteral("FieldTestName")), target}});
        !unstorable.isEmpty())
        return unstorable;
    const QString folder = dataFolder() + u'\\' + target;
    if (FileSystem::isFile(folder + QStringLiteral("\\msg.cfg")))
        return LangMessage(QStringLiteral("AGF"), QStringLiteral("AlreadySetUp"), {{"folder", Paths::resolve(folder)}});
    if (Paths::resolve(folder) == Paths::resolve(source))
        return LangMessage(QStringLiteral("AGF"), QStringLiteral("CopyIntoItself"));
    return std::nullopt;
}

}  // namespace

// AFOpen is set here and cleared in Form_Unload, so the shared state follows the form's life. The
// captions and tooltips come later, in Form_Load, and the rows only with Init.
AF::AF(platform::ui::MdiForm* main) : Form(QStringLiteral("AF"), main) {
    state().AFOpen = true;
    setBorderStyle(0);
    setControlBox(false);
    setShowInTaskbar(false);
    setKeyPreview(true);
    Move(0, 0, 7095, 4335);

    cNew = new CommandButton(this, QStringLiteral("cNew"));
    cNew->Move(120, 120, 2175, 375);
    cCOPY = new CommandButton(this, QStringLiteral("cCOPY"));
    cCOPY->Move(2400, 120, 2175, 375);
    cED = new CommandButton(this, QStringLiteral("cED"));
    cED->Move(4680, 120, 2295, 375);
    GRID = new ZQGrid(this, QStringLiteral("GRID"));
    GRID->Move(120, 600, 6855, 3615);

    cNew->Click.connect([this] { cNew_Click(); });
    cCOPY->Click.connect([this] { cCOPY_Click(); });
    cED->Click.connect([this] { cED_Click(); });
    GRID->DbClicked.connect([this](int, int) { cED_Click(); });
    KeyDown.connect([this](int& keyCode, int shift) { Form_KeyDown(keyCode, shift); });
    Load.connect([this] { Form_Load(); });
    Resize.connect([this] { Form_Resize(); });
    Unload.connect([this](int&) { Form_Unload(); });
}

void AF::Form_Load() {
    log(QStringLiteral("<AGF.Load=B>"));
    cNew->setCaption(text("S", 4));
    cED->setCaption(text("S", 5));
    cCOPY->setCaption(text("S", 6));
    cNew->setToolTipText(text("T", 0));
    cED->setToolTipText(text("T", 1));
    cCOPY->setToolTipText(text("T", 2));
    log(QStringLiteral("<AGF.Load=E>"));
}

void AF::Init() {
    log(QStringLiteral("<AGF.Init=0>"));
    GRID->setSelLine(-1);
    GRID->Clear();
    GRID->setToX(1);
    log(QStringLiteral("<AGF.Init=1>"));
    const QStringList tests = FileSystem::folders(dataFolder());
    // ToY is the index of the last row: 3 tests give 2. Without tests it is 0, which leaves one
    // blank row that selectedTest reports as no test.
    GRID->setToY(tests.isEmpty() ? 0 : static_cast<int>(tests.size()) - 1);
    GRID->Clear();
    for (int i = 0; i < tests.size(); ++i) {
        GRID->setValue(0, i, tests[i]);
        const QString folder = dataFolder() + u'\\' + tests[i];
        GRID->setValue(1, i, QString::number(FileSystem::fileNames(folder, QStringLiteral("*.txt")).size()));
    }
    log(QStringLiteral("<AGF.Init=2>"));
    GRID->setCapS(0, text("S", 0));
    GRID->setCapS(1, text("S", 1));
    log(QStringLiteral("<AGF.Init=3>"));
    // The tag has to be in place before the call, or Form_Resize would return without sizing the
    // grid.
    GRID->setTag(Free);
    Form_Resize();
    log(QStringLiteral("<AGF.Init=3>"));
}

void AF::Form_Resize() {
    if (GRID->Tag() != Free || WindowState() == 1)
        return;
    // The grid's top is at 600, so that much comes off the height, and a form lower than 600 gives
    // height 0 instead of a negative one. The columns are shares of the width just set: 7000 gives
    // about 6020 and 700, with the rest left over.
    GRID->setWidth(Width());
    GRID->setHeight(std::max(0.0, Height() - 600));
    GRID->setColWidth(0, platform::text::Conversions::toLong(0.86 * GRID->Width()));
    GRID->setColWidth(1, platform::text::Conversions::toLong(0.1 * GRID->Width()));
}

QString AF::selectedTest() const {
    const int row = GRID->SelLine();
    return row >= 0 && row <= GRID->ToY() ? GRID->Value(0, row) : QString();
}

void AF::copyTest(const QString& source, const QString& target, long failureKey) {
    std::optional<QString> fault = refusal(source, target);
    if (!fault) {
        try {
            FileSystem::copyFolder(source, dataFolder() + u'\\' + target, true);
        } catch (const platform::Error& error) {
            fault = error.message();
        } catch (const std::exception& error) {
            fault = QString::fromLocal8Bit(error.what());
        }
    }
    if (fault)
        platform::ui::Interaction::current().messageBox(text("S", failureKey) + QStringLiteral("\r\n") + *fault,
                                                       MsgBox::OkOnly, ProductTitle());
}

void AF::cNew_Click() {
    const QString name = platform::ui::Interaction::current().inputBox(text("S", 7), ProductTitle(), QString());
    if (name.isEmpty())
        return;
    copyTest(platform::files::ProgramFolder::path() + QStringLiteral("\\Zero\\Free"), name.trimmed(), 10);
    Init();
}

void AF::cCOPY_Click() {
    // A row that names no test (the empty row of an empty \Data) has nothing to copy.
    const QString test = selectedTest();
    if (!test.isEmpty()) {
        const QString name = platform::ui::Interaction::current().inputBox(text("S", 8), ProductTitle(), QString());
        if (name.isEmpty())
            return;
        copyTest(dataFolder() + u'\\' + test, name.trimmed(), 9);
    }
    Init();
}

void AF::cED_Click() {
    const QString test = selectedTest();
    if (test.isEmpty())
        return;
    Hide();
    ::FF& questions = forms::FF();
    questions.InitMe(dataFolder() + u'\\' + test);
    questions.setLeft(0);
    questions.setTop(0);
    forms::viewSwitch().setWHO(4);
}

void AF::Form_KeyDown(int KeyCode, int Shift) {
    if (Shift == Ctrl) {
        if (KeyCode == 'N')
            cNew_Click();
        else if (KeyCode == 'C')
            cCOPY_Click();
        else if (KeyCode == 'E')
            cED_Click();
    }
    forms::viewSwitch().Form_KeyDown(KeyCode, Shift);
}

void AF::Form_Unload() {
    log(QStringLiteral("<AGF.Unload>"));
    state().AFOpen = false;
}
