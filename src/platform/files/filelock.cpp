#include "platform/files/filelock.h"

#include "platform/errors/error.h"
#include "platform/text/uitexts.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QFile>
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
// A holder writes its lock file's content the moment it creates it; an empty lock file older
// than this was left by a program that died in between.
constexpr std::chrono::milliseconds emptyStaleTime = 1s;

QString lockPath(const QString& file) {
    const QFileInfo info(file);
    return info.path() + QStringLiteral("/.") + info.fileName() + QStringLiteral(".lock");
}

bool abandoned(const QString& lockFile) {
    const QFileInfo info(lockFile);
    return info.exists() && info.size() == 0 &&
           info.lastModified().msecsTo(QDateTime::currentDateTime()) > emptyStaleTime.count();
}

// QLockFile takes an empty lock file for stale only once it is older than the stale time, and
// the lock that guards the removal of a stale one (".rmlock" beside it) only after 30 seconds;
// until then every station waits. Both are removed here once abandoned, the lock file under
// that guard, as QLockFile removes a stale one.
void removeAbandoned(const QString& lockFile) {
    const QString guard = lockFile + QStringLiteral(".rmlock");
    if (abandoned(guard))
        QFile::remove(guard);
    if (!abandoned(lockFile))
        return;
    QLockFile removal(guard);
    if (removal.tryLock(0) && abandoned(lockFile))
        QLockFile(lockFile).removeStaleLockFile();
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
            Error::raise(Error::AccessError,
                         text::UiTexts::text(QStringLiteral("SYS"), QStringLiteral("LockedFile"),
                                             QStringLiteral("%file (locked by another program)"), {{"file", file}}));
        removeAbandoned(lockPath(file));
        std::this_thread::sleep_for(pause);
        pause = std::min(pause * 2, longestPause);
    }
}

FileLock::~FileLock() { lock_.unlock(); }

}  // namespace platform::files
