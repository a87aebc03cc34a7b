#include "platform/files/filelock.h"

#include "platform/errors/error.h"
#include "platform/text/uitexts.h"

#include <QDeadlineTimer>
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QSysInfo>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::files {

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::system_clock;

// No holder keeps a lock for more than a moment (one read-change-write), so a lock this old
// belongs to a station that stopped; the wait outlasts it so that such a lock is taken over.
constexpr auto staleTime = 10s;
constexpr auto waitLimit = 15s;
// Short pauses between attempts, so that a waiter does not miss the moments between the
// locks of a busy neighbour.
constexpr std::chrono::milliseconds longestPause = 20ms;
// A lock file gets its content the moment it is made, and the guard of a removal is held only
// while one lock file is checked and removed: an empty lock file, or a guard, older than this
// was left by a program that died in between.
constexpr auto momentTime = 1s;

// The lock file of a file. A process locks few files, most of them many times (a log at every
// line), so their names are kept; the list is begun anew should it grow long.
QByteArray lockPath(const QString& file) {
    static QHash<QString, QByteArray> known;
    if (const auto found = known.constFind(file); found != known.constEnd())
        return *found;
    if (known.size() >= 256)
        known.clear();
    const qsizetype cut = file.lastIndexOf(u'/') + 1;
    return *known.insert(file, QFile::encodeName(file.left(cut) + u'.' + file.mid(cut) + QStringLiteral(".lock")));
}

QByteArray folderOf(const QByteArray& path) { return path.left(path.lastIndexOf('/')); }

const QByteArray& hostName() {
    static const QByteArray name = QSysInfo::machineHostName().toUtf8();
    return name;
}

QByteArray holderContent() { return QByteArray::number(::getpid()) + '\n' + hostName() + '\n'; }

Clock::duration since(const struct timespec& time) {
    const auto then = std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
    return Clock::now() - Clock::time_point(std::chrono::duration_cast<Clock::duration>(then));
}

// The age of a lock or holder file: since it was last written or last linked (a link changes
// the file's status time), whichever came later; so a lock linked to an old holder file is as
// old as the link.
Clock::duration ageOf(const struct stat& info) { return std::min(since(info.st_mtim), since(info.st_ctim)); }

// The file names a process of this host that has died.
bool goneHere(const QByteArray& path) {
    QFile file(QFile::decodeName(path));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QList<QByteArray> lines = file.read(512).split('\n');
    bool number = false;
    const pid_t pid = lines.value(0).toInt(&number);
    return number && pid > 0 && lines.value(1) == hostName() && ::kill(pid, 0) != 0 && errno == ESRCH;
}

enum class Made { Made, Taken, Failed };

// Creates a file exclusively, with this process's number and host name.
Made makeExclusive(const QByteArray& path) {
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0)
        return errno == EEXIST ? Made::Taken : Made::Failed;
    const QByteArray content = holderContent();
    const bool written = ::write(fd, content.constData(), static_cast<std::size_t>(content.size())) == content.size();
    ::close(fd);
    if (written)
        return Made::Made;
    ::unlink(path.constData());
    return Made::Failed;
}

// This process's holder files, by folder, once made.
QHash<QByteArray, QByteArray>& holders() {
    static QHash<QByteArray, QByteArray> made;
    return made;
}

// Removes the holder files of a folder that no process needs: those of processes of this host
// that have died, and those that no lock file links to and that are older than the stale time.
// A process whose holder file was removed makes it again.
void sweep(const QByteArray& folder) {
    QDirIterator it(QFile::decodeName(folder), {QStringLiteral(".holder.*")}, QDir::Files | QDir::Hidden);
    while (it.hasNext()) {
        const QByteArray path = QFile::encodeName(it.next());
        struct stat info {};
        if (::stat(path.constData(), &info) == 0 && ((info.st_nlink == 1 && ageOf(info) > staleTime) || goneHere(path)))
            ::unlink(path.constData());
    }
}

// This process's holder file of a folder, made at the first lock in it; empty when it cannot
// be made.
QByteArray holderOf(const QByteArray& folder) {
    const auto found = holders().constFind(folder);
    if (found != holders().constEnd())
        return *found;
    sweep(folder);
    const QByteArray path = folder + "/.holder." + QByteArray::number(::getpid()) + '@' + hostName();
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return {};
    const QByteArray content = holderContent();
    const bool written = ::write(fd, content.constData(), static_cast<std::size_t>(content.size())) == content.size();
    ::close(fd);
    if (!written) {
        ::unlink(path.constData());
        return {};
    }
    holders().insert(folder, path);
    return path;
}

// Links the lock file to the holder file; where the folder takes no hard links, makes it.
Made take(const QByteArray& lockFile) {
    const QByteArray folder = folderOf(lockFile);
    // A second attempt when the holder file was removed (a sweep, or its folder made anew).
    for (int attempt = 0; attempt < 2; ++attempt) {
        const QByteArray holder = holderOf(folder);
        if (holder.isEmpty())
            return Made::Failed;
        if (::link(holder.constData(), lockFile.constData()) == 0)
            return Made::Made;
        switch (errno) {
        case EEXIST:
            return Made::Taken;
        case ENOENT:
            holders().remove(folder);
            continue;
        // No hard links there (a FAT drive, some network shares).
        case EPERM:
        case EACCES:
        case EOPNOTSUPP:
        case EMLINK:
        case EXDEV:
        case ENOSYS:
            return makeExclusive(lockFile);
        default:
            return Made::Failed;
        }
    }
    return Made::Failed;
}

// The lock file is there and its holder is gone: a process of this host that has died, an
// empty file older than a moment, or a lock older than maxAge.
bool abandoned(const QByteArray& path, Clock::duration maxAge) {
    struct stat info {};
    if (::stat(path.constData(), &info) != 0)
        return false;
    if (info.st_size == 0)
        return since(info.st_mtim) > momentTime;
    return ageOf(info) > maxAge || goneHere(path);
}

// Removes an abandoned lock file under the guard of removals.
void removeAbandoned(const QByteArray& lockFile) {
    if (!abandoned(lockFile, staleTime))
        return;
    const QByteArray guard = lockFile + ".rmlock";
    if (abandoned(guard, momentTime))
        ::unlink(guard.constData());
    if (makeExclusive(guard) != Made::Made)
        return;
    if (abandoned(lockFile, staleTime))
        ::unlink(lockFile.constData());
    ::unlink(guard.constData());
}

}  // namespace

FileLock::FileLock(const QString& file) : lockFile_(lockPath(file)) {
    const QDeadlineTimer deadline(waitLimit);
    std::chrono::milliseconds pause = 1ms;
    for (;;) {
        const Made made = take(lockFile_);
        if (made == Made::Made)
            return;
        if (made == Made::Failed)
            Error::raise(Error::AccessError, file);
        if (deadline.hasExpired())
            Error::raise(Error::AccessError,
                         text::UiTexts::text(QStringLiteral("SYS"), QStringLiteral("LockedFile"),
                                             QStringLiteral("%file (locked by another program)"), {{"file", file}}));
        removeAbandoned(lockFile_);
        std::this_thread::sleep_for(pause);
        pause = std::min(pause * 2, longestPause);
    }
}

FileLock::~FileLock() { ::unlink(lockFile_.constData()); }

}  // namespace platform::files
