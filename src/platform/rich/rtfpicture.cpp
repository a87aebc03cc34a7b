/*
 * Gathers the control words and data of a \pict group and turns them into an image file with a
 * shown size, or writes an image file back as such a group. Hex digits and \bin data end up in the
 * same buffer, and nothing is interpreted until shown() is called, so words and data may come in
 * any order. Qt's image reader decides in both directions whether the bytes are a picture and
 * supplies its natural size.
 */
#include "platform/rich/rtfpicture.h"

#include "platform/rich/rtftokenizer.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QtEndian>

namespace platform::rich {

namespace {

constexpr double kTwipsPerPixel = 15;
constexpr int kBitmapFileHeader = 14;
constexpr int kHexPerLine = 128;


// The natural size of a picture's bytes in pixels; empty when they are no picture.
QSize naturalSize(const QByteArray& bytes) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    return reader.canRead() ? reader.size() : QSize();
}

// A device-independent bitmap as a BMP file: the file header before it.
QByteArray bitmapFile(const QByteArray& dib) {
    // The fields read below end at byte 36, so this check keeps every read inside the data.
    if (dib.size() < 40)
        return {};
    const auto at = [&dib](int offset, int size) {
        return size == 2 ? qFromLittleEndian<quint16>(dib.constData() + offset)
                         : qFromLittleEndian<quint32>(dib.constData() + offset);
    };
    const quint32 headerSize = at(0, 4);
    const quint32 bitsPerPixel = at(14, 2);
    const quint32 compression = at(16, 4);
    const quint32 used = at(32, 4);
    // A count of zero means the full palette for up to 8 bits per pixel, 256 entries at 8 bits,
    // and no palette above that.
    const quint32 colours = used != 0 ? used : bitsPerPixel <= 8 ? 1u << bitsPerPixel : 0;
    // Colour masks follow a 40-byte header as extra bytes; larger headers contain them.
    const quint32 masks = headerSize == 40 && (compression == 3 || compression == 6) ? (compression == 3 ? 12 : 16) : 0;
    // Offset of the pixels in the file: 14 + 40 = 54 for plain 24-bit data, 14 + 40 + 256 * 4 =
    // 1078 for a full 8-bit palette. The sum is 64 bits wide so that a huge colour count cannot
    // wrap past the check below.
    const quint64 bits = kBitmapFileHeader + quint64(headerSize) + masks + quint64(colours) * 4;
    if (headerSize < 40 || bits > quint64(dib.size()) + kBitmapFileHeader)
        return {};
    QByteArray file(kBitmapFileHeader, '\0');
    file[0] = 'B';
    file[1] = 'M';
    qToLittleEndian<quint32>(quint32(dib.size() + kBitmapFileHeader), file.data() + 2);
    qToLittleEndian<quint32>(quint32(bits), file.data() + 10);
    return file + dib;
}

bool isPng(const QByteArray& bytes) { return bytes.startsWith("\x89PNG\r\n\x1a\n"); }
bool isJpeg(const QByteArray& bytes) { return bytes.startsWith("\xff\xd8\xff"); }
bool isBitmap(const QByteArray& bytes) { return bytes.startsWith("BM") && bytes.size() > kBitmapFileHeader; }

}  // namespace

// When several format words come, the last one counts. A negative goal becomes 0, which shown()
// takes as not given, and scales stay within 1 to 1000 per cent so that no side shrinks to
// nothing.
void RtfPicture::word(const QByteArray& word, bool hasParameter, int parameter) {
    const int p = hasParameter ? parameter : 0;
    if (word == "pngblip")
        kind_ = Kind::Png;
    else if (word == "jpegblip")
        kind_ = Kind::Jpeg;
    else if (word == "dibitmap")
        kind_ = Kind::Bitmap;
    else if (word == "emfblip" || word == "wmetafile" || word == "macpict" || word == "pmmetafile" ||
             word == "wbitmap")
        kind_ = Kind::Other;
    else if (word == "picwgoal")
        goalWidth_ = qMax(0, p);
    else if (word == "pichgoal")
        goalHeight_ = qMax(0, p);
    else if (word == "picscalex")
        scaleX_ = qBound(1, p, 1000);
    else if (word == "picscaley")
        scaleY_ = qBound(1, p, 1000);
}

void RtfPicture::text(unsigned char byte) {
    const int value = RtfTokenizer::hexValue(static_cast<char>(byte));
    if (value < 0)
        return;
    // Digits pair up across calls: '4' is kept as the high half, then 'F' appends 4 * 16 + 15 =
    // 79. Line breaks between the two do not disturb the pair.
    if (highNibble_ < 0) {
        highNibble_ = value;
        return;
    }
    data_.append(char(highNibble_ * 16 + value));
    highNibble_ = -1;
}

void RtfPicture::binary(const QByteArray& bytes) { data_.append(bytes); }

std::optional<RtfPicture::Shown> RtfPicture::shown() const {
    QByteArray bytes;
    if (kind_ == Kind::Png || kind_ == Kind::Jpeg)
        bytes = data_;
    else if (kind_ == Kind::Bitmap)
        bytes = bitmapFile(data_);
    else
        return std::nullopt;
    const QSize natural = naturalSize(bytes);
    if (!natural.isValid() || natural.isEmpty())
        return std::nullopt;
    // Without a goal the natural size counts, 96 pixels being 1440 twips. The scale applies to
    // either: a goal of 2880 at 50 per cent shows 1440.
    const double width = goalWidth_ > 0 ? goalWidth_ : natural.width() * kTwipsPerPixel;
    const double height = goalHeight_ > 0 ? goalHeight_ : natural.height() * kTwipsPerPixel;
    return Shown{bytes, QSizeF(width * scaleX_ / 100, height * scaleY_ / 100)};
}

QByteArray RtfPicture::rtf(const QByteArray& bytes, QSizeF twips) {
    QByteArray data = bytes;
    QSize natural = naturalSize(data);
    if (!natural.isValid() || natural.isEmpty())
        return {};
    QByteArray kind;
    if (isPng(data)) {
        kind = "\\pngblip";
    } else if (isJpeg(data)) {
        kind = "\\jpegblip";
    } else if (isBitmap(data)) {
        kind = "\\dibitmap0";
        // RTF holds the bitmap without its file header, which bitmapFile() rebuilds on reading.
        data = data.mid(kBitmapFileHeader);
    } else {
        QBuffer png(&data);
        // The buffer writes into data, so the old bytes must go first; the image is decoded from
        // the untouched parameter.
        data.clear();
        png.open(QIODevice::WriteOnly);
        QImage::fromData(bytes).save(&png, "PNG");
        kind = "\\pngblip";
    }
    QByteArray out = "{\\pict" + kind + "\\picw" + QByteArray::number(natural.width()) + "\\pich" +
                     QByteArray::number(natural.height()) + "\\picwgoal" + QByteArray::number(qRound(twips.width())) +
                     "\\pichgoal" + QByteArray::number(qRound(twips.height())) + "\r\n";
    const QByteArray hex = data.toHex();
    for (qsizetype i = 0; i < hex.size(); i += kHexPerLine)
        out += hex.mid(i, kHexPerLine) + "\r\n";
    return out + '}';
}

}  // namespace platform::rich
