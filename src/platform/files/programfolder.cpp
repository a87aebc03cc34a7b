/*
 * Holds one process-wide string, empty until setPath stores a cleaned absolute path in it; the
 * root alone keeps its trailing slash.
 */
#include "platform/files/programfolder.h"

#include <QDir>

namespace platform::files {

namespace {
QString& folder() {
    static QString path;
    return path;
}
}  // namespace

QString ProgramFolder::path() { return folder(); }

void ProgramFolder::setPath(const QString& path) {
    QString clean = QDir::cleanPath(QDir(path).absolutePath());
    while (clean.size() > 1 && clean.endsWith(QLatin1Char('/')))
        clean.chop(1);
    folder() = clean;
}

}  // namespace platform::files
