#include "platform/files/appender.h"

#include "platform/errors/error.h"
#include "platform/files/filelock.h"
#include "platform/files/filesystem.h"
#include "platform/files/paths.h"
#include "platform/files/programfolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QScopeGuard>

#include <algorithm>
#include <cerrno>
#include <optional>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::files {

namespace {

// A file appended to: the program folder its path was resolved in, its real path (and that
// path's bytes), and the file and its last two bytes as this process's last append left them
// (size -1 while unknown).
struct Target {
    QString programFolder;
    QString real;
    QByteArray name;
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = -1;
    QByteArray tail;
};

// Keyed by the path as written.
QHash<QString, Target>& targets() {
    static QHash<QString, Target> known;
    return known;
}

[[noreturn]] void fail(int number, const QString& real) { Error::raise(number, QDir::toNativeSeparators(real)); }

// Appends under the lock; false when a remembered file or its folder is gone (nothing written
// then).
bool appendTo(Target& target, bool remembered, const QByteArray& bytes) {
    std::optional<FileLock> lock;
    try {
        lock.emplace(target.real);
    } catch (const Error&) {
        if (!QFileInfo(QFileInfo(target.real).path()).isDir()) {
            if (remembered)
                return false;
            fail(Error::PathNotFound, target.real);
        }
        throw;
    }
    const int fd = ::open(target.name.constData(), O_RDWR | O_APPEND | O_CLOEXEC | (remembered ? 0 : O_CREAT), 0644);
    if (fd < 0) {
        if (remembered && errno == ENOENT)
            return false;
        fail(Error::AccessError, target.real);
    }
    const auto closed = qScopeGuard([fd] { ::close(fd); });
    struct stat info {};
    if (::fstat(fd, &info) != 0)
        fail(Error::AccessError, target.real);
    QByteArray end;
    if (info.st_dev == target.device && info.st_ino == target.inode && info.st_size == target.size) {
        end = target.tail;
    } else {
        target.size = -1;
        const qint64 endSize = std::min<qint64>(info.st_size, 2);
        end.resize(endSize);
        if (endSize > 0 && ::pread(fd, end.data(), static_cast<std::size_t>(endSize), info.st_size - endSize) != endSize)
            fail(Error::AccessError, target.real);
    }
    // One write, so that a kill leaves a prefix of it and nothing else.
    const QByteArray lineBreak = FileSystem::lineBreakToEnd(end);
    const QByteArray record = lineBreak.isEmpty() ? bytes : lineBreak + bytes;
    if (::write(fd, record.constData(), static_cast<std::size_t>(record.size())) != record.size()) {
        target.size = -1;
        fail(Error::AccessError, target.real);
    }
    target.device = info.st_dev;
    target.inode = info.st_ino;
    target.size = info.st_size + static_cast<off_t>(record.size());
    target.tail = record.size() >= 2 ? record.right(2) : (end + record).right(2);
    return true;
}

}  // namespace

void Appender::append(const QString& path, const QByteArray& bytes) {
    Target& target = targets()[path];
    const QString folder = ProgramFolder::path();
    if (!target.real.isEmpty() && target.programFolder == folder && appendTo(target, true, bytes))
        return;
    target = Target();
    target.programFolder = folder;
    target.real = Paths::resolve(path);
    target.name = QFile::encodeName(target.real);
    appendTo(target, false, bytes);
}

}  // namespace platform::files
