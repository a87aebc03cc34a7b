#pragma once

#include <cstdint>

// The kinds of control that a registration script creates, with their numbers.
enum class ControlKind : std::uint8_t {
    None = 0,
    Label = 1,
    TextBox = 2,   // multi-line
    InputBox = 3,  // single-line
    CheckBox = 4,
    FileButton = 5,
};
