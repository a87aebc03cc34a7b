/*
 * Runs the administrator's form, which holds two frames: a password prompt and, behind it, the
 * settings for skin, language and password. One of them is in view at a time, the other parked far
 * to the left and disabled. An accepted password goes through setAFSK() to startAdminWork(), which
 * swaps the frames, changes the run mode and loads the toolbar and the other administration
 * windows. The run mode in the shared state then decides how resizing and shortcut keys behave.
 * Settings are read from and written to Zero\Sys.ini, opened afresh for each action.
 */
#include "admin/kf/kf.h"

#include "admin/kf/skinpreview.h"
#include "admin/mf/mf.h"
#include "admin/sf/sf.h"
#include "authoring/af/af.h"
#include "controls/skin/skinfile.h"
#include "controls/zqlist/zqlist.h"
#include "core/admintoken.h"
#include "core/forms.h"
#include "core/langtext.h"
#include "core/log.h"
#include "core/notice.h"
#include "core/password.h"
#include "core/product.h"
#include "core/state.h"
#include "core/storabletexts.h"
#include "platform/errors/error.h"
#include "platform/files/clsini.h"
#include "platform/files/filesystem.h"
#include "platform/files/paths.h"
#include "platform/files/programfolder.h"
#include "platform/ui/checkbox.h"
#include "platform/ui/colors.h"
#include "platform/ui/commandbutton.h"
#include "platform/ui/frame.h"
#include "platform/ui/label.h"
#include "platform/ui/mdiform.h"
#include "platform/ui/screen.h"
#include "platform/ui/scrollbar.h"
#include "platform/ui/textbox.h"

#include <algorithm>

using platform::files::FileSystem;
using platform::files::Paths;
using platform::files::ProgramFolder;
using platform::ui::CheckBox;
using platform::ui::CommandButton;
using platform::ui::FontSpec;
using platform::ui::Frame;
using platform::ui::Label;
using platform::ui::TextBox;

using notice::inform;
using notice::warn;

namespace {

// Left position of a frame or scroll bar that is out of use. It is far outside the form, and
// whatever is parked here is disabled as well, so that it cannot take the keyboard.
constexpr double Parked = -20000;
const QString Mask = QStringLiteral("|");
// The language samples: the first one's top and the height of one line.
constexpr double SampleTop = 1920;
constexpr double SampleHeight = 375;

QString text(long n) { return LangText(QStringLiteral("KGF"), QStringLiteral("S"), n); }

QString sysIniPath() { return ProgramFolder::path() + QStringLiteral("\\Zero\\Sys.ini"); }

FontSpec passwordFont() { return FontSpec::of(QStringLiteral("MS Sans Serif"), 12, true); }

// A maxLength of 0 sets no limit, which is how the prompt's box is made; the three boxes for
// changing the password take 120 characters.
TextBox* passwordBox(platform::ui::Control* container, const QString& name, double top, int maxLength) {
    auto* box = new TextBox(container, name);
    box->setFont(passwordFont());
    box->setPasswordChar(Mask);
    if (maxLength > 0)
        box->setMaxLength(maxLength);
    box->Move(120, top, 6735, 375);
    return box;
}

// The stored administrator password; a missing or damaged one is reported by the file's name.
std::optional<QString> storedPassword(const ClsINI& sysIni) {
    // The warning is given here, so a caller that gets nothing back just stops, without a message
    // of its own.
    const std::optional<QString> stored = Password::stored(sysIni);
    if (!stored)
        warn(
            LangMessage(QStringLiteral("KGF"), QStringLiteral("NoPassword"), {{"file", Paths::resolve(sysIniPath())}}));
    return stored;
}

// Why a password change is refused; empty when it is made. A password is stored in the code
// page: one it cannot hold would be stored with "?" and never match what is typed. Its
// characters are not shown.
QString passwordRefusal(const QString& stored, const QString& current, const QString& typed, const QString& again) {
    // The first reason found is the one told, and the current password is checked first.
    if (current != stored)
        return LangMessage(QStringLiteral("KGF"), QStringLiteral("WrongCurrentPassword"));
    if (typed != again)
        return LangMessage(QStringLiteral("KGF"), QStringLiteral("PasswordsDiffer"));
    // The text is handed over with an empty name and only the presence of faults is looked at, so
    // nothing typed gets into the message.
    if (!StorableTexts::faults({{QString(), typed}}).isEmpty())
        return LangMessage(QStringLiteral("KGF"), QStringLiteral("PasswordNotStorable"));
    return QString();
}

}  // namespace

