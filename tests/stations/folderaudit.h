#pragma once

#include "stations/stationfolder.h"
#include "stations/tornlines.h"

#include <QMap>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <vector>

// Every file of the program folder read as the program reads it, while stations may still be
// working on it (their students' own files aside): the INI files with the INI class, the
// question files with the question reader, the logs line by line (the shared ones under their
// lock; TornLines), and the students' records, run states, result records and summary lines
// checked for completeness. The record files and the summary log are never torn. Each fault
// found is noted with the file it is in.
class FolderAudit {
public:
    // Points, maximum points, right answers, answers given.
    using Totals = std::array<std::int32_t, 4>;

    // What the run state of a student holds: nothing, a run to resume, or the entries of a
    // finished run that are still to be written.
    enum class Run { None, Resumable, Finishing };

    struct StudentFiles {
        Totals totals{};          // W--W.cfg
        Totals recordedTotals{};  // the sum over the student's result records
        int records = 0;
        int summaryLines = 0;
        Run run = Run::None;
    };

    // The files of the busy students, whose stations are still working, are left alone. The
    // logs' torn lines are checked against those seen before (none: no log may hold one).
    explicit FolderAudit(const std::vector<Student>& busy = {}, TornLines* torn = nullptr);

    const QStringList& faults() const { return faults_; }
    StudentFiles student(const Student& student) const { return students_.value(key(student)); }
    int records() const { return records_; }
    int summaryLines() const { return summaryLines_; }
    // Temporary files left by an atomic write killed after it named its new content and
    // before it renamed it over the file (whole copies that no one reads).
    int leftovers() const { return leftovers_; }

private:
    static QString key(const Student& student) { return student.group + u'\\' + student.name; }
    void fault(const QString& file, const QString& what);

    void readFile(const QString& path, const std::vector<Student>& busy);
    void readIni(const QString& path, const QByteArray& bytes);
    void readResults(const QString& path);
    void readSummary(const QString& path);
    void readLog(const QString& path, const QByteArray& bytes);
    // A log of whole lines only, each ending with CR LF.
    void readWholeLines(const QString& path, const QByteArray& bytes);
    void readStudentFile(const QString& path, const QString& group, const QString& name);

    TornLines none_;
    TornLines* torn_;
    QStringList faults_;
    QMap<QString, StudentFiles> students_;
    int records_ = 0;
    int summaryLines_ = 0;
    int leftovers_ = 0;
};
