#include "platform/ui/dispatcher.h"

#include "platform/errors/error.h"
#include "platform/ui/interaction.h"

#include <QCoreApplication>

namespace platform::ui {

namespace {

void fail(int number, const QString& message) {
    Interaction& interaction = Interaction::current();
    interaction.errorBox(number, message);
    interaction.endProgram(1);
}

}  // namespace

void Dispatcher::run(const std::function<void()>& handler) {
    if (Interaction::current().hasEnded())
        return;
    try {
        try {
            handler();
        } catch (const Error& error) {
            fail(error.number(), error.message());
        } catch (const std::exception& error) {
            fail(0, QString::fromLocal8Bit(error.what()));
        }
    } catch (const ProgramEnded&) {
        // The program has ended; a scripted interaction lives on for the test to look at.
    }
}

void Dispatcher::processPending() { QCoreApplication::processEvents(); }

}  // namespace platform::ui
