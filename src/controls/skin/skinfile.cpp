#include "controls/skin/skinfile.h"

#include "controls/skin/currentskin.h"
#include "platform/errors/error.h"
#include "platform/files/filesystem.h"
#include "platform/files/paths.h"
#include "platform/files/programfolder.h"
#include "platform/text/conversions.h"
#include "platform/ui/interaction.h"
#include "platform/ui/pictures.h"

#include <QGuiApplication>
#include <QSet>

using platform::Error;
using platform::text::Conversions;

SkinFile::SkinFile() : SkinFile(CurrentSkinName()) {}

SkinFile::SkinFile(const QString& skinName) : folder_(folderOf(skinName)) {
    ini_.setFileName(path());
}

QString SkinFile::folderOf(const QString& skinName) {
    return platform::files::ProgramFolder::path() + QStringLiteral("\\Face\\") + skinName + QStringLiteral("\\");
}

bool SkinFile::exists() const { return platform::files::FileSystem::isFile(path()); }

void SkinFile::fail(int number, const QString& section, const QString& key, const QString& fault) const {
    throw Error(number, QStringLiteral("Файл оформления %1, [%2] %3: %4")
                            .arg(platform::files::Paths::resolve(path()), section, key, fault));
}

QString SkinFile::text(const QString& section, const QString& key) const { return ini_.Value(section, key); }

QString SkinFile::requiredText(const QString& section, const QString& key) const {
    const QString value = text(section, key);
    if (value == ClsINI::missing())
        fail(Error::InvalidUseOfNull, section, key, QStringLiteral("нет значения"));
    return value;
}

// Skins are shared between stations whatever their locale, so either mark is accepted.
double SkinFile::toNumber(const QString& text) {
    QString value = text;
    const QString mark = Conversions::locale().decimalPoint();
    value.replace(QLatin1Char('.'), mark).replace(QLatin1Char(','), mark);
    return Conversions::toDouble(value);
}

double SkinFile::number(const QString& section, const QString& key) const {
    const QString value = text(section, key);
    if (value == ClsINI::missing())
        fail(Error::TypeMismatch, section, key, QStringLiteral("нет значения"));
    try {
        return toNumber(value);
    } catch (const Error&) {
        fail(Error::TypeMismatch, section, key, QStringLiteral("\"%1\" не число").arg(value));
    }
}

double SkinFile::size(const QString& section, const QString& key) const {
    const double value = number(section, key);
    if (value < 0)
        fail(Error::InvalidPropertyValue, section, key, QStringLiteral("размер %1 меньше нуля").arg(text(section, key)));
    return value;
}

int SkinFile::wholeSize(const QString& section, const QString& key) const {
    const int value = wholeNumber(section, key);
    if (value < 0)
        fail(Error::InvalidPropertyValue, section, key, QStringLiteral("размер %1 меньше нуля").arg(value));
    return value;
}

int SkinFile::wholeNumber(const QString& section, const QString& key) const {
    const double value = number(section, key);
    try {
        return Conversions::toInteger(value);
    } catch (const Error&) {
        fail(Error::Overflow, section, key, QStringLiteral("число %1 вне допустимых границ").arg(text(section, key)));
    }
}

std::uint32_t SkinFile::color(const QString& section) const {
    std::uint32_t value = 0;
    int shift = 0;
    for (const char* key : {"RGB.Red", "RGB.Green", "RGB.Blue"}) {
        const int part = wholeNumber(section, QLatin1String(key));
        if (part < 0 || part > 255)
            fail(Error::Overflow, section, QLatin1String(key), QStringLiteral("%1 вне границ 0..255").arg(part));
        value |= static_cast<std::uint32_t>(part) << shift;
        shift += 8;
    }
    return value;
}

QPixmap SkinFile::picture(const QString& section, const QString& key) const {
    const QString value = text(section, key);
    if (value == ClsINI::missing())
        fail(Error::FileNotFound, section, key, QStringLiteral("нет имени рисунка"));
    try {
        return platform::ui::Pictures::load(folder_ + value);
    } catch (const Error& error) {
        fail(error.number(), section, key, QStringLiteral("рисунок \"%1\" не загружается (%2)").arg(value, error.message()));
    }
}

namespace {
QSet<QString>& shown() {
    static QSet<QString> reports;
    return reports;
}
}  // namespace

void SkinFile::reportOnce(const Error& error) {
    if (shown().contains(error.message()))
        return;
    shown().insert(error.message());
    platform::ui::Interaction::current().messageBox(
        error.message() + QStringLiteral("\r\nЭлемент показан без оформления."), platform::ui::MsgBox::Exclamation,
        QGuiApplication::applicationDisplayName());
}

void SkinFile::forgetReports() { shown().clear(); }
