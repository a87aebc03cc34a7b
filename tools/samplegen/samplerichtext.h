#pragma once

#include <QByteArray>
#include <QString>

// The RTF of a text written in a description: plain text (one paragraph per line) or, when it
// begins with "<", HTML; written by the rich-text box's own writer in a font the program
// shows on every system.
class SampleRichText {
public:
    static QByteArray rtf(const QString& source, int pointSize);
};
