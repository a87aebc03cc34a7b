/*
 * Looks over the editor's contents before they are saved. confirm first has the typed values
 * checked for storage, then gathers warnings about the right answer and the formulas, and its
 * result says whether the save may go on. The texts are read afresh from the window's steps at
 * each call; what is kept between calls is shownFormulas_, the signature of the formulas last
 * shown or remembered.
 */
#include "authoring/frm/savereview.h"

#include "authoring/frm/answerstep.h"
#include "authoring/frm/formulacheck.h"
#include "authoring/frm/frm.h"
#include "authoring/frm/questiontextstep.h"
#include "authoring/steps/attachmentsstep.h"
#include "authoring/steps/gradingstep.h"
#include "authoring/steps/variablesstep.h"
#include "controls/zqgrid/zqgrid.h"
#include "core/langtext.h"
#include "platform/rich/richtextbox.h"
#include "platform/ui/interaction.h"
#include "platform/ui/listbox.h"
#include "platform/ui/textbox.h"
#include "testing/zqcontrol/zqcontrol.h"

using platform::ui::Interaction;
namespace MsgBox = platform::ui::MsgBox;

namespace {
// The MyType value at which the right answer is the text in tTN; for the others the option texts
// are read instead.
constexpr int kTyped = 3;
const QString LineEnd = QStringLiteral("\r\n");

QString text(const char* key, platform::text::UiTexts::Values values = {}) {
    return LangMessage(QStringLiteral("RGF"), QLatin1String(key), values);
}

// Indexes start at 0 but the messages count from 1, so row(0) gives "1".
QString row(int index) { return QString::number(index + 1); }
}  // namespace

QList<StorableTexts::Field> SaveReview::typedValues() const {
    QList<StorableTexts::Field> fields;
    if (editor_.MessageMode()) {
        const ZQGrid& grid = *editor_.grading->Grid2;
        for (int line = 0; line <= grid.ToY() && grid.ToX() >= 2; ++line)
            fields.append({text("FieldGradeMessage", {{"row", row(line)}}), grid.Value(2, line)});
        return fields;
    }
    // The options are checked as they are added (the answer control holds them scrambled).
    fields.append({text("FieldTitle"), editor_.attachments->tTitle->Text()});
    if (editor_.answer->LD->MyType() == kTyped)
        fields.append({text("FieldRightAnswer"), editor_.answer->tTN->Text()});
    const platform::ui::ListBox& formulas = *editor_.variables->lstPer;
    for (int i = 0; i < formulas.ListCount(); ++i)
        fields.append({text("FieldVariable", {{"row", row(i)}}), formulas.List(i)});
    const ZQGrid& files = *editor_.attachments->Grid3;
    for (int line = 0; line <= files.ToY() && files.ToX() >= 2; ++line)
        fields.append({text("FieldCaption", {{"row", row(line)}}), files.Value(2, line)});
    return fields;
}

FormulaCheck SaveReview::formulaCheck() const {
    const AnswerStep& answer = *editor_.answer;
    // Each text travels with the name of its place, so that a fault can be reported with where it
    // stands.
    QList<FormulaCheck::Text> texts{{text("PlaceText"), editor_.questionText->RTB->Text()}};
    if (answer.LD->MyType() == kTyped) {
        const auto [preset, prompt] = answer.answerBox();
        texts.append({text("PlacePreset"), preset});
        texts.append({text("PlacePrompt"), prompt});
        texts.append({text("PlaceRightAnswer"), answer.tTN->Text()});
    } else {
        const QStringList options = answer.optionTexts();
        for (qsizetype i = 0; i < options.size(); ++i)
            texts.append({text("PlaceOption", {{"row", row(static_cast<int>(i))}}), options.at(i)});
    }
    return FormulaCheck(QuestionFile::splitVarBlock(editor_.variables->VarBlock()), texts);
}

bool SaveReview::confirm() {
    // Comes before the mode test because grade messages have to be storable too.
    if (!StorableTexts::fit(typedValues(), text("NothingSaved")))
        return false;
    if (editor_.MessageMode())
        return true;
    const FormulaCheck check = formulaCheck();
    QStringList warnings;
    if (editor_.answer->LD->MyType() != kTyped && editor_.answer->rightAnswer().isEmpty())
        warnings << text("NoRightAnswer");
    if (check.hasSyntaxErrors())
        warnings << text("FormulaErrors");
    const QString values = text("SampleValues") + LineEnd +
                           check.lines().join(LineEnd) + LineEnd + FormulaCheck::groupingNote();
    Interaction& ask = Interaction::current();
    if (!warnings.isEmpty()) {
        const QString told = warnings.join(LineEnd) + (check.hasFormulas() ? LineEnd + LineEnd + values : QString());
        // Any reply but Yes stops the save and leaves shownFormulas_ unchanged, so these formulas
        // do not count as seen.
        if (ask.messageBox(told + LineEnd + LineEnd + text("SaveAnyway"),
                           MsgBox::YesNo | MsgBox::Exclamation, editor_.Caption()) != MsgBox::Yes)
            return false;
    } else if (check.hasFailures() || (check.hasFormulas() && check.signature() != shownFormulas_)) {
        // Failures are shown at every save, working formulas only when their signature has
        // changed. Saving twice without touching them shows the values once.
        ask.messageBox(values, check.hasFailures() ? MsgBox::Exclamation : MsgBox::Information, editor_.Caption());
    }
    shownFormulas_ = check.signature();
    return true;
}

// Counts the present formulas as seen, so the next confirm stays quiet about them unless they
// change, fail or come with a warning.
void SaveReview::remember() { shownFormulas_ = formulaCheck().signature(); }

QString SaveReview::formulaFaults() const {
    if (editor_.MessageMode())
        return QString();
    return formulaCheck().faults().join(LineEnd);
}
