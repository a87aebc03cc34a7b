#pragma once

#include <QString>
#include <QStringView>

// The evaluator of the arithmetic in questions: numbers, + - * / \ ^, parentheses, a fixed set
// of functions, the question's variables through get(k) and rnd. Operators of one level group
// from the right (8-2-2 is 8). Holds nothing; the variables are read from the module state.
class EX {
public:
    // The value of the expression text. Its own errors carry the source "ExpressionClass":
    // 1 parentheses that do not match, 2 an invalid expression (parentheses nested deeper than
    // 500 levels included), 3 an unknown function. Arithmetic failures come as the platform
    // raises them: 5, 6, 9, 11.
    double Value(const QString& E) const;

private:
    // The value of one part.
    double Evaluate(QStringView s) const;
    // A number or a function call: a part without an operator at depth 0.
    double Operand(QStringView s) const;
    // Removes every pair of parentheses that encloses the whole part; true when one went.
    static bool StripParens(QStringView& s);
    // The position of the operator the part splits at, or -1. Operators of tiers below
    // lowestTier are known to be absent at depth 0, so the scan may stop early.
    static qsizetype FindSplit(QStringView s, int lowestTier);
    // The leading digits and the first point; Error 2 for any other character.
    static double ParseNumber(QStringView s);
};
