#pragma once

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

class ClsINI;
class QObject;
class ZQNT;

// The module-wide state that every window shares. Nothing of it is saved.
struct State {
    State();
    ~State();
    State(const State&) = delete;
    State& operator=(const State&) = delete;

    // Which module and phase the program is in.
    enum : std::uint8_t {
        Testing = 0,          // a student signs in and takes a test
        Preview = 1,          // the administrator previews the edited question
        RunFinished = 2,      // the run has finished, the results view is on show
        PasswordPending = 127,
        AdminAtWork = 128,
    };

    std::uint8_t RunMode = Testing;
    QString ComLine;
    // The active skin folder under Face; empty is the plain look. It is the controls' current
    // skin itself, so that setting it here restyles every control made afterwards.
    QString& SkinName;
    // The back colour of the main and test windows (a colour value; unset reads as 0).
    std::uint32_t FormColor = 0;
    bool LogsOn = true;
    bool ScrambleOn = true;
    // The values of the current question's variables: variable k at position k, 0 stays 0.
    std::vector<double> VarValues;
    QString LoginMark;
    QString ScriptReturn;
    // The fields of the current question and the path of its file.
    QString QText, QType, QOptions, QRight, QTitle, QVars, QScore, QAttach, QFile;
    // The window of that code is loaded.
    bool AFOpen = false, BFOpen = false, FFOpen = false, GFOpen = false, KFOpen = false,
         MDIOpen = false, MFOpen = false, NFOpen = false, SFOpen = false, frmOpen = false,
         fAddOpen = false;
    // A test engine exists.
    bool ZQNTOpen = false;
    // Empty unless the command line carried the right administrator password.
    QString AdminToken;

    // The test engine, made on first use (defined beside the engine). Dropping it clears ZQNTOpen at once; the object
    // itself goes once control is back in the event loop, so that the member that dropped it
    // can still return. The next use makes a fresh one.
    ZQNT& TestEngine();
    bool hasTestEngine() const { return engine_ != nullptr; }
    void dropTestEngine();

    // The loaded language file, made (empty) on first use.
    ClsINI& Lang();
    bool hasLang() const { return lang_ != nullptr; }
    // The Russian language file of the program folder, where a text that the loaded language
    // file lacks is looked up; read on first use, and again when the program folder changes.
    const ClsINI& FallbackLang();
    void releaseLang();

private:
    std::unique_ptr<ClsINI> lang_;
    std::unique_ptr<ClsINI> fallbackLang_;
    QObject* engine_ = nullptr;
};

// The one state of the process.
State& state();
// A fresh state (tests).
void resetState();
