#pragma once

#include <QString>
#include <QStringList>

// The student's own log, SYS.log in the student's folder. While a step of the engine holds
// it, the lines it is given are kept (each stamped when it is given) and appended together
// when the outermost hold ends, so that a step costs one locked append, not one per line.
class StudentLog {
public:
    void setPath(const QString& path) { path_ = path; }
    const QString& path() const { return path_; }

    // Appends a line, or keeps it while held.
    void write(const QString& text, bool stamp);
    void hold() { ++holds_; }
    // Appends the kept lines once no hold is left.
    void release();
    // Appends the kept lines now (before the program ends at once).
    void flush();

private:
    QString path_;
    QStringList pending_;
    int holds_ = 0;
};
