// The questions a finished run leaves without an answer: they count towards the maximum.

#include "core/langtext.h"
#include "testing/zqnt/zqnt.h"

#include "core/bracketedexpressions.h"
#include "core/ex.h"
#include "core/questionfile.h"
#include "core/rtfsource.h"
#include "core/run/answerscoring.h"
#include "core/run/reportstack.h"
#include "core/run/runstate.h"
#include "core/state.h"
#include "platform/errors/error.h"
#include "platform/files/paths.h"
#include "platform/text/conversions.h"

using platform::text::Conversions;

// Skips answered questions and the entries named Free, which have no file to read. Each other
// question adds its maximum to the counters and a block of records to the report.
void ZQNT::countUnanswered() {
    for (int i = 0; i <= run_.lastIndex(); ++i) {
        const auto at = static_cast<std::size_t>(i);
        const QString& path = run_.QuestionFiles[at];
        if (!run_.Answers[at].isEmpty() || path == QStringLiteral("Free"))
            continue;
        AnswerScoring::Question question;
        QuestionFields fields;
        // Both reading and parsing are covered: a question that fails either is logged and skipped
        // whole, adding neither points nor a report entry.
        try {
            fields = QuestionFile::readFields(path);
            question.type = static_cast<int>(Conversions::leadingNumber(fields.QType));
            question.scoreBlock = fields.QScore;
            // Only types 1 and 2 have their options split for scoring; for other types the list
            // stays as constructed.
            if (question.type == 1 || question.type == 2)
                question.options = QuestionFile::splitOptions(fields.QOptions);
        } catch (const platform::Error& error) {
            Log(QStringLiteral("<SYS:CRK:U>Вопрос %1 без ответа не прочитан, его баллы не учтены: %2 (%3)")
                    .arg(i + 1)
                    .arg(platform::files::Paths::resolve(path), error.message()));
            continue;
        }
        const std::int32_t most = AnswerScoring::maximum(question);
        run_.Counters[RunData::RunMaxScore] += most;
        run_.Counters[RunData::TotalMaxScore] += most;
        const auto add = [this, i](const QString& text, int style) {
            // Indexes start at 0 but the report counts from 1, so index 4 is recorded as question
            // 5.
            run_.ReportStack += ReportStack::record(text, style, i + 1);
        };
        add(QStringLiteral("\r\n\r\n"), 1);
        add(QStringLiteral("2*##*"), 5);
        add(unansweredText(fields, i) + QStringLiteral("\r\n"), 1);
        add(LangMessage(QStringLiteral("GGF"), QStringLiteral("Unanswered"), {{"points", QString::number(most)}}) +
                QStringLiteral("\r\n"),
            4);
    }
}

// The variables as saved when the question was shown, else computed anew. A text whose
// values cannot be computed shows "?" in their place.
QString ZQNT::unansweredText(const QuestionFields& fields, int index) const {
    // The trailing line break is cut because the caller adds its own; without this the report
    // would show an empty line.
    QString text = RtfSource::shownText(fields.QText);
    if (text.endsWith(QStringLiteral("\r\n")))
        text.chop(2);
    try {
        // Clears the values left by the previous question. The list is shared state, so it changes
        // although this method is const.
        state().VarValues.assign(1, 0.0);
        if (!fields.QVars.isEmpty()) {
            // Computing comes first because it sizes the list and gives the count that the restore
            // needs; the saved values are then put over the computed ones.
            const int count = computeVariables(fields.QVars);
            RunState(run_.UserFolder).restoreVariables(index, count, state().VarValues);
        }
        const EX ex;
        return BracketedExpressions::expand(text, [&ex](const QString& body) { return Conversions::toText(ex.Value(body)); });
    } catch (const platform::Error& error) {
        // Control goes on below, where the text is expanded again with question marks.
        Log(QStringLiteral("<SYS:CRK:U>Значения вопроса %1 без ответа не вычислены: %2").arg(index + 1).arg(error.message()));
    }
    QString withoutValues;
    // If the brackets themselves cannot be parsed, this second attempt fails too, the error is
    // swallowed and an empty text is returned.
    platform::ignoreErrors(
        [&] { withoutValues = BracketedExpressions::expand(text, [](const QString&) { return QStringLiteral("?"); }); });
    return withoutValues;
}
