#pragma once

#include <QPixmap>
#include <QString>

namespace platform::ui {

// Picture files (BMP, JPEG, PNG, GIF ...) for images and picture boxes.
class Pictures {
public:
    // The picture of a file; Error 53 when it is missing, 481 when it holds no picture.
    static QPixmap load(const QString& path);
    // A picture's size in twips.
    static double widthTwips(const QPixmap& picture);
    static double heightTwips(const QPixmap& picture);
};

}  // namespace platform::ui
