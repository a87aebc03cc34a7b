#include "core/state.h"
#include "testing/zqnt/zqnt.h"

// The module state's engine slot is filled here, where the engine is known.
ZQNT& State::TestEngine() {
    if (!engine_)
        engine_ = new ZQNT;
    return *static_cast<ZQNT*>(engine_);
}
