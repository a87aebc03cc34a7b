/*
 * Evaluates a question's variable formulas and then the bracketed expressions in its texts, noting
 * for each one its value or the reason it failed. All the work is done in the constructor; the
 * accessors only hand out what it gathered. Results are placed in the shared VarValues while it
 * runs, so that later formulas can build on earlier ones, and the former values are put back at
 * the end.
 */
#include "authoring/frm/formulacheck.h"

#include "core/bracketedexpressions.h"
#include "core/ex.h"
#include "core/langtext.h"
#include "core/state.h"
#include "platform/errors/error.h"
#include "platform/text/conversions.h"

#include <QScopeGuard>

using platform::Error;
using platform::text::Conversions;

namespace {

// The evaluator's own errors: the formula cannot be read.
bool unreadable(const Error& error) { return error.source() == QLatin1String("ExpressionClass"); }

QString text(const char* key, platform::text::UiTexts::Values values = {}) {
    return LangMessage(QStringLiteral("RGF"), QLatin1String(key), values);
}

// The source is tested first because the evaluator numbers its errors on its own: its 1 and 3 mean
// nothing for an error from elsewhere.
QString reason(const Error& error) {
    if (unreadable(error)) {
        switch (error.number()) {
        case 1: return text("FormulaUnpaired");
        case 3: return text("FormulaUnknownFunction", {{"name", error.message()}});
        default: return text("FormulaUnreadable");
        }
    }
    switch (error.number()) {
    case Error::DivisionByZero: return text("FormulaDivisionByZero");
    case Error::Overflow: return text("FormulaOverflow");
    case Error::IndexOutOfRange: return text("FormulaNoVariable");
    default: return text("FormulaFails", {{"fault", error.message()}});
    }
}

}  // namespace

FormulaCheck::FormulaCheck(const VarBlock& variables, const QList<Text>& texts) {
    std::vector<double>& values = state().VarValues;
    const std::vector<double> kept = values;
    // The guard restores the shared values on every way out, also when an exception leaves the
    // constructor.
    const auto restore = qScopeGuard([&] { values = kept; });
    // One slot more than the count lets a variable's number serve as its index: a count of 3 gives
    // slots 0 to 3. A negative count is taken as 0.
    values.assign(static_cast<std::size_t>(std::max(variables.count, 0) + 1), 0.0);
    for (const Variable& variable : variables.variables) {
        const QString place = text("FormulaVariable", {{"number", QString::number(variable.number)}, {"formula", variable.formula}});
        // Noted before evaluation, so formulas that fail are part of the signature too; their
        // results are not.
        signature_ += place + u'\n';
        if (variable.number < 1 || variable.number > variables.count) {
            syntaxErrors_ = true;
            add(place + QStringLiteral(": ") + text("FormulaNumberOutOfRange", {{"count", QString::number(variables.count)}}), true);
            continue;
        }
        // A formula that fails leaves its slot at 0, and the formulas after it are worked out with
        // that.
        if (const std::optional<double> value = evaluate(place, variable.formula))
            values[static_cast<std::size_t>(variable.number)] = *value;
    }
    for (const Text& text : texts) {
        // The bodies as a run meets them: the text is walked as the engine expands it.
        BracketedExpressions::expand(BracketedExpressions::scramble(text.text), [&](const QString& body) {
            const QString place = QStringLiteral("%1: [%2]").arg(text.place, body);
            signature_ += place + u'\n';
            const std::optional<double> value = evaluate(place, body);
            // The expanded text itself is discarded; the walk serves only to reach each body. A
            // failed body stands as empty text.
            return value ? Conversions::toText(*value) : QString();
        });
    }
}

std::optional<double> FormulaCheck::evaluate(const QString& place, const QString& formula) {
    try {
        const double value = EX().Value(formula);
        add(place + QStringLiteral(" → ") + Conversions::toText(value), false);
        return value;
    } catch (const Error& error) {
        (unreadable(error) ? syntaxErrors_ : failures_) = true;
        add(place + QStringLiteral(": ") + reason(error), true);
        return std::nullopt;
    }
}

void FormulaCheck::add(const QString& line, bool fault) {
    lines_ << line;
    if (fault)
        faults_ << line;
}

QString FormulaCheck::groupingNote() {
    return text("GroupingNote");
}
