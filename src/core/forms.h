#pragma once

class AF;
class BF;
class FF;
class GF;
class KF;
class MF;
class MDI;
class NF;
class SF;
class fAdd;
class frm;
class ViewSwitch;

namespace platform::ui {
class MdiForm;
}

// The exit routine, defined by the shell's start-up: unloads every loaded window (twice over,
// for windows that an unload loads again), drops the test engine, lets pending events run and
// releases the language file.
void CloseAll();

// One slot per window code: each function gives the window's current instance, making and
// loading a new one when there is none (a window is loaded on first use). The windows are
// defined above this floor; the shell defines the slots.
namespace forms {

::MDI& MDI();
// The instance if one exists, without making one.
::MDI* peekMDI();
// The same main window as the other windows use it: the MDI parent that hosts them.
platform::ui::MdiForm& mainWindow();
platform::ui::MdiForm* peekMainWindow();

// The test window, a child of the main window.
::GF& GF();
::GF* peekGF();

// The administrator's window, a child of the main window.
::KF& KF();
::KF* peekKF();

// The administrator's toolbar, a child of the main window.
::MF& MF();
::MF* peekMF();
// The toolbar's view switch, for the windows below the toolbar.
ViewSwitch& viewSwitch();

// The statistics window, a child of the main window.
::SF& SF();
::SF* peekSF();

// The test list, a child of the main window.
::AF& AF();
::AF* peekAF();

// The question list of one test, a child of the main window.
::FF& FF();
::FF* peekFF();

::NF& NF();
::NF* peekNF();

::BF& BF();
::BF* peekBF();

::fAdd& fAdd();
::fAdd* peekfAdd();

// The question editor, a top-level modal window.
::frm& frm();
::frm* peekfrm();

// Destroys every window at once, without unloading it (tests start afresh).
void discardAll();

}  // namespace forms
