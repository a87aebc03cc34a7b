#pragma once

#include "core/questionfile.h"

#include <QString>

#include <vector>

// A sample test as its readable description gives it.

// A grade message for a score from `from` to `to` percent.
struct SampleGrade {
    int from = 0;
    int to = 0;
    QString message;
};

// One question: its file name in the test folder and its parts, the question text already
// RTF. Attachment paths are relative to the description's folder, written with "/".
struct SampleQuestion {
    QString fileName;
    QuestionParts parts;
};

struct SampleTest {
    QString name;  // the test folder's name
    int runLength = 0;
    std::vector<SampleGrade> grades;
    std::vector<SampleQuestion> questions;
};
