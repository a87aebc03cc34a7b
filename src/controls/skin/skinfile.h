#pragma once

#include "platform/files/clsini.h"
#include "platform/text/uitexts.h"

#include <QPixmap>
#include <QString>

#include <cstdint>

namespace platform {
class Error;
}

// The description file Main.ini of a skin folder Face\<skin>\, read whole when it is opened.
// The typed readers raise a platform::Error whose message names the skin file, the section
// and the key, for a required key that is missing or malformed and for a picture that cannot
// be loaded; controls catch it, report it once (reportOnce) and fall back to the plain look.
class SkinFile {
public:
    // The active skin (CurrentSkinName).
    SkinFile();
    explicit SkinFile(const QString& skinName);

    // Face\<skin>\ under the program folder, and its Main.ini.
    static QString folderOf(const QString& skinName);
    QString folder() const { return folder_; }
    QString path() const { return folder_ + QStringLiteral("Main.ini"); }
    // True when the skin folder holds a Main.ini.
    bool exists() const;

    // The raw value; the missing value (one NUL) when absent.
    QString text(const QString& section, const QString& key) const;
    // The value of a key that must be present (a font name).
    QString requiredText(const QString& section, const QString& key) const;
    // A whole number that fits 16 bits.
    int wholeNumber(const QString& section, const QString& key) const;
    // A number by the system's conversion; a point or a comma is the decimal mark.
    double number(const QString& section, const QString& key) const;
    // Sizes in twips: numbers that are not negative.
    double size(const QString& section, const QString& key) const;
    int wholeSize(const QString& section, const QString& key) const;
    // The colour of the keys RGB.Red, RGB.Green and RGB.Blue (each a whole number 0..255).
    std::uint32_t color(const QString& section) const;
    // The picture of a key: skin folder + value.
    QPixmap picture(const QString& section, const QString& key) const;

    // Shows a skin fault once per message in a message box; later faults of the same kind
    // stay quiet so that a broken skin does not flood the user.
    static void reportOnce(const platform::Error& error);
    // Forgets the faults already shown (tests).
    static void forgetReports();

    // Raises the fault of a key whose value a control found unusable.
    [[noreturn]] void fail(int number, const QString& section, const QString& key, const QString& fault) const;

    // The words of a fault: the language text of the key in section SYS, or the English
    // wording given.
    static QString wording(const char* key, const char* english, platform::text::UiTexts::Values values = {});

    // A skin's number text read as number() reads it (Error 13 when it is none), for values
    // that carry a number after a rule letter.
    static double toNumber(const QString& text);

private:
    QString folder_;
    ClsINI ini_;
};
