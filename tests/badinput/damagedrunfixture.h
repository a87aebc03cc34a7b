#pragma once

#include "badinput/rowtimer.h"

#include "core/questionfile.h"
#include "platform/ui/scriptedinteraction.h"

#include "support/programfixture.h"

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class ZQNT;

// A student's run on a copy of the program folder, driven as the windows drive it: every call
// into the engine runs through the event dispatcher, so that an error ends the program through
// the top-level error box as in a real run. The test "Физика" holds two questions of one
// choice (the first option right, 1 point each), a run length of 2 and one grade message for
// every result; the student "Иванов" of "9А" is registered. The clock is fixed.
//
// Each row of a table begins afresh: the program is gone, every file is sound again, and the
// row has a conversation and a time bound of its own.
class DamagedRunFixture : public ProgramDataFixture {
protected:
    DamagedRunFixture();

    const QString student = QString::fromUtf8("Иванов");
    const QString group = QString::fromUtf8("9А");
    const QString test = QString::fromUtf8("Физика");

    // Paths relative to the program folder.
    QString testFile(const QString& name) const;
    QString studentFile(const QString& name) const;

    void beginRow(const char* label);
    // The program is gone, its files stay: the next start is a new sign-in of the row.
    void closeProgram();
    platform::ui::ScriptedInteraction& talk() const;

    // Puts a row's content in place (none: the file is missing).
    void place(const QString& relative, const std::optional<QByteArray>& content) const;

    // The run as the entry form starts it, in file order; false when the program ended.
    bool start();
    // An answer as the test window gives it; false when the program ended.
    bool answer(const QString& given);
    // Gives the first option to every question until the run is over; false when the
    // program ended.
    bool finish();
    ZQNT& engine() const;
    // The results report as shown, and the grade message on its first line.
    QString report() const;
    QString gradeShown() const;

    // Every file of the program folder with its content.
    QMap<QString, QByteArray> files() const;
    // The files of before that are gone or changed, apart from the logs.
    QStringList changedFiles(const QMap<QString, QByteArray>& before) const;

    // The sound files.
    static QuestionParts question(const QString& text);
    QByteArray soundQuestion() const;
    QByteArray soundRunLength() const;
    QByteArray soundGrades() const;
    QByteArray soundRecord() const;

private:
    bool act(const std::function<void()>& call);
    void writeSoundFiles() const;

    std::unique_ptr<RowTimer> timer_;
    std::unique_ptr<TestScript> row_;
};
