// Renders the README's screenshots from the real windows, offscreen:
//
//   examiner_screenshots build/stage docs/screenshots
//
// (the build's target "screenshots" runs it so). The first argument is the program's data as
// the build lays it out, the second the folder that receives the PNG files. The windows are
// drawn on an offscreen screen of a fixed size, so that every rendering gives the same pictures.

#include "screenshotroad.h"

#include <QApplication>
#include <QTemporaryFile>

#include <cstdio>

namespace {

// The main window fills the screen; 640 x 560 pixels is a little more than its smallest size.
const char* const ScreenConfiguration = R"({"windowFrameMargins": false, "screens": [{"name": "screenshots",
    "x": 0, "y": 0, "width": 640, "height": 560, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})";

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: examiner_screenshots <program data folder> <output folder>\n");
        return 2;
    }
    QTemporaryFile screen;
    if (!screen.open() || screen.write(ScreenConfiguration) < 0 || !screen.flush()) {
        std::fprintf(stderr, "examiner_screenshots: cannot write the screen configuration\n");
        return 1;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + screen.fileName().toLocal8Bit());
    QApplication app(argc, argv);
    ScreenshotRoad road(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]));
    return road.render() ? 0 : 1;
}
