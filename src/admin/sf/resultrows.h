#pragma once

#include <QStringList>

#include <vector>

// The rows of the statistics window's results-log table: row i - 1 from the section named i
// of Zero\SN.cfg, its values unscrambled: student, group, test, "date - time", BL / 10,
// RA / 10 and "SCIN/SCAL(SCPR / 10)".
class ResultRows {
public:
    // Faults (a value that cannot be unscrambled, a BL, RA or SCPR that is missing or no
    // number) are collected in faults, naming the file, the section and the key; such a
    // value's place in its cell stays empty.
    static std::vector<QStringList> read(QStringList& faults);

    // A stored tenfold number as the number it stands for, in default number text.
    static QString tenth(const QString& stored);
};
