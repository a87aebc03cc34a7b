/*
 * Converts between packed colour numbers and QColor. A number with the top bit set names a system
 * colour and is looked up in the application palette; any other number holds its three channels
 * directly. The palette is read on each call, so a QColor obtained earlier does not follow a later
 * palette change.
 */
#include "platform/ui/colors.h"

#include <QApplication>
#include <QPalette>

namespace platform::ui {

QColor Colors::toQColor(std::uint32_t value) {
    // Red is in the lowest byte: 0x0000FF gives red 255, green 0, blue 0.
    if (!isSystem(value))
        return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
    const QPalette palette = QApplication::palette();
    switch (value) {
    case ScrollBars: return palette.color(QPalette::Button);
    case Desktop: return palette.color(QPalette::Dark);
    case ActiveTitleBar:
    case Highlight: return palette.color(QPalette::Highlight);
    case InactiveTitleBar: {
        // Styles often give the inactive selection the active one's colour; the two title
        // bars of the original differ, so the inactive one is the selection paled half way.
        const QColor active = palette.color(QPalette::Highlight);
        const QColor base = palette.color(QPalette::Base);
        // A highlight red of 0 over a base red of 255 gives 127.
        return QColor((active.red() + base.red()) / 2, (active.green() + base.green()) / 2,
                      (active.blue() + base.blue()) / 2);
    }
    case MenuBar:
    case ButtonFace: return palette.color(QPalette::Button);
    case WindowBackground: return palette.color(QPalette::Base);
    case WindowFrame: return palette.color(QPalette::Shadow);
    case MenuText:
    case WindowText: return palette.color(QPalette::WindowText);
    case TitleBarText:
    case HighlightText: return palette.color(QPalette::HighlightedText);
    case ApplicationWorkspace: return palette.color(QPalette::Mid);
    case ButtonShadow: return palette.color(QPalette::Dark);
    case GrayText: return palette.color(QPalette::Disabled, QPalette::Text);
    case ButtonText: return palette.color(QPalette::ButtonText);
    case InfoText: return palette.color(QPalette::ToolTipText);
    case InfoBackground: return palette.color(QPalette::ToolTipBase);
    // System numbers without a case, such as 0x8000000A, get the window colour.
    default: return palette.color(QPalette::Window);
    }
}

std::uint32_t Colors::fromQColor(const QColor& color) {
    // Alpha is dropped and the top bit stays clear, so a system colour converted to QColor and
    // back becomes a fixed colour.
    return rgb(color.red(), color.green(), color.blue());
}

}  // namespace platform::ui
