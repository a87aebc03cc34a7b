#pragma once

#include <QString>
#include <QStringList>

namespace platform::ui {

// Qt's own texts (the buttons of message boxes, the file, colour and font dialogs) in one
// language, whatever the system's locale: Qt's translation files "<module>_<code>.qm" from
// the folder "translations" of the program folder. The empty code leaves Qt's own English.
class QtTranslation {
public:
    // The translations installed with the program, for each code it uses.
    static QStringList modules();
    static QString folder();
    // Replaces the translation in use; false when a file of the code is missing or unreadable
    // (Qt then speaks English).
    static bool use(const QString& code);
    static QString code();
};

}  // namespace platform::ui
