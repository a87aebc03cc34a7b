/*
 * Wraps a Qt widget as a control with stored properties and event methods. Setters keep the value
 * in a field and hand it on to the widget; position and size are held in twips and become pixels
 * only when applied. The control is an event filter on its widget and on the inner widgets given
 * to watch(), so it sees their mouse, key and focus events before they do and raises its own
 * through Dispatcher::run. Mouse and focus events then go on to the widget, while key events can
 * be swallowed or replaced. The key bookkeeping is shared by all controls, since one key press can
 * pass through several.
 */
#include "platform/ui/control.h"

#include "platform/errors/error.h"
#include "platform/text/codepage.h"
#include "platform/ui/colors.h"
#include "platform/ui/dispatcher.h"
#include "platform/ui/fonts.h"
#include "platform/ui/form.h"
#include "platform/ui/keys.h"
#include "platform/ui/twips.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScopeGuard>

#include <iterator>

namespace platform::ui {

namespace {

int buttonCode(Qt::MouseButton button) {
    switch (button) {
    case Qt::LeftButton: return Mouse::Left;
    case Qt::RightButton: return Mouse::Right;
    case Qt::MiddleButton: return Mouse::Middle;
    default: return 0;
    }
}

// The Qt shapes of the original's pointers 1 to 15 (4, the icon, shows the arrow).
const Qt::CursorShape pointerShapes[] = {
    Qt::ArrowCursor,     Qt::CrossCursor,      Qt::IBeamCursor,    Qt::ArrowCursor,    Qt::SizeAllCursor,
    Qt::SizeBDiagCursor, Qt::SizeVerCursor,    Qt::SizeFDiagCursor, Qt::SizeHorCursor, Qt::UpArrowCursor,
    Qt::WaitCursor,      Qt::ForbiddenCursor,  Qt::BusyCursor,     Qt::WhatsThisCursor, Qt::SizeAllCursor,
};

int buttonsCode(Qt::MouseButtons buttons) {
    int code = 0;
    if (buttons & Qt::LeftButton)
        code |= Mouse::Left;
    if (buttons & Qt::RightButton)
        code |= Mouse::Right;
    if (buttons & Qt::MiddleButton)
        code |= Mouse::Middle;
    return code;
}

// A key event travels up the widget tree when a widget ignores it; it is raised on the first
// control only.
struct KeySeen {
    const QEvent* event = nullptr;
    quint64 timestamp = 0;
    int key = 0;
    QEvent::Type type = QEvent::None;

