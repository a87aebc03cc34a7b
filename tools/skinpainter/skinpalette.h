#pragma once

#include <QColor>
#include <QLinearGradient>

// The colours of the "Sky" skin: light sky-blue surfaces with blue outlines, a sunny tint
// for whatever lies under the mouse, and a deeper blue for what is pressed or chosen.
class SkinPalette {
public:
    // A two-colour vertical gradient with its outline.
    struct Surface {
        QColor top;
        QColor bottom;
        QColor outline;
    };

    static SkinPalette sky();
    // The surface's gradient from y0 (top colour) to y1 (bottom colour).
    static QLinearGradient gradient(const Surface& surface, qreal y0, qreal y1);

    QColor paper;        // inside the text frames and the state glyphs
    QColor frameLine;    // outline of the text frames
    QColor shadow;       // soft shadow under frames and buttons
    QColor highlight;    // thin light line along the top of a raised surface
    Surface normal;      // rows, buttons and arrows at rest
    Surface hover;       // the same under the mouse
    Surface pressed;     // a caption button held down
    Surface thumb;       // the scroll thumb at rest
    QColor mark;         // ticks, dots and arrow heads
    QColor markOutline;  // outline of the state glyphs
    QColor track;        // the scroll track
    QColor trackGroove;  // the groove along the middle of the track
};
