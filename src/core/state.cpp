#include "core/state.h"

#include "controls/skin/currentskin.h"
#include "platform/files/clsini.h"

#include <QObject>

// A fresh state starts in the plain look.
State::State() : SkinName(CurrentSkinName()) { SkinName.clear(); }
State::~State() { delete engine_; }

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

void resetState() { instance() = std::make_unique<State>(); }
