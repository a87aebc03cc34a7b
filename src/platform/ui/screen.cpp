/*
 * Reports the primary screen's size in twips and the list of screen fonts. Without a primary
 * screen the size is computed from 800 by 600 pixels instead.
 */
#include "platform/ui/screen.h"

#include "platform/ui/fonts.h"
#include "platform/ui/twips.h"

#include <QGuiApplication>
#include <QScreen>

namespace platform::ui {

double Screen::width() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return toTwips(screen ? screen->geometry().width() : 800);
}

double Screen::height() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return toTwips(screen ? screen->geometry().height() : 600);
}

QStringList Screen::fonts() { return Fonts::screenFonts(); }

}  // namespace platform::ui
