/*
 * Copies the staged program folder into a temporary directory and points the program at the copy,
 * which is deleted along with this object.
 */
#include "benchfolder.h"

#include "platform/files/programfolder.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>

BenchFolder::BenchFolder() {
    const QDir source(QStringLiteral(EXAMINER_STAGE_DIR));
    QDirIterator it(source.path(), QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        const QString relative = source.relativeFilePath(info.filePath());
        // The entries "Data" and "User" themselves lack the slash, so both folders are made, but
        // left empty.
        if (relative.startsWith(QStringLiteral("Data/")) || relative.startsWith(QStringLiteral("User/")))
            continue;
        const QString target = dir_.path() + u'/' + relative;
        if (info.isDir())
            QDir().mkpath(target);
        else
            QFile::copy(info.filePath(), target);
    }
    makeCurrent();
}

void BenchFolder::makeCurrent() const { platform::files::ProgramFolder::setPath(dir_.path()); }
