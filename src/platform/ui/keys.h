#pragma once

#include <Qt>

class QKeyEvent;

namespace platform::ui {

// Key codes of the original (the virtual-key codes) and the shift state of key and mouse events.
class Keys {
public:
    static constexpr int Back = 8;
    static constexpr int Tab = 9;
    static constexpr int Return = 13;
    static constexpr int Shift = 16;
    static constexpr int Control = 17;
    static constexpr int Menu = 18;
    static constexpr int Escape = 27;
    static constexpr int Space = 32;
    static constexpr int PageUp = 33;
    static constexpr int PageDown = 34;
    static constexpr int End = 35;
    static constexpr int Home = 36;
    static constexpr int Left = 37;
    static constexpr int Up = 38;
    static constexpr int Right = 39;
    static constexpr int Down = 40;
    static constexpr int Insert = 45;
    static constexpr int Delete = 46;
    static constexpr int F1 = 112;  // F1 .. F12 are 112 .. 123

    // The key code of a key event; 0 for keys the original had no code for.
    static int keyCode(const QKeyEvent* event);
    // The shift argument: 1 Shift, 2 Ctrl, 4 Alt.
    static int shift(Qt::KeyboardModifiers modifiers);
    // The character code of a key press (0 when it types no character).
    static int keyAscii(const QKeyEvent* event);
};

}  // namespace platform::ui