    // Compares and records in one step, so a second call with the same event returns true. The
    // address alone would not do, because a later event can be created at the same place in
    // memory; the pointer is compared, never followed.
    bool check(const QKeyEvent* e) {
        const bool seen = event == e && timestamp == e->timestamp() && key == e->key() && type == e->type();
        event = e;
        timestamp = e->timestamp();
        key = e->key();
        type = e->type();
        return seen;
    }
};

KeySeen& keySeen() {
    static KeySeen seen;
    return seen;
}

const char* const WindowlessProperty = "examinerWindowless";

bool isWindowless(const QWidget* widget) { return widget->property(WindowlessProperty).toBool(); }

// The lowest windowed child of the widget's container other than the widget itself: the
// windowless children lie below it.
QWidget* lowestWindowedSibling(const QWidget* widget) {
    const QWidget* parent = widget->parentWidget();
    if (!parent)
        return nullptr;
    // Qt keeps the child widgets in stacking order, lowest first, so the first match is the
    // lowest. Children that are windows of their own take no part in that order.
    for (QObject* child : parent->children()) {
        auto* sibling = qobject_cast<QWidget*>(child);
        if (sibling && sibling != widget && !sibling->isWindow() && !isWindowless(sibling))
            return sibling;
    }
    return nullptr;
}

// Key presses the program replaced (KeyAscii set to another code) are sent again and must not
// be raised a second time.
bool& replaying() {
    static bool flag = false;
    return flag;
}

}  // namespace

Control::Control(Control* container, QWidget* widget, const QString& name)
    : QObject(container), widget_(widget), container_(container),
      backColor_(Colors::ButtonFace), foreColor_(Colors::WindowText) {
    Fonts::installSubstitutions();
    setObjectName(name);
    widget_->setObjectName(name);
    // Without this, a mouse event the widget ignores would go on to its parent widget and be
    // raised a second time on the container.
    widget_->setAttribute(Qt::WA_NoMousePropagation);
    watch(widget_);
    if (container_) {
        font_ = container_->font_;
        widget_->setParent(container_->containerWidget());
        widget_->setFont(font_.toQFont());
        // setParent() hides a widget, so it has to be shown again afterwards.
        widget_->show();
    }
}

Control::~Control() { delete widget_.data(); }

Form* Control::form() const {
    for (const Control* c = this; c; c = c->container_)
        if (auto* f = qobject_cast<Form*>(const_cast<Control*>(c)))
            return f;
    return nullptr;
}

void Control::watch(QWidget* inner) {
    inner->installEventFilter(this);
    // Without tracking, Qt reports moves only while a button is held down, and MouseMove would be
    // missing otherwise.
    inner->setMouseTracking(true);
}

void Control::makeWindowless() {
    // The mark must be set before ZOrder(), which reads it to choose the layer.
    widget_->setProperty(WindowlessProperty, true);
    ZOrder(0);
}

void Control::setLeft(double value) {
    left_ = value;
    applyGeometry();
}

void Control::setTop(double value) {
    top_ = value;
    applyGeometry();
}

void Control::setWidth(double value) { setSize(value, height_); }
void Control::setHeight(double value) { setSize(width_, value); }

void Control::Move(double left, std::optional<double> top, std::optional<double> width,
                   std::optional<double> height) {
    left_ = left;
    if (top)
        top_ = *top;
    // Needed even though setSize() applies the geometry too: that returns early when the size is
    // unchanged, and a pure move would never reach the widget.
    applyGeometry();
    setSize(width.value_or(width_), height.value_or(height_));
}

void Control::setSize(double width, double height) {
    if (width < 0 || height < 0)
        Error::raise(Error::InvalidPropertyValue, objectName());
    if (width == width_ && height == height_)
        return;
    width_ = width;
    height_ = height;
    applyGeometry();
    Resize();
}

void Control::takeSize(const QSize& pixels) {
    // Takes over a size the widget already has, so no geometry is applied. The comparison is made
    // in pixels because the stored twips can be finer than a pixel; otherwise a widget reporting
    // the size it was just given would overwrite them with the rounded value and raise Resize for
    // nothing.
    if (toPixels(width_) == pixels.width() && toPixels(height_) == pixels.height())
        return;
    width_ = toTwips(pixels.width());
    height_ = toTwips(pixels.height());
    Dispatcher::run([this] { Resize(); });
}

void Control::applyGeometry() {
    widget_->setGeometry(toPixels(left_), toPixels(top_), toPixels(width_), toPixels(height_));
}

void Control::setVisible(bool value) {
    visible_ = value;
    applyVisible(value);
}

void Control::applyVisible(bool visible) { widget_->setVisible(visible); }

void Control::setEnabled(bool value) {
    enabled_ = value;
    applyEnabled(value);
}

void Control::applyEnabled(bool enabled) { widget_->setEnabled(enabled); }

void Control::setToolTipText(const QString& value) {
    toolTip_ = value;
    widget_->setToolTip(value);
}

void Control::setMousePointer(int value) {
    // The table starts at pointer 1, so the highest valid value equals its size: 15 uses entry 14.
    // The default pointer has no entry and removes the widget's own cursor instead.
    if (value < 0 || value > static_cast<int>(std::size(pointerShapes)))
        Error::raise(Error::InvalidPropertyValue, objectName());
    mousePointer_ = value;
    if (value == MousePointers::Default)
        widget_->unsetCursor();
    else
        widget_->setCursor(pointerShapes[value - 1]);
}

void Control::setBackColor(std::uint32_t value) {
    backColor_ = value;
    applyColors();
}

void Control::setForeColor(std::uint32_t value) {
    foreColor_ = value;
    applyColors();
}

void Control::applyColors() {
    QPalette palette = widget_->palette();
    const QColor back = Colors::toQColor(backColor_);
    const QColor fore = Colors::toQColor(foreColor_);
    palette.setColor(QPalette::Window, back);
    palette.setColor(QPalette::Base, back);
    palette.setColor(QPalette::Button, back);
    palette.setColor(QPalette::WindowText, fore);
    palette.setColor(QPalette::Text, fore);
    palette.setColor(QPalette::ButtonText, fore);
    // A disabled control shows its text greyed, whatever its colour, as on the original platform.
    const QColor grey = Colors::toQColor(Colors::GrayText);
    // Has to follow the calls above, which set a role for all colour groups, the disabled one
    // included, and would overwrite the grey.
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, grey);
    widget_->setPalette(palette);
    widget_->setAutoFillBackground(true);
}

