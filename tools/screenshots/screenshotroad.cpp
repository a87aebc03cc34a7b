/*
 * Plays three program runs in one process: a student's run in the plain look, another in the "Sky"
 * skin, and the administrator's. Each run starts with Main and closes with endProgram, so that the
 * next begins from a reset state. Modal windows are answered by callbacks that must be registered
 * on script_ before the call that opens the window. Faults of the script, exceptions and failed
 * saves all collect in faults_, and render succeeds only if it stays empty.
 */
#include "screenshotroad.h"

#include "admin/mf/mf.h"
#include "app/mdi.h"
#include "app/startup.h"
#include "authoring/af/af.h"
#include "authoring/ff/ff.h"
#include "authoring/frm/frm.h"
#include "controls/zqgrid/zqgrid.h"
#include "controls/zqlist/zqlist.h"
#include "core/forms.h"
#include "core/state.h"
#include "platform/files/clsini.h"
#include "platform/files/filesystem.h"
#include "platform/files/paths.h"
#include "platform/files/programfolder.h"
#include "platform/runtime/clock.h"
#include "platform/text/conversions.h"
#include "platform/ui/combobox.h"
#include "platform/ui/keys.h"
#include "platform/ui/singleinstance.h"
#include "testing/bf/bf.h"
#include "testing/bf/studentfolder.h"
#include "testing/gf/gf.h"
#include "testing/zqcentral/zqcentral.h"
#include "testing/zqnt/zqnt.h"

#include <QCoreApplication>
#include <QDir>
#include <QLocale>
#include <QPixmap>
#include <QWidget>

#include <cstdio>
#include <map>

using platform::files::FileSystem;
using platform::files::ProgramFolder;

