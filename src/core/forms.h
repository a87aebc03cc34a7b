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

// One slot per window code: each function gives the window's current instance, making and
// loading a new one when there is none (a window is loaded on first use).
namespace forms {

::MDI& MDI();
// The instance if one exists, without making one.
::MDI* peekMDI();

// The test window, a child of the main window.
::GF& GF();
::GF* peekGF();

// The administrator's window, a child of the main window.
::KF& KF();
::KF* peekKF();

// The administrator's toolbar, a child of the main window.
::MF& MF();
::MF* peekMF();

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
