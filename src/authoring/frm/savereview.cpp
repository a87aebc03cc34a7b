#include "authoring/frm/savereview.h"

#include "authoring/frm/answerstep.h"
#include "authoring/frm/formulacheck.h"
#include "authoring/frm/frm.h"
#include "authoring/frm/questiontextstep.h"
#include "authoring/steps/attachmentsstep.h"
#include "authoring/steps/gradingstep.h"
#include "authoring/steps/variablesstep.h"
#include "controls/zqgrid/zqgrid.h"
#include "platform/rich/richtextbox.h"
#include "platform/ui/interaction.h"
#include "platform/ui/listbox.h"
#include "platform/ui/textbox.h"
#include "testing/zqcontrol/zqcontrol.h"

using platform::ui::Interaction;
namespace MsgBox = platform::ui::MsgBox;

namespace {
constexpr int kTyped = 3;
const QString LineEnd = QStringLiteral("\r\n");
}  // namespace

QList<StorableTexts::Field> SaveReview::typedValues() const {
    QList<StorableTexts::Field> fields;
    if (editor_.MessageMode()) {
        const ZQGrid& grid = *editor_.grading->Grid2;
        for (int row = 0; row <= grid.ToY() && grid.ToX() >= 2; ++row)
            fields.append({QStringLiteral("Сообщение об оценке %1").arg(row + 1), grid.Value(2, row)});
        return fields;
    }
    // The options are checked as they are added (the answer control holds them scrambled).
    fields.append({QStringLiteral("Название вопроса"), editor_.attachments->tTitle->Text()});
    if (editor_.answer->LD->MyType() == kTyped)
        fields.append({QStringLiteral("Правильный ответ"), editor_.answer->tTN->Text()});
    const platform::ui::ListBox& formulas = *editor_.variables->lstPer;
    for (int i = 0; i < formulas.ListCount(); ++i)
        fields.append({QStringLiteral("Переменная в строке %1").arg(i + 1), formulas.List(i)});
    const ZQGrid& files = *editor_.attachments->Grid3;
    for (int row = 0; row <= files.ToY() && files.ToX() >= 2; ++row)
        fields.append({QStringLiteral("Подпись вложения %1").arg(row + 1), files.Value(2, row)});
    return fields;
}

FormulaCheck SaveReview::formulaCheck() const {
    const AnswerStep& answer = *editor_.answer;
    QList<FormulaCheck::Text> texts{{QStringLiteral("текст вопроса"), editor_.questionText->RTB->Text()}};
    if (answer.LD->MyType() == kTyped) {
        const auto [preset, prompt] = answer.answerBox();
        texts.append({QStringLiteral("текст в поле ответа"), preset});
        texts.append({QStringLiteral("подсказка над полем ответа"), prompt});
        texts.append({QStringLiteral("правильный ответ"), answer.tTN->Text()});
    } else {
        const QStringList options = answer.optionTexts();
        for (qsizetype i = 0; i < options.size(); ++i)
            texts.append({QStringLiteral("вариант ответа %1").arg(i + 1), options.at(i)});
    }
    return FormulaCheck(QuestionFile::splitVarBlock(editor_.variables->VarBlock()), texts);
}

bool SaveReview::confirm() {
    if (!StorableTexts::fit(typedValues(), QStringLiteral("Ничего не сохранено.")))
        return false;
    if (editor_.MessageMode())
        return true;
    const FormulaCheck check = formulaCheck();
    QStringList warnings;
    if (editor_.answer->LD->MyType() != kTyped && editor_.answer->rightAnswer().isEmpty())
        warnings << QStringLiteral("В вопросе не отмечен правильный ответ: ответ ученика не совпадёт с ним.");
    if (check.hasSyntaxErrors())
        warnings << QStringLiteral("В формулах вопроса есть ошибки: показ вопроса ученику закончится ошибкой.");
    const QString values = QStringLiteral("Формулы при пробных значениях переменных:") + LineEnd +
                           check.lines().join(LineEnd) + LineEnd + FormulaCheck::groupingNote();
    Interaction& ask = Interaction::current();
    if (!warnings.isEmpty()) {
        const QString told = warnings.join(LineEnd) + (check.hasFormulas() ? LineEnd + LineEnd + values : QString());
        if (ask.messageBox(told + LineEnd + LineEnd + QStringLiteral("Сохранить вопрос так?"),
                           MsgBox::YesNo | MsgBox::Exclamation, editor_.Caption()) != MsgBox::Yes)
            return false;
    } else if (check.hasFailures() || (check.hasFormulas() && check.signature() != shownFormulas_)) {
        ask.messageBox(values, check.hasFailures() ? MsgBox::Exclamation : MsgBox::Information, editor_.Caption());
    }
    shownFormulas_ = check.signature();
    return true;
}

void SaveReview::remember() { shownFormulas_ = formulaCheck().signature(); }

QString SaveReview::formulaFaults() const {
    if (editor_.MessageMode())
        return QString();
    return formulaCheck().faults().join(LineEnd);
}
