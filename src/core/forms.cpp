/*
 * Gives the MDI window through one function-local slot, made on first use, that all the functions
 * here share.
 */
#include "core/forms.h"

#include "core/mdi.h"
#include "platform/ui/formslot.h"

namespace forms {

namespace {
platform::ui::FormSlot<::MDI>& mdiSlot() {
    static platform::ui::FormSlot<::MDI> slot;
    return slot;
}
}  // namespace

::MDI& MDI() { return mdiSlot()(); }
::MDI* peekMDI() { return mdiSlot().peek(); }

void discardAll() { mdiSlot().discard(); }

}  // namespace forms
