/*
 * Tells whether another copy runs on the same program folder by trying to take a lock file named
 * after that folder. The lock taken is kept in a static pointer, since destroying the QLockFile
 * would free it.
 */
#include "platform/ui/singleinstance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QLockFile>
#include <QStandardPaths>

#include <memory>

namespace platform::ui {

namespace {

std::unique_ptr<QLockFile>& held() {
    static std::unique_ptr<QLockFile> lock;
    return lock;
}

QString lockPath(const QString& programFolder) {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    // Hashing gives a short file name without path separators. The folder is made absolute first,
    // but symbolic links are not resolved, so a linked path counts as another folder.
    const QByteArray key = QCryptographicHash::hash(QDir(programFolder).absolutePath().toUtf8(),
                                                    QCryptographicHash::Sha1).toHex().left(16);
    return folder + QStringLiteral("/examiner-") + QString::fromLatin1(key) + QStringLiteral(".lock");
}

}  // namespace

bool SingleInstance::previousInstance(const QString& programFolder) {
    // This copy already has the lock and must not mistake itself for another one.
    if (held())
        return false;
    auto lock = std::make_unique<QLockFile>(lockPath(programFolder));
    lock->setStaleLockTime(0);  // only a dead holder makes the lock stale
    // A timeout of 0 answers at once instead of waiting for the holder.
    if (!lock->tryLock(0)) {
        if (lock->error() != QLockFile::LockFailedError)
            return false;  // the lock cannot be made at all: do not refuse to start
        return true;
    }
    held() = std::move(lock);
    return false;
}

void SingleInstance::release() { held().reset(); }

}  // namespace platform::ui
