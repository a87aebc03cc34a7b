/*
 * Carries out whole-file reads, atomic writes, copies, renames and listings for paths spelled in
 * the program's way. The public methods turn a path into a real one with Paths::resolve and pass
 * it to helpers that expect it resolved; appending goes to Appender with the path as given. New
 * content goes through openReplacement and commit, so an exception thrown before the commit leaves
 * the old file in place. Where a lock is needed, a local FileLock is taken before the first read
 * or write and is released when the method returns or throws. The one piece of shared state is the
 * hook that commit calls.
 */
#include "platform/files/filesystem.h"

#include "platform/errors/error.h"
#include "platform/files/appender.h"
#include "platform/files/filelock.h"
#include "platform/files/paths.h"
#include "platform/text/codepage.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QScopeGuard>

#include <algorithm>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::files {

namespace {

using text::CodePage;

// The hook lives in a function-local static, so it exists from the first call on; the reference
// lets commit call it and setBeforeCommitHook replace it.
std::function<void()>& beforeCommit() {
    static std::function<void()> hook;
    return hook;
}

// Being noreturn, it lets callers go on after a failed check without an else or a dummy return
// value.
[[noreturn]] void fail(int number, const QString& real) {
    Error::raise(number, QDir::toNativeSeparators(real));
}

// Takes the parent from the text of the path, so it works for a file that does not exist yet.
// Raises Error 76 naming the file, not the folder.
void requireFolderOf(const QString& real) {
    if (!QFileInfo(QFileInfo(real).path()).isDir())
        fail(Error::PathNotFound, real);
}

// The file's lock; Error 76 when its folder is missing (looked for only then, as every log
// line takes a lock).
FileLock lockOf(const QString& real) {
    // FileLock cannot be copied; returning the temporary directly constructs it in the caller's
    // variable, so the lock is held without a gap.
    try {
        return FileLock(real);
    } catch (const Error&) {
        // With the folder missing this raises Error 76 in place of the lock's own error; with the
        // folder there it returns, and the lock's error goes on unchanged.
        requireFolderOf(real);
        throw;
    }
}

// The caller has already looked at the path and says whether it is a folder, which saves a second
// look. A file that vanishes after that look ends as Error 75, not 53.
QByteArray readOpened(const QString& real, bool isFolder) {
    QFile in(real);
    if (isFolder || !in.open(QIODevice::ReadOnly))
        fail(Error::AccessError, real);
    // readAll has no way to report a failure and returns what it got, so the error state must be
    // checked or a cut content would pass for the whole file.
    QByteArray bytes = in.readAll();
    if (in.error() != QFileDevice::NoError)
        fail(Error::AccessError, real);
    return bytes;
}

// A missing path gives Error 53, a folder Error 75.
QByteArray readReal(const QString& real) {
    const QFileInfo info(real);
    if (!info.exists())
        fail(Error::FileNotFound, real);
    return readOpened(real, info.isDir());
}

// Opens the atomic replacement of a file; nothing changes until commit.
void openReplacement(QSaveFile& out, const QString& real) {
    // Checked before the open, so that a missing folder is reported as Error 76 and not as the
    // general 75.
    requireFolderOf(real);
    if (QFileInfo(real).isDir() || !out.open(QIODevice::WriteOnly))
        fail(Error::AccessError, real);
}

// The replacement takes effect here. A QSaveFile destroyed without a commit drops its temporary
// file, so whatever throws earlier, the hook included, leaves the old content.
void commit(QSaveFile& out, const QString& real) {
    if (beforeCommit())
        beforeCommit()();
    if (!out.commit())
        fail(Error::AccessError, real);
}

void writeReal(const QString& real, const QByteArray& bytes) {
    QSaveFile out(real);
    openReplacement(out, real);
    if (out.write(bytes) != bytes.size())
        fail(Error::AccessError, real);
    commit(out, real);
}

// The order of the checks decides the error: no source file 53, a folder at the destination 75
// even with overwrite, an existing file without overwrite 58.
void copyReal(const QString& source, const QString& destination, bool overwrite) {
    if (!QFileInfo(source).isFile())
        fail(Error::FileNotFound, source);
    const QFileInfo target(destination);
    if (target.isDir())
        fail(Error::AccessError, destination);
    if (target.exists() && !overwrite)
        fail(Error::FileAlreadyExists, destination);
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        fail(Error::AccessError, source);
    QSaveFile out(destination);
    openReplacement(out, destination);
    // Copies 1 MiB at a time, so memory use does not grow with the file: 2.5 MiB takes three
    // rounds, the last of 0.5 MiB.
    constexpr qint64 chunk = 1 << 20;
    while (!in.atEnd()) {
        const QByteArray bytes = in.read(chunk);
        // A failed read must stop the copy before the commit, or a shortened file would replace
        // the destination.
        if (in.error() != QFileDevice::NoError)
            fail(Error::AccessError, source);
        if (out.write(bytes) != bytes.size())
            fail(Error::AccessError, destination);
    }
    commit(out, destination);
}

// Case-insensitive wildcard match of a name against a pattern ("*" any run, "?" one
// character); both are given in upper case.
bool matches(QStringView name, QStringView pattern) {
    // Greedy matching with one point of return: star is the last "*" met and resume the place in
    // the name where its run currently ends. For "AB.TXT" and "*.TXT" the "." fails against "A"
    // and "B", each time lengthening the run by one; from resume 2 on the rest matches. Returning
    // to the last "*" is enough, as an earlier one gains nothing from a longer run.
    qsizetype n = 0, p = 0, star = -1, resume = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == QLatin1Char('?') || pattern[p] == name[n])) {
            ++n;
            ++p;
        } else if (p < pattern.size() && pattern[p] == QLatin1Char('*')) {
            star = p++;
            resume = n;
        } else if (star >= 0) {
            p = star + 1;
            n = ++resume;
        } else {
            return false;
        }
    }
    // The name is used up; what remains of the pattern may only be "*", each matching an empty
    // run.
    while (p < pattern.size() && pattern[p] == QLatin1Char('*'))
        ++p;
    return p == pattern.size();
}

