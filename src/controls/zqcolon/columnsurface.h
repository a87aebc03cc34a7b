#pragma once

#include <QWidget>

#include <functional>

// The one widget of a grid column. It paints the part that needs painting through its column,
// shows the tooltip its column gives for the point under the mouse, and hands the presses and
// releases of the mouse on with their points.
class ColumnSurface : public QWidget {
public:
    using Mouse = std::function<void(Qt::MouseButton button, QPoint point)>;

    std::function<void(QPainter& painter, const QRect& area)> paint;
    // The tooltip at a point and the rectangle it belongs to; an empty text shows none.
    std::function<QString(QPoint point, QRect& area)> toolTip;
    Mouse pressed;
    Mouse doubleClicked;
    Mouse released;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};
