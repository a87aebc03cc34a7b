/*
 * Builds the scroll bar's pictures from three helpers, for arrows, thumb and track, and writes
 * them out under their state names. The helpers share the bar's width, so the pictures line up
 * when placed in one column. Arrows and thumb take their surface as a parameter, so a hover
 * picture is the same drawing in other colours.
 */
#include "scrollpainter.h"

#include "picturewriter.h"
#include "skinpalette.h"

#include <QPainter>
#include <QPolygonF>

namespace {

QImage arrowPicture(const SkinPalette& palette, const SkinPalette::Surface& surface, bool up) {
    const int size = ScrollPainter::arrow;
    QImage image = PictureWriter::blank(ScrollPainter::width, size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF button(1.5, 1.5, image.width() - 3, size - 3);
    p.setBrush(SkinPalette::gradient(surface, button.top(), button.bottom()));
    p.setPen(QPen(surface.outline, 1.2));
    p.drawRoundedRect(button, 5, 5);
    const qreal x = button.center().x();
    const qreal y = button.center().y();
    // The sign of tip alone turns the arrow. With the centre at 12.5, up puts the tip at y 9 and
    // the base at y 16; down swaps the two.
    const qreal tip = up ? -3.5 : 3.5;
    const QPolygonF head{QPointF(x, y + tip), QPointF(x + 5, y - tip), QPointF(x - 5, y - tip)};
    p.setPen(QPen(palette.mark, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(palette.mark);
    // The outline in the same colour with round joins softens the corners of the head and makes it
    // slightly larger than its three points.
    p.drawPolygon(head);
    return image;
}

QImage thumbPicture(const SkinPalette::Surface& surface, const QColor& grip) {
    QImage image = PictureWriter::blank(ScrollPainter::width, ScrollPainter::thumb);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The body is 18 wide against 22 for the arrow buttons, so the track shows a little on both
    // sides of the thumb.
    const QRectF body(3.5, 1.5, image.width() - 7, image.height() - 3);
    p.setBrush(SkinPalette::gradient(surface, body.top(), body.bottom()));
    p.setPen(QPen(surface.outline, 1.2));
    p.drawRoundedRect(body, 6, 6);
    p.setPen(QPen(grip, 1.5, Qt::SolidLine, Qt::RoundCap));
    // Three grip lines, 3 pixels apart around the centre: y 9.5, 12.5 and 15.5, each from x 8.5 to
    // 16.5.
    for (const qreal y : {-3.0, 0.0, 3.0})
        p.drawLine(QPointF(body.center().x() - 4, body.center().y() + y),
                   QPointF(body.center().x() + 4, body.center().y() + y));
    return image;
}

QImage trackPicture(const SkinPalette& palette) {
    // Every row alike, so the stretch along the bar shows no seam.
    QImage image = PictureWriter::blank(ScrollPainter::width, 16);
    QPainter p(&image);
    // The fills lie on whole pixels and need no antialiasing, which keeps the edges of the groove
    // sharp.
    p.fillRect(image.rect(), palette.track);
    const int groove = 7;
    // (25 - 7) / 2 = 9, so the groove covers columns 9 to 15. An odd groove in an odd width
    // centres exactly.
    const int left = (image.width() - groove) / 2;
    p.fillRect(left, 0, groove, image.height(), palette.trackGroove);
    // The two edge lines are painted over the groove's first and last columns, 9 and 15, so they
    // must come after its fill.
    p.fillRect(left, 0, 1, image.height(), palette.normal.outline);
    p.fillRect(left + groove - 1, 0, 1, image.height(), palette.normal.outline);
    return image;
}

}  // namespace

void ScrollPainter::paint(const SkinPalette& palette, PictureWriter& out) {
    out.write(QStringLiteral("scroll_up.png"), arrowPicture(palette, palette.normal, true));
    out.write(QStringLiteral("scroll_up_hover.png"), arrowPicture(palette, palette.hover, true));
    out.write(QStringLiteral("scroll_down.png"), arrowPicture(palette, palette.normal, false));
    out.write(QStringLiteral("scroll_down_hover.png"), arrowPicture(palette, palette.hover, false));
    out.write(QStringLiteral("scroll_thumb.png"), thumbPicture(palette.thumb, palette.highlight));
    // The grip colour is passed separately: the light highlight at rest, the darker hover outline
    // on the pale hover surface.
    out.write(QStringLiteral("scroll_thumb_hover.png"), thumbPicture(palette.hover, palette.hover.outline));
    out.write(QStringLiteral("scroll_track.png"), trackPicture(palette));
}
