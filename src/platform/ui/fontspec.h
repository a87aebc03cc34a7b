#pragma once

#include <QFont>
#include <QString>

namespace platform::ui {

// A font as the original describes it: a face name (the original's, such as "MS Sans Serif"),
// a size in points and the four effects.
struct FontSpec {
    QString name = QStringLiteral("MS Sans Serif");
    double size = 8.25;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikethrough = false;
    int charset = 204;  // Cyrillic

    // A face in a size, with or without bold and italic.
    static FontSpec of(const QString& name, double size, bool bold = false, bool italic = false) {
        FontSpec spec;
        spec.name = name;
        spec.size = size;
        spec.bold = bold;
        spec.italic = italic;
        return spec;
    }

    // The Qt font that shows it: the face under its own name, shown in an installed look-alike.
    QFont toQFont() const;

    bool operator==(const FontSpec&) const = default;
};

}  // namespace platform::ui
