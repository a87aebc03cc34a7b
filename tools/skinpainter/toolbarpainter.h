#pragma once

class PictureWriter;

// The four pictures of the administrator's toolbar: settings, statistics, tests and exit.
// They are not part of a skin; the toolbar shows them whatever skin is chosen.
class ToolbarPainter {
public:
    // 975 x 975 twips.
    static constexpr int size = 65;

    static void paint(PictureWriter& out);
};
