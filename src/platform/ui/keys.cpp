/*
 * Translates Qt key events into key codes, shift bits and character codes. A key code is looked
 * for in the ranges of letters, digits and function keys, then among the named keys, and at last
 * in the event's native code. The character code comes mostly from the event's text instead, so
 * one key press can give two different numbers.
 */
#include "platform/ui/keys.h"

#include "platform/text/codepage.h"

#include <QKeyEvent>

namespace platform::ui {

int Keys::keyCode(const QKeyEvent* event) {
    const int key = event->key();
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return key;  // the letters share their codes
    // Digits on the keypad have codes of their own: 5 in the top row gives 53, on the keypad 96 +
    // 5 = 101.
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return (event->modifiers() & Qt::KeypadModifier) ? 96 + (key - Qt::Key_0) : key;
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24)
        return F1 + (key - Qt::Key_F1);
    switch (key) {
    case Qt::Key_Backspace: return Back;
    case Qt::Key_Tab:
    // Qt reports Shift+Tab as Backtab; here only the shift bits tell the two apart.
    case Qt::Key_Backtab: return Tab;
    case Qt::Key_Return:
    case Qt::Key_Enter: return Return;
    case Qt::Key_Shift: return Shift;
    case Qt::Key_Control: return Control;
    case Qt::Key_Alt: return Menu;
    case Qt::Key_Escape: return Escape;
    case Qt::Key_Space: return Space;
    case Qt::Key_PageUp: return PageUp;
    case Qt::Key_PageDown: return PageDown;
    case Qt::Key_End: return End;
    case Qt::Key_Home: return Home;
    case Qt::Key_Left: return Left;
    case Qt::Key_Up: return Up;
    case Qt::Key_Right: return Right;
    case Qt::Key_Down: return Down;
    case Qt::Key_Insert: return Insert;
    case Qt::Key_Delete: return Delete;
    case Qt::Key_Comma: return 188;
    case Qt::Key_Minus: return 189;
    case Qt::Key_Period: return 190;
    default: break;
    }
    // Keys of other layouts (Cyrillic letters) carry their Latin key in the native code.
    const quint32 native = event->nativeVirtualKey();
    // A native 'q' (113) becomes 113 - 97 + 65 = 81, the same code as 'Q'.
    if (native >= 'a' && native <= 'z')
        return static_cast<int>(native - 'a' + 'A');
    if (native >= 'A' && native <= 'Z')
        return static_cast<int>(native);
    return 0;
}

// The bits add up: Shift together with Alt gives 1 + 4 = 5.
int Keys::shift(Qt::KeyboardModifiers modifiers) {
    int shift = 0;
    if (modifiers & Qt::ShiftModifier)
        shift |= 1;
    if (modifiers & Qt::ControlModifier)
        shift |= 2;
    if (modifiers & Qt::AltModifier)
        shift |= 4;
    return shift;
}

int Keys::keyAscii(const QKeyEvent* event) {
    const QString text = event->text();
    // Answered by key before the text counts, so Enter on the keypad gives 13 just as Return does,
    // whatever text the event carries.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        return Return;
    if (event->key() == Qt::Key_Backspace)
        return Back;
    if (event->key() == Qt::Key_Escape)
        return Escape;
    if (text.size() != 1)
        return 0;
    return text::CodePage::code(text.at(0));
}

}  // namespace platform::ui