// The control arrays are given only their recipes here; a control is made when create() is called
// for its index. COMS puts button 0 in the skin frame, 1 in the language frame and 2 in the
// password frame, so each frame must exist before its button is created. Both frames are built
// before Load and Resize are connected, because those handlers use their controls.
KF::KF(platform::ui::MdiForm* main)
    : Form(QStringLiteral("KF"), main),
      LABL([this](int) { return new Label(FRL, QStringLiteral("LABL")); }),
      LABP([this](int) { return new Label(FRP, QStringLiteral("LABP")); }),
      COMS([this](int index) { return new CommandButton(index == 0 ? FRS : index == 1 ? FRL : FRP, QStringLiteral("COMS")); },
           [this](CommandButton& button, int index) { button.Click.connect([this, index] { COMS_Click(index); }); }) {
    state().KFOpen = true;
    setBorderStyle(0);
    setControlBox(false);
    setShowInTaskbar(false);
    setKeyPreview(true);
    buildPrompt();
    buildSettings();
    Load.connect([this] { Form_Load(); });
    Resize.connect([this] { Form_Resize(); });
    Unload.connect([this](int&) { Form_Unload(); });
    // The administration shortcuts open views only once the password was accepted.
    KeyDown.connect([](int& keyCode, int shift) {
        if (state().RunMode == State::AdminAtWork)
            forms::MF().Form_KeyDown(keyCode, shift);
    });
}

// The preview is made with new in buildSettings() and deleted here, while the base Form still
// stands: a destructor's body runs before the base class is destroyed.
KF::~KF() { delete Preview; }

// The prompt starts out of view at -10000 and is centred by setAFSK() or by a resize while the
// password is pending. Enter presses Com2, which checks the password; Com1 unloads the main
// window.
void KF::buildPrompt() {
    FR1 = new Frame(this, QStringLiteral("FR1"));
    FR1->Move(-10000, 0, 4695, 4215);
    TIn = passwordBox(FR1, QStringLiteral("TIn"), 1680, 0);
    TIn->setWidth(4455);
    Check1 = new CheckBox(FR1, QStringLiteral("Check1"));
    Check1->Move(960, 1320, 3615, 255);
    // Ticked before Click is connected further down, so Check1_Click() does not run here; the box
    // was already made with its mask.
    Check1->setValue(1);
    Com2 = new CommandButton(FR1, QStringLiteral("Com2"));
    Com2->Move(2880, 3720, 1695, 375);
    Com2->setDefault(true);
    Com1 = new CommandButton(FR1, QStringLiteral("Com1"));
    Com1->Move(120, 3720, 1695, 375);

    Com2->Click.connect([this] { Com2_Click(); });
    Com1->Click.connect([] { forms::mainWindow().unload(); });
    Check1->Click.connect([this] { Check1_Click(); });
}

