#pragma once

#include "testing/nf/controlkind.h"

#include <QString>

#include <vector>

namespace platform::ui {
class Control;
}

// What Done does with the registration form's fields: the character filter of typed texts and
// the check of every field's rules, which fills the return template.
class DoneCheck {
public:
    // A typed text without the characters that may not be returned; multi-line boxes keep
    // their line breaks.
    static QString filtered(const QString& text, bool keepLineBreaks);

    struct Field {
        ControlKind kind;
        const platform::ui::Control* control;
    };
    struct Outcome {
        QString filled;       // the template with the returned values, when every rule holds
        int brokenRule = 0;   // else the number of the language text [NGF] S of the first broken rule
    };
    // Checks the fields' rules (kept in their tags) in the order given, control by control and
    // each control's rules in script order.
    static Outcome check(const QString& returnTemplate, const std::vector<Field>& fields);
};
