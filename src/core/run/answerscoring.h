#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <vector>

// The scoring of one answer by the question's score block: the points it earns, the points it
// could have earned and the report lines that describe it. "0" as the block's first character
// scores the whole answer (points for a right answer, points taken for a wrong one); any other
// character scores answer by answer (per option for types 1 and 2, per number range for
// type 3).
class AnswerScoring {
public:
    struct Question {
        QString scoreBlock;
        int type = 0;
        QString right;
        QString plainText;
        // The shown text of every option (types 1 and 2).
        QStringList options;
    };
    struct Line {
        QString text;
        int style = 1;
    };
    struct Outcome {
        std::int32_t score = 0;
        std::int32_t maxScore = 0;
        std::vector<Line> report;
        // Whole-answer scoring: whether the answer was the right one.
        std::optional<bool> wholeAnswerRight;
        // The block is damaged or holds too few fields: what it lacks (those fields count 0).
        QString blockFault;
        // A typed answer made of the characters of a number that still is none; it was
        // scored as a text answer.
        bool notANumber = false;
    };

    static Outcome score(const Question& question, const QString& answer);
    // The most an answer could earn, the maximum a question adds to the run's: R scored as a
    // whole; answer by answer the sum of R(i) over the options (types 1 and 2) or of the points
    // of every range (type 3). The texts of the options and of the question do not matter.
    static std::int32_t maximum(const Question& question);

    // Whether option i is in an answer string ("0;2").
    static bool holds(const QString& answer, int option);
};
