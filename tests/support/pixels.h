#pragma once

class QWidget;

// What a widget shows on the screen, measured as a user would judge it.
class Pixels {
public:
    // The grey level (0 black to 255 white) of the darkest pixel that the widget paints: its
    // text and lines, which a disabled widget shows greyed.
    static int darkest(QWidget* widget);
};
