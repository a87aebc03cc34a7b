/*
 * Swaps a scripted interaction in for one test and the previous one back.
 */
#include "support/testscript.h"

#include <QCoreApplication>
#include <QEvent>

#include <gtest/gtest.h>

std::unique_ptr<platform::ui::ScriptedInteraction> TestScript::make() {
    return std::make_unique<platform::ui::ScriptedInteraction>(
        [](const QString& failure) { ADD_FAILURE() << failure.toStdString(); });
}

TestScript::TestScript() {
    auto script = make();
    // install() takes the ownership, so this plain pointer is valid only until the destructor's
    // install().
    script_ = script.get();
    previous_ = platform::ui::Interaction::install(std::move(script));
}

TestScript::~TestScript() {
    // Checked first, since the last line gives the script up.
    EXPECT_FALSE(script_->pendingAnswers()) << "the script holds answers that no prompt took";
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    platform::ui::Interaction::install(std::move(previous_));
}
