#include "platform/ui/fontspec.h"

#include "platform/ui/fonts.h"

namespace platform::ui {

QFont FontSpec::toQFont() const {
    // The face keeps the original's name; the installed substitutions show its look-alike.
    Fonts::installSubstitutions();
    QFont font(name);
    font.setPointSizeF(size > 0 ? size : 8.25);
    font.setBold(bold);
    font.setItalic(italic);
    font.setUnderline(underline);
    font.setStrikeOut(strikethrough);
    return font;
}

}  // namespace platform::ui
