#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>

// The student record W--W.cfg in the student's folder: the cumulative results in section ART
// (r1 points, r2 maximum points, r3 right answers, r4 answers given, each scrambled) beside the
// registration data, which is kept as it is.
class StudentRecord {
public:
    using Totals = std::array<std::int32_t, 4>;

    explicit StudentRecord(const QString& userFolder);

    QString path() const { return path_; }

    // The four totals; a missing key reads 0, and so does a damaged one, whose key is then
    // added to faults. Lines that are no INI text are a fault too.
    Totals totals(QStringList& faults) const;
    // Sets r1 to r4 and rewrites the file, keeping every other section and key.
    void setTotals(const Totals& totals) const;
    // Keeps a copy of the file beside it before its damaged values are replaced, beside every
    // earlier copy; returns the copy's real path.
    QString keepDamagedCopy() const;

private:
    QString path_;
};
