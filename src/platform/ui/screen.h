#pragma once

#include <QStringList>

namespace platform::ui {

// The screen: its size in twips and its fonts.
class Screen {
public:
    static double width();
    static double height();
    static QStringList fonts();
};

}  // namespace platform::ui
