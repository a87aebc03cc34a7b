#pragma once

class PictureWriter;

// The program's icon, examiner.png, which every window and viewer carries: a test sheet with
// a tick on a blue tile, in the colours of the administrator's toolbar.
class IconPainter {
public:
    static constexpr int size = 256;

    static void paint(PictureWriter& out);
};
