#pragma once

#include <QString>

namespace platform::ui {

// The clipboard's text.
class Clipboard {
public:
    static QString text();
    static void setText(const QString& text);
    static void clear();
};

}  // namespace platform::ui
