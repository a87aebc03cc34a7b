#pragma once

#include "core/state.h"
#include "platform/files/programfolder.h"
#include "platform/ui/form.h"
#include "platform/ui/frame.h"

#include "support/programfixture.h"

#include <memory>

// One step of the question editor built on a window of its own, in a panel of the editor's
// size, on a copy of the program folder with the Russian texts.
template <typename Step>
class StepFixture : public ProgramDataFixture {
protected:
    StepFixture() {
        state().Lang().setFileName(platform::files::ProgramFolder::path() + QStringLiteral("\\Zero\\Russian=LANG.TXT"));
        window = std::make_unique<platform::ui::Form>(QStringLiteral("frm"));
        window->Move(0, 0, 8910, 6345);
        auto* panel = new platform::ui::Frame(window.get(), QStringLiteral("Fon"));
        panel->Move(0, 0, 8895, 6375);
        step = std::make_unique<Step>(*window, panel);
    }

    std::unique_ptr<platform::ui::Form> window;
    std::unique_ptr<Step> step;
};
