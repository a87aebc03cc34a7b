#pragma once

class PictureWriter;
class SkinPalette;

// The caption button's three pictures: at rest, under the mouse and pressed. Each is
// stretched over the whole button; the size is that of the test window's buttons.
class ButtonPainter {
public:
    // 1935 x 735 twips.
    static constexpr int width = 129;
    static constexpr int height = 49;

    static void paint(const SkinPalette& palette, PictureWriter& out);
};
