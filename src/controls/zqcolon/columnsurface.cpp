/*
 * Hands painting, tooltips and mouse events to callbacks that its owner sets. A callback left
 * unset is skipped, and for tooltips the standard QWidget handling then applies.
 */
#include "controls/zqcolon/columnsurface.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

bool ColumnSurface::event(QEvent* event) {
    if (event->type() != QEvent::ToolTip || !toolTip)
        return QWidget::event(event);
    auto* help = static_cast<QHelpEvent*>(event);
    QRect area;
    const QString text = toolTip(help->pos(), area);
    // No text at this point: a tip still showing from another point is taken down.
    if (text.isEmpty()) {
        QToolTip::hideText();
        event->ignore();
    } else {
        // Qt hides the tip once the mouse leaves area, so each area can have its own text.
        QToolTip::showText(help->globalPos(), text, this, area);
    }
    return true;
}

void ColumnSurface::paintEvent(QPaintEvent* event) {
    if (!paint)
        return;
    QPainter painter(this);
    paint(painter, event->rect());
}

void ColumnSurface::mousePressEvent(QMouseEvent* event) {
    if (pressed)
        pressed(event->button(), event->position().toPoint());
}

// Qt sends the second press of a double click here and not to mousePressEvent, so pressed is
// called just for the first.
void ColumnSurface::mouseDoubleClickEvent(QMouseEvent* event) {
    if (doubleClicked)
        doubleClicked(event->button(), event->position().toPoint());
}

void ColumnSurface::mouseReleaseEvent(QMouseEvent* event) {
    if (released)
        released(event->button(), event->position().toPoint());
}
