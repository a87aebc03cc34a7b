#pragma once

#include "platform/ui/interaction.h"

// The conversation of a fuzz target: there is no user, so every prompt ends the run with a
// report of what was asked.
class RefusingInteraction : public platform::ui::Interaction {
public:
    int messageBox(const QString& prompt, int style, const QString& title) override;
    QString inputBox(const QString& prompt, const QString& title, const QString& defaultText) override;
    QString openFile(const platform::ui::OpenFileRequest& request) override;
    std::optional<std::uint32_t> chooseColor(std::uint32_t initial) override;
    std::optional<platform::ui::FontSpec> chooseFont(const platform::ui::FontSpec& initial) override;
    void popupMenu(platform::ui::Menu& menu, const QPoint& globalPosition) override;
    void runModal(platform::ui::Form& form) override;
    void errorBox(int number, const QString& message) override;
    [[noreturn]] void endProgram(int exitCode) override;
};
