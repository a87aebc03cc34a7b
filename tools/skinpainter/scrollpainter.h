#pragma once

class PictureWriter;
class SkinPalette;

// The scroll bar: up and down arrows and the thumb, each at rest and under the mouse, and the
// track, which is stretched along the bar.
class ScrollPainter {
public:
    // Sizes in pixels of the "Scroll" keys of Main.ini: W 375 and HD 375 twips; the up arrow
    // and the thumb are always 375 twips high.
    static constexpr int width = 25;
    static constexpr int arrow = 25;
    static constexpr int thumb = 25;

    static void paint(const SkinPalette& palette, PictureWriter& out);
};
