#pragma once

#include <QString>
#include <QStringList>

namespace platform::ui {

// Font faces: the original's names mapped to installed look-alikes, and the screen's list.
class Fonts {
public:
    // The installed family that shows a face of the original (MS Sans Serif, Arial, Comic Sans
    // MS, Courier New, Times New Roman ...); an installed face is used as it is.
    static QString family(const QString& face);
    // The faces offered on this screen, sorted.
    static QStringList screenFonts();
    // True when a face can be shown (installed, or one of the mapped faces of the original).
    static bool exists(const QString& face);
    // Makes Qt show every face of the original in its look-alike wherever the name is used
    // as it stands (rich text keeps the original's names). Done once.
    static void installSubstitutions();
};

}  // namespace platform::ui
