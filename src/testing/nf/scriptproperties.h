#pragma once

#include "testing/nf/controlkind.h"

#include <QString>

#include <optional>

namespace platform::ui {
class Control;
}

// The properties that a registration script sets on the controls it creates, by control kind.
class ScriptProperties {
public:
    // Applies one property (key upper-cased) to a control of that kind; a key that the kind does
    // not know changes nothing. Gives the fault when the value breaks its form or range; the
    // control is then left as it was.
    static std::optional<QString> apply(platform::ui::Control& control, ControlKind kind,
                                        const QString& key, const QString& value, double canvasWidth);
    // The caption of a label, check box or button; the text of a text or input box.
    static void setText(platform::ui::Control& control, ControlKind kind, const QString& text);
};
