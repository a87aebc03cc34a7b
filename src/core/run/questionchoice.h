#pragma once

#include <vector>

// Which of a test's question files make up a run: positions in the file list 0 to lastFile
// for the questions 0 to lastQuestion (lastQuestion must not exceed lastFile).
class QuestionChoice {
public:
    // In file order.
    static std::vector<int> inOrder(int lastQuestion);
    // At random from the program's generator: each question draws a position from 0 to
    // lastFile and, when that one is taken, probes on to the next free one, downward for
    // question 0, upward for question 1 and so on alternately, going round at the ends, so
    // that every file is as likely as the others.
    static std::vector<int> atRandom(int lastQuestion, int lastFile);
};
