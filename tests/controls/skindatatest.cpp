// The skins and report styles shipped in the program folder: every key that the program reads
// is present with a value its reader accepts, every picture loads, and the sizes leave room in
// the smallest controls that show them.

#include "controls/skin/skinfile.h"
#include "platform/errors/error.h"
#include "platform/files/clsini.h"
#include "platform/files/filesystem.h"
#include "platform/files/programfolder.h"
#include "platform/text/conversions.h"

#include "support/programfixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using platform::Error;
using platform::files::FileSystem;
using platform::files::ProgramFolder;
using platform::text::Conversions;

enum class Kind {
    Colour,     // a whole number 0..255
    WholeSize,  // a positive whole number that fits 16 bits
    Size,       // a positive number that fits 16 bits
    Picture,    // a picture file of the skin folder
    Font,       // one of the font faces the program maps to installed fonts
    Align,      // "0", "1" or "2"
    SizeRule,   // "F" and a whole number, or "%" and a number
    PlaceRule,  // "C", or "%" or "F" and a number
    Text,       // any text
    Template,   // a text holding "%ii", the question number
    Flag,       // "0" or "1"
};

struct Key {
    const char* section;
    const char* key;
    Kind kind;
};

// Every key of Main.ini that the program reads.
const Key skinKeys[] = {
    {"Form", "RGB.Red", Kind::Colour},
    {"Form", "RGB.Green", Kind::Colour},
    {"Form", "RGB.Blue", Kind::Colour},
    {"Rich.Main", "K1", Kind::WholeSize},
    {"Rich.Main", "K2", Kind::WholeSize},
    {"Rich.Main", "K3", Kind::WholeSize},
    {"Rich.Main", "K4", Kind::WholeSize},
    {"Rich.Main", "00", Kind::Picture},
    {"Rich.Main", "01", Kind::Picture},
    {"Rich.Main", "10", Kind::Picture},
    {"Rich.Main", "11", Kind::Picture},
    {"Rich.Main", "LU", Kind::Picture},
    {"Rich.Main", "LD", Kind::Picture},
    {"Rich.Main", "BL", Kind::Picture},
    {"Rich.Main", "BR", Kind::Picture},
    {"Rich.RTB", "RGB.Red", Kind::Colour},
    {"Rich.RTB", "RGB.Green", Kind::Colour},
    {"Rich.RTB", "RGB.Blue", Kind::Colour},
    {"Link", "H", Kind::Size},
    {"Link", "W1", Kind::Size},
    {"Link", "W2", Kind::Size},
    {"Link", "W4", Kind::Size},
    {"Link", "Pic2", Kind::Picture},
    {"Link", "Pic3", Kind::Picture},
    {"Link", "Pic4", Kind::Picture},
    {"Link", "CU", Kind::Picture},
    {"Link", "CC", Kind::Picture},
    {"Link", "OU", Kind::Picture},
    {"Link", "OC", Kind::Picture},
    {"Link", "Font", Kind::Font},
    {"Link", "FontSize", Kind::Size},
    {"Link", "Align", Kind::Align},
    {"Link", "RGB.Red", Kind::Colour},
    {"Link", "RGB.Green", Kind::Colour},
    {"Link", "RGB.Blue", Kind::Colour},
    {"Scroll", "W", Kind::WholeSize},
    {"Scroll", "HD", Kind::Size},
    {"Scroll", "UU", Kind::Picture},
    {"Scroll", "US", Kind::Picture},
    {"Scroll", "DU", Kind::Picture},
    {"Scroll", "DS", Kind::Picture},
    {"Scroll", "BU", Kind::Picture},
    {"Scroll", "BS", Kind::Picture},
    {"Scroll", "Li", Kind::Picture},
    {"Caption", "Free", Kind::Picture},
    {"Caption", "Sel", Kind::Picture},
    {"Caption", "Down", Kind::Picture},
    {"Caption.Label", "KWidth", Kind::SizeRule},
    {"Caption.Label", "KHeight", Kind::SizeRule},
    {"Caption.Label", "KTop", Kind::PlaceRule},
    {"Caption.Label", "KLeft", Kind::PlaceRule},
    {"Captoin.Label", "Font", Kind::Font},
};

