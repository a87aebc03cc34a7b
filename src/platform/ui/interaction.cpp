/*
 * Holds the one current interaction in a function-local static. An empty slot is filled with the
 * Qt interaction on the next call of current(), so installing null brings that one back.
 */
#include "platform/ui/interaction.h"

#include "platform/ui/qtinteraction.h"

namespace platform::ui {

namespace {
std::unique_ptr<Interaction>& slot() {
    static std::unique_ptr<Interaction> interaction;
    return interaction;
}
}  // namespace

Interaction& Interaction::current() {
    if (!slot())
        slot() = std::make_unique<QtInteraction>();
    return *slot();
}

std::unique_ptr<Interaction> Interaction::install(std::unique_ptr<Interaction> interaction) {
    std::unique_ptr<Interaction> previous = std::move(slot());
    slot() = std::move(interaction);
    return previous;
}

}  // namespace platform::ui
