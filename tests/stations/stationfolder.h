#pragma once

#include "support/tempprogramfolder.h"

#include <QString>
#include <QStringList>

#include <vector>

// A student of the shared program folder.
struct Student {
    QString group;
    QString name;
    // The student's folder, as the program writes paths.
    QString folder() const;
};

// The program folder that the stations share: a copy of the built program's data in the
// look given (a skin, or the plain look for none), one test of six questions (two of each
// type, one with a random variable, every answer worth one point when right and none when
// wrong), and registered students.
class StationFolder {
public:
    static const QString test;

    explicit StationFolder(const QString& skin);

    QString path() const { return folder_.path(); }
    // Registers a student as the entry form's registration does: the folder, the student's
    // log with its first line, the student record with zero totals and the NAME and GROUP fields.
    void registerStudent(const Student& student) const;

private:
    void writeTest() const;

    TempProgramFolder folder_{TempProgramFolder::Content::ProgramData};
};