// Every key of a report style file: the titles, the title colour and the records' font ...
const Key reportKeys[] = {
    {"RTW.S", "S0", Kind::Text},
    {"RTW.S", "S1", Kind::Text},
    {"RTW.S", "S2", Kind::Template},
    {"RTW.S", "S3", Kind::Template},
    {"RTW.C", "R", Kind::Colour},
    {"RTW.C", "G", Kind::Colour},
    {"RTW.C", "B", Kind::Colour},
    {"RTW.C", "FONT", Kind::Font},
};
// ... and the keys of each record style, sections RTW.1 to RTW.6.
const struct {
    const char* key;
    Kind kind;
} reportStyleKeys[] = {
    {"B", Kind::Flag}, {"I", Kind::Flag}, {"U", Kind::Flag}, {"CR", Kind::Colour},
    {"CG", Kind::Colour}, {"CB", Kind::Colour}, {"S", Kind::Size},
};

// The thumb and the up arrow of the scroll bar are always this high.
constexpr int fixedScrollPart = 375;
// The smallest rich-text box, answer row and scroll bar the controls allow.
constexpr int smallestRichBox = 1400;
constexpr int smallestRow = 3000;
constexpr int smallestScrollBar = 2000;

bool isKnownFont(const QString& face) {
    for (const char* known : {"MS Sans Serif", "Arial", "Comic Sans MS", "Courier New", "Times New Roman"})
        if (face.compare(QLatin1String(known), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// The fault of a number text, or an empty text.
QString numberFault(const QString& text, bool whole, double low, double high) {
    if (!Conversions::isNumeric(text))
        return QStringLiteral("\"%1\" is no number").arg(text);
    const double value = Conversions::toDouble(text);
    if (value < low || value > high)
        return QStringLiteral("%1 lies outside %2..%3").arg(text).arg(low).arg(high);
    if (whole && value != static_cast<double>(static_cast<long long>(value)))
        return QStringLiteral("\"%1\" is no whole number").arg(text);
    return {};
}

// The fault of a rule value: a letter of `letters` and, unless it is "C", a number.
QString ruleFault(const QString& text, const QString& letters) {
    if (text.isEmpty() || !letters.contains(text.at(0)))
        return QStringLiteral("\"%1\" starts with none of %2").arg(text, letters);
    if (text == QStringLiteral("C"))
        return {};
    return numberFault(text.mid(1), text.at(0) == QLatin1Char('F'), 0, 32767);
}

// The fault of one value read as `kind`; pictures are loaded by the skin reader.
QString valueFault(const QString& text, Kind kind, const std::function<void()>& loadPicture) {
    if (text == ClsINI::missing())
        return QStringLiteral("missing");
    switch (kind) {
    case Kind::Colour:
        return numberFault(text, true, 0, 255);
    case Kind::WholeSize:
        return numberFault(text, true, 1, 32767);
    case Kind::Size:
        return numberFault(text, false, 1, 32767);
    case Kind::Font:
        return isKnownFont(text) ? QString() : QStringLiteral("unknown font \"%1\"").arg(text);
    case Kind::Align:
        return QStringList{QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2")}.contains(text)
                   ? QString()
                   : QStringLiteral("\"%1\" is no alignment").arg(text);
    case Kind::SizeRule:
        return ruleFault(text, QStringLiteral("F%"));
    case Kind::PlaceRule:
        return ruleFault(text, QStringLiteral("C%F"));
    case Kind::Text:
        return {};
    case Kind::Template:
        return text.contains(QStringLiteral("%ii")) ? QString() : QStringLiteral("no %ii in \"%1\"").arg(text);
    case Kind::Flag:
        return numberFault(text, true, 0, 1);
    case Kind::Picture:
        try {
            loadPicture();
        } catch (const Error& error) {
            return error.message();
        }
        return {};
    }
    return QStringLiteral("unknown kind");
}

class SkinDataTest : public ProgramDataFixture {
protected:
    // The skin folders of Face that hold a Main.ini.
    static QStringList shippedSkins() {
        QStringList skins;
        for (const QString& name : FileSystem::folders(ProgramFolder::path() + QStringLiteral("\\Face")))
            if (SkinFile(name).exists())
                skins << name;
        return skins;
    }

    static ClsINI reportStyles(const QString& name) {
        ClsINI ini;
        ini.setFileName(ProgramFolder::path() + QStringLiteral("\\Face\\") + name + QStringLiteral("=RTW.cfg"));
        return ini;
    }
};

TEST_F(SkinDataTest, EverySkinKeyHoldsAValueItsReaderAccepts) {
    const QStringList skins = shippedSkins();
    ASSERT_FALSE(skins.isEmpty()) << "no skin folder with a Main.ini in Face";
    for (const QString& skin : skins) {
        const SkinFile file(skin);
        for (const Key& k : skinKeys) {
            const QString section = QLatin1String(k.section);
            const QString key = QLatin1String(k.key);
            const QString fault = valueFault(file.text(section, key), k.kind, [&] {
                if (file.picture(section, key).isNull())
                    throw Error(Error::InvalidPicture, QStringLiteral("empty picture"));
            });
            EXPECT_EQ(fault, QString()) << skin.toStdString() << " [" << k.section << "] " << k.key;
        }
        // The colour readers combine what the single keys hold.
        for (const char* section : {"Form", "Rich.RTB", "Link"})
            EXPECT_NO_THROW(file.color(QLatin1String(section))) << skin.toStdString() << " " << section;
    }
}

TEST_F(SkinDataTest, SkinSizesLeaveRoomInTheSmallestControls) {
    for (const QString& skin : shippedSkins()) {
        SCOPED_TRACE(skin.toStdString());
        const SkinFile file(skin);
        const auto whole = [&](const char* section, const char* key) {
            return file.wholeNumber(QLatin1String(section), QLatin1String(key));
        };
        const auto number = [&](const char* section, const char* key) {
            return file.number(QLatin1String(section), QLatin1String(key));
        };
        EXPECT_LT(whole("Rich.Main", "K1") + whole("Rich.Main", "K2"), smallestRichBox);
        EXPECT_LT(whole("Rich.Main", "K3") + whole("Rich.Main", "K4"), smallestRichBox);
        EXPECT_LT(number("Link", "W1") + number("Link", "W2") + number("Link", "W4"), smallestRow);
        // The track must stay taller than the thumb, or dragging the thumb divides by zero.
        EXPECT_GT(smallestScrollBar - fixedScrollPart - number("Scroll", "HD"), fixedScrollPart);
    }
}

TEST_F(SkinDataTest, EveryReportStyleFileHoldsEveryKey) {
    QStringList names = shippedSkins();
    names.prepend(QStringLiteral("Default"));
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        const ClsINI ini = reportStyles(name);
        ASSERT_GT(ini.SectionsCount(), 0) << "no report style file for " << name.toStdString();

        for (const Key& k : reportKeys)
            EXPECT_EQ(valueFault(ini.Value(QLatin1String(k.section), QLatin1String(k.key)), k.kind, {}), QString())
                << "[" << k.section << "] " << k.key;

        for (int style = 1; style <= 6; ++style) {
            const QString section = QStringLiteral("RTW.%1").arg(style);
            for (const auto& k : reportStyleKeys)
                EXPECT_EQ(valueFault(ini.Value(section, QLatin1String(k.key)), k.kind, {}), QString())
                    << "[" << section.toStdString() << "] " << k.key;
        }
    }
}

}  // namespace
