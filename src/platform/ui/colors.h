#pragma once

#include <QColor>

#include <cstdint>

namespace platform::ui {

// Colours in the original's form: red + 256 x green + 65536 x blue, or a system colour
// reference (0x80000000 + the system colour's number).
class Colors {
public:
    static constexpr std::uint32_t ScrollBars = 0x80000000;
    static constexpr std::uint32_t Desktop = 0x80000001;
    static constexpr std::uint32_t ActiveTitleBar = 0x80000002;
    static constexpr std::uint32_t InactiveTitleBar = 0x80000003;
    static constexpr std::uint32_t MenuBar = 0x80000004;
    static constexpr std::uint32_t WindowBackground = 0x80000005;
    static constexpr std::uint32_t WindowFrame = 0x80000006;
    static constexpr std::uint32_t MenuText = 0x80000007;
    static constexpr std::uint32_t WindowText = 0x80000008;
    static constexpr std::uint32_t TitleBarText = 0x80000009;
    static constexpr std::uint32_t ApplicationWorkspace = 0x8000000C;
    static constexpr std::uint32_t Highlight = 0x8000000D;
    static constexpr std::uint32_t HighlightText = 0x8000000E;
    static constexpr std::uint32_t ButtonFace = 0x8000000F;
    static constexpr std::uint32_t ButtonShadow = 0x80000010;
    static constexpr std::uint32_t GrayText = 0x80000011;
    static constexpr std::uint32_t ButtonText = 0x80000012;
    static constexpr std::uint32_t InfoText = 0x80000017;
    static constexpr std::uint32_t InfoBackground = 0x80000018;

    static constexpr std::uint32_t rgb(int red, int green, int blue) {
        return static_cast<std::uint32_t>((red & 0xFF) | ((green & 0xFF) << 8) | ((blue & 0xFF) << 16));
    }
    static bool isSystem(std::uint32_t value) { return (value & 0x80000000u) != 0; }

    // The colour a value stands for; system colours come from the application's palette.
    static QColor toQColor(std::uint32_t value);
    // The value of a plain colour.
    static std::uint32_t fromQColor(const QColor& color);
};

}  // namespace platform::ui
