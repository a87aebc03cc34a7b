/*
 * Converts between Qt's character format, where any property may be unset, and a CharStyle with
 * its values resolved. Reading takes a property from the format when it is set and from the
 * document font otherwise. Writing sets the four switches explicitly, even when off, so they
 * override the document font.
 */
#include "platform/rich/charstyle.h"

#include "platform/ui/colors.h"

#include <QBrush>

namespace platform::rich {

CharStyle CharStyle::of(const QTextCharFormat& format, const QFont& documentFont) {
    CharStyle style;
    // hasProperty tells an explicit normal weight from an unset one, so a normal run stays normal
    // under a bold document font. DemiBold counts as bold and is written back as Bold.
    style.bold = format.hasProperty(QTextFormat::FontWeight)
                     ? format.fontWeight() >= QFont::DemiBold
                     : documentFont.bold();
    style.italic =
        format.hasProperty(QTextFormat::FontItalic) ? format.fontItalic() : documentFont.italic();
    style.underline = format.hasProperty(QTextFormat::TextUnderlineStyle) ||
                              format.hasProperty(QTextFormat::FontUnderline)
                          ? format.fontUnderline()
                          : documentFont.underline();
    style.strike = format.hasProperty(QTextFormat::FontStrikeOut) ? format.fontStrikeOut()
                                                                  : documentFont.strikeOut();
    if (format.hasProperty(QTextFormat::ForegroundBrush) &&
        format.foreground().style() != Qt::NoBrush)
        style.color = ui::Colors::fromQColor(format.foreground().color());
    style.font = fontName(format, documentFont);
    style.size = format.hasProperty(QTextFormat::FontPointSize) ? format.fontPointSize()
                                                                : documentFont.pointSizeF();
    return style;
}

QTextCharFormat CharStyle::format() const {
    QTextCharFormat result;
    result.setFontWeight(bold ? QFont::Bold : QFont::Normal);
    result.setFontItalic(italic);
    result.setFontUnderline(underline);
    result.setFontStrikeOut(strike);
    // No colour, an empty name or a size of 0 stays unset, leaving the document's default in
    // force.
    if (color)
        result.setForeground(ui::Colors::toQColor(*color));
    if (!font.isEmpty())
        result.setFontFamilies({font});
    if (size > 0)
        result.setFontPointSize(size);
    return result;
}

QString CharStyle::fontName(const QTextCharFormat& format, const QFont& documentFont) {
    // Only the first family counts, and an empty first entry is treated as no font.
    const QStringList families = format.property(QTextFormat::FontFamilies).toStringList();
    if (!families.isEmpty() && !families.first().isEmpty())
        return families.first();
    return documentFont.family();
}

}  // namespace platform::rich
