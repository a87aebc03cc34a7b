#pragma once

#include <QString>

#include <vector>

// The student information report "Информация о студентах.txt" in the program folder: a
// header with the date and time, then for every student of the statistics window's table
// its number, its name and group, its registration fields (StudentFieldBlock) and the path
// of its photo, each line a label padded to the block's width, ": " and the value. The
// labels of a block align on a width of at least 13 that grows with the longest label met so
// far and never shrinks.
class StudentInfoReport {
public:
    struct Student {
        QString student;
        QString group;
    };

    static QString path();
    // The report's text, writing its steps to the trace log.
    static QString compose(const std::vector<Student>& students);
    // Writes the file anew (in the code page, atomically); a failure raises platform::Error
    // naming the file and leaves an earlier report as it was.
    static void write(const std::vector<Student>& students);
};