// Names equal in upper case are ordered by exact comparison, so "A.txt" comes before "a.txt" and
// the result does not depend on the order the disk gives.
bool lessIgnoringCase(const QString& a, const QString& b) {
    const int order = a.toUpper().compare(b.toUpper());
    return order != 0 ? order < 0 : a < b;
}

// Without QDir::Hidden the iterator skips hidden entries (names starting with ".").
QStringList listed(const QString& folder, const QString& pattern, QDir::Filters kind) {
    const QString wanted = pattern.toUpper();
    QStringList names;
    QDirIterator it(Paths::resolve(folder), kind | QDir::NoDotAndDotDot);
    while (it.hasNext()) {
        it.next();
        if (matches(it.fileName().toUpper(), wanted))
            names << it.fileName();
    }
    std::sort(names.begin(), names.end(), lessIgnoringCase);
    return names;
}

}  // namespace

bool FileSystem::exists(const QString& path) { return QFileInfo::exists(Paths::resolve(path)); }

bool FileSystem::isFile(const QString& path) { return QFileInfo(Paths::resolve(path)).isFile(); }

bool FileSystem::isFolder(const QString& path) { return QFileInfo(Paths::resolve(path)).isDir(); }

// A folder gives 0 too, as only a file's size is reported.
qint64 FileSystem::length(const QString& path) {
    const QFileInfo info(Paths::resolve(path));
    return info.isFile() ? info.size() : 0;
}

QByteArray FileSystem::readBytes(const QString& path) { return readReal(Paths::resolve(path)); }

// Only the absence of a file gives nothing; a file that is there but cannot be read still raises
// Error 75, so a caller does not mistake it for a missing one.
std::optional<QByteArray> FileSystem::readFileIfAny(const QString& path) {
    const QString real = Paths::resolve(path);
    if (!QFileInfo(real).isFile())
        return std::nullopt;
    return readOpened(real, false);
}

