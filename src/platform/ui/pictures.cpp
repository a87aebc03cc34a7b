/*
 * Decodes picture files into pixmaps and gives pixmap sizes in twips; both load errors carry the
 * resolved path in native form, not the path as the caller wrote it.
 */
#include "platform/ui/pictures.h"

#include "platform/errors/error.h"
#include "platform/files/filesystem.h"
#include "platform/files/paths.h"
#include "platform/ui/twips.h"

#include <QDir>
#include <QImage>

namespace platform::ui {

QPixmap Pictures::load(const QString& path) {
    const QString real = files::Paths::resolve(path);
    if (!files::FileSystem::isFile(real))
        Error::raise(Error::FileNotFound, QDir::toNativeSeparators(real));
    QImage image;
    // QImage recognises the format itself and returns false when it can't decode the file.
    if (!image.load(real))
        Error::raise(Error::InvalidPicture, QDir::toNativeSeparators(real));
    return QPixmap::fromImage(image);
}

double Pictures::widthTwips(const QPixmap& picture) { return toTwips(picture.width()); }
double Pictures::heightTwips(const QPixmap& picture) { return toTwips(picture.height()); }

}  // namespace platform::ui