// Lays out the settings for samples of one line each; placeLanguageSamples() later moves whatever
// stands below them. The signals are connected last, so that the starting values set here reach no
// handler while controls are still being made.
void KF::buildSettings() {
    FR2 = new Frame(this, QStringLiteral("FR2"));
    FR2->Move(Parked, 120, 7215, 11655);
    FR2->setEnabled(false);
    Label1 = new Label(FR2, QStringLiteral("Label1"));
    Label1->Move(120, 360, 6975, 735);

    FRS = new Frame(FR2, QStringLiteral("FRS"));
    FRS->Move(120, 1200, 6975, 3375);
    List1 = new zqList(FRS, QStringLiteral("List1"));
    List1->Move(120, 240, 6735, 2055);
    Preview = new SkinPreview(FRS);
    COMS.create(0).Move(5280, 2880, 1575, 375);

    FRL = new Frame(FR2, QStringLiteral("FRL"));
    FRL->Move(120, 4680, 6975, 2895);
    List2 = new zqList(FRL, QStringLiteral("List2"));
    List2->Move(120, 240, 6735, 1695);
    COMS.create(1).Move(5280, 2400, 1575, 375);
    Label& sample = LABL.create(0);
    sample.Move(120, SampleTop, 5055, SampleHeight);
    sample.setFont(FontSpec::of(QStringLiteral("Courier New"), 12, false, true));
    Label& boldSample = LABL.create(1);
    boldSample.Move(120, 2400, 5055, SampleHeight);
    boldSample.setFont(FontSpec::of(QStringLiteral("MS Sans Serif"), 12, true, true));
    for (int i = 0; i < 2; ++i) {
        // Wrapping together with auto-size lets a long sample grow downwards instead of being cut
        // off.
        LABL(i).setWordWrap(true);
        LABL(i).setAutoSize(true);
    }

    FRP = new Frame(FR2, QStringLiteral("FRP"));
    FRP->Move(120, 7680, 6975, 3855);
    const double captionTops[] = {960, 1800, 2640};
    for (int i = 0; i < 3; ++i)
        LABP.create(i).Move(120, captionTops[i], 6735, 255);
    TPO = passwordBox(FRP, QStringLiteral("TPO"), 1320, 120);
    TP1 = passwordBox(FRP, QStringLiteral("TP1"), 2040, 120);
    TP2 = passwordBox(FRP, QStringLiteral("TP2"), 2880, 120);
    Check2 = new CheckBox(FRP, QStringLiteral("Check2"));
    Check2->Move(1320, 360, 4335, 255);
    Check2->setValue(1);
    COMS.create(2).Move(5280, 3360, 1575, 375);
    // A button stays disabled until its list reports a text or the two new passwords are compared.
    for (int i = 0; i < 3; ++i)
        COMS(i).setEnabled(false);

    VS = new platform::ui::ScrollBar(this, QStringLiteral("VS"));
    VS->Move(Parked, 120, 375, 4695);
    // The scroll value is a percentage of the way down the settings; see VS_Change().
    VS->setMax(100);
    VS->setLargeChange(10);
    VS->setEnabled(false);

    List1->Filtered.connect([this](bool full) { List1_Filtered(full); });
    List2->Filtered.connect([this](bool full) { List2_Filtered(full); });
    for (TextBox* box : {TPO, TP1, TP2})
        box->Change.connect([this] { Passwords_Change(); });
    Check2->Click.connect([this] { Check2_Click(); });
    VS->Change.connect([this] { VS_Change(); });
}

// Fills the captions, lists and current choices, and puts the form back to its state before a
// sign-in: prompt enabled, settings and scroll bar parked. The prompt itself is not placed here.
void KF::Form_Load() {
    LogLine(QStringLiteral("<KGF.Load=0>"), true);
    forms::mainWindow().setCaption(ProductTitle() + QStringLiteral(" ") + text(52));
    Move(0, 0, platform::ui::Screen::width(), platform::ui::Screen::height());

    FR1->setCaption(text(0));
    Com2->setCaption(text(1));
    Check1->setCaption(text(2));
    Com1->setCaption(text(3));
    TIn->setText(QString());
    FR2->setCaption(text(5));
    Label1->setCaption(text(6));
    FRS->setCaption(text(10));
    COMS(0).setCaption(text(11));
    FRL->setCaption(text(20));
    COMS(1).setCaption(text(21));
    FRP->setCaption(text(30));
    COMS(2).setCaption(text(31));
    for (int i = 0; i < 3; ++i)
        LABP(i).setCaption(text(32 + i));
    Check2->setCaption(text(35));

    FR1->setEnabled(true);
    FR2->setEnabled(false);
    FR2->setTop(120);
    FR2->setLeft(Parked);
    VS->setEnabled(false);
    VS->setLeft(Parked);
    LogLine(QStringLiteral("<KGF.Load=1>"), true);

    List1->Clear();
    const QString face = ProgramFolder::path() + QStringLiteral("\\Face\\");
    // A folder counts as a skin only if it holds a Main.ini, the same file that List1_Filtered()
    // asks for before it draws a preview.
    for (const QString& skin : FileSystem::folders(face))
        if (FileSystem::isFile(face + skin + QStringLiteral("\\Main.ini")))
            List1->Add(skin);
    LogLine(QStringLiteral("<KGF.Load=2>"), true);

    // The part before the first "=" is the language's name: "Russian=LANG.TXT" is listed as
    // "Russian". List2_Filtered() puts the ending back on.
    for (const QString& file : FileSystem::fileNames(ProgramFolder::path() + QStringLiteral("\\Zero\\"),
                                                     QStringLiteral("*=LANG.TXT")))
        List2->Add(file.left(file.indexOf(QLatin1Char('='))));
    List2->Refresh();
    LogLine(QStringLiteral("<KGF.Load=3>"), true);

    ClsINI sysIni;
    sysIni.setFileName(sysIniPath());
    // An absent setting is turned into an empty text, so that the reader's marker for a missing
    // value does not land in the list boxes.
    const auto setting = [&sysIni](const QString& key) {
        const QString value = sysIni.Value(QStringLiteral("Advance"), key);
        return value == ClsINI::missing() ? QString() : value;
    };
    List1->setText(setting(QStringLiteral("Skin")));
    List2->setText(setting(QStringLiteral("ILang")));
    LogLine(QStringLiteral("<KGF.Load=4>"), true);
}

