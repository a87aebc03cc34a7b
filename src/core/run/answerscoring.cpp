/*
 * Scores an answer against a question's score block and builds the report on it. Both score and
 * maximum read the block through Fields, which turns missing or unreadable fields into 0 and
 * writes a fault text into a string its user lends it. score lends its outcome's blockFault, while
 * maximum lends a local string and drops it. Once the whole-answer branch has returned, the work
 * splits by question type, and holds tells which options an answer names.
 */
#include "core/run/answerscoring.h"

#include "core/langtext.h"
#include "core/questionfile.h"
#include "platform/errors/error.h"

#include <QLocale>

namespace {

const QString LineEnd = QStringLiteral("\r\n");

// The fields of a block; a damaged block gives none, and every field that is not there is
// read as 0 and noted. An empty block (a file without one) has no mode "0": it scores answer
// by answer, every field 0, with nothing to note.
class Fields {
public:
    Fields(const QString& block, QString& fault) : fault_(fault), empty_(block.isEmpty()) {
        if (empty_) {
            // splitScoreBlock would give an empty block the whole-answer mode, so it is not asked;
            // the null character selects answer by answer.
            mode_ = QChar();
            return;
        }
        try {
            const ScoreBlock parsed = QuestionFile::splitScoreBlock(block);
            mode_ = parsed.mode;
            values_ = parsed.values;
        } catch (const platform::Error&) {
            // values_ stays empty, so at gives 0 throughout, but the first character still chooses
            // the way of scoring.
            mode_ = block.front();
            fault_ = LangMessage(QStringLiteral("SYS"), QStringLiteral("ScoreFieldsNotNumbers"), {{"block", block}});
        }
    }
    bool wholeAnswer() const { return mode_ == u'0'; }
    bool empty() const { return empty_; }
    std::size_t size() const { return values_.size(); }
    std::int32_t at(std::size_t i) {
        if (i < values_.size())
            return values_[i];
        // Only the first fault is kept, so the message of a damaged block is not replaced by a
        // count of its fields.
        if (fault_.isEmpty() && !empty_)
            fault_ = LangMessage(QStringLiteral("SYS"), QStringLiteral("ScoreFieldsTooFew"),
                                 {{"count", QString::number(values_.size())}});
        return 0;
    }

private:
    QChar mode_;
    std::vector<int> values_;
    QString& fault_;
    bool empty_;
};

// A typed number with "," or "." as the decimal point.
std::optional<double> typedNumber(const QString& answer) {
    QString text = answer;
    // The C locale takes the point whatever the system's language: 2,5 is read as 2.5, while 1.2.3
    // fails and gives nullopt.
    text.replace(u',', u'.');
    bool ok = false;
    const double value = QLocale::c().toDouble(text, &ok);
    return ok ? std::optional<double>(value) : std::nullopt;
}

// Tested before typedNumber, whose conversion would also take forms such as 1e3. An empty answer
// passes here and then fails to convert.
bool numberCharacters(const QString& answer) {
    for (const QChar c : answer)
        if (!QStringLiteral("0123456789-+.,").contains(c))
            return false;
    return true;
}

}  // namespace

bool AnswerScoring::holds(const QString& answer, int option) {
    // The added separators make only whole entries match: ;12; does not contain ;1;.
    return (u';' + answer + u';').contains(u';' + QString::number(option) + u';');
}

std::int32_t AnswerScoring::maximum(const Question& question) {
    QString fault;
    Fields fields(question.scoreBlock, fault);
    if (fields.wholeAnswer())
        return fields.at(0);
    std::int32_t most = 0;
    if (question.type == 1 || question.type == 2) {
        // The even fields hold the points for choosing: fields 5, 2, 3, 1 and two options give 5 +
        // 3 = 8.
        for (qsizetype i = 0; i < question.options.size(); ++i)
            most += fields.at(static_cast<std::size_t>(2 * i));
    } else if (question.type == 3) {
        for (std::size_t row = 0; row + 3 <= fields.size(); row += 3)
            most += fields.at(row + 2);
    }
    return most;
}

