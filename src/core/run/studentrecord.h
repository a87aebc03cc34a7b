#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <functional>

// The student record W--W.cfg in the student's folder: the cumulative results in section ART
// (r1 points, r2 maximum points, r3 right answers, r4 answers given, each scrambled) beside the
// registration data, which is kept as it is. A finished run adds its own figures to what the
// file holds at that moment, under the file's lock, so that a run that another station
// finished meanwhile for the same student is kept.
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
    // Adds a run's points, maximum points, right and given answers to the totals the file
    // holds (a damaged or missing one counts 0) and rewrites it, under its lock; beforeWrite
    // gets the totals read, under the lock, before the file is written. Returns the new totals.
    Totals addRun(const Totals& run, const std::function<void(const Totals& read)>& beforeWrite = {}) const;
    // The same for a second attempt after the program stopped while finishing the run: the run
    // is added only when the file still holds the totals that the finish read (read); once the
    // finish wrote its totals, the file holds others.
    void addRunOnce(const Totals& run, const Totals& read) const;
    // Keeps a copy of the file beside it before its damaged values are replaced, beside every
    // earlier copy; returns the copy's real path.
    QString keepDamagedCopy() const;

private:
    // Adds the run to the totals of the file's content when add(totals read) says so.
    Totals addUnderLock(const Totals& run, const std::function<bool(const Totals& read)>& add) const;

    QString path_;
};
