#include "mediafiles.h"

#include <QList>
#include <QtEndian>

#include <cmath>
#include <numbers>

namespace {

// Little-endian fields and RIFF chunks, as both WAV and AVI are built.
class Riff {
public:
    void u16(quint16 v) {
        char b[2];
        qToLittleEndian(v, b);
        bytes.append(b, 2);
    }
    void u32(quint32 v) {
        char b[4];
        qToLittleEndian(v, b);
        bytes.append(b, 4);
    }
    void tag(const char* fourcc) { bytes.append(fourcc, 4); }
    // Starts a chunk and returns where its size goes; end() fills the size in.
    qsizetype begin(const char* fourcc) {
        tag(fourcc);
        u32(0);
        return bytes.size();
    }
    void end(qsizetype start) {
        qToLittleEndian(static_cast<quint32>(bytes.size() - start), bytes.data() + start - 4);
        if (bytes.size() % 2)
            bytes.append('\0');
    }

    QByteArray bytes;
};

}  // namespace

QByteArray MediaFiles::sineWav(double seconds) {
    constexpr quint32 rate = 8000;
    const auto samples = static_cast<quint32>(seconds * rate);
    Riff riff;
    const qsizetype file = riff.begin("RIFF");
    riff.tag("WAVE");
    const qsizetype format = riff.begin("fmt ");
    riff.u16(1);          // PCM
    riff.u16(1);          // channels
    riff.u32(rate);
    riff.u32(rate * 2);   // bytes per second
    riff.u16(2);          // bytes per frame
    riff.u16(16);         // bits per sample
    riff.end(format);
    const qsizetype data = riff.begin("data");
    for (quint32 i = 0; i < samples; ++i) {
        const double wave = std::sin(2 * std::numbers::pi * 440 * i / rate);
        riff.u16(static_cast<quint16>(static_cast<qint16>(8000 * wave)));
    }
    riff.end(data);
    riff.end(file);
    return riff.bytes;
}

QByteArray MediaFiles::rawVideo(double seconds) {
    constexpr quint32 width = 32, height = 24, fps = 10;
    constexpr quint32 frameBytes = width * height * 3;  // rows of 96 bytes need no padding
    const auto frames = static_cast<quint32>(seconds * fps);
    Riff riff;
    const qsizetype file = riff.begin("RIFF");
    riff.tag("AVI ");

    const qsizetype headers = riff.begin("LIST");
    riff.tag("hdrl");
    const qsizetype main = riff.begin("avih");
    // microseconds per frame, bytes per second, padding, flags (has an index), frames,
    // initial frames, streams, buffer size, width, height, four reserved
    for (quint32 v : {1000000 / fps, frameBytes * fps, 0u, 0x10u, frames, 0u, 1u, frameBytes, width, height,
                      0u, 0u, 0u, 0u})
        riff.u32(v);
    riff.end(main);
    const qsizetype streamList = riff.begin("LIST");
    riff.tag("strl");
    const qsizetype stream = riff.begin("strh");
    riff.tag("vids");
    riff.tag("DIB ");
    // flags, priority and language, initial frames, scale, rate, start, length, buffer size,
    // quality (none), sample size (frames vary)
    for (quint32 v : {0u, 0u, 0u, 1u, fps, 0u, frames, frameBytes, 0xFFFFFFFFu, 0u})
        riff.u32(v);
    for (quint16 v : {quint16(0), quint16(0), quint16(width), quint16(height)})  // frame rectangle
        riff.u16(v);
    riff.end(stream);
    const qsizetype format = riff.begin("strf");
    riff.u32(40);         // header size
    riff.u32(width);
    riff.u32(height);     // positive: rows bottom-up
    riff.u16(1);          // planes
    riff.u16(24);         // bits per pixel
    for (quint32 v : {0u /* uncompressed */, frameBytes, 0u, 0u, 0u, 0u})
        riff.u32(v);
    riff.end(format);
    riff.end(streamList);
    riff.end(headers);

    const qsizetype movie = riff.begin("LIST");
    const qsizetype movieTag = riff.bytes.size();
    riff.tag("movi");
    QList<quint32> offsets;
    for (quint32 f = 0; f < frames; ++f) {
        offsets.append(static_cast<quint32>(riff.bytes.size() - movieTag));
        const qsizetype frame = riff.begin("00db");
        for (quint32 y = 0; y < height; ++y)
            for (quint32 x = 0; x < width; ++x) {
                const bool band = (x + f * 3) % width < 8;
                riff.bytes.append(band ? '\xFF' : '\x20');  // blue
                riff.bytes.append(band ? '\x80' : '\x20');  // green
                riff.bytes.append(band ? '\x00' : '\x20');  // red
            }
        riff.end(frame);
    }
    riff.end(movie);

    const qsizetype index = riff.begin("idx1");
    for (quint32 offset : offsets) {
        riff.tag("00db");
        riff.u32(0x10);   // key frame
        riff.u32(offset);
        riff.u32(frameBytes);
    }
    riff.end(index);
    riff.end(file);
    return riff.bytes;
}

QByteArray MediaFiles::garbage(int size) {
    QByteArray bytes(size, '\0');
    quint32 x = 12345;
    for (char& c : bytes) {
        x = x * 1103515245 + 12345;
        c = static_cast<char>(x >> 24);
    }
    return bytes;
}
