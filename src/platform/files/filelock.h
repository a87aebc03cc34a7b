#pragma once

#include <QLockFile>
#include <QString>

namespace platform::files {

// An exclusive lock on one file for every process that uses it, held while the object lives:
// a hidden lock file beside the file (".<name>.lock"), so that listings never show it. A lock
// left by a process that has died, or one older than the stale time (a crashed station on a
// shared folder), is taken over, and so is the empty lock file of a process that died while
// taking the lock (or while taking over a stale one), a moment after it was made. Error 75 naming the file when the lock cannot be had in time.
class FileLock {
public:
    // file: a real path, as Paths::resolve gives it, in an existing folder.
    explicit FileLock(const QString& file);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

private:
    QLockFile lock_;
};

}  // namespace platform::files
