/*
 * Reads the look of the report from a skin's file and falls back to defaults where the file lacks
 * a value. The constructor loads the file once; after that the getters go through text() and
 * number(), which look a key up, note a fault and give the fallback. Titles and header templates
 * pass through titleText(), which asks the language first. The getters are const, so the notes
 * gather in a mutable list.
 */
#include "core/run/reportstyle.h"

#include "core/langtext.h"
#include "platform/errors/error.h"
#include "platform/files/filesystem.h"
#include "platform/files/programfolder.h"
#include "platform/text/conversions.h"
#include "platform/ui/colors.h"

using platform::files::FileSystem;
using platform::text::Conversions;

namespace {
const QString Titles = QStringLiteral("RTW.S");
const QString Common = QStringLiteral("RTW.C");
}  // namespace

ReportStyle::ReportStyle(const QString& skinName) : path_(pathOf(skinName)) {
    if (!FileSystem::isFile(path_)) {
        note(LangMessage(QStringLiteral("SYS"), QStringLiteral("NoFile")));
        // ini_ stays empty here, so later lookups find no key and give their fallbacks.
        return;
    }
    try {
        ini_.setFileName(path_);
    } catch (const platform::Error& error) {
        note(error.message());
    }
    if (ini_.readFromUtf8())
        note(ClsINI::readFromUtf8Fault());
}

QString ReportStyle::pathOf(const QString& skinName) {
    return platform::files::ProgramFolder::path() + QStringLiteral("\\Face\\") +
           (skinName.isEmpty() ? QStringLiteral("Default") : skinName) + QStringLiteral("=RTW.cfg");
}

void ReportStyle::note(const QString& fault) const {
    if (!faults_.contains(fault))
        faults_ << fault;
}

QString ReportStyle::text(const QString& section, const QString& key, const QString& fallback) const {
    if (!ini_.ValueExists(section, key)) {
        // Without a file the constructor has already noted that, and a note for each key would
        // only repeat it.
        if (FileSystem::isFile(path_))
            note(LangMessage(QStringLiteral("SYS"), QStringLiteral("NoKey"), {{"section", section}, {"key", key}}));
        return fallback;
    }
    return ini_.Value(section, key);
}

double ReportStyle::number(const QString& section, const QString& key, double fallback) const {
    const QString value = text(section, key, QString());
    // text() gives an empty string for a missing key and has dealt with the note by now; asking
    // again tells that case from a key that is there but holds no number, which gets a note of its
    // own.
    if (!ini_.ValueExists(section, key))
        return fallback;
    if (!Conversions::isNumeric(value)) {
        note(LangMessage(QStringLiteral("SYS"), QStringLiteral("KeyNotNumber"),
                         {{"section", section}, {"key", key}, {"value", value}}));
        return fallback;
    }
    return Conversions::toDouble(value);
}

std::uint32_t ReportStyle::color(const QString& section, const QString& red, const QString& green,
                                 const QString& blue) const {
    const auto part = [&](const QString& key) {
        const double value = number(section, key, 0);
        // Tested before the conversion to a whole number: 255.4 is refused and counts as 0, while
        // the other two parts still stand.
        if (value < 0 || value > 255) {
            note(LangMessage(QStringLiteral("SYS"), QStringLiteral("ColorOutOfRange"),
                             {{"section", section}, {"key", key}}));
            return 0;
        }
        return static_cast<int>(Conversions::toInteger(value));
    };
    return platform::ui::Colors::rgb(part(red), part(green), part(blue));
}

QString ReportStyle::titleText(const QString& key, const QString& fallback) const {
    const QString language = LangValue(Titles, key);
    if (language != ClsINI::missing())
        return language;
    return text(Titles, key, fallback);
}

QString ReportStyle::title() const {
    return titleText(QStringLiteral("S0"), QString()) + QStringLiteral("\r\n") +
           titleText(QStringLiteral("S1"), QString());
}

std::uint32_t ReportStyle::titleColor() const {
    return color(Common, QStringLiteral("R"), QStringLiteral("G"), QStringLiteral("B"));
}

QString ReportStyle::fontName() const { return text(Common, QStringLiteral("FONT"), QStringLiteral("MS Sans Serif")); }

QString ReportStyle::header(QChar kind, const QString& number) const {
    // The kind completes the key: "2" reads S2. Where no template is found the line is the bare
    // number, as the fallback is the placeholder itself.
    QString line = titleText(QStringLiteral("S") + kind, QStringLiteral("%ii"));
    return line.replace(QStringLiteral("%ii"), number);
}

ReportStyle::TextStyle ReportStyle::style(int number) const {
    const QString section = QStringLiteral("RTW.") + QString::number(number);
    TextStyle style;
    // Only a value of exactly 1 switches a flag on. The this-> is needed because the parameter
    // hides the method of the same name.
    style.bold = this->number(section, QStringLiteral("B"), 0) == 1;
    style.italic = this->number(section, QStringLiteral("I"), 0) == 1;
    style.underline = this->number(section, QStringLiteral("U"), 0) == 1;
    style.color = color(section, QStringLiteral("CR"), QStringLiteral("CG"), QStringLiteral("CB"));
    const double size = this->number(section, QStringLiteral("S"), 10);
    // A size outside the range leaves the 10 that TextStyle starts with, so 0 or 2000 gives 10 and
    // a note.
    if (size >= 1 && size <= 1638) {
        style.size = static_cast<int>(Conversions::toInteger(size));
    } else {
        note(LangMessage(QStringLiteral("SYS"), QStringLiteral("SizeOutOfRange"), {{"section", section}}));
    }
    return style;
}
