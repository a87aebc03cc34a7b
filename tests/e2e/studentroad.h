#pragma once

#include "support/programfixture.h"

#include <QDateTime>
#include <QStringList>

#include <functional>

class BF;
class GF;
class NF;
class ZQNT;
class fAdd;

// A student's road through the real program on a copy of the built program folder: Main
// starts the testing module and shows the entry form modally, and every step after it is a
// click or typing on the real windows, in the look that Zero\Sys.ini names. Prompts are
// answered by the scripted conversation.
class StudentRoad : public ProgramDataFixture {
protected:
    // What a student types into the shipped registration form.
    struct Registration {
        QString name;
        QString group;
        QString teacher;
        QStringList note;    // the lines of the multi-line box
        bool consent = false;
        QString photo;       // chosen with the file button; empty: none
    };

    StudentRoad();

    // The skin that the next start reads from Zero\Sys.ini; empty is the plain look.
    void useSkin(const QString& skin) const;
    bool skinned() const;

    // Starts the program with no command line, its generator from the fixture's seed; the
    // entry form is shown modally and answered by atEntryForm, which must close it (Exit or
    // Enter).
    void startProgram(const std::function<void(BF&)>& atEntryForm);
    // The program dies between two events: its windows and engine are gone without any
    // unloading, its lock is released; the files stay. The next start is a new process.
    void die();

    // The entry form. Register fills the registration form in, presses Done and takes the
    // message that the registration is done.
    void registerStudent(BF& bf, const Registration& student);
    void signIn(BF& bf, const QString& group, const QString& name) const;
    void chooseTest(BF& bf, const QString& test) const;
    void enter(BF& bf) const;

    // The test window, in its look.
    GF& window() const;
    ZQNT& engine() const;
    QString shownFile() const;     // the file name of the question on screen
    QString questionText() const;  // as shown
    void tick(int row) const;      // a checklist row
    void choose(int row) const;    // a single-choice row
    void type(const QString& text) const;
    void answer() const;
    void skip() const;
    // Opens an attachment through the attachment menu; the viewer is shown.
    fAdd& openAttachment(const QString& caption) const;
    // Closes the viewer by its close box.
    void closeViewer(fAdd& viewer) const;
    void closeResults() const;

    // Files of the program folder, given relative to it.
    QString studentFile(const QString& group, const QString& name, const QString& file) const;
    // An INI file the program wrote, with its values unscrambled (those of plainSections kept).
    QStringList records(const QString& relative, const QStringList& plainSections = {}) const;
    QStringList traceLog() const;  // without the stamps
    QStringList studentLog(const QString& group, const QString& name) const;

    // The language's text (section, key) with its line-break marks turned into CR LF.
    static QString language(const char* section, const char* key);

    QDateTime startMoment{QDate(2026, 3, 2), QTime(10, 15, 30)};

    // Types the student's data into the registration form and presses Done.
    void fill(NF& nf, const Registration& student) const;
};

// True when the lines hold the expected ones in this order, others between them allowed.
testing::AssertionResult holdsInOrder(const QStringList& lines, const QStringList& expected);
