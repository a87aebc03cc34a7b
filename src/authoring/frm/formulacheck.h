#pragma once

#include "core/questionfile.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// A question's arithmetic tried with the evaluator, as a run would compute it: the variables'
// formulas in list order, then every bracketed expression of the texts, with the values of
// one sample run. A formula that cannot be read fails whatever the values (the run ends with
// an error); one that fails for the sample values (a division by zero) may work for others.
class FormulaCheck {
public:
    // A text that may hold bracketed expressions, plain, and where it stands.
    struct Text {
        QString place;
        QString text;
    };

    FormulaCheck(const VarBlock& variables, const QList<Text>& texts);

    bool hasFormulas() const { return !lines_.isEmpty(); }
    // A formula that fails whatever the values, or a variable the count does not hold.
    bool hasSyntaxErrors() const { return syntaxErrors_; }
    // A formula that failed for the sample values.
    bool hasFailures() const { return failures_; }
    // Every formula with its value for the sample values or what went wrong, one per line.
    QStringList lines() const { return lines_; }
    // The lines of the formulas that failed.
    QStringList faults() const { return faults_; }
    // What the formulas are, to tell whether they changed.
    QString signature() const { return signature_; }
    // How formulas group, to read with the values.
    static QString groupingNote();

private:
    // The value of one formula as text, or nothing when it failed (the line says why).
    std::optional<double> evaluate(const QString& place, const QString& formula);
    void add(const QString& line, bool fault);

    QStringList lines_;
    QStringList faults_;
    QString signature_;
    bool syntaxErrors_ = false;
    bool failures_ = false;
};
