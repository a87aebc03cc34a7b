#pragma once

#include "platform/ui/interaction.h"

#include <QStringList>

namespace platform::ui {

// The program's conversation with the user, on Qt's dialogs.
class QtInteraction : public Interaction {
public:
    int messageBox(const QString& prompt, int style, const QString& title) override;
    QString inputBox(const QString& prompt, const QString& title, const QString& defaultText) override;
    QString openFile(const OpenFileRequest& request) override;
    std::optional<std::uint32_t> chooseColor(std::uint32_t initial) override;
    std::optional<FontSpec> chooseFont(const FontSpec& initial) override;
    void popupMenu(Menu& menu, const QPoint& globalPosition) override;
    void runModal(Form& form) override;
    void errorBox(int number, const QString& message) override;
    [[noreturn]] void endProgram(int exitCode) override;

    // The original's "description|pattern|..." filter as Qt's name filters, one per pair.
    static QStringList nameFilters(const QString& filter);
    // What the top-level error box says: the error's number and message.
    static QString errorText(int number, const QString& message);
};

}  // namespace platform::ui
