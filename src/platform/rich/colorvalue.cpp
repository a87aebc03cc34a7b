/*
 * Packs red into the lowest byte and blue into the third: 0x0000FF is pure red, 0xFF0000 pure
 * blue. Alpha and higher bits are dropped.
 */
#include "platform/rich/colorvalue.h"

namespace platform::rich {

QColor ColorValue::toColor(std::uint32_t value) {
    return QColor(static_cast<int>(value & 0xFF), static_cast<int>((value >> 8) & 0xFF),
                  static_cast<int>((value >> 16) & 0xFF));
}

std::uint32_t ColorValue::fromColor(const QColor& color) {
    const QColor rgb = color.toRgb();
    return static_cast<std::uint32_t>(rgb.red()) | static_cast<std::uint32_t>(rgb.green()) << 8 |
           static_cast<std::uint32_t>(rgb.blue()) << 16;
}

}  // namespace platform::rich
