#pragma once

#include "sampletest.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// The readable description of a sample test, a UTF-8 text of "key: value" lines; its format is
// documented at the top of every description. Reading fails with std::runtime_error naming the
// file, the line and the fault.
class SampleDescription {
public:
    // The description at `path` of the test named `name`.
    SampleDescription(const QString& path, const QString& name);
    SampleTest read();

private:
    struct Line {
        int number = 0;
        QString key;
        QString value;
    };
    // The question being read and what it still lacks.
    struct Pending {
        SampleQuestion question;
        int line = 0;
        QStringList rightOptions;  // numbers of the options marked "+"
        bool hasAnswer = false;
        bool hasScore = false;
    };

    std::vector<Line> lines() const;
    void takeTestKey(const Line& line);
    void takeQuestionKey(const Line& line);
    void takeScore(const Line& line);
    void takeScoreRow(const Line& line, int fields);
    void takeAttachment(const Line& line);
    void finishQuestion();
    void finishTest();
    int number(const Line& line, const QString& text, int lowest, int highest) const;
    // Texts the question file keeps in the code page.
    void checkCodePage(const Line& line, const QString& text) const;
    [[noreturn]] void fail(int line, const QString& fault) const;

    QString path_;
    QString folder_;
    SampleTest test_;
    std::optional<Pending> pending_;
};
