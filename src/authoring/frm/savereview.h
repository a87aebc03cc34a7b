#pragma once

#include "core/storabletexts.h"

#include <QList>
#include <QString>

class FormulaCheck;
class frm;

// What the editor looks at before the teacher's save: a typed value that the code page cannot
// hold stops the save; a question without a right answer or with a formula that cannot be
// read is told, and the teacher may call the save off; the values of the question's formulas
// are shown when they changed or fail for the sample values.
class SaveReview {
public:
    explicit SaveReview(const frm& editor) : editor_(editor) {}

    // False when the save is not to be made.
    bool confirm();
    // The formulas whose values the teacher has seen are those of the question on show.
    void remember();
    // The formulas that fail, one per line with where they stand; empty when none does.
    QString formulaFaults() const;

private:
    // The values typed into the window that are stored in the code page, with their fields.
    QList<StorableTexts::Field> typedValues() const;
    // The question's variables and bracketed expressions as the window holds them, tried.
    FormulaCheck formulaCheck() const;

    const frm& editor_;
    // The formulas whose values the teacher has seen: those of the question opened, or of the
    // last save.
    QString shownFormulas_;
};
