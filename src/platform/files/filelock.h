#pragma once

#include <QByteArray>
#include <QString>

namespace platform::files {

// An exclusive lock on one file for every process that uses it, held while the object lives:
// a hidden lock file beside the file (".<name>.lock"), made so that stations sharing the folder
// over a network see one lock, at no sync to disk. The lock file is a hard link to the
// process's holder file in that folder (".holder.<process>@<host>", holding the process number
// and the host name), so that taking a lock allocates no file; where the folder takes no hard
// links it is made with an exclusive create and the same content. A lock left by a process of
// this host that has died, or one older than the stale time (a crashed station on a shared
// folder), is taken over, and so is an empty lock file, a moment after it was made. A stale
// lock is removed under a guard beside it (".<name>.lock.rmlock"), so that two stations never
// remove a lock that one of them has just taken. Holder files of processes that are gone are
// removed by the next process that locks a file in their folder. Error 75 naming the file when
// the lock cannot be had in time.
class FileLock {
public:
    // file: a real path, as Paths::resolve gives it, in an existing folder.
    explicit FileLock(const QString& file);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

private:
    QByteArray lockFile_;
};

}  // namespace platform::files
