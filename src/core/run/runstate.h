#pragma once

#include "core/run/rundata.h"

#include <QString>

#include <memory>
#include <optional>
#include <vector>

class ClsINI;
struct FinishedRun;

// The saved state of an unfinished run, S--S.cfg in the student's folder: one section per
// question ("0" to "N": File, Ans, Quir and the variable values p0, p1 ... of a question
// that was shown) and the section Inf (the counters r0 to r7, Folder, Serkn, Caption, Redict,
// Reduce). Every value is scrambled. Values written once stay as the first save wrote them;
// the counters and the report are replaced at every save. While a finished run's entries are
// written, the file holds them instead (the section Fin), and is emptied once they are.
//
// From the first save or restore on, the state is held in memory, so that a save reads
// nothing; every write is atomic and made under the file's lock.
class RunState {
public:
    // The state file of a student's folder.
    explicit RunState(const QString& userFolder);
    ~RunState();
    RunState(const RunState&) = delete;
    RunState& operator=(const RunState&) = delete;

    QString path() const { return path_; }
    // A state worth offering for resuming: the file is longer than 6 bytes.
    bool offered() const;
    // The file exists and holds at least 6 bytes (the restore reads it).
    bool readable() const;

    // Adds what the state lacks and replaces the counters and the report, then writes it
    // whole; count is the variable count of the question on screen (-1 for none).
    void save(const RunData& run, int count, const std::vector<double>& variables);

    // The first fault of a state that cannot be restored (a file that cannot be read, a value
    // that is not scrambled or cut short, a number that is none or out of range, lines that
    // are no INI text, no section Inf), naming the section and the key; nothing when the
    // state is sound. runLength is the length the run has without the state.
    std::optional<QString> damage(int runLength) const;
    // Restores the run from a sound state (the questions, answers, order, names, report,
    // position and counters); the resume point is left to the caller.
    void restore(RunData& run);
    // The saved values p0 to p(count) of the question at index, where present, into variables
    // (which holds positions 0 to count); false when a value is damaged or the file cannot be
    // read (variables then stay as they were).
    bool restoreVariables(int index, int count, std::vector<double>& variables) const;

    // Replaces the state by the entries of the finished run.
    void saveFinished(const FinishedRun& finished);
    // The file holds the entries of a finished run.
    bool holdsFinished() const;
    // Those entries; Error 13 or 5 naming the key for a value that is damaged.
    FinishedRun finished() const;

    // Truncated to zero bytes (a resume declined).
    void truncate();
    // One empty line (a finished run).
    void empty();
    // Moves a damaged state aside (FileSystem::keepDamagedCopy) beside every earlier copy;
    // returns the copy's real path.
    QString setAside();

private:
    // The file's model; an absent file gives an empty one.
    void load(ClsINI& ini) const;
    // The state held in memory, read from the file at its first use.
    ClsINI& held();
    // Writes the file whole under its lock; the state held is dropped unless it is what was
    // written.
    void write(const QByteArray& bytes, bool keepHeld = false);

    QString path_;
    std::unique_ptr<ClsINI> held_;
    // The questions whose answer the state held holds, once a save has gone through every
    // question.
    std::vector<bool> answered_;
};
