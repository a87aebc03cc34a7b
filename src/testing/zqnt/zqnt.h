#pragma once

#include "core/run/rundata.h"
#include "core/run/studentlog.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>

class RunFigures;
class RunState;
struct FinishedRun;
struct QuestionFields;

// The test engine: runs one test for one student, or one question for the administrator's
// preview (the name "TestName"), through the test window GF. It chooses the questions, shows
// each one, checks and scores the answers, saves the run in the student's folder at every
// question and offers to resume it, and at the end records the grade, the student's totals and
// the result. A preview writes no log line and touches no file.
class ZQNT : public QObject {
    Q_OBJECT
public:
    ZQNT();
    ~ZQNT() override;

    // Starts a run on the question files FList(0) to FList(FNum), at random or in file order;
    // Cap follows the product title in the main window's caption, tCap is the test's caption.
    void Kate(const QStringList& FList, int FNum, bool ByRand = true, const QString& Cap = QString(),
              const QString& tCap = QString());
    // Adds a record of style OSS (1 to 6) to the results report.
    void AddStak(const QString& ST, std::uint8_t OSS = 1);
    // Records and scores an answer (GetOK true and an answer given), then shows the next
    // question without an answer or finishes the run.
    void CheckAns(const QString& Ans, bool GetOK = true);
    QString MyName() const { return run_.MyName; }
    void setMyName(const QString& vName) { run_.MyName = vName; }
    QString MyFolder() const { return run_.MyFolder; }
    void setMyFolder(const QString& vFolder) { run_.MyFolder = vFolder; }
    // Finishes the run: the grade message, the student's totals, the result record and the
    // summary line, then the results view. A second call ends the program.
    void Crack(bool CRC = false);
    bool IsEND() const { return ended_; }
    // A line of the student's own log, with the stamp when DAA is true.
    void Log(const QString& ST, bool DAA = true) const;
    QString Group() const { return run_.Group; }
    void setGroup(const QString& vGroup) { run_.Group = vGroup; }
    // The results view (true) or the question view (false) of the test window.
    void Result(bool Val);

    // The run as it stands.
    const RunData& run() const { return run_; }
    // A run has been put together (Kate has sized it).
    bool hasRun() const { return !run_.QuestionFiles.empty(); }

private:
    bool preview() const;
    // Tells the user of a fault that the run goes on without.
    void warn(const QString& text) const;

    // Kate's steps.
    int runLength(int FNum);
    void readTotals();
    void chooseQuestions(const QStringList& FList, int FNum, bool ByRand);
    void showWindows(const QString& Cap);
    void applySkin();

    void SaveState(int count);
    void LoadState(int count, bool ask);
    void restoreRun();
    // Keeps a damaged state beside itself and tells the user what happens instead.
    void setStateAside(const QString& fault, const QString& consequence);

    void ComputeVariables();
    // Fills VarValues from a variable block and gives its count; errors of the block and of
    // the evaluator reach the caller.
    static int computeVariables(const QString& QVars);
    QString ExpandExpressions(const QString& Text);
    void ShowQuestion(const QString& Path);
    // Names a question file that was cut off or whose type is none of 1, 2 and 3.
    void warnIfDamaged(const QString& Path, int type) const;
    void ReadQuestionFile(const QString& Path);
    void rebuildAttachmentMenu();

    void scoreAnswer(const QString& Ans);
    // At the end of a run: every unanswered question that is not free adds its maximum to the
    // run's and the student's, and the report lists it.
    void countUnanswered();
    // The text of question `index` with the values it showed, or would have shown.
    QString unansweredText(const QuestionFields& fields, int index) const;
    void RenderReport();
    // What the finished run writes.
    FinishedRun finishedRun(const RunFigures& figures, bool CRC) const;
    // Writes it (the totals, the result record, the summary line) and empties the run state;
    // again: a second attempt, after the program stopped during the first.
    void writeRecords(const FinishedRun& finished, bool again);
    // Writes what a run that finished before the program stopped left in the run state.
    void completeFinishedRun();

    RunData run_;
    // The run state of the student's folder, from Kate on.
    std::unique_ptr<RunState> runState_;
    mutable StudentLog log_;
    bool ended_ = false;
    bool saveFaultShown_ = false;
};
