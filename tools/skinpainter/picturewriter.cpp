/*
 * Supplies empty pictures and saves finished ones, keeping one flag for the outcome of all saves.
 */
#include "picturewriter.h"

#include <QDir>

#include <cstdio>

PictureWriter::PictureWriter(const QString& folder) : folder_(folder) { QDir().mkpath(folder); }

QImage PictureWriter::blank(int width, int height) {
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels until it is filled.
    image.fill(Qt::transparent);
    return image;
}

void PictureWriter::write(const QString& fileName, const QImage& image) {
    const QString path = folder_ + QLatin1Char('/') + fileName;
    // Quality 0 asks the PNG writer for its strongest compression.
    if (!image.convertToFormat(QImage::Format_ARGB32).save(path, "PNG", 0)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        // Nothing sets the flag back to true, and the pictures after a failed one are still
        // attempted.
        ok_ = false;
        return;
    }
    std::printf("%s\n", qPrintable(path));
}
