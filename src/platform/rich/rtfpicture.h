#pragma once

#include <QByteArray>
#include <QSizeF>

#include <optional>

namespace platform::rich {

// A picture of RTF, a \pict group: gathered from the group's control words and data as they
// come, and written back from the picture's bytes. Pictures that can be shown are PNG, JPEG
// and device-independent bitmaps (held as BMP files); metafiles and the rest cannot.
class RtfPicture {
public:
    struct Shown {
        QByteArray bytes;  // a PNG, JPEG or BMP file
        QSizeF twips;      // the shown size
    };

    void word(const QByteArray& word, bool hasParameter, int parameter);
    // A byte of the group's text: hex digits of the data; anything else is ignored.
    void text(unsigned char byte);
    // Data given as \binN.
    void binary(const QByteArray& bytes);
    // The picture, when it can be shown.
    std::optional<Shown> shown() const;

    // The \pict group of a picture's bytes shown at that size; empty when the bytes are no
    // picture. A picture in a format RTF does not hold is written as PNG.
    static QByteArray rtf(const QByteArray& bytes, QSizeF twips);

private:
    enum class Kind { None, Png, Jpeg, Bitmap, Other };

    Kind kind_ = Kind::None;
    int goalWidth_ = 0;
    int goalHeight_ = 0;
    int scaleX_ = 100;
    int scaleY_ = 100;
    QByteArray data_;
    int highNibble_ = -1;
};

}  // namespace platform::rich
