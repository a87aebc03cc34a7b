#pragma once

class PictureWriter;
class SkinPalette;

// The eight pieces of the frame around a text box: one rounded frame painted on a 3 x 3 grid
// of border-sized cells and cut along the grid, so that corners and edges meet without a seam
// however far the edges are stretched.
class FramePainter {
public:
    // Border size in pixels: 150 twips, the K1 to K4 of Main.ini.
    static constexpr int border = 10;

    static void paint(const SkinPalette& palette, PictureWriter& out);
};
