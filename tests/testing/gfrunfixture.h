#pragma once

#include "core/questionfile.h"

#include "support/programfixture.h"

#include <QStringList>

#include <tuple>
#include <vector>

class GF;
class ZQNT;

// A student's run through the real test window: the program's data (language files, the
// shipped skin and report styles), a registered student, a test folder whose question files
// are written by the question writer, and the student's actions as mouse clicks and typing on
// the plain or the skinned controls. The clock is fixed and every start of the program begins
// from one seed, so a random choice is repeatable.
class RunFixture : public ProgramDataFixture {
protected:
    RunFixture();

    QString student = QString::fromUtf8("Иванов");
    QString group = QString::fromUtf8("9А");
    QString test = QString::fromUtf8("Физика");

    void useLanguage(const QString& language);
    void useSkin(bool skinned);
    bool skinned() const;

    // A question text (RTF of a plain text) for the writer.
    static QString rich(const QString& plain);
    static QuestionParts choice(int type, const QString& text, const QStringList& options, const QString& right,
                                const ScoreBlock& score = {});
    static QuestionParts typed(const QString& text, const QString& right, const ScoreBlock& score = {});
    void writeQuestion(const QString& fileName, const QuestionParts& parts) const;
    void writeRunLength(int questions) const;
    void writeGrades(const std::vector<std::tuple<int, int, QString>>& records) const;
    void registerStudent() const;

    QString testFolder() const;
    QString studentFile(const QString& name) const;  // relative to the program folder
    // The test's question files as the entry form lists them.
    QStringList questionFiles() const;
    // Starts the run as the entry form does.
    void start(bool byRand = false);
    // The program is gone (killed between two questions): its windows, its engine, its module
    // state and its generator's state; the files stay. The next start() is a new sign-in.
    void killProgram();

    ZQNT& engine() const;
    GF& window() const;
    // The question file name of the question on screen.
    QString shownFile() const;

    // The student's actions on the window in its look.
    void tick(int row) const;    // type 1: flips the row's check box
    void choose(int row) const;  // type 2
    void type(const QString& text) const;
    void answer() const;
    void skip() const;
    void exit() const;
    void closeResults() const;

    // The student's log without the stamps.
    QStringList studentLog() const;
    // The results report as shown.
    QString report() const;
    // A student's file read back with its values unscrambled (enginegolden.h).
    QStringList recordLines(const QString& name, const QStringList& plainSections = {}) const;

private:
    QString language_;
};
