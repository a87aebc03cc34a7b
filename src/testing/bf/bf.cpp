/*
 * Ties two filtered lists to folders on disk: a group is a folder under User, a student a folder
 * inside it, and a test a folder under Data. Form_Load fills the groups and tests; the names are
 * read when the group's text changes. Registration hands its data over in state().ScriptReturn,
 * first as a template, then as the filled return, and last as the word by which registerStudent
 * tells Com2_Click that it refused. state().RunMode decides whether the form may load and what its
 * unloading logs, so a change of mode has to come before unload().
 */
#include "testing/bf/bf.h"

#include "controls/zqlist/zqlist.h"
#include "core/forms.h"
#include "core/langtext.h"
#include "core/log.h"
#include "core/product.h"
#include "core/state.h"
#include "platform/errors/error.h"
#include "platform/files/clsini.h"
#include "platform/files/filesystem.h"
#include "platform/files/paths.h"
#include "platform/files/programfolder.h"
#include "platform/ui/colors.h"
#include "platform/ui/combobox.h"
#include "platform/ui/commandbutton.h"
#include "platform/ui/frame.h"
#include "platform/ui/interaction.h"
#include "platform/ui/mdiform.h"
#include "testing/bf/studentfolder.h"
#include "testing/bf/studentname.h"
#include "testing/nf/nf.h"
#include "testing/zqnt/zqnt.h"

using namespace platform::ui;
using platform::files::FileSystem;
using platform::files::Paths;
using platform::files::ProgramFolder;

namespace {

constexpr std::uint32_t FormColour = Colors::rgb(192, 192, 255);
constexpr std::uint32_t BoxColour = Colors::rgb(192, 255, 255);
constexpr std::uint32_t ButtonColour = Colors::rgb(128, 128, 255);
// The registration form finds this text in ScriptReturn and leaves its result there. Split into
// items it gives NAME with the value "%NAME" and GROUP with "%GROUP"; a value that still begins
// with "%" shows refusal() that nothing replaced the placeholder.
const QString ReturnTemplate = QStringLiteral("NAME:%NAME_GROUP:%GROUP_");

QString language(long n) { return LangText(QStringLiteral("BGF"), QStringLiteral("S"), n); }

QString refusalText(const char* key, platform::text::UiTexts::Values values = {}) {
    return LangMessage(QStringLiteral("BGF"), QLatin1String(key), values);
}

QString userFolder() { return ProgramFolder::path() + QStringLiteral("\\User"); }

QString registrationScript() { return ProgramFolder::path() + QStringLiteral("\\Zero\\REG=RA.txt"); }

// The subfolders that can be listed: a name needs at least two characters.
QStringList listedFolders(const QString& folder) {
    QStringList names;
    for (const QString& name : FileSystem::folders(folder))
        if (name.size() > 1)
            names << name;
    return names;
}

// A name as a message shows it: control characters as "?".
QString shown(QString name) {
    for (QChar& c : name)
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            c = QLatin1Char('?');
    return name;
}

FontSpec testFont() {
    FontSpec font;
    font.name = QStringLiteral("MS Sans Serif");
    font.size = 9.75;
    font.charset = 204;
    return font;
}

}  // namespace

// The lambda reads FZ only when L1.create runs, so the array can be set up here while FZ has no
// value yet. The frame must therefore be made before the first create call below.
BF::BF() : Form(QStringLiteral("BF")), L1([this](int) { return new Label(FZ, QStringLiteral("L1")); }) {
    state().BFOpen = true;
    setBorderStyle(1);
    setMinButton(false);
    setMaxButton(false);
    setStartUpPosition(2);
    setBackColor(FormColour);
    Move(0, 0, 7350, 3465);

    FZ = new Frame(this, QStringLiteral("FZ"));
    FZ->setBorderStyle(0);
    FZ->Move(0, 0, 7335, 3495);
    ltN = new zqList(FZ, QStringLiteral("ltN"));
    ltN->Move(1800, 240, 5415, 1575);
    ltG = new zqList(FZ, QStringLiteral("ltG"));
    ltG->Move(120, 240, 1455, 1575);
    Com2 = new CommandButton(FZ, QStringLiteral("Com2"));
    Com2->Move(240, 2760, 1695, 495);
    cbT = new ComboBox(FZ, QStringLiteral("cbT"), 2);
    cbT->setBackColor(BoxColour);
    cbT->setFont(testFont());
    cbT->Move(120, 2040, 7095, 360);
    Com1 = new CommandButton(FZ, QStringLiteral("Com1"));
    Com1->Move(5520, 2760, 1695, 495);
    Com3 = new CommandButton(FZ, QStringLiteral("Com3"));
    Com3->Move(2640, 2760, 2055, 495);
    for (CommandButton* button : {Com1, Com2, Com3})
        button->setBackColor(ButtonColour);
    L1.create(0).Move(120, 0, 7095, 255);
    L1.create(1).Move(120, 1800, 4215, 255);
    Label1 = new Label(FZ, QStringLiteral("Label1"));
    Label1->Move(1800, 840, 615, 495);
    for (Label* label : {&L1(0), &L1(1), Label1})
        label->setBackStyle(0);

    Load.connect([this] { Form_Load(); });
    Unload.connect([this](int& cancel) { Form_Unload(cancel); });
    ltG->Filtered.connect([this](bool full) { ltG_Filtered(full); });
    ltN->Filtered.connect([this](bool full) { ltN_Filtered(full); });
    Com1->Click.connect([this] { Com1_Click(); });
    Com2->Click.connect([this] { Com2_Click(); });
    Com3->Click.connect([this] { Com3_Click(); });
    // The second press of a double click is a press too.
    Label1->MouseDown.connect([this](int, int, double, double) { Label1_Press(); });
    Label1->DblClick.connect([this] { Label1_Press(); });
}

