#pragma once

#include <QString>

// The data of a school in the current program folder, written in the program's file formats:
// students registered in groups (a student record with counters and three fields each) and a
// results log of their runs.
namespace SchoolFolder {

QString groupName(int group);
QString studentName(int student);
// Students 0 to count - 1, perGroup of them in each group.
void writeStudents(int count, int perGroup);
// A results log of that many runs, by students 0 to students - 1.
void writeResults(long records, int students, int perGroup);

}  // namespace SchoolFolder
