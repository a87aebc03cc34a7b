#pragma once

#include "platform/ui/interaction.h"

#include <QList>
#include <QString>

#include <deque>
#include <functional>
#include <variant>

namespace platform::ui {

// The conversation of a test: every prompt is answered from a queue and recorded; a prompt
// that finds no answer of its kind at the head of the queue is reported through the failure
// handler (a test failure) and gets the first button or a cancel. A form shown modally runs
// the test's handler for it. Ending the program is recorded and thrown as ProgramEnded.
class ScriptedInteraction : public Interaction {
public:
    struct Prompt {
        QString kind;   // "message", "input", "open", "color", "font", "popup", "modal", "error"
        QString text;   // the prompt, menu or form name, or the error's number and message
        int style = 0;  // message box style
    };

    using FailureHandler = std::function<void(const QString&)>;
    using ModalHandler = std::function<void(Form&)>;

    explicit ScriptedInteraction(FailureHandler onFailure);

    // Answers, in the order the prompts will come.
    void answerMessage(int answer);
    void answerInput(const QString& text);
    void answerOpenFile(const QString& path);
    void answerColor(std::optional<std::uint32_t> color);
    void answerFont(std::optional<FontSpec> font);
    // Chooses the visible item of that caption in the next pop-up menu; empty dismisses it.
    void answerPopup(const QString& caption);
    // Runs a handler when the form of that name is shown modally; it must hide or unload it.
    void onModal(const QString& formName, ModalHandler handler);
    // The next prompt is the top-level error box.
    void expectErrorBox();

    const QList<Prompt>& prompts() const { return prompts_; }
    // The texts of the prompts of one kind, in order.
    QStringList texts(const QString& kind) const;
    bool pendingAnswers() const { return !answers_.empty(); }
    bool ended() const { return ended_; }
    int exitCode() const { return exitCode_; }

    int messageBox(const QString& prompt, int style, const QString& title) override;
    QString inputBox(const QString& prompt, const QString& title, const QString& defaultText) override;
    QString openFile(const OpenFileRequest& request) override;
    std::optional<std::uint32_t> chooseColor(std::uint32_t initial) override;
    std::optional<FontSpec> chooseFont(const FontSpec& initial) override;
    void popupMenu(Menu& menu, const QPoint& globalPosition) override;
    void runModal(Form& form) override;
    void errorBox(int number, const QString& message) override;
    [[noreturn]] void endProgram(int exitCode) override;
    bool hasEnded() const override { return ended_; }

private:
    struct Answer {
        QString kind;
        std::variant<int, QString, std::optional<std::uint32_t>, std::optional<FontSpec>, ModalHandler> value;
        QString formName;
    };

    // The answer at the head of the queue when it is of this kind; a failure otherwise.
    std::optional<Answer> take(const QString& kind, const QString& text);

    FailureHandler onFailure_;
    std::deque<Answer> answers_;
    QList<Prompt> prompts_;
    bool ended_ = false;
    int exitCode_ = 0;
};

}  // namespace platform::ui
