#include "testing/nf/donecheck.h"

#include "platform/ui/checkbox.h"
#include "platform/ui/textbox.h"
#include "testing/nf/scriptvalues.h"

#include <QStringList>

using platform::ui::CheckBox;
using platform::ui::TextBox;

namespace {

// The language texts of the broken rules.
constexpr int NoFileChosen = 4;
constexpr int NotLonger = 7;
constexpr int NotShorter = 9;
constexpr int OtherLength = 11;
constexpr int RequiredEmpty = 13;

const QString& allowed() {
    static const QString upper =
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZАБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ 1234567890.,()!@#");
    // Each character passes when its upper-case form is in the set; the lower-case letters of
    // the set are exactly those.
    static const QString set = upper + upper.toLower();
    return set;
}

bool isBox(ControlKind kind) { return kind == ControlKind::TextBox || kind == ControlKind::InputBox; }

// The value a field returns.
QString value(const DoneCheck::Field& field) {
    switch (field.kind) {
    case ControlKind::TextBox:
    case ControlKind::InputBox:
        return static_cast<const TextBox*>(field.control)->Text().replace(QStringLiteral("\r\n"), QStringLiteral("%st"));
    case ControlKind::CheckBox:
        return static_cast<const CheckBox*>(field.control)->Value() == 1 ? QStringLiteral("Да") : QStringLiteral("Нет");
    default:
        return field.control->ToolTipText();
    }
}

// The language text of the broken length rule ("LEN:" and its argument), or 0.
int brokenLength(const QString& text, const QString& argument) {
    // The first character of the argument is the operator and the rest the bound. With ">5", a
    // text of 5 characters is broken and one of 6 passes. A bound that is no number, or an unknown
    // operator, counts as not broken.
    const auto bound = ScriptValues::decimalNumber(argument.mid(1));
    if (!bound)
        return 0;
    const double length = static_cast<double>(text.size());
    switch (argument.isEmpty() ? u' ' : argument.at(0).unicode()) {
    case u'>': return length <= *bound ? NotLonger : 0;
    case u'=': return length != *bound ? OtherLength : 0;
    case u'<': return length >= *bound ? NotShorter : 0;
    default: return 0;
    }
}

}  // namespace

QString DoneCheck::filtered(const QString& text, bool keepLineBreaks) {
    QString kept;
    kept.reserve(text.size());
    for (const QChar c : text) {
        const bool lineBreak = c == QLatin1Char('\r') || c == QLatin1Char('\n');
        // Line breaks are not looked up in the set; keepLineBreaks alone decides about them.
        if (lineBreak ? keepLineBreaks : allowed().contains(c))
            kept.append(c);
    }
    return kept;
}

DoneCheck::Outcome DoneCheck::check(const QString& returnTemplate, const std::vector<Field>& fields) {
    Outcome outcome{returnTemplate};
    for (const Field& field : fields) {
        const QStringList rules = field.control->Tag().split(QLatin1Char(';'), Qt::SkipEmptyParts);
        for (const QString& rule : rules) {
            // For a rule without a colon the index is -1, and both name and argument become the
            // whole rule, so a bare "REQ" still works.
            const qsizetype colon = rule.indexOf(QLatin1Char(':'));
            const QString name = rule.left(colon);
            const QString argument = rule.mid(colon + 1);
            int broken = 0;
            if (name == QStringLiteral("REQ") && isBox(field.kind))
                broken = static_cast<const TextBox*>(field.control)->Text().isEmpty() ? RequiredEmpty : 0;
            else if (name == QStringLiteral("REQ") && field.kind == ControlKind::FileButton)
                broken = field.control->ToolTipText().isEmpty() ? NoFileChosen : 0;
            else if (name == QStringLiteral("LEN") && isBox(field.kind))
                broken = brokenLength(static_cast<const TextBox*>(field.control)->Text(), argument);
            else if (name == QStringLiteral("RETURN") && outcome.filled.contains(QLatin1Char('%') + argument))
                outcome.filled.replace(QLatin1Char('%') + argument, value(field));
            // Values already put into the template are discarded with it, so the caller gets an
            // empty text beside the number.
            if (broken != 0)
                return {QString(), broken};
        }
    }
    return outcome;
}
