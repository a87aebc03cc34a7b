#include "core/state.h"

#include "core/clsini.h"

State::State() = default;
State::~State() = default;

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

void resetState() { instance() = std::make_unique<State>(); }