void Control::setFont(const FontSpec& font) {
    font_ = font;
    applyFont();
}

void Control::setFontName(const QString& value) {
    font_.name = value;
    applyFont();
}

void Control::setFontSize(double value) {
    if (value <= 0)
        Error::raise(Error::InvalidPropertyValue, objectName());
    font_.size = value;
    applyFont();
}

void Control::setFontBold(bool value) {
    font_.bold = value;
    applyFont();
}

void Control::setFontItalic(bool value) {
    font_.italic = value;
    applyFont();
}

void Control::setFontUnderline(bool value) {
    font_.underline = value;
    applyFont();
}

void Control::setFontStrikethru(bool value) {
    font_.strikethrough = value;
    applyFont();
}

void Control::applyFont() { widget_->setFont(font_.toQFont()); }

void Control::SetFocus() {
    // Only the control's own flags are tested, not the state of its containers.
    if (!enabled_ || !visible_)
        Error::raise(Error::InvalidArgument, objectName() + QStringLiteral(" cannot take the focus"));
    QWidget* target = widget_->focusProxy() ? widget_->focusProxy() : widget_.data();
    target->setFocus(Qt::OtherFocusReason);
}

bool Control::hasFocus() const {
    QWidget* focus = QApplication::focusWidget();
    // The focus may sit on an inner part of a compound widget, which counts as this control's
    // focus.
    return focus && (focus == widget_ || widget_->isAncestorOf(focus));
}

void Control::ZOrder(int position) {
    // Children are stacked in the order of their parent's list: windowless ones first.
    const bool windowless = isWindowless(widget_);
    // Position 1 means the back, anything else the front. When a windowless control goes to the
    // back or a windowed one to the front, it moves to the very end of the stack. In the two other
    // cases it must stop at the border between the layers, just below the lowest windowed sibling;
    // if there is none, the top is that border.
    if (windowless == (position == 1)) {
        if (windowless)
            widget_->lower();
        else
            widget_->raise();
        return;
    }
    if (QWidget* windowed = lowestWindowedSibling(widget_))
        widget_->stackUnder(windowed);
    else
        widget_->raise();
}

void Control::Refresh() { widget_->update(); }

void Control::copyFrom(const Control& other) {
    font_ = other.font_;
    applyFont();
    backColor_ = other.backColor_;
    foreColor_ = other.foreColor_;
    // applyColors() turns this flag on, so it tells whether the template had colours applied; if
    // not, the copy keeps the palette it has and only the fields are taken over.
    if (other.widget_->autoFillBackground())
        applyColors();
    tag_ = other.tag_;
    setToolTipText(other.toolTip_);
    setMousePointer(other.mousePointer_);
    setEnabled(other.enabled_);
    // The copy starts hidden, whatever the template's state. The move comes last, so a Resize it
    // raises finds the other properties already set.
    setVisible(false);
    Move(other.left_, other.top_, other.width_, other.height_);
}

bool Control::eventFilter(QObject* watched, QEvent* event) {
    auto* source = qobject_cast<QWidget*>(watched);
    if (!source)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
        // A disabled control, or one inside a disabled container, takes no click; filters see
        // the mouse all the same.
        return source->isEnabled() && handleMouse(source, event);
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        return handleKey(source, event);
    case QEvent::FocusIn:
        Dispatcher::run([this] { GotFocus(); });
        return false;
    case QEvent::FocusOut:
        Dispatcher::run([this] { LostFocus(); });
        return false;
    default:
        return false;
    }
}

