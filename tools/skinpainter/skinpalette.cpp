/*
 * Holds the skin's colour values in one place and turns a surface into a brush gradient for the
 * painters.
 */
#include "skinpalette.h"

SkinPalette SkinPalette::sky() {
    SkinPalette p;
    p.paper = QColor(255, 255, 255);
    p.frameLine = QColor(104, 160, 222);
    // The fourth number is alpha: 45 of 255 lets most of the background through.
    p.shadow = QColor(40, 80, 140, 45);
    p.highlight = QColor(255, 255, 255, 170);
    // The order is top, bottom, outline. All three are QColor, so a swap would still compile.
    p.normal = {QColor(251, 253, 255), QColor(214, 232, 251), QColor(122, 172, 228)};
    p.hover = {QColor(255, 252, 236), QColor(255, 226, 150), QColor(226, 168, 62)};
    p.pressed = {QColor(184, 212, 243), QColor(222, 237, 252), QColor(70, 128, 198)};
    p.thumb = {QColor(160, 199, 240), QColor(108, 161, 226), QColor(70, 128, 198)};
    p.mark = QColor(44, 118, 204);
    p.markOutline = QColor(82, 138, 204);
    p.track = QColor(234, 243, 252);
    p.trackGroove = QColor(204, 224, 245);
    return p;
}

QLinearGradient SkinPalette::gradient(const Surface& surface, qreal y0, qreal y1) {
    // Both ends have x 0, so the colour changes only with y. The ends are painter coordinates, not
    // relative to the shape, so callers pass the shape's own top and bottom.
    QLinearGradient g(0, y0, 0, y1);
    g.setColorAt(0, surface.top);
    g.setColorAt(1, surface.bottom);
    return g;
}
