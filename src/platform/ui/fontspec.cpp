#include "platform/ui/fontspec.h"

#include "platform/ui/fonts.h"

namespace platform::ui {

QFont FontSpec::toQFont() const {
    QFont font(Fonts::family(name));
    font.setPointSizeF(size > 0 ? size : 8.25);
    font.setBold(bold);
    font.setItalic(italic);
    font.setUnderline(underline);
    font.setStrikeOut(strikethrough);
    return font;
}

}  // namespace platform::ui
