/*
 * Paints one caption button per state on a transparent picture and hands each to the writer. The
 * states share one drawing routine and differ in their surface colours and in whether the body is
 * raised or sunk.
 */
#include "buttonpainter.h"

#include "picturewriter.h"
#include "skinpalette.h"

#include <QPainter>

namespace {

QImage buttonPicture(const SkinPalette& palette, const SkinPalette::Surface& surface, bool pressed) {
    QImage image = PictureWriter::blank(ButtonPainter::width, ButtonPainter::height);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal radius = 11;
    // The picture is 49 high and the body runs from 2 to 45, which leaves 4 pixels below it for
    // the shadow or for the shifted body.
    QRectF body(2, 2, image.width() - 4, image.height() - 6);
    if (pressed) {
        // A pressed button sinks onto its shadow.
        body.translate(0, 1.5);
    } else {
        p.setPen(Qt::NoPen);
        p.setBrush(palette.shadow);
        p.drawRoundedRect(body.translated(0, 2), radius, radius);
    }
    // The gradient takes its ends from the body after any shift, so the colours move down with it.
    p.setBrush(SkinPalette::gradient(surface, body.top(), body.bottom()));
    p.setPen(QPen(surface.outline, 1.5));
    p.drawRoundedRect(body, radius, radius);
    if (!pressed) {
        p.setPen(QPen(palette.highlight, 1.5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(body.left() + radius, body.top() + 2), QPointF(body.right() - radius, body.top() + 2));
    }
    return image;
}

}  // namespace

void ButtonPainter::paint(const SkinPalette& palette, PictureWriter& out) {
    out.write(QStringLiteral("button.png"), buttonPicture(palette, palette.normal, false));
    out.write(QStringLiteral("button_hover.png"), buttonPicture(palette, palette.hover, false));
    out.write(QStringLiteral("button_pressed.png"), buttonPicture(palette, palette.pressed, true));
}
