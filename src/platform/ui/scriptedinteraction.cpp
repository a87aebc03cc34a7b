/*
 * Plays the user from a queue of prepared answers. Each prompt is first recorded in prompts_ and
 * then takes the answer at the head of the queue, so even an unexpected prompt can be inspected
 * afterwards. The kind string stored with an answer also fixes which type its variant holds; the
 * queueing method and the prompt method must agree on both, or std::get throws.
 */
#include "platform/ui/scriptedinteraction.h"

#include "platform/ui/form.h"
#include "platform/ui/menu.h"

namespace platform::ui {

ScriptedInteraction::ScriptedInteraction(FailureHandler onFailure) : onFailure_(std::move(onFailure)) {}

void ScriptedInteraction::answerMessage(int answer) { answers_.push_back({QStringLiteral("message"), answer, {}}); }
void ScriptedInteraction::answerInput(const QString& text) { answers_.push_back({QStringLiteral("input"), text, {}}); }
// An empty path plays a cancelled dialog, matching the empty string that a real one returns.
void ScriptedInteraction::answerOpenFile(const QString& path) { answers_.push_back({QStringLiteral("open"), path, {}}); }
// An empty optional plays a cancel, which is a queued answer like any other and not a failure.
void ScriptedInteraction::answerColor(std::optional<std::uint32_t> color) {
    answers_.push_back({QStringLiteral("color"), color, {}});
}
void ScriptedInteraction::answerFont(std::optional<FontSpec> font) {
    answers_.push_back({QStringLiteral("font"), font, {}});
}
void ScriptedInteraction::answerPopup(const QString& caption) {
    answers_.push_back({QStringLiteral("popup"), caption, {}});
}
// The form's name is stored beside the handler because take() compares only the kind; runModal
// checks the name itself.
void ScriptedInteraction::onModal(const QString& formName, ModalHandler handler) {
    answers_.push_back({QStringLiteral("modal"), std::move(handler), formName});
}
// The 0 merely fills the variant: errorBox discards the answer it takes.
void ScriptedInteraction::expectErrorBox() { answers_.push_back({QStringLiteral("error"), 0, {}}); }

QStringList ScriptedInteraction::texts(const QString& kind) const {
    QStringList list;
    for (const Prompt& p : prompts_)
        if (p.kind == kind)
            list.append(p.text);
    return list;
}

// On a mismatch the head stays in the queue, so one unexpected prompt does not shift the answers
// behind it. With "input" queued, a colour prompt is reported and gets nothing, and the next input
// prompt still finds its text.
std::optional<ScriptedInteraction::Answer> ScriptedInteraction::take(const QString& kind, const QString& text) {
    if (answers_.empty() || answers_.front().kind != kind) {
        const QString expected = answers_.empty() ? QStringLiteral("no prompt") : answers_.front().kind;
        onFailure_(QStringLiteral("unexpected %1 prompt \"%2\" (the script expects %3)").arg(kind, text, expected));
        return std::nullopt;
    }
    Answer answer = std::move(answers_.front());
    answers_.pop_front();
    return answer;
}

int ScriptedInteraction::messageBox(const QString& prompt, int style, const QString&) {
    prompts_.append({QStringLiteral("message"), prompt, style});
    if (auto answer = take(QStringLiteral("message"), prompt))
        return std::get<int>(answer->value);
    // Reached when no answer was taken and the failure handler returned: each set of buttons then
    // yields its first one.
    switch (style & 0x7) {
    case MsgBox::OkCancel: return MsgBox::Ok;
    case MsgBox::AbortRetryIgnore: return MsgBox::Abort;
    case MsgBox::YesNoCancel:
    case MsgBox::YesNo: return MsgBox::Yes;
    case MsgBox::RetryCancel: return MsgBox::Retry;
    default: return MsgBox::Ok;
    }
}

QString ScriptedInteraction::inputBox(const QString& prompt, const QString&, const QString&) {
    prompts_.append({QStringLiteral("input"), prompt, 0});
    if (auto answer = take(QStringLiteral("input"), prompt))
        return std::get<QString>(answer->value);
    return QString();
}

QString ScriptedInteraction::openFile(const OpenFileRequest& request) {
    prompts_.append({QStringLiteral("open"), request.filter, request.filterIndex});
    if (auto answer = take(QStringLiteral("open"), request.filter))
        return std::get<QString>(answer->value);
    return QString();
}

// The initial colour is recorded as decimal text, so 255 appears in prompts() as "255".
std::optional<std::uint32_t> ScriptedInteraction::chooseColor(std::uint32_t initial) {
    prompts_.append({QStringLiteral("color"), QString::number(initial), 0});
    if (auto answer = take(QStringLiteral("color"), QString::number(initial)))
        return std::get<std::optional<std::uint32_t>>(answer->value);
    return std::nullopt;
}

std::optional<FontSpec> ScriptedInteraction::chooseFont(const FontSpec& initial) {
    prompts_.append({QStringLiteral("font"), initial.name, 0});
    if (auto answer = take(QStringLiteral("font"), initial.name))
        return std::get<std::optional<FontSpec>>(answer->value);
    return std::nullopt;
}

void ScriptedInteraction::popupMenu(Menu& menu, const QPoint&) {
    prompts_.append({QStringLiteral("popup"), menu.Name(), 0});
    const auto answer = take(QStringLiteral("popup"), menu.Name());
    if (!answer)
        return;
    const QString caption = std::get<QString>(answer->value);
    if (caption.isEmpty())
        return;
    // Only the items directly in this menu are searched, and the first one that matches is
    // clicked. Returning straight after the click leaves the menu untouched once its handler has
    // run.
    for (Menu* item : menu.items()) {
        if (item->Visible() && item->Enabled() && item->Caption() == caption) {
            item->Click();
            return;
        }
    }
    // An item with the right caption that is hidden or disabled ends here too, just like one that
    // does not exist.
    onFailure_(QStringLiteral("the menu %1 has no visible item \"%2\"").arg(menu.Name(), caption));
}

// Runs the handler in place of an event loop, so the form must be closed by the time the handler
// returns. The failure paths hide the form themselves, so that it does not stay open behind the
// caller.
void ScriptedInteraction::runModal(Form& form) {
    prompts_.append({QStringLiteral("modal"), form.Name(), 0});
    const auto answer = take(QStringLiteral("modal"), form.Name());
    if (!answer) {
        form.Hide();
        return;
    }
    // Unlike a wrong kind, a wrong form name has already used up the answer by now.
    if (answer->formName != form.Name()) {
        onFailure_(QStringLiteral("the form %1 was shown modally, the script expects %2").arg(form.Name(), answer->formName));
        form.Hide();
        return;
    }
    // The handler may delete the form; the guard then turns null and the check below does not
    // touch a dead object.
    QPointer<Form> guard(&form);
    std::get<ModalHandler>(answer->value)(form);
    if (guard && guard->isLoaded() && guard->window()->isVisible()) {
        onFailure_(QStringLiteral("the modal form %1 is still open after its handler").arg(form.Name()));
        guard->Hide();
    }
}

void ScriptedInteraction::errorBox(int number, const QString& message) {
    const QString text = QString::number(number) + QStringLiteral(": ") + message;
    prompts_.append({QStringLiteral("error"), text, 0});
    take(QStringLiteral("error"), text);
}

void ScriptedInteraction::endProgram(int exitCode) {
    // The flags are set before the throw, so hasEnded() is already true for code that runs while
    // the stack unwinds.
    ended_ = true;
    exitCode_ = exitCode;
    throw ProgramEnded{exitCode};
}

}  // namespace platform::ui
