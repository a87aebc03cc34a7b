/*
 * Activates each ordinary top-level widget as its show event passes, leaves popups, tooltips and
 * the desktop alone, and lets the event through.
 */
#include "support/windowmanager.h"

#include <QEvent>
#include <QWidget>

bool WindowManager::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(watched);
        const Qt::WindowType type = widget->windowType();
        if (widget->isWindow() && type != Qt::Popup && type != Qt::ToolTip && type != Qt::Desktop)
            widget->activateWindow();
    }
    return false;
}