QString KF::AFSK() const {
    return state().RunMode == State::AdminAtWork ? QStringLiteral("ADMIN") : QStringLiteral("<NONE>");
}

// Only the token starts the administrator's work; any other value merely brings the prompt into
// view at the middle of the width.
void KF::setAFSK(const QString& value) {
    if (value == AdminTokenValue())
        startAdminWork();
    else
        FR1->setLeft((Width() - FR1->Width()) / 2);
    LogLine(QStringLiteral("<KGF.AFSK=true.09>"), true);
}

// The order matters: the run mode changes before any window is moved, since Form_Resize() and the
// shortcut keys go by it, and the toolbar is placed before the windows that take their top from
// its height. The numbered log lines show how far a start got.
void KF::startAdminWork() {
    platform::ui::MdiForm& main = forms::mainWindow();
    main.setCaption(ProductTitle() + QStringLiteral(" ") + text(51));
    LogLine(QStringLiteral("<KGF.AFSK=true.B>"), true);
    LogLine(QStringLiteral("<KGF.AFSK=true.00>"), true);
    state().RunMode = State::AdminAtWork;
    FR1->setLeft(Parked);
    FR1->setEnabled(false);
    LogLine(QStringLiteral("<KGF.AFSK=true.01>"), true);
    FR2->setLeft(120);
    FR2->setEnabled(true);
    VS->setEnabled(true);
    // Keeps 120 free on the right: in a form 12000 wide the bar of 375 starts at 11505.
    VS->setLeft(Width() - 120 - VS->Width());
    LogLine(QStringLiteral("<KGF.AFSK=true.02>"), true);
    MF& toolbar = forms::MF();
    toolbar.Show();
    toolbar.Move(0, 0, main.Width() - 200, toolbar.Height());
    LogLine(QStringLiteral("<KGF.AFSK=true.03>"), true);
    LogLine(QStringLiteral("<KGF.AFSK=true.03a>"), true);
    // The statistics and test windows are fetched and positioned here, but this method shows
    // neither of them; only the toolbar gets a Show().
    SF& statistics = forms::SF();
    LogLine(QStringLiteral("<KGF.AFSK=true.03b>"), true);
    statistics.setLeft(0);
    LogLine(QStringLiteral("<KGF.AFSK=true.03c>"), true);
    statistics.setTop(toolbar.Height());
    LogLine(QStringLiteral("<KGF.AFSK=true.04>"), true);
    AF& tests = forms::AF();
    LogLine(QStringLiteral("<KGF.AFSK=true.05>"), true);
    tests.Init();
    tests.setLeft(0);
    tests.setTop(toolbar.Height());
    LogLine(QStringLiteral("<KGF.AFSK=true.06>"), true);
    // The form takes the height left under the toolbar, less 650 and 120: a main window of 10000
    // with a toolbar of 1000 leaves 8230.
    Move(0, toolbar.Height(), Width(), main.Height() - toolbar.Height() - 650 - 120);
    LogLine(QStringLiteral("<KGF.AFSK=true.07>"), true);
    toolbar.setWHO(0);
    LogLine(QStringLiteral("<KGF.AFSK=true.08>"), true);
    LogLine(QStringLiteral("<KGF.AFSK=true.E>"), true);
}

