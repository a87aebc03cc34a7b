#pragma once

#include <QString>
#include <QTemporaryDir>

// A program folder of one benchmark: a copy of the laid-out program folder with empty Data and
// User folders, made the program folder while the benchmark runs.
class BenchFolder {
public:
    BenchFolder();

    QString path() const { return dir_.path(); }
    void makeCurrent() const;

private:
    QTemporaryDir dir_;
};
