/*
 * Renders the widget with grab() and scans its pixels for the lowest grey level; 255 stands when
 * nothing is darker, as for an empty image.
 */
#include "support/pixels.h"

#include <QImage>
#include <QWidget>

#include <algorithm>

int Pixels::darkest(QWidget* widget) {
    const QImage image = widget->grab().toImage();
    int level = 255;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            level = std::min(level, qGray(image.pixel(x, y)));
    return level;
}
