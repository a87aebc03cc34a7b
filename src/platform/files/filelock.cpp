#include "platform/files/filelock.h"

#include "platform/errors/error.h"

#include <QDeadlineTimer>
#include <QFileInfo>

#include <algorithm>
#include <chrono>
#include <thread>

namespace platform::files {

namespace {

using namespace std::chrono_literals;

// No holder keeps a lock for more than a moment (one read-change-write), so a lock this old
// belongs to a station that stopped; the wait outlasts it so that such a lock is taken over.
constexpr std::chrono::milliseconds staleTime = 10s;
constexpr auto waitLimit = 15s;
// Short pauses between attempts, so that a waiter does not miss the moments between the
// locks of a busy neighbour.
constexpr std::chrono::milliseconds longestPause = 20ms;

QString lockPath(const QString& file) {
    const QFileInfo info(file);
    return info.path() + QStringLiteral("/.") + info.fileName() + QStringLiteral(".lock");
}

}  // namespace

FileLock::FileLock(const QString& file) : lock_(lockPath(file)) {
    lock_.setStaleLockTime(int(staleTime.count()));
    const QDeadlineTimer deadline(waitLimit);
    std::chrono::milliseconds pause = 1ms;
    while (!lock_.tryLock(0)) {
        if (lock_.error() != QLockFile::LockFailedError)
            Error::raise(Error::AccessError, file);
        if (deadline.hasExpired())
            Error::raise(Error::AccessError, file + QStringLiteral(" (locked by another program)"));
        std::this_thread::sleep_for(pause);
        pause = std::min(pause * 2, longestPause);
    }
}

FileLock::~FileLock() { lock_.unlock(); }

}  // namespace platform::files
