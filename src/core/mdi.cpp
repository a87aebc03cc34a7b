/*
 * Sets up the main MDI window and answers its load, unload and resize events. What the handlers do
 * depends on the RunMode in the shared State, and a Tag of "DIE" makes unload and resize return
 * early. Loading sets MDIOpen; unloading clears it for a "DIE" window and in the PasswordPending
 * and AdminAtWork modes.
 */
#include "core/mdi.h"

#include "core/log.h"
#include "core/startup.h"
#include "core/state.h"
#include "platform/ui/colors.h"

using platform::ui::Colors;

namespace {
constexpr double MinimumWidth = 9600;
constexpr double MinimumHeight = 7200;
}  // namespace

MDI::MDI() : MdiForm(QStringLiteral("MDI")) {
    setCaption(QStringLiteral("ERROR MDI"));
    setBackColor(Colors::ApplicationWorkspace);
    setEnabled(false);
    Move(0, 0, 11565, 8040);
    setStartUpPosition(2);
    setWindowState(2);
    Load.connect([this] { MDIForm_Load(); });
    Unload.connect([this](int& cancel) { MDIForm_Unload(cancel); });
    Resize.connect([this] { MDIForm_Resize(); });
}

void MDI::MDIForm_Load() {
    State& s = state();
    s.MDIOpen = true;
    // Modes that set no colour here keep the workspace colour from the constructor.
    switch (s.RunMode) {
    case State::Testing:
        setBackColor(s.FormColor);
        break;
    case State::PasswordPending:
        LogLine(QStringLiteral("<MdiGF.Enter.127=0>"), true);
        s.LoginMark = QStringLiteral("LOAD");
        setBackColor(Colors::ButtonFace);
        LogLine(QStringLiteral("<MdiGF.Enter.127=1>"), true);
        break;
    case State::AdminAtWork:
        LogLine(QStringLiteral("<MdiGF.Enter.128=0>"), true);
        LogLine(QStringLiteral("<MdiGF.Enter.128=1>"), true);
        break;
    default:
        break;
    }
}

void MDI::MDIForm_Unload(int& /*Cancel*/) {
    State& s = state();
    // Tested before the run mode, so that a window tagged this way goes without starting CloseAll.
    if (Tag() == QStringLiteral("DIE")) {
        LogLine(QStringLiteral("<MdiGF.DIE MDI>"), true);
        s.MDIOpen = false;
        return;
    }
    switch (s.RunMode) {
    case State::PasswordPending:
    case State::AdminAtWork:
        LogLine(QStringLiteral("<SYS.MdiGF.EXIT BY ADMIN>"), true);
        // Cleared before CloseAll, so code that runs while the other windows unload already finds
        // the main window marked as closed.
        s.MDIOpen = false;
        CloseAll();
        break;
    default:
        break;
    }
}

void MDI::MDIForm_Resize() {
    LogLine(QStringLiteral("<MdiGF.Resize=0>"), true);
    // Returns after the first trace line, so the log then shows "Resize=0" without a closing
    // "Resize=3".
    if (Tag() == QStringLiteral("DIE"))
        return;
    if (WindowState() != 1) {
        if (Width() <= MinimumWidth)
            setWidth(MinimumWidth);
        if (Height() <= MinimumHeight)
            setHeight(MinimumHeight);
        if (state().RunMode == State::PasswordPending)
            LogLine(QStringLiteral("<MdiGF.Resize.127=0>"), true);
        if (state().RunMode == State::AdminAtWork) {
            LogLine(QStringLiteral("<MdiGF.Resize.128=0>"), true);
            LogLine(QStringLiteral("<MdiGF.Resize.128=1>"), true);
        }
    }
    LogLine(QStringLiteral("<MdiGF.Resize=3>"), true);
}
