/*
 * Paints each toolbar picture as a shaded tile with a symbol on top. The tile routine prepares the
 * picture and the painter, then calls the symbol function it was given, which draws in the same
 * pixel coordinates. Adding a picture takes a new symbol function and one more write.
 */
#include "toolbarpainter.h"

#include "picturewriter.h"

#include <QPainter>
#include <QPainterPath>

#include <functional>

namespace {

const QColor Ink(0x1f, 0x4e, 0x8c);
const QColor Paper(0xf4, 0xf8, 0xfd);

// A rounded tile with a symbol drawn on it in a 65 x 65 frame.
QImage tile(const QColor& face, const std::function<void(QPainter&)>& symbol) {
    QImage image = PictureWriter::blank(ToolbarPainter::size, ToolbarPainter::size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF body(3, 3, ToolbarPainter::size - 6, ToolbarPainter::size - 6);
    QLinearGradient gradient(0, body.top(), 0, body.bottom());
    gradient.setColorAt(0, face.lighter(135));
    gradient.setColorAt(1, face);
    p.setBrush(gradient);
    p.setPen(QPen(Ink, 1.5));
    p.drawRoundedRect(body, 12, 12);
    // The symbol comes last to lie over the tile. The painter still carries the tile's pen and
    // gradient brush, so a symbol has to set its own.
    symbol(p);
    return image;
}

void gear(QPainter& p) {
    const QPointF centre(32.5, 32.5);
    QPainterPath wheel;
    wheel.addEllipse(centre, 15, 15);
    for (int i = 0; i < 8; ++i) {
        QPainterPath tooth;
        // The tooth is built upright around the origin, reaching from 12 to 22 above it. The
        // wheel's radius is 15, so 3 pixels overlap and 7 stick out.
        tooth.addRoundedRect(QRectF(-4.5, -22, 9, 10), 1.5, 1.5);
        QTransform turn;
        turn.translate(centre.x(), centre.y());
        // Calls on a QTransform apply to points in reverse order: the tooth is first turned about
        // the origin, then moved to the centre. Eight steps of 45 degrees close the circle.
        turn.rotate(i * 45);
        // Uniting the shapes merges the overlaps; merely added to one path, they would cancel out
        // under the default odd-even fill.
        wheel = wheel.united(turn.map(tooth));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(Ink);
    p.drawPath(wheel);
    p.setBrush(Paper);
    p.drawEllipse(centre, 6.5, 6.5);
}

void bars(QPainter& p) {
    p.setPen(Qt::NoPen);
    const qreal heights[] = {14, 26, 20, 34};
    for (int i = 0; i < 4; ++i) {
        p.setBrush(i == 3 ? QColor(0xe0, 0x8a, 0x1e) : Ink);
        // y grows downwards, so a bar starts at 50 minus its height and all of them end at 50. A
        // step of 10.5 with width 8 leaves gaps of 2.5, and the last bar ends at x 52.5.
        p.drawRoundedRect(QRectF(13 + i * 10.5, 50 - heights[i], 8, heights[i]), 2, 2);
    }
    p.setPen(QPen(Ink, 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(11, 51.5), QPointF(55, 51.5));
}

void sheet(QPainter& p) {
    p.setPen(QPen(Ink, 1.5));
    p.setBrush(Paper);
    p.drawRoundedRect(QRectF(17, 11, 31, 43), 3, 3);
    p.setPen(QPen(Ink, 2.5, Qt::SolidLine, Qt::RoundCap));
    // Four lines at y 20, 28, 36 and 44, each a short dash and a longer stroke, inside the sheet
    // that ends at y 54.
    for (int i = 0; i < 4; ++i) {
        p.drawLine(QPointF(22, 20 + i * 8), QPointF(25, 20 + i * 8));
        p.drawLine(QPointF(29, 20 + i * 8), QPointF(43, 20 + i * 8));
    }
}

void door(QPainter& p) {
    p.setPen(QPen(Ink, 1.5));
    p.setBrush(Paper);
    p.drawRect(QRectF(14, 12, 22, 41));
    p.setBrush(Ink);
    p.drawEllipse(QPointF(31, 33), 2, 2);
    p.setPen(QPen(QColor(0xb3, 0x26, 0x1e), 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // The arrow starts at x 33, inside the door whose edge is at 36, and is drawn last so that it
    // passes over that edge. Both strokes of the head end at the shaft's tip, (53, 33).
    p.drawLine(QPointF(33, 33), QPointF(53, 33));
    p.drawLine(QPointF(45, 25), QPointF(53, 33));
    p.drawLine(QPointF(45, 41), QPointF(53, 33));
}

}  // namespace

void ToolbarPainter::paint(PictureWriter& out) {
    const QColor face(0xbf, 0xd8, 0xf2);
    out.write(QStringLiteral("settings.png"), tile(face, gear));
    out.write(QStringLiteral("statistics.png"), tile(face, bars));
    out.write(QStringLiteral("tests.png"), tile(face, sheet));
    out.write(QStringLiteral("exit.png"), tile(QColor(0xf2, 0xd0, 0xc8), door));
}
