/*
 * Checks two lookups that give the interface its look: numeric colour values to Qt colours, and
 * font face names to installed families. System colours are compared with the application's
 * palette, so they follow the desktop. The font checks need the expected look-alike families to be
 * installed on the machine.
 */
#include "platform/ui/colors.h"
#include "platform/ui/fonts.h"
#include "platform/ui/fontspec.h"

#include <QApplication>
#include <QFontInfo>
#include <QPalette>

#include <gtest/gtest.h>

using namespace platform::ui;

namespace {

TEST(AppearanceTest, ColourValuesOfTheOriginal) {
    // Red is the lowest byte, then green, then blue: the sum here is 16761024.
    EXPECT_EQ(Colors::rgb(192, 192, 255), 192u + 256u * 192 + 65536u * 255);
    EXPECT_EQ(Colors::toQColor(Colors::rgb(128, 0, 255)), QColor(128, 0, 255));
    EXPECT_EQ(Colors::fromQColor(QColor(1, 2, 3)), Colors::rgb(1, 2, 3));
    const QPalette palette = QApplication::palette();
    EXPECT_EQ(Colors::toQColor(Colors::ButtonFace), palette.color(QPalette::Button));
    EXPECT_EQ(Colors::toQColor(Colors::WindowBackground), palette.color(QPalette::Base));
    EXPECT_EQ(Colors::toQColor(Colors::WindowText), palette.color(QPalette::WindowText));
    EXPECT_TRUE(Colors::isSystem(Colors::ApplicationWorkspace));
    // The two title bars, which mark a grid's clicked cell and the rest of its row, differ.
    EXPECT_NE(Colors::toQColor(Colors::ActiveTitleBar), Colors::toQColor(Colors::InactiveTitleBar));
    EXPECT_FALSE(Colors::isSystem(Colors::rgb(255, 255, 255)));
}

TEST(AppearanceTest, FacesOfTheOriginalShowInInstalledLookAlikes) {
    struct Case {
        QString face, family;
    } cases[] = {
        {QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans")},
        {QStringLiteral("comic sans ms"), QStringLiteral("Comfortaa")},
        {QStringLiteral("Courier New"), QStringLiteral("Liberation Mono")},
        {QStringLiteral("Arial"), QStringLiteral("Liberation Sans")},
        {QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif")},
    };
    // The QFontInfo checks below depend on this call, since they ask Qt itself which family it
    // resolves.
    Fonts::installSubstitutions();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.face.toStdString());
        EXPECT_EQ(Fonts::family(c.face), c.family);
        EXPECT_TRUE(Fonts::exists(c.face));
        // QFontInfo reports the font really used, whereas QFont would only repeat the requested
        // name.
        EXPECT_EQ(QFontInfo(FontSpec{c.face, 10}.toQFont()).family(), c.family);
        // A face kept under its original name shows the look-alike too.
        EXPECT_EQ(QFontInfo(QFont(c.face)).family(), c.family);
    }
    // A face without a look-alike keeps its own name.
    EXPECT_EQ(Fonts::family(QStringLiteral("DejaVu Sans")), QStringLiteral("DejaVu Sans"));
    EXPECT_FALSE(Fonts::exists(QStringLiteral("No Such Face")));
    EXPECT_TRUE(Fonts::screenFonts().contains(QStringLiteral("Comfortaa")));
}

}  // namespace
