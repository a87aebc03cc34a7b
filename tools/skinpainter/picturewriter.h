#pragma once

#include <QImage>
#include <QString>

// Writes the painted pictures as PNG files into one folder, compressed as far as PNG goes.
class PictureWriter {
public:
    explicit PictureWriter(const QString& folder);

    // A new transparent picture of w x h pixels to paint on.
    static QImage blank(int width, int height);

    void write(const QString& fileName, const QImage& image);
    // False when any picture could not be written (each failure is printed).
    bool ok() const { return ok_; }

private:
    QString folder_;
    bool ok_ = true;
};