void BF::Form_Load() {
    // In another mode the form closes before anything is filled. Form_Unload looks at the same
    // mode, so it logs nothing then but still clears BFOpen.
    if (state().RunMode != State::Testing) {
        unload();
        return;
    }
    setCaption(ProductTitle() + QStringLiteral(" ") + language(6));
    ltN->BackedCol(BackColor(), BoxColour);
    ltG->BackedCol(BackColor(), BoxColour);
    FZ->setBackColor(BackColor());
    LogLine(QString(45, QLatin1Char('=')), false);
    LogLine(QStringLiteral("<ENTER.LOAD:LOAD>       Загрузка модуля тестирования."), true);
    showCaptions();

    // Only the groups are listed here; ltG_Filtered reads the students of a group once its name
    // stands in the box.
    ltG->AddAll(listedFolders(userFolder()));
    ltG->Refresh();

    for (const QString& test : listedFolders(ProgramFolder::path() + QStringLiteral("\\Data"))) {
        cbT->AddItem(test);
        LogLine(QStringLiteral("<ENTER.LOAD.Test Found> Тест Загружен : ") + test, true);
    }
    LogLine(QStringLiteral("<ENTER.LOAD.Tests Alls> Всего тестов загружено : ") + QString::number(cbT->ListCount()), true);
    LogLine(QStringLiteral("<ENTER.LOAD:Comlpete>   Загузка модуля тестирования завершена."), true);
}

// Buttons and labels take their texts from the keys named by their place in the form's
// control order.
void BF::showCaptions() {
    // Joins the number and the kind into one key: "004" with ".C" reads "004.C", the caption of
    // Com2, and "004" with ".T" reads its tool tip.
    const auto text = [](const char* number, const char* kind) {
        return LangValue(QStringLiteral("BGF"), QLatin1String(number) + QLatin1String(kind));
    };
    const auto orQuestionMark = [](const QString& caption) { return caption.isEmpty() ? QStringLiteral("?") : caption; };
    const std::pair<const char*, CommandButton*> buttons[] = {{"004", Com2}, {"006", Com1}, {"007", Com3}};
    for (const auto& [number, button] : buttons) {
        button->setCaption(orQuestionMark(text(number, ".C")));
        button->setToolTipText(text(number, ".T"));
    }
    const std::pair<const char*, Label*> labels[] = {{"008", &L1(0)}, {"009", &L1(1)}, {"010", Label1}};
    for (const auto& [number, label] : labels) {
        // The hidden spot may stay without a caption.
        label->setCaption(label == Label1 ? text(number, ".C") : orQuestionMark(text(number, ".C")));
        label->setToolTipText(text(number, ".T"));
    }
}

void BF::Form_Unload(int& /*Cancel*/) {
    State& s = state();
    // The line is logged only while the mode is still Testing; enterAdministration changes the
    // mode first and so leaves without it.
    if (s.RunMode == State::Testing)
        LogLine(QStringLiteral("<ENTER.EXIT:>          Модуль тестирования разгружен."), true);
    s.BFOpen = false;
}

void BF::ltG_Filtered(bool FULL) {
    ltN->Clear();
    // In this form Wrong() being true means that the text is one of the listed entries: here it
    // lets the group's folder be read, and in registerStudent it marks a name as taken. Reading it
    // the other way round would turn every check on the two lists upside down.
    if (FULL && !ltG->Text().isEmpty() && ltG->Wrong())
        ltN->AddAll(listedFolders(userFolder() + QStringLiteral("\\") + ltG->Text()));
}

