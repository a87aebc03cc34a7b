#pragma once

class PictureWriter;
class SkinPalette;

// The answer row: its left cap, stretched middle piece and right cap, cut from one painted
// rounded bar, and the four state glyphs (check box off and on, option off and on).
class RowPainter {
public:
    // Sizes in pixels of the "Link" keys of Main.ini: H 495, W1 495, W2 and W4 150 twips.
    static constexpr int height = 33;
    static constexpr int glyph = 33;
    static constexpr int cap = 10;

    static void paint(const SkinPalette& palette, PictureWriter& out);

private:
    static void paintBar(const SkinPalette& palette, PictureWriter& out);
    static void paintGlyphs(const SkinPalette& palette, PictureWriter& out);
};
