/*
 * Keeps the one shared state of the process and creates its engine and language file on first use.
 */
#include "core/state.h"

#include "core/clsini.h"
#include "core/engine/zqnt.h"

State::State() = default;
// Defined where ClsINI is complete, as the unique_ptr member requires.
State::~State() { delete engine_; }

ZQNT& State::TestEngine() {
    if (!engine_)
        engine_ = new ZQNT;
    return *engine_;
}

void State::dropTestEngine() {
    ZQNTOpen = false;
    if (engine_)
        engine_->deleteLater();
    engine_ = nullptr;
}

ClsINI& State::Lang() {
    if (!lang_)
        lang_ = std::make_unique<ClsINI>();
    return *lang_;
}

void State::releaseLang() { lang_.reset(); }

namespace {
std::unique_ptr<State>& instance() {
    static std::unique_ptr<State> current = std::make_unique<State>();
    return current;
}
}  // namespace

State& state() { return *instance(); }

// References taken from state() before this call are dangling after it.
void resetState() { instance() = std::make_unique<State>(); }