void BF::ltN_Filtered(bool /*FULL*/) {
    const QString text = ltN->Text();
    // Compared without regard to case and before any cleaning, so "admin" counts as well. The
    // return keeps the rest of the handler from working on the box of a form that has just been
    // unloaded.
    if (text.toUpper() == QStringLiteral("ADMIN")) {
        platform::ignoreErrors([this] { enterAdministration(); });
        return;
    }
    if (text.isEmpty())
        return;
    // Setting the clean text raises this handler again, which then changes nothing.
    platform::ignoreErrors([&] { ltN->setText(CleanStudentName(text)); });
    platform::ignoreErrors([this] { ltN->SelS(); });
}

void BF::Label1_Press() {
    // Presses at seconds 10, 11 and 12 open the entry with the last one: the count is 3 and 2
    // seconds have passed. With the third press at second 13 the difference is 3, which is too
    // late.
    if (spot_.press())
        enterAdministration();
}

void BF::enterAdministration() {
    LogLine(QStringLiteral("<ENTER.ADMIN ENTER>    Вход администратора."), true);
    // Set before unload(), because Form_Unload reads the mode. The main window is enabled and
    // shown only after this form has gone, and the lines after unload() use none of the form's
    // members.
    state().RunMode = State::PasswordPending;
    unload();
    platform::ui::MdiForm& mdi = forms::mainWindow();
    mdi.setEnabled(true);
    mdi.Show();
}

void BF::Com1_Click() { unload(); }

void BF::Com2_Click() {
    State& s = state();
    s.ScriptReturn = ReturnTemplate;
    NF& nf = forms::NF();
    nf.Init(registrationScript(), QString());
    // The result is read directly after this call, so it relies on Show(1) coming back only when
    // the registration form is finished.
    nf.Show(1);
    if (s.ScriptReturn == QStringLiteral("QUITS"))
        return;
    const QList<ScriptItem> items = ScriptItems(s.ScriptReturn);
    const QString name = ScriptValue(items, QStringLiteral("NAME"));
    const QString group = ScriptValue(items, QStringLiteral("GROUP"));
    registerStudent(group, name, items);
    // registerStudent returns nothing; a refusal has already been shown and logged by then, and
    // "NONE" in ScriptReturn is the only sign of it here.
    if (s.ScriptReturn == QStringLiteral("NONE"))
        return;
    QString done = language(2);
    // The texts come from the boxes and not from the return, so the message names the student as
    // the name box cleaned it.
    done.replace(QStringLiteral("%Groupname"), ltG->Text()).replace(QStringLiteral("%Username"), ltN->Text());
    message(done);
    LogLine(QStringLiteral("<ENTER.REG:YES>         Регистрация : [") + ltG->Text() + QStringLiteral(" : ") + ltN->Text() +
                QStringLiteral("]"),
            true);
}

// The group first, then the name as the name box cleans it: the student's folder takes the
// name that the student can type and find in the list again.
void BF::registerStudent(const QString& group, const QString& name, const QList<ScriptItem>& items) {
    // All checks that need neither the lists nor the disk come first, so a return refused here
    // leaves both boxes and the User folder as they were.
    if (const QString fault = refusal(group, name); !fault.isEmpty()) {
        refuseRegistration(fault);
        return;
    }
    // Setting the group raises ltG_Filtered, which empties the name list and reads this group's
    // students. The name has to follow it, or it would be compared with the students of the group
    // chosen before.
    ltG->setText(group);
    // True for a group that is not in the list yet; a listed one goes straight on to the name.
    if (!ltG->Wrong()) {
        const QString groupFolder = userFolder() + QStringLiteral("\\") + group;
        // A folder made since the list was read (by another station) is taken as it is.
        if (!FileSystem::isFolder(groupFolder)) {
            try {
                FileSystem::makeFolder(groupFolder);
            } catch (const platform::Error& error) {
                refuseRegistration(refusalText("NoGroupFolder",
                                               {{"folder", Paths::resolve(groupFolder)}, {"fault", error.message()}}));
                return;
            }
        }
        // The group is listed as soon as its folder is there, and both stay even when the student
        // is refused further down.
        ltG->Add(group);
    }
    ltN->setText(name);
    // The name is already listed in this group, so a second student cannot take it.
    if (ltN->Wrong()) {
        refuseRegistration(language(1));
        return;
    }
    // Read back from the box, since ltN_Filtered has cleaned the text in the meantime; the raw
    // name must not be used for the folder.
    const QString student = ltN->Text();
    const QString studentFolder = userFolder() + QStringLiteral("\\") + ltG->Text() + QStringLiteral("\\") + student;
    // Finds what the list cannot show: a folder made after the list was read, or one with a single
    // character such as "A", which listedFolders leaves out.
    if (FileSystem::exists(studentFolder)) {
        refuseRegistration(refusalText("FolderExists", {{"folder", Paths::resolve(studentFolder)}}));
        return;
    }
    try {
        // After a failure create() leaves no half-made folder behind, so another try with the same
        // name does not stop at the check above.
        StudentFolder::create(studentFolder, items);
    } catch (const platform::Error& error) {
        refuseRegistration(
            refusalText("NoStudentFolder", {{"folder", Paths::resolve(studentFolder)}, {"fault", error.message()}}));
        return;
    }
    // Added only once the folder and its files exist; the student can then enter at once, because
    // Com3_Click accepts listed names only.
    ltN->Add(student);
}

