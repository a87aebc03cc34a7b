/*
 * Runs the question being edited in the test window, then brings the editor back. start calls run,
 * which hides the question list and the editor, refills the temporary folder and hands the
 * question file to the engine. A false result or an exception leads to a message and then to end,
 * which drops the test window and the engine before the list and the editor return. The run mode
 * and the engine are shared through state().
 */
#include "admin/mf/questionpreview.h"

#include "admin/mf/mf.h"
#include "authoring/ff/ff.h"
#include "authoring/frm/frm.h"
#include "core/forms.h"
#include "core/langtext.h"
#include "core/log.h"
#include "core/product.h"
#include "core/state.h"
#include "platform/errors/error.h"
#include "platform/files/clsini.h"
#include "platform/files/filesystem.h"
#include "platform/files/programfolder.h"
#include "platform/ui/interaction.h"
#include "platform/ui/mdiform.h"
#include "testing/gf/gf.h"
#include "testing/zqnt/zqnt.h"

#include <exception>

using platform::files::FileSystem;
using platform::files::ProgramFolder;

namespace {

void log(const QString& tag) { LogLine(tag, true); }

QString previewFolder() { return ProgramFolder::path() + QStringLiteral("\\Zero\\Temp"); }

}  // namespace

void QuestionPreview::start(const QString& testFolder) {
    log(QStringLiteral("<MGF.WHO=5.0>"));
    bool started = false;
    try {
        started = run(testFolder);
    } catch (const std::exception&) {
        started = false;
    }
    if (started)
        return;
    log(QStringLiteral("<MGF.WHO=5.E>"));
    // The formulas of the edited question that fail are named after the general text.
    QString message = LangValue(QStringLiteral("MGF"), QStringLiteral("S0"));
    if (const frm* editor = forms::peekfrm())
        if (const QString faults = editor->formulaFaults(); !faults.isEmpty())
            message += QStringLiteral("\r\n\r\n") +
                       LangMessage(QStringLiteral("MGF"), QStringLiteral("FormulaFaults"), {{"formulas", faults}});
    platform::ui::Interaction::current().messageBox(message, platform::ui::MsgBox::OkOnly, ProductTitle());
    end();
}

bool QuestionPreview::run(const QString& testFolder) {
    State& s = state();
    s.RunMode = State::Preview;
    // Either window may be absent. They are hidden but not unloaded, so the editor can still write
    // its question below.
    for (platform::ui::Form* window : {static_cast<platform::ui::Form*>(forms::peekFF()), static_cast<platform::ui::Form*>(forms::peekfrm())})
        if (window) {
            window->setEnabled(false);
            window->Hide();
        }
    log(QStringLiteral("<MGF.WHO=5.1>"));
    GF& test = forms::GF();
    test.Move(0, 0);
    test.setHeight(forms::mainWindow().Height() - 650);
    log(QStringLiteral("<MGF.WHO=5.2>"));
    ZQNT& engine = s.TestEngine();
    engine.setMyName(QStringLiteral("TestName"));
    engine.setMyFolder(previewFolder());
    log(QStringLiteral("<MGF.WHO=5.3>"));
    if (!FileSystem::isFolder(previewFolder()))
        FileSystem::makeFolders(previewFolder());
    // Emptied because CopyIfAbsent refuses a destination that exists: a msg.cfg left from the last
    // preview would make this one fail.
    for (const QString& name : FileSystem::fileNames(previewFolder()))
        FileSystem::remove(previewFolder() + u'\\' + name);
    // Has to follow the clearing, which would delete the question written here.
    forms::frm().cSaved(true);
    const QString temp = previewFolder() + u'\\';
    // The chain stops at the first failure; a missing Alls.cfg shows up as a failed copy.
    const bool copied = FileSystem::isFile(testFolder + QStringLiteral("\\msg.cfg")) &&
                        MF::CopyIfAbsent(testFolder + QStringLiteral("\\msg.cfg"), temp + QStringLiteral("msg.cfg")) &&
                        MF::CopyIfAbsent(testFolder + QStringLiteral("\\Alls.cfg"), temp + QStringLiteral("Alls.cfg"));
    if (!copied)
        return false;
    log(QStringLiteral("<MGF.WHO=5.4>"));
    engine.Kate(QStringList{temp + QStringLiteral("Testt.txt")}, 0, false, QString(), QString());
    return true;
}

// Also runs after a failed start, when there may be no test window yet. The window is unloaded
// before the engine is dropped.
void QuestionPreview::dropRun() {
    if (GF* test = forms::peekGF())
        test->unload();
    state().dropTestEngine();
}

void QuestionPreview::end() {
    dropRun();
    state().RunMode = State::AdminAtWork;
    if (FF* list = forms::peekFF()) {
        list->setEnabled(true);
        list->Show();
    }
    // The list comes back before the editor because Show(1) is modal and holds this method until
    // the editor closes.
    if (frm* editor = forms::peekfrm()) {
        editor->setEnabled(true);
        editor->Show(1);
    }
}
