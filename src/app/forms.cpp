/*
 * Keeps one slot for each window of the program and is the place where the others get at them. The
 * plain functions return the slot's window as a reference, the peek functions as a pointer. The
 * slots are statics inside functions, so each is set up at its first use and does not depend on
 * the order in which source files are initialized. At the end discardAll() empties them, the main
 * window last.
 */
#include "core/forms.h"
#include "platform/ui/mdiform.h"

#include "admin/kf/kf.h"
#include "admin/mf/mf.h"
#include "admin/sf/sf.h"
#include "authoring/af/af.h"
#include "authoring/ff/ff.h"
#include "authoring/frm/frm.h"

#include "app/mdi.h"
#include "platform/ui/formslot.h"
#include "testing/bf/bf.h"
#include "testing/fadd/fadd.h"
#include "testing/gf/gf.h"
#include "testing/nf/nf.h"

namespace forms {

namespace {
// The leading :: names the class, because inside forms the same name is the function that returns
// the window.
platform::ui::FormSlot<::MDI>& mdiSlot() {
    static platform::ui::FormSlot<::MDI> slot;
    return slot;
}
platform::ui::FormSlot<::GF>& gfSlot() {
    // MDI() is called when the window is made, not when the slot is, so the main window is there
    // to be the parent.
    static platform::ui::FormSlot<::GF> slot([] { return new ::GF(&MDI()); });
    return slot;
}
platform::ui::FormSlot<::KF>& kfSlot() {
    static platform::ui::FormSlot<::KF> slot([] { return new ::KF(&MDI()); });
    return slot;
}
platform::ui::FormSlot<::MF>& mfSlot() {
    static platform::ui::FormSlot<::MF> slot([] { return new ::MF(&MDI()); });
    return slot;
}
platform::ui::FormSlot<::SF>& sfSlot() {
    static platform::ui::FormSlot<::SF> slot([] { return new ::SF(&MDI()); });
    return slot;
}
platform::ui::FormSlot<::AF>& afSlot() {
    static platform::ui::FormSlot<::AF> slot([] { return new ::AF(&MDI()); });
    return slot;
}
platform::ui::FormSlot<::FF>& ffSlot() {
    static platform::ui::FormSlot<::FF> slot([] { return new ::FF(&MDI()); });
    return slot;
}
platform::ui::FormSlot<::NF>& nfSlot() {
    // No maker with the main window as parent is given here, nor for BF, fAdd and frm;
    // discardAll() empties these four first.
    static platform::ui::FormSlot<::NF> slot;
    return slot;
}
platform::ui::FormSlot<::BF>& bfSlot() {
    static platform::ui::FormSlot<::BF> slot;
    return slot;
}
platform::ui::FormSlot<::fAdd>& fAddSlot() {
    static platform::ui::FormSlot<::fAdd> slot;
    return slot;
}
platform::ui::FormSlot<::frm>& frmSlot() {
    static platform::ui::FormSlot<::frm> slot;
    return slot;
}
}  // namespace

::MDI& MDI() { return mdiSlot()(); }
::MDI* peekMDI() { return mdiSlot().peek(); }
// Returned as the base class, so a caller needs only MdiForm and not the program's own main window
// class.
platform::ui::MdiForm& mainWindow() { return MDI(); }
platform::ui::MdiForm* peekMainWindow() { return peekMDI(); }
::GF& GF() { return gfSlot()(); }
::GF* peekGF() { return gfSlot().peek(); }
::KF& KF() { return kfSlot()(); }
::KF* peekKF() { return kfSlot().peek(); }
::MF& MF() { return mfSlot()(); }
::MF* peekMF() { return mfSlot().peek(); }
// The conversion is made here, where the whole class is known; callers see the ViewSwitch side
// alone.
ViewSwitch& viewSwitch() { return MF(); }
::SF& SF() { return sfSlot()(); }
::SF* peekSF() { return sfSlot().peek(); }
::AF& AF() { return afSlot()(); }
::AF* peekAF() { return afSlot().peek(); }
::FF& FF() { return ffSlot()(); }
::FF* peekFF() { return ffSlot().peek(); }
::NF& NF() { return nfSlot()(); }
::NF* peekNF() { return nfSlot().peek(); }
::BF& BF() { return bfSlot()(); }
::BF* peekBF() { return bfSlot().peek(); }
::fAdd& fAdd() { return fAddSlot()(); }
::fAdd* peekfAdd() { return fAddSlot().peek(); }

::frm& frm() { return frmSlot()(); }
::frm* peekfrm() { return frmSlot().peek(); }

void discardAll() {
    frmSlot().discard();
    fAddSlot().discard();
    bfSlot().discard();
    nfSlot().discard();
    // The child windows live in the main window, which would destroy them with itself.
    gfSlot().discard();
    kfSlot().discard();
    mfSlot().discard();
    sfSlot().discard();
    afSlot().discard();
    ffSlot().discard();
    // Every child slot is empty by now, so the main window takes down no window that a slot still
    // holds.
    mdiSlot().discard();
}

}  // namespace forms
