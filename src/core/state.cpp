/*
 * Creates, hands out and replaces the one object of shared program state. The language models
 * inside it are made when first asked for, and can be released and made again later.
 */
#include "core/state.h"

#include "controls/skin/currentskin.h"
#include "core/langtext.h"
#include "platform/files/clsini.h"
#include "platform/files/programfolder.h"

#include <QObject>

// A fresh state starts in the plain look.
State::State() : SkinName(CurrentSkinName()) { SkinName.clear(); }
// Deletes at once, without waiting for the event loop as dropTestEngine does.
State::~State() { delete engine_; }

void State::dropTestEngine() {
    ZQNTOpen = false;
    if (engine_)
        engine_->deleteLater();
    // Cleared while the old object may still await deletion, so that hasTestEngine is false
    // straight away.
    engine_ = nullptr;
}

ClsINI& State::Lang() {
    if (!lang_)
        lang_ = std::make_unique<ClsINI>();
    return *lang_;
}

const ClsINI& State::FallbackLang() {
    const QString path = platform::files::ProgramFolder::path() + QStringLiteral("\\Zero\\") + FallbackLanguage +
                         QStringLiteral("=LANG.TXT");
    if (!fallbackLang_ || fallbackLang_->FileName() != path) {
        // This destroys the former model, so a reference from an earlier call must not be kept
        // across a change of path.
        fallbackLang_ = std::make_unique<ClsINI>();
        fallbackLang_->setFileName(path);
    }
    return *fallbackLang_;
}

void State::releaseLang() {
    lang_.reset();
    fallbackLang_.reset();
}

namespace {
std::unique_ptr<State>& instance() {
    static std::unique_ptr<State> current = std::make_unique<State>();
    return current;
}
}  // namespace

State& state() { return *instance(); }

// The new state is built before the old one is destroyed; references to the old one end here.
void resetState() { instance() = std::make_unique<State>(); }
