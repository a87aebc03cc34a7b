/*
 * Paints the answer row in two independent steps that share only the palette and the writer. The
 * bar is drawn whole and then cut into three pieces, so the pieces fit each other. The glyphs are
 * drawn one by one, each on its own fresh picture, by two nested loops over shape and state.
 */
#include "rowpainter.h"

#include "picturewriter.h"
#include "skinpalette.h"

#include <QPainter>
#include <QPainterPath>

void RowPainter::paint(const SkinPalette& palette, PictureWriter& out) {
    paintBar(palette, out);
    paintGlyphs(palette, out);
}

void RowPainter::paintBar(const SkinPalette& palette, PictureWriter& out) {
    // Rows stand one under the other; the bar leaves a small gap above and below.
    const int middle = 20;
    // The picture is 10 + 20 + 10 = 40 wide. The middle width is free to change, because the
    // columns between the caps are alike.
    QImage whole = PictureWriter::blank(2 * cap + middle, height);
    {
        QPainter p(&whole);
        p.setRenderHint(QPainter::Antialiasing);
        // The bar spans x 1 to 39, so its radius of 9 ends at x 10 and 30, exactly where the caps
        // are cut. A larger radius would put part of the curve into the middle piece, where
        // stretching would distort it.
        const QRectF bar(1, 3, whole.width() - 2, height - 7);
        p.setPen(Qt::NoPen);
        p.setBrush(palette.shadow);
        p.drawRoundedRect(bar.translated(0, 1.5), 9, 9);
        p.setBrush(SkinPalette::gradient(palette.normal, bar.top(), bar.bottom()));
        p.setPen(QPen(palette.normal.outline, 1.2));
        p.drawRoundedRect(bar, 9, 9);
        p.setPen(QPen(palette.highlight, 1));
        p.drawLine(QPointF(cap, bar.top() + 1.5), QPointF(whole.width() - cap, bar.top() + 1.5));
    }
    // The cuts cover x 0 to 10, 10 to 30 and 30 to 40, with no column lost or used twice.
    out.write(QStringLiteral("row_left.png"), whole.copy(0, 0, cap, height));
    out.write(QStringLiteral("row_middle.png"), whole.copy(cap, 0, middle, height));
    out.write(QStringLiteral("row_right.png"), whole.copy(cap + middle, 0, cap, height));
}

void RowPainter::paintGlyphs(const SkinPalette& palette, PictureWriter& out) {
    // With a glyph of 33 the box is 19 x 19 and its centre is (16.5, 16.5), the point from which
    // the dot and the tick are measured.
    const QRectF box(7, 7, glyph - 14, glyph - 14);
    const QPointF centre = box.center();
    for (const bool option : {false, true}) {
        for (const bool on : {false, true}) {
            QImage image = PictureWriter::blank(glyph, glyph);
            QPainter p(&image);
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(Qt::NoPen);
            p.setBrush(palette.shadow);
            if (option)
                p.drawEllipse(box.translated(0, 1.2));
            else
                p.drawRoundedRect(box.translated(0, 1.2), 4, 4);
            // The shadow was drawn without a pen, so the outline pen has to be set again here for
            // both shapes.
            p.setPen(QPen(on ? palette.mark : palette.markOutline, 1.5));
            if (option) {
                p.setBrush(palette.paper);
                p.drawEllipse(box);
                if (on) {
                    // Without a pen the dot keeps its radius of 5 and leaves a ring of paper
                    // inside the outline of radius 9.5.
                    p.setPen(Qt::NoPen);
                    p.setBrush(palette.mark);
                    p.drawEllipse(centre, 5, 5);
                }
            } else {
                // A check box that is on is filled with the mark colour, so its tick is drawn in
                // the paper colour to stand out.
                p.setBrush(on ? QBrush(palette.mark) : QBrush(palette.paper));
                p.drawRoundedRect(box, 4, 4);
                if (on) {
                    QPainterPath tick;
                    // The tick runs from (11.5, 16.5) down to (15, 20) and up to (21.5, 13).
                    tick.moveTo(centre + QPointF(-5, 0));
                    tick.lineTo(centre + QPointF(-1.5, 3.5));
                    tick.lineTo(centre + QPointF(5, -3.5));
                    p.setBrush(Qt::NoBrush);
                    p.setPen(QPen(palette.paper, 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
                    p.drawPath(tick);
                }
            }
            // The painter is ended before the picture is passed on for saving.
            p.end();
            const QString name = QString::fromLatin1(option ? "option_" : "check_") +
                                 QString::fromLatin1(on ? "on.png" : "off.png");
            out.write(name, image);
        }
    }
}