// A missing stored password ends the attempt, its warning already given. The login mark is cleared
// only after a match; a wrong password leaves it as it was.
void KF::Com2_Click() {
    ClsINI sysIni;
    sysIni.setFileName(sysIniPath());
    const std::optional<QString> stored = storedPassword(sysIni);
    if (!stored)
        return;
    if (TIn->Text() == *stored) {
        setAFSK(AdminTokenValue());
        state().LoginMark.clear();
    } else {
        inform(text(4));
    }
}

// Each branch only notes what it would do: a log line and a message for a change, or the reason
// for a refusal. After the file is written, the notes are acted on in one place. Buttons 0 and 1
// change nothing unless their list's Wrong() is true.
void KF::COMS_Click(int Index) {
    ClsINI sysIni;
    sysIni.setFileName(sysIniPath());
    QString logLine;
    QString done;
    QString refused;
    if (Index == 0 && List1->Wrong()) {
        sysIni.setValue(QStringLiteral("Advance"), QStringLiteral("Skin"), List1->Text());
        logLine = QStringLiteral("<ADMIN.CHANGE.Skin>     Скины транслирования изменены:") + List1->Text();
        done = text(8);
    } else if (Index == 1 && List2->Wrong()) {
        sysIni.setValue(QStringLiteral("Advance"), QStringLiteral("ILang"), List2->Text());
        logLine = QStringLiteral("<ADMIN.CHANGE.Lang>     Язык транслирования изменен:") + List2->Text();
        done = text(9);
    } else if (Index == 2) {
        const std::optional<QString> stored = storedPassword(sysIni);  // a missing one has been told
        if (stored)
            refused = passwordRefusal(*stored, TPO->Text(), TP1->Text(), TP2->Text());
        if (stored && refused.isEmpty()) {
            sysIni.setValue(QStringLiteral("Main"), QStringLiteral("Dove"), Password::storedForm(TP1->Text()));
            logLine = QStringLiteral("<ADMIN.CHANGE.Pass>     Пароль изменен.");
            done = text(7);
        }
    }
    // The file is written before a change is reported, so that a failed write is never
    // announced as done.
    try {
        sysIni.UpdateFile();
    } catch (const platform::Error& error) {
        warn(LangMessage(QStringLiteral("KGF"), QStringLiteral("SettingsNotWritten"),
                         {{"file", Paths::resolve(sysIniPath())}, {"fault", error.message()}}));
        return;
    }
    // Reached only when the write went through, so a failed write shows its own warning and not
    // the refusal as well.
    if (!refused.isEmpty())
        warn(refused);
    // No message means that nothing was changed: the list's Wrong() was false, the stored password
    // was missing or the new one was refused.
    if (done.isEmpty())
        return;
    LogLine(logLine, true);
    if (Index == 2) {
        for (TextBox* box : {TPO, TP1, TP2})
            box->setText(QString());
        // Comes after the boxes are emptied: two empty boxes are equal, so a Passwords_Change()
        // set off by the clearing would enable the button again.
        COMS(2).setEnabled(false);
    }
    inform(done);
}

// While the prompt is up the settings frame is disabled, so a list filled by Form_Load() cannot
// take the Enter key away from the prompt's button.
void KF::offerDefault(int Index) {
    if (COMS(Index).Enabled() && FR2->Enabled())
        COMS(Index).setDefault(true);
}

void KF::List1_Filtered(bool FULL) {
    LogLine(QStringLiteral("<KGF.LST1.CH.B>"), true);
    COMS(0).setEnabled(FULL);
    const QString skin = List1->Text();
    // The text may be anything typed, so it is checked as a name before a path is built from it;
    // && skips the file test when that check fails.
    if (Paths::isSafeName(skin) && FileSystem::isFile(SkinFile::folderOf(skin) + QStringLiteral("Main.ini"))) {
        offerDefault(0);
        Preview->show(skin);
        LogLine(QStringLiteral("<KGF.LST1.CH.E>"), true);
    } else {
        Preview->blank();
        LogLine(QStringLiteral("<KGF.LST1.CH.FREE USE>"), true);
    }
}

