// Paints the pictures of the "Sky" skin, of the administrator's toolbar, or the program's icon,
// as PNG files into a folder:
//
//   examiner_skinpainter data/Face/Sky
//   examiner_skinpainter --toolbar data/Zero/Face
//   examiner_skinpainter --icon data/Zero
//
// The pictures are drawn at the pixel size at which the test window shows them (15 twips a
// pixel), so they need no smoothing when they are stretched.

#include "buttonpainter.h"
#include "framepainter.h"
#include "iconpainter.h"
#include "picturewriter.h"
#include "rowpainter.h"
#include "scrollpainter.h"
#include "skinpalette.h"
#include "toolbarpainter.h"

#include <cstdio>

int main(int argc, char** argv) {
    if (argc == 3 && QString::fromLocal8Bit(argv[1]) == QStringLiteral("--toolbar")) {
        PictureWriter out(QString::fromLocal8Bit(argv[2]));
        ToolbarPainter::paint(out);
        return out.ok() ? 0 : 1;
    }
    if (argc == 3 && QString::fromLocal8Bit(argv[1]) == QStringLiteral("--icon")) {
        PictureWriter out(QString::fromLocal8Bit(argv[2]));
        IconPainter::paint(out);
        return out.ok() ? 0 : 1;
    }
    if (argc != 2) {
        std::fprintf(stderr, "usage: examiner_skinpainter <skin folder> | --toolbar <folder> | --icon <folder>\n");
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
