#pragma once

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

// What one run of the engine holds: the questions chosen, the answers given, the counters and
// the report. The run state file saves and restores it.
struct RunData {
    // Positions in Counters.
    enum Counter : std::size_t {
        RunScore,
        RunMaxScore,
        TotalScore,
        TotalMaxScore,
        RunRight,
        RunAnswered,
        TotalRight,
        TotalAnswered,
        CounterCount
    };

    using CounterArray = std::array<std::int32_t, CounterCount>;

    CounterArray Counters{};
    // Path of the question file of each question (positions 0 to N); "Free" for a file that
    // was missing when the run was put together.
    std::vector<QString> QuestionFiles;
    // Position in the test's file list of each question (positions 0 to N + 1).
    std::vector<std::int32_t> QuestionOrder;
    // The answer given to each question, empty while unanswered (positions 0 to N + 1).
    std::vector<QString> Answers;
    // The question on screen.
    int CurrentIndex = 0;
    QString MyName;
    QString Group;
    QString MyFolder;
    QString UserFolder;
    QString TestCaption;
    QString ReportStack;

    // N: the position of the run's last question.
    int lastIndex() const { return static_cast<int>(QuestionFiles.size()) - 1; }
    // Sizes the run to positions 0 to n, everything empty.
    void resize(int n) {
        QuestionFiles.assign(static_cast<std::size_t>(n + 1), QString());
        Answers.assign(static_cast<std::size_t>(n + 2), QString());
        QuestionOrder.assign(static_cast<std::size_t>(n + 2), 0);
    }
    // The first slot after `from` (going round from N to 0) that holds no answer; `from`
    // itself when it is the only one or when every slot holds an answer.
    int nextUnanswered(int from) const {
        const int n = lastIndex();
        int k = from + 1;
        for (;;) {
            if (k > n)
                k = 0;
            if (Answers[static_cast<std::size_t>(k)].isEmpty())
                return k;
            if (k == from)
                return k;
            ++k;
        }
    }
};