// Shows the KGF Test text of the chosen language file in both sample fonts. The button is enabled
// for any text; COMS_Click() decides by Wrong() whether there is something to store.
void KF::List2_Filtered(bool) {
    LogLine(QStringLiteral("<KGF.LST2.CH.B>"), true);
    COMS(1).setEnabled(true);
    offerDefault(1);
    const QString language = List2->Text();
    ClsINI file;
    // A name that fails the check never becomes part of a path: the lookup below then runs on a
    // reader that was given no file.
    if (language.isEmpty() || Paths::isSafeName(language))
        file.setFileName(ProgramFolder::path() + QStringLiteral("\\Zero\\") + language + QStringLiteral("=LANG.TXT"));
    const QString sample = file.Value(QStringLiteral("KGF"), QStringLiteral("Test"));
    LABL(0).setCaption(sample);
    LABL(1).setCaption(sample);
    placeLanguageSamples();
    LogLine(QStringLiteral("<KGF.LST2.CH.E>"), true);
}

// Stacks the samples and everything under them from the labels' real heights. With single lines
// the second sample stands at 1920 + 375 + 105 = 2400 and ends at 2775, the language frame becomes
// 2895 high, the password frame starts at 7680 and the whole is 11655 high, as buildSettings()
// laid it out. If the first sample grows to 750, all of these move down or grow by 375.
void KF::placeLanguageSamples() {
    constexpr double Gap = 105;
    constexpr double Margin = 120;
    // A label that shrinks below one line still counts as 375, so the frames keep their smallest
    // layout.
    const auto height = [](const Label& label) { return std::max(label.Height(), SampleHeight); };
    LABL(1).setTop(LABL(0).Top() + height(LABL(0)) + Gap);
    const double bottom = LABL(1).Top() + height(LABL(1));
    COMS(1).setTop(bottom - COMS(1).Height());
    FRL->setHeight(bottom + Margin);
    FRP->setTop(FRL->Top() + FRL->Height() + Gap);
    FR2->setHeight(FRP->Top() + FRP->Height() + Margin);
}

// Compares only the two new passwords, and two empty ones are equal too; the current password is
// checked when the button is clicked.
void KF::Passwords_Change() {
    COMS(2).setEnabled(TP1->Text() == TP2->Text());
    offerDefault(2);
}

// An empty password character shows the text as typed.
void KF::Check1_Click() { TIn->setPasswordChar(Check1->Value() == 1 ? Mask : QString()); }

void KF::Check2_Click() {
    for (TextBox* box : {TPO, TP1, TP2})
        box->setPasswordChar(Check2->Value() == 1 ? Mask : QString());
}

// At 0 the frame's top is at 0, at 100 its end stands 1000 above the form's bottom. With a form of
// 8230 and a frame of 11655, the value 100 gives 8230 - 11655 - 1000 = -4425, and 50 gives half of
// that.
void KF::VS_Change() { FR2->setTop((Height() - FR2->Height() - 1000) * VS->Value() / 100); }

void KF::Form_Resize() {
    // State 1 is a minimised window, whose size is of no use for a layout.
    if (WindowState() == 1)
        return;
    // Only the frame in use is laid out, so the parked one is not pulled back into view. In any
    // other run mode nothing moves.
    if (state().RunMode == State::PasswordPending) {
        LogLine(QStringLiteral("<KGF.RESIZE.127.B>"), true);
        FR1->setTop((Height() - FR1->Height()) / 2);
        FR1->setLeft((Width() - FR1->Width()) / 2);
    } else if (state().RunMode == State::AdminAtWork) {
        LogLine(QStringLiteral("<KGF.RESIZE.128.B>"), true);
        // In a form 12000 wide the frame becomes 11265 and the bar starts at 11385, which leaves
        // 240 to its right.
        FR2->setWidth(Width() - VS->Width() - 360);
        VS->setLeft(FR2->Width() + 120);
    }
    LogLine(QStringLiteral("<KGF.RESIZE.E>"), true);
}

void KF::Form_Unload() {
    LogLine(QStringLiteral("<KGF.UnLoad>"), true);
    // Takes back the mark that the constructor set.
    state().KFOpen = false;
}
