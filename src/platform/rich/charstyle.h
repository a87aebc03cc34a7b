#pragma once

#include <QFont>
#include <QString>
#include <QTextCharFormat>

#include <cstdint>
#include <optional>

namespace platform::rich {

// The character formatting the rich-text box knows, as it shows: font and size resolved
// against the document's default font.
struct CharStyle {
    enum class Script { Normal, Super, Sub };

    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    // A colour value; none for the automatic (default) text colour.
    std::optional<std::uint32_t> color;
    // The highlight behind the text, a colour value; none for no highlight.
    std::optional<std::uint32_t> background;
    QString font;
    double size = 0;
    // Superscript and subscript, smaller and above or below the line.
    Script script = Script::Normal;
    // Raised (positive) or lowered text in half points, at its own size.
    int raise = 0;

    static CharStyle of(const QTextCharFormat& format, const QFont& documentFont);
    // The format that shows this style; the font name is kept exactly as given.
    QTextCharFormat format() const;

    // The font name of a format, or the default font's when the format sets none.
    static QString fontName(const QTextCharFormat& format, const QFont& documentFont);

    bool operator==(const CharStyle&) const = default;
};

}  // namespace platform::rich
