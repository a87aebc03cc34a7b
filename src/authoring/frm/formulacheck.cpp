#include "authoring/frm/formulacheck.h"

#include "core/bracketedexpressions.h"
#include "core/ex.h"
#include "core/state.h"
#include "platform/errors/error.h"
#include "platform/text/conversions.h"

#include <QScopeGuard>

using platform::Error;
using platform::text::Conversions;

namespace {

// The evaluator's own errors: the formula cannot be read.
bool unreadable(const Error& error) { return error.source() == QLatin1String("ExpressionClass"); }

QString reason(const Error& error) {
    if (unreadable(error)) {
        switch (error.number()) {
        case 1: return QStringLiteral("ошибка в записи: скобки не парные");
        case 3: return QStringLiteral("ошибка в записи: неизвестная функция (%1)").arg(error.message());
        default: return QStringLiteral("ошибка в записи формулы");
        }
    }
    switch (error.number()) {
    case Error::DivisionByZero: return QStringLiteral("при этих значениях деление на ноль");
    case Error::Overflow: return QStringLiteral("при этих значениях слишком большое число");
    case Error::IndexOutOfRange: return QStringLiteral("нет такой переменной");
    default: return QStringLiteral("при этих значениях не вычисляется (%1)").arg(error.message());
    }
}

}  // namespace

FormulaCheck::FormulaCheck(const VarBlock& variables, const QList<Text>& texts) {
    std::vector<double>& values = state().VarValues;
    const std::vector<double> kept = values;
    const auto restore = qScopeGuard([&] { values = kept; });
    values.assign(static_cast<std::size_t>(std::max(variables.count, 0) + 1), 0.0);
    for (const Variable& variable : variables.variables) {
        const QString place = QStringLiteral("переменная %1 = %2").arg(variable.number).arg(variable.formula);
        signature_ += place + u'\n';
        if (variable.number < 1 || variable.number > variables.count) {
            syntaxErrors_ = true;
            add(place + QStringLiteral(": номер вне числа переменных (%1)").arg(variables.count), true);
            continue;
        }
        if (const std::optional<double> value = evaluate(place, variable.formula))
            values[static_cast<std::size_t>(variable.number)] = *value;
    }
    for (const Text& text : texts) {
        // The bodies as a run meets them: the text is walked as the engine expands it.
        BracketedExpressions::expand(BracketedExpressions::scramble(text.text), [&](const QString& body) {
            const QString place = QStringLiteral("%1: [%2]").arg(text.place, body);
            signature_ += place + u'\n';
            const std::optional<double> value = evaluate(place, body);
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
    return QStringLiteral("Действия одного уровня выполняются справа налево: 8-2-2 = 8-(2-2) = 8, 12/3/2 = 12/(3/2) = 8. "
                          "Чтобы считать слева направо, ставьте скобки: (8-2)-2 = 4, (12/3)/2 = 2.");
}
