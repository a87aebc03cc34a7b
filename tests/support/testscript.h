#pragma once

#include "platform/ui/scriptedinteraction.h"

#include <memory>

// The scripted conversation of one test: installed for the test's lifetime. Every prompt that
// the script does not expect fails the test, and so does an answer left unused at the end.
// Windows destroyed by unloading are deleted at the end.
class TestScript {
public:
    TestScript();
    ~TestScript();
    TestScript(const TestScript&) = delete;
    TestScript& operator=(const TestScript&) = delete;

    platform::ui::ScriptedInteraction* operator->() const { return script_; }
    platform::ui::ScriptedInteraction& operator*() const { return *script_; }

    // A scripted interaction that fails the running test on every unexpected prompt.
    static std::unique_ptr<platform::ui::ScriptedInteraction> make();

private:
    platform::ui::ScriptedInteraction* script_;
    std::unique_ptr<platform::ui::Interaction> previous_;
};