QString FileSystem::readText(const QString& path) { return CodePage::decode(readBytes(path)); }

void FileSystem::writeBytes(const QString& path, const QByteArray& bytes) {
    writeReal(Paths::resolve(path), bytes);
}

void FileSystem::writeBytesLocked(const QString& path, const QByteArray& bytes) {
    const QString real = Paths::resolve(path);
    // Declared before the write, so it is released only after the replacement is committed or has
    // failed.
    const FileLock lock = lockOf(real);
    writeReal(real, bytes);
}

void FileSystem::writeText(const QString& path, const QString& text) {
    writeBytes(path, CodePage::encode(text));
}

// "abc" needs CR LF; "abc" with a lone CR needs only LF, as a full CR LF would leave a doubled CR.
// A lone LF at the end does not count as a line end and gets CR LF.
QByteArray FileSystem::lineBreakToEnd(const QByteArray& content) {
    if (content.isEmpty() || content.endsWith("\r\n"))
        return {};
    return content.endsWith('\r') ? QByteArrayLiteral("\n") : QByteArrayLiteral("\r\n");
}

void FileSystem::appendBytes(const QString& path, const QByteArray& bytes) { Appender::append(path, bytes); }

void FileSystem::appendText(const QString& path, const QString& text) {
    appendBytes(path, CodePage::encode(text));
}

// The lock spans reading, change and writing, so another holder of the lock cannot slip a write in
// between and have it lost. change runs with the lock held; if it throws, nothing is written.
void FileSystem::modifyBytes(const QString& path,
                             const std::function<QByteArray(const QByteArray&)>& change) {
    const QString real = Paths::resolve(path);
    requireFolderOf(real);
    const FileLock lock(real);
    // Only a missing file counts as empty. One that exists but cannot be read raises an error, so
    // its content is not replaced by a change made to nothing.
    const QByteArray current = QFileInfo::exists(real) ? readReal(real) : QByteArray();
    writeReal(real, change(current));
}

void FileSystem::modifyText(const QString& path,
                            const std::function<QString(const QString&)>& change) {
    modifyBytes(path, [&change](const QByteArray& bytes) {
        return CodePage::encode(change(CodePage::decode(bytes)));
    });
}

// Reads the damaged file whole before making any copy, so an unreadable one leaves no empty copy
// behind.
QString FileSystem::keepDamagedCopy(const QString& path) {
    const QString real = Paths::resolve(path);
    const QByteArray bytes = readReal(real);
    for (int number = 1;; ++number) {
        // The candidate is resolved again, so a copy whose name differs only by case is found and
        // counts as taken.
        const QString copy = Paths::resolve(real + QStringLiteral(".damaged") +
                                            (number == 1 ? QString() : u'.' + QString::number(number)));
        // Made only when it does not exist, so that two stations never share a name.
        QFile out(copy);
        if (out.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            // QFile buffers its writes, so a full disk may show only at the flush. The partial
            // copy is removed, as it would otherwise hold the name and pass for a complete one.
            if (out.write(bytes) != bytes.size() || !out.flush()) {
                out.remove();
                fail(Error::AccessError, copy);
            }
            return copy;
        }
        // A name that is taken leads to the next number. Any other reason for the failed open
        // would recur with every number, so it ends the loop.
        if (!QFileInfo::exists(copy))
            fail(Error::AccessError, copy);
    }
}

void FileSystem::remove(const QString& path) {
    const QString real = Paths::resolve(path);
    const QFileInfo info(real);
    if (!info.exists())
        fail(Error::FileNotFound, real);
    if (info.isDir() || !QFile::remove(real))
        fail(Error::AccessError, real);
}