AnswerScoring::Outcome AnswerScoring::score(const Question& question, const QString& answer) {
    Outcome out;
    Fields fields(question.scoreBlock, out.blockFault);
    const auto add = [&out](const QString& text, int style) { out.report.push_back({text, style}); };
    const int options = static_cast<int>(question.options.size());

    if (fields.wholeAnswer()) {
        const std::int32_t right = fields.at(0);
        const std::int32_t wrong = fields.at(1);
        // Compared as text, so 2;0 does not equal 0;2, and a typed answer must match in case and
        // spaces.
        out.wholeAnswerRight = answer == question.right;
        out.maxScore = right;
        if (*out.wholeAnswerRight) {
            out.score = right;
            return out;
        }
        // The field holds the points to take away as a positive number: 2 gives a score of -2.
        out.score = -wrong;
        add(LineEnd + LineEnd, 1);
        add(QStringLiteral("3*##*"), 5);
        add(question.plainText, 1);
        add(LangMessage(QStringLiteral("GGF"), QStringLiteral("Wrong"), {{"points", QString::number(wrong)}}) + LineEnd,
            4);
        if (question.type == 3) {
            add(question.right + LineEnd, 3);
            add(answer + LineEnd, 4);
        } else if (question.type == 1 || question.type == 2) {
            const QString open = question.type == 2 ? QStringLiteral("(") : QStringLiteral("[");
            const QString mark = question.type == 2 ? QStringLiteral("X") : QStringLiteral("V");
            const QString close = question.type == 2 ? QStringLiteral(")") : QStringLiteral("]");
            for (int i = 0; i < options; ++i) {
                add(open + (holds(question.right, i) ? mark : QStringLiteral(" ")) + close, 3);
                add(open + (holds(answer, i) ? mark : QStringLiteral(" ")) + close, 4);
                add(question.options[i] + LineEnd, 2);
            }
        }
        return out;
    }

    add(QStringLiteral("2*##*"), 5);
    add(question.plainText + LineEnd, 1);
    if (question.type == 1 || question.type == 2) {
        for (int i = 0; i < options; ++i) {
            const auto row = static_cast<std::size_t>(2 * i);
            const std::int32_t chosen = fields.at(row);
            const std::int32_t notChosen = fields.at(row + 1);
            out.maxScore += chosen;
            // With fields 5, 2, 3, 1 and the answer "0", option 0 adds 5 and the unchosen option 1
            // takes 1: a score of 4 out of 8.
            if (holds(answer, i)) {
                out.score += chosen;
                add(QStringLiteral("{X}(") + QString::number(chosen) + u')' + question.options[i] + LineEnd, 2);
            } else {
                out.score -= notChosen;
                add(QStringLiteral("{ }(") + QString::number(-notChosen) + u')' + question.options[i] + LineEnd, 2);
            }
        }
    } else if (question.type == 3) {
        const std::optional<double> number = numberCharacters(answer) ? typedNumber(answer) : std::nullopt;
        if (!number) {
            // An answer such as abc is plain text, while 1-2 passes the character test without
            // being a number and sets the flag. Either way score and maxScore stay 0.
            out.notANumber = numberCharacters(answer);
            add(QStringLiteral("(TXT)") + answer + LineEnd, 2);
            return out;
        }
        // The loop below asks for no field beyond the end, so at cannot note that a range is
        // lacking.
        if (fields.size() < 3 && out.blockFault.isEmpty() && !fields.empty())
            out.blockFault = LangMessage(QStringLiteral("SYS"), QStringLiteral("ScoreNoRange"));
        // Both ends belong to a range, and overlapping ranges add up: 4.5 scores 5 with 1 to 5 for
        // 2 points and 4 to 8 for 3. One or two leftover fields make no range.
        for (std::size_t row = 0; row + 3 <= fields.size(); row += 3) {
            const std::int32_t from = fields.at(row), to = fields.at(row + 1), points = fields.at(row + 2);
            const QString line = u'(' + QString::number(points) + u')' + answer + LineEnd;
            if (from <= *number && *number <= to) {
                out.score += points;
                add(line, 2);
            }
            out.maxScore += points;
            add(line, 2);
        }
    }
    return out;
}
