#pragma once

#include <QString>

// The student's own log, SYS.log in the student's folder: each line is appended the moment it
// is written.
class StudentLog {
public:
    void setPath(const QString& path) { path_ = path; }
    const QString& path() const { return path_; }

    void write(const QString& text, bool stamp);

private:
    QString path_;
};