bool Control::handleMouse(QWidget* source, QEvent* event) {
    auto* mouse = static_cast<QMouseEvent*>(event);
    // Events of an inner widget carry its own coordinates and are mapped, so that handlers get
    // positions relative to the whole control.
    const QPointF local = source == widget_ ? mouse->position()
                                            : QPointF(source->mapTo(widget_, mouse->position().toPoint()));
    const double x = toTwips(local.x());
    const double y = toTwips(local.y());
    const int shift = Keys::shift(mouse->modifiers());
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        pressed_ = true;
        doubleClicked_ = false;
        Dispatcher::run([&] { MouseDown(buttonCode(mouse->button()), shift, x, y); });
        break;
    case QEvent::MouseButtonDblClick:
        pressed_ = true;
        // Qt sends a double click as press, release, double click, release. The first release
        // raises Click; this flag keeps the second one from raising another, though MouseUp still
        // comes. MouseDown is raised for the first press only.
        doubleClicked_ = true;
        Dispatcher::run([&] { DblClick(); });
        break;
    case QEvent::MouseMove:
        Dispatcher::run([&] { MouseMove(buttonsCode(mouse->buttons()), shift, x, y); });
        break;
    case QEvent::MouseButtonRelease: {
        const bool wasPressed = pressed_;
        pressed_ = false;
        // Settled before MouseUp runs, since its handler may move or resize the control. A release
        // outside the control raises MouseUp but no Click.
        const bool inside = widget_->rect().contains(local.toPoint());
        Dispatcher::run([&] {
            MouseUp(buttonCode(mouse->button()), shift, x, y);
            if (wasPressed && inside && !doubleClicked_ && clicksOnRelease())
                Click();
        });
        doubleClicked_ = false;
        break;
    }
    default:
        break;
    }
    return false;
}

bool Control::handleKey(QWidget* receiver, QEvent* event) {
    auto* key = static_cast<QKeyEvent*>(event);
    // The replay test comes first, so a replacement key is not recorded as seen. Returning false
    // lets the widget handle the event without raising anything again.
    if (replaying() || keySeen().check(key))
        return false;
    // A handler may show a modal window whose keys pass here too; when this event then goes
    // on to the parent widgets, it is still the one already raised.
    const KeySeen raised = keySeen();
    const auto stillRaised = qScopeGuard([raised] { keySeen() = raised; });
    const int shift = Keys::shift(key->modifiers());
    Form* owner = form();
    // The form sees keys before its controls, but not when it is the receiver itself, or its
    // handler would run twice.
    const bool preview = owner && owner != this && owner->KeyPreview();
    if (event->type() == QEvent::KeyRelease) {
        // The handlers get this variable itself and may change it. A form that sets it to 0 keeps
        // the key from the control, and a code that ends as 0 swallows the event; a key that had
        // no code from the start passes on.
        int code = Keys::keyCode(key);
        Dispatcher::run([&] {
            if (preview)
                owner->KeyUp(code, shift);
            if (code != 0)
                KeyUp(code, shift);
        });
        return code == 0 && Keys::keyCode(key) != 0;
    }
    int code = Keys::keyCode(key);
    Dispatcher::run([&] {
        if (preview)
            owner->KeyDown(code, shift);
        if (code != 0)
            KeyDown(code, shift);
    });
    // A key cancelled in KeyDown raises no KeyPress and never reaches the widget.
    if (code == 0 && Keys::keyCode(key) != 0)
        return true;
    const int original = Keys::keyAscii(key);
    int ascii = original;
    if (original != 0) {
        Dispatcher::run([&] {
            if (preview)
                owner->KeyPress(ascii);
            if (ascii != 0)
                KeyPress(ascii);
        });
    }
    if (ascii != original) {
        // If a handler turns 97 ("a") into 65 ("A"), the original event is swallowed and a new one
        // with the text "A" is sent; with 0 nothing is sent. Only the low byte counts, so 321 also
        // gives 65.
        if (ascii != 0) {
            const QString text(text::CodePage::character(ascii & 0xFF));
            QKeyEvent replacement(QEvent::KeyPress, Qt::Key_unknown, key->modifiers(), text);
            // sendEvent() returns after the event has been handled, so the flag covers just this
            // one key. It goes to the widget that received the original, which may be an inner
            // part.
            replaying() = true;
            QApplication::sendEvent(receiver, &replacement);
            replaying() = false;
        }
        return true;
    }
    // The form's dialog keys come after the handlers, which can thus cancel or replace a key
    // first. The code passed is the one KeyDown left behind; if the form takes it, the widget does
    // not see the key.
    if (owner && owner->handleDialogKey(this, code))
        return true;
    return false;
}

}  // namespace platform::ui