void FileSystem::makeFolder(const QString& path) {
    const QString real = Paths::resolve(path);
    if (QFileInfo::exists(real))
        fail(Error::AccessError, real);
    requireFolderOf(real);
    if (!QDir().mkdir(real))
        fail(Error::AccessError, real);
}

// Unlike makeFolder, succeeds when the folder is already there.
void FileSystem::makeFolders(const QString& path) {
    const QString real = Paths::resolve(path);
    if (!QDir().mkpath(real))
        fail(Error::AccessError, real);
}

// Because resolve ignores case, renaming "Test.txt" to "TEST.txt" resolves both to "Test.txt";
// equal paths therefore mean the same entry and not a clash.
void FileSystem::rename(const QString& from, const QString& to) {
    const QString source = Paths::resolve(from);
    if (!QFileInfo::exists(source))
        fail(Error::FileNotFound, source);
    QString target = Paths::resolve(to);
    if (target == source) {
        // The new name differs only by case: keep the spelling given.
        target = QFileInfo(target).path() + QLatin1Char('/') + Paths::fileName(to);
        if (target == source)
            return;
    } else if (QFileInfo::exists(target)) {
        fail(Error::FileAlreadyExists, target);
    }
    requireFolderOf(target);
    if (!QDir().rename(source, target))
        fail(Error::AccessError, source);
}

QStringList FileSystem::folders(const QString& folder, const QString& pattern) {
    return listed(folder, pattern, QDir::Dirs);
}

QStringList FileSystem::fileNames(const QString& folder, const QString& pattern) {
    return listed(folder, pattern, QDir::Files);
}

void FileSystem::copyFile(const QString& source, const QString& destination, bool overwrite) {
    copyReal(Paths::resolve(source), Paths::resolve(destination), overwrite);
}

void FileSystem::copyFolder(const QString& source, const QString& destination, bool overwrite) {
    const QString from = Paths::resolve(source);
    if (!QFileInfo(from).isDir())
        fail(Error::PathNotFound, from);
    const QString to = Paths::resolve(destination);
    if (QFileInfo(to).isFile())
        fail(Error::FileAlreadyExists, to);

    // The whole tree is listed and checked before anything is copied: a clash leaves the
    // destination as it was, and a destination inside the source is not copied into itself.
    const QDir root(from);
    QStringList subfolders;
    QStringList files;
    QDirIterator it(from, QDir::Dirs | QDir::Files | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        (info.isDir() ? subfolders : files) << root.relativeFilePath(info.filePath());
    }
    std::sort(subfolders.begin(), subfolders.end());  // a fixed order, whatever the disk's
    // Resolving each target matches it to what the destination already holds: "Data/Q1.txt" lands
    // on an existing "data/q1.txt" instead of making a second file beside it.
    const auto inTarget = [&to](const QString& relative) {
        return Paths::resolve(to + QLatin1Char('/') + relative);
    };
    for (const QString& relative : subfolders) {
        const QString target = inTarget(relative);
        if (QFileInfo(target).isFile())
            fail(Error::FileAlreadyExists, target);
    }
    for (const QString& relative : files) {
        const QFileInfo target(inTarget(relative));
        if (target.isDir())
            fail(Error::AccessError, target.filePath());
        if (target.exists() && !overwrite)
            fail(Error::FileAlreadyExists, target.filePath());
    }

    if (!QDir().mkpath(to))
        fail(Error::AccessError, to);
    // Folders come before files, since copying a file requires its folder; this also creates the
    // subfolders that hold no files.
    for (const QString& relative : subfolders) {
        const QString target = inTarget(relative);
        if (!QDir().mkpath(target))
            fail(Error::AccessError, target);
    }
    // overwrite is checked again for each file, so one that appeared since the first check still
    // raises Error 58. Files copied before a failure stay.
    for (const QString& relative : files)
        copyReal(root.filePath(relative), inTarget(relative), overwrite);
}

void FileSystem::setBeforeCommitHook(std::function<void()> hook) {
    beforeCommit() = std::move(hook);
}

}  // namespace platform::files
