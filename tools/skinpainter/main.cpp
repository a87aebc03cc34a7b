// Paints the pictures of the "Sky" skin as PNG files into a folder:
//
//   examiner_skinpainter data/Face/Sky
//
// The pictures are drawn at the pixel size at which the test window shows them (15 twips a
// pixel), so they need no smoothing when they are stretched.

#include "buttonpainter.h"
#include "framepainter.h"
#include "picturewriter.h"
#include "rowpainter.h"
#include "scrollpainter.h"
#include "skinpalette.h"

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: examiner_skinpainter <skin folder>\n");
        return 2;
    }
    PictureWriter out(QString::fromLocal8Bit(argv[1]));
    const SkinPalette palette = SkinPalette::sky();
    FramePainter::paint(palette, out);
    RowPainter::paint(palette, out);
    ScrollPainter::paint(palette, out);
    ButtonPainter::paint(palette, out);
    return out.ok() ? 0 : 1;
}
