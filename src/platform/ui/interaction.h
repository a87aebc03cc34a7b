#pragma once

#include "platform/ui/fontspec.h"

#include <QPoint>
#include <QString>

#include <cstdint>
#include <memory>
#include <optional>

namespace platform::ui {

class Form;
class Menu;

// Message box styles and answers, with the original's values.
namespace MsgBox {
inline constexpr int OkOnly = 0;
inline constexpr int OkCancel = 1;
inline constexpr int AbortRetryIgnore = 2;
inline constexpr int YesNoCancel = 3;
inline constexpr int YesNo = 4;
inline constexpr int RetryCancel = 5;
inline constexpr int Critical = 16;
inline constexpr int Question = 32;
inline constexpr int Exclamation = 48;
inline constexpr int Information = 64;
// The button that Enter presses: the first unless one of these is given.
inline constexpr int DefaultButton2 = 256;
inline constexpr int DefaultButton3 = 512;

inline constexpr int Ok = 1;
inline constexpr int Cancel = 2;
inline constexpr int Abort = 3;
inline constexpr int Retry = 4;
inline constexpr int Ignore = 5;
inline constexpr int Yes = 6;
inline constexpr int No = 7;
}  // namespace MsgBox

// What the open-file dialog is given: the original's "description|pattern|..." filter, the
// filter index (from 1; 0 is taken as 1) and the initial file name.
struct OpenFileRequest {
    QString filter;
    int filterIndex = 0;
    QString fileName;
    QString title;
};

// Thrown by Interaction::endProgram when the program must end at once. It is no
// std::exception, so that handlers that swallow errors do not swallow it.
struct ProgramEnded {
    int exitCode;
};

// Every conversation with the user goes through the one current Interaction: the program
// installs the one on Qt's dialogs, tests install a scripted one.
class Interaction {
public:
    virtual ~Interaction() = default;

    static Interaction& current();
    // Installs an interaction (the program's or a test's) and returns the previous one.
    static std::unique_ptr<Interaction> install(std::unique_ptr<Interaction> interaction);

    // A message box; the answer is one of MsgBox's answers.
    virtual int messageBox(const QString& prompt, int style, const QString& title) = 0;
    // An input box; a cancelled box gives the empty text.
    virtual QString inputBox(const QString& prompt, const QString& title, const QString& defaultText) = 0;
    // The open-file dialog: the full path chosen, or the empty text after a cancel.
    virtual QString openFile(const OpenFileRequest& request) = 0;
    // The colour dialog: the colour chosen, nothing after a cancel.
    virtual std::optional<std::uint32_t> chooseColor(std::uint32_t initial) = 0;
    // The font dialog: the font chosen, nothing after a cancel.
    virtual std::optional<FontSpec> chooseFont(const FontSpec& initial) = 0;
    // Pops a menu up at a point of the screen; a chosen item raises its Click.
    virtual void popupMenu(Menu& menu, const QPoint& globalPosition) = 0;
    // Waits while a form that has just been shown modally is open; returns once it is hidden
    // or unloaded.
    virtual void runModal(Form& form) = 0;
    // The top-level error box: the error's number and message.
    virtual void errorBox(int number, const QString& message) = 0;
    // Ends the program at once with an exit code.
    [[noreturn]] virtual void endProgram(int exitCode) = 0;
    // True once the program has ended (only a scripted interaction lives on to say so).
    virtual bool hasEnded() const { return false; }
};

}  // namespace platform::ui
