#pragma once

#include <QColor>

#include <cstdint>

namespace platform::rich {

// The original's colour value (red + 256 * green + 65536 * blue) and Qt's colour.
class ColorValue {
public:
    static QColor toColor(std::uint32_t value);
    static std::uint32_t fromColor(const QColor& color);
};

}  // namespace platform::rich