QString BF::refusal(const QString& group, const QString& name) const {
    // A placeholder of the return template that no field of the registration script filled.
    QStringList unfilled;
    if (name.startsWith(u'%'))
        unfilled << QStringLiteral("NAME");
    if (group.startsWith(u'%'))
        unfilled << QStringLiteral("GROUP");
    if (!unfilled.isEmpty())
        return unfilled.size() > 1
                   ? refusalText("ScriptFillsNeither", {{"script", Paths::resolve(registrationScript())}})
                   : refusalText("ScriptFillsNot",
                                 {{"script", Paths::resolve(registrationScript())}, {"field", unfilled.first()}});
    if (group.isEmpty())
        return refusalText("NoGroup");
    // The group is not cleaned as the name is, and it becomes a part of a path under User, so it
    // must be a proper folder name as it stands.
    if (!Paths::isSafeName(group))
        return refusalText("BadGroupName", {{"name", shown(group)}});
    // An empty name passes this check on purpose of the next one, where it gets the same answer as
    // a name without letters.
    if (!name.isEmpty() && !Paths::isSafeName(name))
        return refusalText("BadName", {{"name", shown(name)}});
    const QString clean = CleanStudentName(name);
    // A name without a letter cleans to the empty text, which counts as listed.
    if (clean.isEmpty())
        return language(1);
    // Tested on the cleaned name, because registerStudent puts the name into the box: "1admin"
    // would be cleaned to "admin" there, and ltN_Filtered would then open the administrator's
    // entry in the middle of a registration.
    if (clean.toUpper() == QStringLiteral("ADMIN"))
        return refusalText("AdminName", {{"name", shown(name)}});
    return QString();
}

void BF::refuseRegistration(const QString& text) {
    message(text);
    // Overwrites the filled return, which is no longer needed because the items were split off
    // before; Com2_Click looks for this word.
    state().ScriptReturn = QStringLiteral("NONE");
    LogLine(QStringLiteral("<ENTER.REG:NONE>        Регисрация не удалась."), true);
}

void BF::Com3_Click() {
    if (cbT->ListIndex() < 0) {
        message(language(4));
        return;
    }
    // Both texts must be entries of their lists, so a name that was only typed and never
    // registered cannot start a test.
    if (ltN->Text().isEmpty() || ltG->Text().isEmpty() || !ltN->Wrong() || !ltG->Wrong()) {
        message(language(3));
        return;
    }
    LogLine(QStringLiteral("<ENTER.TRY TO TEST>     Проба загрузки теста."), true);
    const QString test = cbT->Text();
    const QString testFolder = ProgramFolder::path() + QStringLiteral("\\Data\\") + test;
    QStringList files;
    for (const QString& file : FileSystem::fileNames(testFolder, QStringLiteral("*.txt")))
        files << testFolder + QStringLiteral("\\") + file;
    // Checked before the engine is touched, and it also keeps the index passed to Kate from
    // becoming -1.
    if (files.isEmpty()) {
        message(language(5).replace(QStringLiteral("%Testname"), test));
        return;
    }
    const QString name = ltN->Text();
    const QString group = ltG->Text();
    ZQNT& engine = state().TestEngine();
    engine.setMyName(name);
    engine.setGroup(group);
    engine.setMyFolder(testFolder);
    LogLine(QStringLiteral("<ENTER.LOAD TEST>       Загружаем."), true);
    // The form is only hidden while Kate runs and is unloaded after the call has returned.
    Hide();
    // The second argument is the index of the last file: three files give 2.
    engine.Kate(files, static_cast<int>(files.size()) - 1, true,
                QStringLiteral("[") + name + QStringLiteral(" ") + group + QStringLiteral(" - ") + test + QStringLiteral("]"), test);
    unload();
}

void BF::message(const QString& text) { Interaction::current().messageBox(text, MsgBox::OkOnly, ProductTitle()); }
