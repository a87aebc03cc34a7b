#pragma once

#include <QByteArray>

// Small media files written byte by byte, so that tests need no fixture they cannot explain.
class MediaFiles {
public:
    // A mono 16-bit PCM WAV file holding a 440 Hz tone.
    static QByteArray sineWav(double seconds);
    // An AVI file of uncompressed 24-bit frames, a colour band moving across a 32 x 24 picture
    // at 10 frames per second.
    static QByteArray rawVideo(double seconds);
    // Bytes that are no media format.
    static QByteArray garbage(int size);
};
