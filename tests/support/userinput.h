#pragma once

#include <QPoint>
#include <QString>
#include <Qt>

class QWidget;

// A user's mouse and keyboard. A click is made at a point of the top-level window and reaches
// whatever widget lies there, as a real click does: a widget covered by another cannot be
// clicked. A key goes to the window and reaches the widget that has the focus there. A window
// blocked by a modal one gets nothing, as on the screen.
class UserInput {
public:
    // The point is given in the coordinates of `widget` (its centre when null); the widget
    // only names the place.
    static void click(QWidget* widget, QPoint at = {}, Qt::MouseButton button = Qt::LeftButton,
                      Qt::KeyboardModifiers modifiers = {});
    static void doubleClick(QWidget* widget, QPoint at = {}, Qt::MouseButton button = Qt::LeftButton);
    static void press(QWidget* widget, QPoint at = {}, Qt::MouseButton button = Qt::LeftButton);
    static void move(QWidget* widget, QPoint at = {});
    static void release(QWidget* widget, QPoint at = {}, Qt::MouseButton button = Qt::LeftButton);
    // A turn of the wheel by whole notches (positive: away from the user).
    static void wheel(QWidget* widget, int notches, QPoint at = {});

    // The widget that a click at that point reaches.
    static QWidget* widgetAt(QWidget* widget, QPoint at = {});

    // A key pressed and released in the window of `widget`.
    static void key(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers = {});
    // Text typed key by key into the window of `widget`.
    static void type(QWidget* widget, const QString& text);
    // The widget of that window that keys reach now.
    static QWidget* focus(QWidget* widget);
};
