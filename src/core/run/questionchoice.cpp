/*
 * Picks the file positions of a run, either by counting up or by drawing and then probing a table
 * of taken positions.
 */
#include "core/run/questionchoice.h"

#include "platform/runtime/random.h"

#include <algorithm>

std::vector<int> QuestionChoice::inOrder(int lastQuestion) {
    std::vector<int> order;
    for (int i = 0; i <= lastQuestion; ++i)
        order.push_back(i);
    return order;
}

std::vector<int> QuestionChoice::atRandom(int lastQuestion, int lastFile) {
    std::vector<int> order;
    std::vector<bool> taken(static_cast<std::size_t>(lastFile + 1), false);
    int step = 1;
    for (int i = 0; i <= lastQuestion; ++i) {
        step = -step;
        int r = std::min(lastFile, static_cast<int>(platform::runtime::Random::next() * (lastFile + 1)));
        // Ends because lastQuestion stays within lastFile, which leaves a free position. With
        // lastFile 4, question 2 drawing a taken 0 steps to -1 and wraps to 4.
        while (taken[static_cast<std::size_t>(r)]) {
            r += step;
            if (r < 0)
                r = lastFile;
            if (r > lastFile)
                r = 0;
        }
        taken[static_cast<std::size_t>(r)] = true;
        order.push_back(r);
    }
    return order;
}
