/*
 * Translates both ways between Qt's character formats, where a property may be absent, and a
 * CharStyle, where weight, slant, lines, font and size have definite values. Reading falls back to
 * the document's default font for what the format leaves out; writing sets the four on/off
 * properties in each case, so a bold default font cannot show through a style that is not bold.
 */
#include "platform/rich/charstyle.h"

#include "platform/ui/colors.h"

#include <QBrush>

namespace platform::rich {

CharStyle CharStyle::of(const QTextCharFormat& format, const QFont& documentFont) {
    CharStyle style;
    style.bold = format.hasProperty(QTextFormat::FontWeight)
                     ? format.fontWeight() >= QFont::DemiBold
                     : documentFont.bold();
    style.italic =
        format.hasProperty(QTextFormat::FontItalic) ? format.fontItalic() : documentFont.italic();
    // Qt may hold the underline under either property, so both are tested before falling back to
    // the default font.
    style.underline = format.hasProperty(QTextFormat::TextUnderlineStyle) ||
                              format.hasProperty(QTextFormat::FontUnderline)
                          ? format.fontUnderline()
                          : documentFont.underline();
    style.strike = format.hasProperty(QTextFormat::FontStrikeOut) ? format.fontStrikeOut()
                                                                  : documentFont.strikeOut();
    // A missing or empty brush leaves the colour without a value, which format() in turn leaves
    // unset.
    if (format.hasProperty(QTextFormat::ForegroundBrush) &&
        format.foreground().style() != Qt::NoBrush)
        style.color = ui::Colors::fromQColor(format.foreground().color());
    if (format.hasProperty(QTextFormat::BackgroundBrush) &&
        format.background().style() != Qt::NoBrush)
        style.background = ui::Colors::fromQColor(format.background().color());
    style.font = fontName(format, documentFont);
    style.size = format.hasProperty(QTextFormat::FontPointSize) ? format.fontPointSize()
                                                                : documentFont.pointSizeF();
    if (format.verticalAlignment() == QTextCharFormat::AlignSuperScript)
        style.script = Script::Super;
    else if (format.verticalAlignment() == QTextCharFormat::AlignSubScript)
        style.script = Script::Sub;
    // The offset is a share of the size, in per cent.
    style.raise = qRound(format.baselineOffset() * style.size * 2 / 100);
    return style;
}

QTextCharFormat CharStyle::format() const {
    QTextCharFormat result;
    result.setFontWeight(bold ? QFont::Bold : QFont::Normal);
    result.setFontItalic(italic);
    result.setFontUnderline(underline);
    result.setFontStrikeOut(strike);
    if (color)
        result.setForeground(ui::Colors::toQColor(*color));
    if (background)
        result.setBackground(ui::Colors::toQColor(*background));
    if (!font.isEmpty())
        result.setFontFamilies({font});
    // A default font set in pixels reports a point size of -1; such a size is not written, nor
    // used as a divisor below.
    if (size > 0)
        result.setFontPointSize(size);
    if (script == Script::Super)
        result.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
    else if (script == Script::Sub)
        result.setVerticalAlignment(QTextCharFormat::AlignSubScript);
    // Inverse of the sum in of(): a raise of 6 half points at size 12 gives 6 * 100 / 24 = 25 per
    // cent, read back as 25 * 12 * 2 / 100 = 6.
    if (raise != 0 && size > 0)
        result.setBaselineOffset(raise * 100.0 / (size * 2));
    return result;
}

QString CharStyle::fontName(const QTextCharFormat& format, const QFont& documentFont) {
    // An absent property yields an empty list, which leads to the default font.
    const QStringList families = format.property(QTextFormat::FontFamilies).toStringList();
    if (!families.isEmpty() && !families.first().isEmpty())
        return families.first();
    return documentFont.family();
}

}  // namespace platform::rich
