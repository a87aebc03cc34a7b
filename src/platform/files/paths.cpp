#include "platform/files/paths.h"

#include "platform/files/programfolder.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QStringList>

#include <algorithm>

namespace platform::files {

namespace {

// The entry of a folder whose name equals name without regard to case; of several that differ
// only by case the first in sorted order, which among equal upper-case forms is the smallest by
// exact comparison. Empty when there is none.
QString entryIgnoringCase(const QString& folder, const QString& name) {
    const QString wanted = name.toUpper();
    QString found;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    while (it.hasNext()) {
        it.next();
        const QString entry = it.fileName();
        if (entry.toUpper() == wanted && (found.isEmpty() || entry < found))
            found = entry;
    }
    return found;
}

}  // namespace

QString Paths::resolve(const QString& path) {
    QString written = path;
    written.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QStringList parts = written.split(QLatin1Char('/'), Qt::SkipEmptyParts);

    QString folder = ProgramFolder::path().isEmpty() ? QDir::currentPath() : ProgramFolder::path();
    if (folder.endsWith(QLatin1Char('/')))
        folder.chop(1);  // the root, which becomes the empty prefix below
    const QStringList folderParts = folder.split(QLatin1Char('/'), Qt::SkipEmptyParts);

    // real is the path found so far, without a trailing separator; empty stands for the root.
    QString real;
    qsizetype first = 0;
    if (!written.startsWith(QLatin1Char('/'))) {
        real = folder;
    } else if (parts.size() >= folderParts.size()
               && std::equal(folderParts.begin(), folderParts.end(), parts.begin())) {
        real = folder;
        first = folderParts.size();
    }

    // A path that exists as written matches exactly in every component.
    QString exact = real;
    for (qsizetype i = first; i < parts.size(); ++i)
        exact += QLatin1Char('/') + parts[i];
    if (!exact.isEmpty() && QFileInfo::exists(exact))
        return exact;

    bool matching = true;
    for (qsizetype i = first; i < parts.size(); ++i) {
        QString next = real + QLatin1Char('/') + parts[i];
        if (matching && !QFileInfo::exists(next)) {
            const QString entry =
                entryIgnoringCase(real.isEmpty() ? QStringLiteral("/") : real, parts[i]);
            if (entry.isEmpty())
                matching = false;  // this and every later component keep their spelling
            else
                next = real + QLatin1Char('/') + entry;
        }
        real = next;
    }
    return real.isEmpty() ? QStringLiteral("/") : real;
}

QString Paths::fileName(const QString& path) {
    const qsizetype cut =
        std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    return path.mid(cut + 1);
}

bool Paths::isSafeName(const QString& name) {
    if (name.isEmpty() || name == QStringLiteral(".") || name == QStringLiteral(".."))
        return false;
    return std::none_of(name.begin(), name.end(), [](QChar c) {
        return c.unicode() < 0x20 || c.unicode() == 0x7F || c == QLatin1Char('/')
               || c == QLatin1Char('\\') || c == QLatin1Char(':');
    });
}

}  // namespace platform::files
