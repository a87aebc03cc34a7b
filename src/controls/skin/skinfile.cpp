/*
 * Opens a skin's Main.ini and turns its entries into texts, numbers, sizes, colours and pictures.
 * The readers build on each other: text fetches the raw value, number converts it, wholeNumber
 * narrows that, and the size and colour readers add their range checks. Their faults go through
 * fail, which throws an error naming the place in the file. reportOnce shows such an error and
 * remembers its message for the whole run of the program.
 */
#include "controls/skin/skinfile.h"

#include "controls/skin/currentskin.h"
#include "platform/errors/error.h"
#include "platform/files/filesystem.h"
#include "platform/files/paths.h"
#include "platform/files/programfolder.h"
#include "platform/text/conversions.h"
#include "platform/text/uitexts.h"
#include "platform/ui/interaction.h"
#include "platform/ui/pictures.h"

#include <QGuiApplication>
#include <QSet>

using platform::Error;
using platform::text::Conversions;
using platform::text::UiTexts;

QString SkinFile::wording(const char* key, const char* english, UiTexts::Values values) {
    return UiTexts::text(QStringLiteral("SYS"), QLatin1String(key), QLatin1String(english), values);
}

// The name is taken at construction, so a later change of CurrentSkinName does not affect an
// object that is already open.
SkinFile::SkinFile() : SkinFile(CurrentSkinName()) {}

SkinFile::SkinFile(const QString& skinName) : folder_(folderOf(skinName)) {
    ini_.setFileName(path());
}

QString SkinFile::folderOf(const QString& skinName) {
    return platform::files::ProgramFolder::path() + QStringLiteral("\\Face\\") + skinName + QStringLiteral("\\");
}

bool SkinFile::exists() const { return platform::files::FileSystem::isFile(path()); }

// Never returns; number, wholeNumber and picture depend on that, as their catch blocks end without
// a value.
void SkinFile::fail(int number, const QString& section, const QString& key, const QString& fault) const {
    throw Error(
        number,
        wording(
            "SkinFault", "Skin file %file, [%section] %key: %fault",
            {{"file", platform::files::Paths::resolve(path())}, {"section", section}, {"key", key}, {"fault", fault}}));
}

QString SkinFile::text(const QString& section, const QString& key) const { return ini_.Value(section, key); }

QString SkinFile::requiredText(const QString& section, const QString& key) const {
    const QString value = text(section, key);
    // Only the missing value fails here; an empty text is passed on to the caller.
    if (value == ClsINI::missing())
        fail(Error::InvalidUseOfNull, section, key, wording("SkinNoValue", "no value"));
    return value;
}

// Skins are shared between stations whatever their locale, so either mark is accepted.
double SkinFile::toNumber(const QString& text) {
    // Both marks become the system's own before the conversion: where that is a comma, "8.25" is
    // read as "8,25". Digit grouping is therefore not possible, and "1,000" means one.
    QString value = text;
    const QString mark = Conversions::decimalPoint();
    value.replace(QLatin1Char('.'), mark).replace(QLatin1Char(','), mark);
    return Conversions::toDouble(value);
}

double SkinFile::number(const QString& section, const QString& key) const {
    const QString value = text(section, key);
    // Tested before the conversion, so that an absent key is reported as having no value and not
    // as a bad number.
    if (value == ClsINI::missing())
        fail(Error::TypeMismatch, section, key, wording("SkinNoValue", "no value"));
    try {
        return toNumber(value);
    } catch (const Error&) {
        fail(Error::TypeMismatch, section, key,
             wording("SkinNotNumber", "\"%value\" is not a number", {{"value", value}}));
    }
}

double SkinFile::size(const QString& section, const QString& key) const {
    const double value = number(section, key);
    // Zero is a valid size.
    if (value < 0)
        fail(Error::InvalidPropertyValue, section, key,
             wording("SkinNegativeSize", "size %value is below zero", {{"value", text(section, key)}}));
    return value;
}

int SkinFile::wholeSize(const QString& section, const QString& key) const {
    const int value = wholeNumber(section, key);
    // The sign is tested after the conversion to a whole number, so the message shows the
    // converted value and not the text of the file.
    if (value < 0)
        fail(Error::InvalidPropertyValue, section, key,
             wording("SkinNegativeSize", "size %value is below zero", {{"value", QString::number(value)}}));
    return value;
}

int SkinFile::wholeNumber(const QString& section, const QString& key) const {
    // Stays outside the try block: a missing or malformed value keeps its own error, and only a
    // failed narrowing is reported as out of range.
    const double value = number(section, key);
    try {
        return Conversions::toInteger(value);
    } catch (const Error&) {
        fail(Error::Overflow, section, key,
             wording("SkinNumberOutOfRange", "number %value is out of range", {{"value", text(section, key)}}));
    }
}

std::uint32_t SkinFile::color(const QString& section) const {
    std::uint32_t value = 0;
    int shift = 0;
    for (const char* key : {"RGB.Red", "RGB.Green", "RGB.Blue"}) {
        const int part = wholeNumber(section, QLatin1String(key));
        // Each part must fit its 8 bits, or it would spill into the next colour: 256 for red would
        // count as 1 for green.
        if (part < 0 || part > 255)
            fail(Error::Overflow, section, QLatin1String(key),
                 wording("SkinColorOutOfRange", "%value is outside 0..255", {{"value", QString::number(part)}}));
        // Red takes the lowest byte, then green, then blue: 255, 128 and 0 give 255 + 128 * 256 =
        // 33023.
        value |= static_cast<std::uint32_t>(part) << shift;
        shift += 8;
    }
    return value;
}

QPixmap SkinFile::picture(const QString& section, const QString& key) const {
    const QString value = text(section, key);
    if (value == ClsINI::missing())
        fail(Error::FileNotFound, section, key, wording("SkinNoPicture", "no picture name"));
    try {
        return platform::ui::Pictures::load(folder_ + value);
    } catch (const Error& error) {
        // Keeps the loader's error number and puts its message inside one that names the key and
        // the picture.
        fail(error.number(), section, key,
             wording("SkinPictureUnreadable", "picture \"%picture\" cannot be loaded (%fault)",
                     {{"picture", value}, {"fault", error.message()}}));
    }
}

namespace {
QSet<QString>& shown() {
    static QSet<QString> reports;
    return reports;
}
}  // namespace

void SkinFile::reportOnce(const Error& error) {
    // The whole message is the key. As the messages of fail name file, section and key, a fault in
    // another key is still shown.
    if (shown().contains(error.message()))
        return;
    // Recorded before the box opens, so that a control meeting the same fault while the box is up
    // does not open a second one.
    shown().insert(error.message());
    platform::ui::Interaction::current().messageBox(
        wording("SkinPlainLook", "%fault%stThe element is shown without the skin.", {{"fault", error.message()}}),
        platform::ui::MsgBox::Exclamation, QGuiApplication::applicationDisplayName());
}

void SkinFile::forgetReports() { shown().clear(); }
