/*
 * Layers a shadow, a filled outline and a thin inner line on one picture, then cuts it up by a
 * table that pairs file names with grid cells.
 */
#include "framepainter.h"

#include "picturewriter.h"
#include "skinpalette.h"

#include <QPainter>

void FramePainter::paint(const SkinPalette& palette, PictureWriter& out) {
    const int b = border;
    QImage whole = PictureWriter::blank(3 * b, 3 * b);
    {
        QPainter p(&whole);
        p.setRenderHint(QPainter::Antialiasing);
        // With b = 10 the frame runs from x 2 to 28, so the outline's corner radius of 7 ends at x
        // 9 and 21, within the corner cells.
        const QRectF frame(2, 1.5, 3 * b - 4, 3 * b - 4.5);
        p.setPen(Qt::NoPen);
        p.setBrush(palette.shadow);
        p.drawRoundedRect(frame.translated(0, 1.5), 8, 8);
        p.setBrush(palette.paper);
        p.setPen(QPen(palette.frameLine, 2));
        p.drawRoundedRect(frame, 7, 7);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(palette.normal.bottom, 1));
        p.drawRoundedRect(frame.adjusted(2.5, 2.5, -2.5, -2.5), 5, 5);
    }
    const struct {
        const char* name;
        int column;
        int row;
    } pieces[] = {
        {"rich_00.png", 0, 0},  {"rich_01.png", 2, 0},   {"rich_10.png", 0, 2},  {"rich_11.png", 2, 2},
        {"rich_top.png", 1, 0}, {"rich_bottom.png", 1, 2}, {"rich_left.png", 0, 1}, {"rich_right.png", 2, 1},
    };
    // The digits in a name are row, then column: rich_01 is column 2, row 0, copied from (20, 0).
    // The centre cell has no entry.
    for (const auto& piece : pieces)
        out.write(QLatin1String(piece.name), whole.copy(piece.column * b, piece.row * b, b, b));
}
