// The engine's answer to the Answer and Skip buttons.

#include "testing/zqnt/zqnt.h"

#include "controls/zqrich/zqrich.h"
#include "core/forms.h"
#include "core/langtext.h"
#include "core/run/answerscoring.h"
#include "core/state.h"
#include "platform/files/paths.h"
#include "platform/text/conversions.h"
#include "testing/gf/gf.h"
#include "testing/zqcentral/zqcentral.h"

// An empty answer is treated as a skip even when GetOK is true: nothing is stored, so the question
// stays open and can come round again.
void ZQNT::CheckAns(const QString& Ans, bool GetOK) {
    Log(QStringLiteral("<SYS:CHA:B>"));
    if (!Ans.isEmpty() && GetOK)
        scoreAnswer(Ans);
    const int next = run_.nextUnanswered(run_.CurrentIndex);
    // The end of the run shows in the slot returned: if it already holds an answer, no open
    // question was found.
    if (run_.Answers[static_cast<std::size_t>(next)].isEmpty()) {
        run_.CurrentIndex = next;
        ShowQuestion(run_.QuestionFiles[static_cast<std::size_t>(next)]);
    } else {
        Crack();
    }
    Log(QStringLiteral("<SYS:CHA:E>"));
}

// Works from the module state's fields and the window's controls, which must still belong to the
// question answered, so it runs before ShowQuestion.
void ZQNT::scoreAnswer(const QString& Ans) {
    State& s = state();
    auto& c = run_.Counters;
    run_.Answers[static_cast<std::size_t>(run_.CurrentIndex)] = Ans;
    ++c[RunData::RunAnswered];
    ++c[RunData::TotalAnswered];
    // Right means the same text, character for character; this count does not depend on the points
    // awarded below.
    if (Ans == s.QRight) {
        ++c[RunData::RunRight];
        ++c[RunData::TotalRight];
    }

    GF& gf = forms::GF();
    AnswerScoring::Question question;
    question.scoreBlock = s.QScore;
    question.type = static_cast<int>(platform::text::Conversions::leadingNumber(s.QType));
    question.right = s.QRight;
    question.plainText = gf.RTB->Text();
    // Only the list types have options; they are read row by row from the control.
    if (question.type == 1 || question.type == 2)
        for (int i = 0; i < gf.LD->Counted(); ++i)
            question.options << gf.LD->Valke(i);
    const AnswerScoring::Outcome outcome = AnswerScoring::score(question, Ans);

    // Points go to the run and to the student's totals alike, so the totals on show include the
    // current run.
    c[RunData::RunScore] += outcome.score;
    c[RunData::TotalScore] += outcome.score;
    c[RunData::RunMaxScore] += outcome.maxScore;
    c[RunData::TotalMaxScore] += outcome.maxScore;
    for (const AnswerScoring::Line& line : outcome.report)
        AddStak(line.text, static_cast<std::uint8_t>(line.style));
    // Optional result: without a value nothing is logged; with one, the value itself picks the
    // word.
    if (outcome.wholeAnswerRight)
        Log(QStringLiteral("<USER.ANSWER>Пользователь ответил ") +
            (*outcome.wholeAnswerRight ? QStringLiteral("ВЕРНО") : QStringLiteral("НЕВЕРНО")) + u'(' +
            question.plainText.left(20) + QStringLiteral("...)"));

    const QString file = platform::files::Paths::resolve(s.QFile);
    if (!outcome.blockFault.isEmpty())
        warn(LangMessage(QStringLiteral("ERROR"), QStringLiteral("ScoreBlockDamaged"),
                         {{"test", run_.TestCaption}, {"file", file}, {"fault", outcome.blockFault}}));
    if (outcome.notANumber)
        warn(LangMessage(QStringLiteral("ERROR"), QStringLiteral("AnswerNotNumber"),
                         {{"test", run_.TestCaption}, {"file", file}, {"answer", Ans}}));

    // Counters in storage order, each followed by two backslashes: 5 and 10 are logged as 5\\10\\.
    QString statistics = QStringLiteral("<USER.ANSWER.STAT>Статистика пользователя : ");
    for (const std::int32_t counter : c)
        statistics += QString::number(counter) + QStringLiteral("\\\\");
    Log(statistics);
}
