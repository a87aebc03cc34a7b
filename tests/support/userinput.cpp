/*
 * Plays a user's mouse and keyboard through the top-level window, so that Qt itself decides which
 * widget receives the event. placeOf() shows the window if needed and turns a point of the widget
 * into one of the window. The wheel is the exception: its event goes directly to the widget found
 * at the point. Each action ends with processEvents(), so that posted events are handled before
 * the test looks at the result.
 */
#include "support/userinput.h"

#include <QApplication>
#include <QTest>
#include <QWheelEvent>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

namespace {

struct Place {
    QWindow* window = nullptr;
    QPoint point;
};

// The top-level window of `widget`, shown, and the point in its coordinates.
Place placeOf(QWidget* widget, QPoint at) {
    QWidget* top = widget->window();
    // Showing the window creates its native handle, so this comes before windowHandle() is read.
    if (!top->isVisible()) {
        top->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(top));
    }
    // A null QPoint is (0, 0) and stands for the centre, so the top-left pixel itself cannot be
    // asked for.
    const QPoint local = at.isNull() ? widget->rect().center() : at;
    Place place{top->windowHandle(), widget->mapTo(top, local)};
    EXPECT_NE(place.window, nullptr) << "the window of " << widget->objectName().toStdString() << " has no handle";
    return place;
}

// QTest's double click sent straight to a widget leaves its button marked as held, which turns
// the next press into a second button of a chord; a user's hand holds no button before a new
// press.
void liftButtons() { QTestPrivate::qtestMouseButtons = Qt::NoButton; }

}  // namespace

void UserInput::click(QWidget* widget, QPoint at, Qt::MouseButton button, Qt::KeyboardModifiers modifiers) {
    const Place place = placeOf(widget, at);
    liftButtons();
    QTest::mouseClick(place.window, button, modifiers, place.point);
    QApplication::processEvents();
}

void UserInput::doubleClick(QWidget* widget, QPoint at, Qt::MouseButton button) {
    const Place place = placeOf(widget, at);
    liftButtons();
    QTest::mouseDClick(place.window, button, {}, place.point);
    QApplication::processEvents();
}

// The button stays down afterwards. move() and release() do not call liftButtons(), because
// forgetting the held button would break a drag.
void UserInput::press(QWidget* widget, QPoint at, Qt::MouseButton button) {
    const Place place = placeOf(widget, at);
    liftButtons();
    QTest::mousePress(place.window, button, {}, place.point);
    QApplication::processEvents();
}

void UserInput::move(QWidget* widget, QPoint at) {
    const Place place = placeOf(widget, at);
    QTest::mouseMove(place.window, place.point);
    QApplication::processEvents();
}

void UserInput::release(QWidget* widget, QPoint at, Qt::MouseButton button) {
    const Place place = placeOf(widget, at);
    QTest::mouseRelease(place.window, button, {}, place.point);
    QApplication::processEvents();
}

void UserInput::wheel(QWidget* widget, int notches, QPoint at) {
    QWidget* target = widgetAt(widget, at);
    ASSERT_NE(target, nullptr);
    // The point arrives in window coordinates, while the target may be a child of `widget`, so it
    // is mapped into the target's own.
    const QPoint local = target->mapFrom(widget->window(), placeOf(widget, at).point);
    // Qt counts 120 for one wheel notch: -2 notches give -240, a turn towards the user.
    QWheelEvent event(local, target->mapToGlobal(local), QPoint(), QPoint(0, 120 * notches), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(target, &event);
    QApplication::processEvents();
}

QWidget* UserInput::widgetAt(QWidget* widget, QPoint at) {
    QWidget* top = widget->window();
    const QPoint point = widget->mapTo(top, at.isNull() ? widget->rect().center() : at);
    // childAt() gives null where no child lies under the point; the window itself is then what a
    // user would hit.
    QWidget* hit = top->childAt(point);
    return hit ? hit : top;
}

void UserInput::key(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    // Here `widget` only selects the window. The key goes to whichever widget has the focus there,
    // so the focus must be set beforehand.
    const Place place = placeOf(widget, {});
    QTest::keyClick(place.window, key, modifiers);
    QApplication::processEvents();
}

void UserInput::type(QWidget* widget, const QString& text) {
    const Place place = placeOf(widget, {});
    // For "a" the code is 0x41, Qt::Key_A, and the text stays "a". Capitals are sent without a
    // Shift modifier.
    for (const QChar c : text) {
        // A printable key carries its upper-case character as its code, as the window system gives it.
        const auto code = Qt::Key(c.toUpper().unicode());
        QTest::sendKeyEvent(QTest::Press, place.window, code, QString(c), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, place.window, code, QString(c), Qt::NoModifier);
    }
    QApplication::processEvents();
}

QWidget* UserInput::focus(QWidget* widget) {
    // The window remembers its focus child even while it is inactive, so this does not depend on
    // which window is active.
    QWidget* top = widget->window();
    return top->focusWidget() ? top->focusWidget() : top;
}
