// The engine's saved run: written at every question, offered for resuming at the start.

#include "testing/zqnt/zqnt.h"

#include "core/forms.h"
#include "core/langtext.h"
#include "core/product.h"
#include "core/run/runstate.h"
#include "core/state.h"
#include "platform/errors/error.h"
#include "platform/files/clsini.h"
#include "platform/files/paths.h"
#include "platform/ui/interaction.h"
#include "platform/ui/mdiform.h"

using platform::files::Paths;
using platform::ui::Interaction;
namespace MsgBox = platform::ui::MsgBox;

// A failed save does not stop the test: the error is caught here and the run goes on. A preview
// leaves no saved run at all.
void ZQNT::SaveState(int count) {
    if (preview())
        return;
    Log(QStringLiteral("<SYS:STC:B>"));
    try {
        runState_->save(run_, count, state().VarValues);
    } catch (const platform::Error& error) {
        // The flag limits the warning to the first failure, otherwise a full disk would bring up a
        // box at every question.
        if (!saveFaultShown_)
            warn(LangMessage(QStringLiteral("ERROR"), QStringLiteral("StateNotSaved"),
                             {{"name", run_.MyName}, {"group", run_.Group}, {"fault", error.message()}}));
        saveFaultShown_ = true;
    }
    Log(QStringLiteral("<SYS:STC:E>"));
}

// Serves two moments. With ask true it offers to resume the whole run; with ask false, as
// ComputeVariables calls it, it only takes over the variable values of the current question.
void ZQNT::LoadState(int count, bool ask) {
    if (preview())
        return;
    Log(QStringLiteral("<SYS:RTS:B>"));
    RunState& file = *runState_;
    if (!file.readable())
        return;
    if (ask) {
        // The file is checked against the number of questions, which is the last index plus one: a
        // last index of 19 means 20. A damaged run is set aside and never offered.
        if (const auto damage = file.damage(run_.lastIndex() + 1)) {
            setStateAside(*damage, LangMessage(QStringLiteral("ERROR"), QStringLiteral("RunStartsAgain")));
        } else {
            const QString question = WithLineBreaks(LangValue(QStringLiteral("ERROR"), QStringLiteral("000")));
            switch (Interaction::current().messageBox(question, MsgBox::YesNoCancel + MsgBox::Question, ProductTitle())) {
            case MsgBox::Yes:
                Log(QStringLiteral("<SYS:RTS:NTLB>Пользователь загружает незавершенный тест."));
                restoreRun();
                Log(QStringLiteral("<SYS:RTS:NTLE>Незавершенный тест загружен."));
                break;
            case MsgBox::No:
                // Declining empties the file. A failure to do so is ignored, so the new run starts
                // anyway.
                platform::ignoreErrors([&] { file.truncate(); });
                Log(QStringLiteral("<SYS:RTS:NTE>Пользователь не продолжил незавершенный тест."));
                break;
            // Cancel, or any other result of the box, ends the program and leaves the saved run
            // untouched for the next start.
            default:
                Log(QStringLiteral("<SYS:RTS:EX>Пользовтель не загрузил незавершенный тест."));
                Interaction::current().endProgram(0);
            }
        }
    }
    // A negative count means there are no variables to restore. If the values cannot be restored,
    // the file is set aside and the user is told about it.
    if (count >= 0 && !file.restoreVariables(run_.CurrentIndex, count, state().VarValues))
        setStateAside(LangMessage(QStringLiteral("ERROR"), QStringLiteral("VariablesNotNumbers"),
                                  {{"question", QString::number(run_.CurrentIndex)}}),
                      LangMessage(QStringLiteral("ERROR"), QStringLiteral("NewVariableValues")));
    Log(QStringLiteral("<SYS:RTS:E>"));
}

void ZQNT::setStateAside(const QString& fault, const QString& consequence) {
    RunState& file = *runState_;
    QString copy;
    // If the move fails, copy stays empty, and the message below then says that the file was not
    // moved instead of naming the copy.
    platform::ignoreErrors([&] { copy = file.setAside(); });
    warn(LangMessage(QStringLiteral("ERROR"), QStringLiteral("StateDamaged"),
                     {{"name", run_.MyName},
                      {"group", run_.Group},
                      {"file", Paths::resolve(file.path())},
                      {"fault", fault},
                      {"kept", copy.isEmpty() ? LangMessage(QStringLiteral("ERROR"), QStringLiteral("FileNotMoved"))
                                              : LangMessage(QStringLiteral("ERROR"), QStringLiteral("FileKeptAs"), {{"file", copy}})},
                      {"then", consequence}}));
}

void ZQNT::restoreRun() {
    // Must come first: the caption and the search for the next question both read the restored
    // run.
    runState_->restore(run_);
    forms::mainWindow().setCaption(ProductTitle() + u'[' + run_.MyName + u' ' + u'(' + run_.Group + u')' + QStringLiteral(" - ") +
                            run_.TestCaption + u']');
    // The search starts at the restored index, so a question already answered before the break is
    // not put again.
    run_.CurrentIndex = run_.nextUnanswered(run_.CurrentIndex);
}