namespace {

const QString Test = QStringLiteral("География");
const QString Group = QStringLiteral("8Б");
const QString Student = QStringLiteral("Анна Петрова");
// The question that the pictures of the test window show, and the answers of the road.
const QString ShownQuestion = QStringLiteral("02.txt");
// Keyed by question file name. The number of entries also limits the loops in skipTo and finish,
// so a question added to the sample test needs an entry here.
const std::map<QString, QString> Answers = {
    {QStringLiteral("01.txt"), QStringLiteral("1")},
    {QStringLiteral("02.txt"), QStringLiteral("0;1;4")},
    {QStringLiteral("03.txt"), QStringLiteral("40")},
    {QStringLiteral("04.txt"), QStringLiteral("0")},
};

QString shownFile() { return platform::files::Paths::fileName(state().QFile); }

// Handling one event can post others, such as a layout change that asks for a repaint, so the
// queue is worked through three times.
void settle() {
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

}  // namespace

ScreenshotRoad::ScreenshotRoad(const QString& programData, const QString& outputFolder) : output_(outputFolder) {
    auto script = std::make_unique<platform::ui::ScriptedInteraction>([this](const QString& fault) { faults_ << fault; });
    // The plain pointer is taken before the move hands ownership to Interaction; startProgram and
    // render register their modal callbacks through it.
    script_ = script.get();
    platform::ui::Interaction::install(std::move(script));
    platform::text::Conversions::setLocale(QLocale(QLocale::Russian, QLocale::Russia));
    platform::runtime::Clock::setFixed(QDateTime(QDate(2026, 3, 2), QTime(10, 15, 30)));
    // The skin setting, student folders and results of the road go into this temporary copy, so
    // the given program data is not changed.
    FileSystem::copyFolder(programData, folder_.path(), false);
    ProgramFolder::setPath(folder_.path());
}

bool ScreenshotRoad::render() {
    try {
        // Three students in two groups, registered as the entry form registers them.
        const std::pair<QString, QString> students[] = {
            {Group, Student}, {Group, QStringLiteral("Иван Смирнов")}, {QStringLiteral("9А"), QStringLiteral("Ольга Белова")}};
        for (const auto& [group, name] : students) {
            const QString groupFolder = ProgramFolder::path() + QStringLiteral("\\User\\") + group;
            FileSystem::makeFolders(groupFolder);
            StudentFolder::create(groupFolder + u'\\' + name,
                                  {{QStringLiteral("NAME"), name}, {QStringLiteral("GROUP"), group}});
        }

        // An empty skin name gives the plain look.
        useSkin(QString());
        // The entry form is pictured while filled in but still open; the click comes after the
        // save.
        startProgram([this](BF& bf) {
            signIn(bf);
            save(bf.window(), QStringLiteral("entry.png"));
            bf.Com3_Click();
        });
        skipTo(ShownQuestion);
        // Puts a partial answer on screen for the picture; finish later submits the full "0;1;4"
        // from the table.
        forms::GF().LD->GAnswer(QStringLiteral("0;1"), true);
        save(forms::MDI().window(), QStringLiteral("test-plain.png"));
        finish();
        save(forms::MDI().window(), QStringLiteral("results.png"));
        endProgram();

        useSkin(QStringLiteral("Sky"));
        startProgram([this](BF& bf) {
            signIn(bf);
            bf.Com3_Click();
        });
        skipTo(ShownQuestion);
        forms::GF().LD->GAnswer(QStringLiteral("0;1"), true);
        save(forms::MDI().window(), QStringLiteral("test-sky.png"));
        endProgram();

        // The administrator signs in from the command line: the settings, then the results log.
        Main(QStringLiteral("ADMIN:admin;"));
        settle();
        save(forms::MDI().window(), QStringLiteral("admin-settings.png"));
        // F1 + 3 is the key code of F4, which brings up the results log.
        forms::MF().Form_KeyDown(platform::ui::Keys::F1 + 3, 0);
        save(forms::MDI().window(), QStringLiteral("admin-statistics.png"));
        // F5: the tests; the sample test opens in the question list, its second question in
        // the editor on the answer step.
        forms::MF().Form_KeyDown(platform::ui::Keys::F1 + 4, 0);
        AF& tests = forms::AF();
        for (int row = 0; row <= tests.GRID->ToY(); ++row)
            if (tests.GRID->Value(0, row) == Test)
                tests.GRID->setSelLine(row);
        tests.cED_Click();
        // Registered before Com2_Click below, which opens the editor. The callback hides the
        // window at its end so that the click can return.
        script_->onModal(QStringLiteral("frm"), [this](platform::ui::Form& window) {
            static_cast<frm&>(window).cW(1).Click();
            save(window.window(), QStringLiteral("editor.png"));
            window.Hide();
        });
        forms::FF().Grid->setSelLine(1);
        forms::FF().Com2_Click();
        endProgram();
    } catch (const std::exception& error) {
        faults_ << QString::fromLocal8Bit(error.what());
    } catch (const platform::ui::ProgramEnded& end) {
        // The program's own exit arrives here as a thrown object and counts as a fault, whatever
        // its exit code.
        faults_ << QStringLiteral("the program ended with the exit code %1").arg(end.exitCode);
    }
    for (const QString& fault : faults_)
        std::fprintf(stderr, "examiner_screenshots: %s\n", qPrintable(fault));
    return faults_.isEmpty();
}

// Has to run before Main, as it only changes the settings file. The value outlasts endProgram, so
// the administrator's run still finds "Sky" there.
void ScreenshotRoad::useSkin(const QString& skin) const {
    ClsINI sysIni;
    sysIni.setFileName(ProgramFolder::path() + QStringLiteral("\\Zero\\Sys.ini"));
    sysIni.setValue(QStringLiteral("Advance"), QStringLiteral("Skin"), skin);
    sysIni.UpdateFile();
}

// The callback is registered first because the entry form opens inside Main.
void ScreenshotRoad::startProgram(const std::function<void(BF&)>& atEntryForm) {
    script_->onModal(QStringLiteral("BF"), [atEntryForm](platform::ui::Form& form) { atEntryForm(static_cast<BF&>(form)); });
    Main(QString());
    settle();
}

// Windows go first, then the test engine. Deferred deletions are flushed by name because plain
// event processing outside an event loop may leave them waiting. The state is reset last, since
// dropping the engine still goes through it.
void ScreenshotRoad::endProgram() {
    forms::discardAll();
    state().dropTestEngine();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    platform::ui::SingleInstance::release();
    resetState();
}

// Only fills the fields; closing the form is left to the caller, which may take a picture in
// between.
void ScreenshotRoad::signIn(BF& bf) const {
    bf.ltG->setText(Group);
    bf.ltN->setText(Student);
    bf.cbT->setText(Test);
}

// Passes over a question by checking an empty answer with false, where finish passes true. With
// four table entries it skips at most four times, so a run that never shows the file ends in an
// exception instead of an endless loop.
void ScreenshotRoad::skipTo(const QString& file) const {
    for (std::size_t i = 0; i < Answers.size() && shownFile() != file; ++i)
        state().TestEngine().CheckAns(QString(), false);
    if (shownFile() != file)
        throw std::runtime_error("the run does not show " + file.toStdString());
}

void ScreenshotRoad::finish() const {
    // Stops as soon as the run leaves the testing mode. A question file missing from the table
    // makes at() throw, which render reports as a fault.
    for (std::size_t i = 0; i < Answers.size() && state().RunMode == State::Testing; ++i)
        state().TestEngine().CheckAns(Answers.at(shownFile()), true);
    if (state().RunMode != State::RunFinished)
        throw std::runtime_error("the run did not finish");
}

// Pending repaints are settled before the grab, so callers need not do it. A picture that cannot
// be written is noted as a fault and the road goes on.
void ScreenshotRoad::save(QWidget* window, const QString& name) {
    settle();
    QDir().mkpath(output_);
    const QString path = output_ + u'/' + name;
    // PNG at its strongest compression: the pictures are kept in the repository.
    if (!window->grab().save(path, "PNG", 0))
        faults_ << QStringLiteral("cannot write %1").arg(path);
}
