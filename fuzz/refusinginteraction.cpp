/*
 * Ends the process on each request to the user, through one helper that names the kind of prompt
 * and the text it carried. The overrides with a return type never produce a value.
 */
#include "refusinginteraction.h"

#include <QtGlobal>

namespace {

// qFatal does not return, so the overrides that promise a value need no return statement after
// this call. A prompt without text leaves the part after the colon empty.
[[noreturn]] void refuse(const char* what, const QString& text = QString()) {
    qFatal("unexpected %s: %s", what, qPrintable(text));
}

}  // namespace

int RefusingInteraction::messageBox(const QString& prompt, int, const QString&) {
    refuse("message box", prompt);
}

QString RefusingInteraction::inputBox(const QString& prompt, const QString&, const QString&) {
    refuse("input box", prompt);
}

QString RefusingInteraction::openFile(const platform::ui::OpenFileRequest& request) {
    refuse("file dialog", request.title);
}

std::optional<std::uint32_t> RefusingInteraction::chooseColor(std::uint32_t) { refuse("colour dialog"); }

std::optional<platform::ui::FontSpec> RefusingInteraction::chooseFont(const platform::ui::FontSpec&) {
    refuse("font dialog");
}

void RefusingInteraction::popupMenu(platform::ui::Menu&, const QPoint&) { refuse("pop-up menu"); }

void RefusingInteraction::runModal(platform::ui::Form&) { refuse("modal form"); }

void RefusingInteraction::errorBox(int number, const QString& message) {
    refuse("error box", QString::number(number) + QLatin1Char(' ') + message);
}

void RefusingInteraction::endProgram(int exitCode) { refuse("end of the program", QString::number(exitCode)); }
