#pragma once

namespace platform::ui {

// A control that acts as a push button: Enter presses it when it has the focus or is its form's
// default button, Escape when it is the form's cancel button.
class Pressable {
public:
    virtual ~Pressable() = default;
    // Presses the button from code or from the keyboard: raises its Click.
    virtual void press() = 0;

protected:
    Pressable() = default;
    Pressable(const Pressable&) = default;
    Pressable& operator=(const Pressable&) = default;
};

}  // namespace platform::ui
