/*
 * Paints the icon from back to front on a transparent square: tile, sheet, lines, then the tick,
 * and hands it to the PictureWriter. Only the tile follows the size constant; the other
 * coordinates are fixed for 256 pixels and must be changed along with it.
 */
#include "iconpainter.h"

#include "picturewriter.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace {

const QColor Ink(0x1f, 0x4e, 0x8c);
const QColor Face(0x3a, 0x7b, 0xc8);
const QColor Paper(0xf4, 0xf8, 0xfd);
const QColor Tick(0x2e, 0x9e, 0x4f);

}  // namespace

void IconPainter::paint(PictureWriter& out) {
    QImage image = PictureWriter::blank(size, size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    // The tile.
    const QRectF tile(8, 8, size - 16, size - 16);
    QLinearGradient gradient(0, tile.top(), 0, tile.bottom());
    gradient.setColorAt(0, Face.lighter(130));
    gradient.setColorAt(1, Face);
    p.setPen(QPen(Ink, 6));
    p.setBrush(gradient);
    p.drawRoundedRect(tile, 44, 44);

    // The sheet, its lines and the boxes before them.
    const QRectF sheet(62, 38, 132, 180);
    p.setPen(QPen(Ink, 5));
    p.setBrush(Paper);
    p.drawRoundedRect(sheet, 12, 12);
    p.setPen(QPen(Ink, 9, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 4; ++i) {
        // The rows lie at 76, 112, 148 and 184, inside the sheet's span of 38 to 218.
        const qreal y = 76 + i * 36;
        p.drawLine(QPointF(82, y), QPointF(94, y));
        p.drawLine(QPointF(110, y), QPointF(172, y));
    }

    // The tick across the sheet's lower right corner.
    QPainterPath tick;
    tick.moveTo(128, 170);
    tick.lineTo(160, 204);
    tick.lineTo(226, 120);
    p.setBrush(Qt::NoBrush);
    // The same path is drawn twice: 34 pixels wide in the paper colour, then 22 in green, which
    // leaves a light rim of 6 pixels on either side.
    p.setPen(QPen(Paper, 34, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(tick);
    p.setPen(QPen(Tick, 22, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(tick);
    // Painting ends before the image is passed on.
    p.end();
    out.write(QStringLiteral("examiner.png"), image);
}
