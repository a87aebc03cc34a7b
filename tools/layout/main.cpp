// Lays out the program's data files: text files kept in the repo as UTF-8 with LF become the
// program's 8-bit code page with CR LF; every other file is copied as it is.
//
//   examiner_layout <source folder> <stage folder> <program folder>
//
// The stage folder is written anew each time (it is what gets installed); the program folder
// receives only the files it does not have yet, so results kept there survive a rebuild.

#include "platform/text/codepage.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QStringDecoder>

#include <cstdio>

namespace {

bool isText(const QFileInfo& info) {
    static const QStringList textSuffixes = {QStringLiteral("ini"), QStringLiteral("txt"),
                                             QStringLiteral("cfg")};
    return textSuffixes.contains(info.suffix().toLower());
}

QByteArray converted(const QFileInfo& info, const QByteArray& bytes) {
    if (!isText(info))
        return bytes;
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8.decode(bytes);
    return platform::text::CodePage::encode(platform::text::CodePage::toCrLf(text));
}

bool writeIfChanged(const QString& path, const QByteArray& bytes) {
    QFile existing(path);
    if (existing.open(QIODevice::ReadOnly) && existing.readAll() == bytes)
        return true;
    existing.close();
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return out.write(bytes) == bytes.size();
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: examiner_layout <source> <stage> <program folder>\n");
        return 2;
    }
    const QDir source(QString::fromLocal8Bit(argv[1]));
    const QString stage = QString::fromLocal8Bit(argv[2]);
    const QString program = QString::fromLocal8Bit(argv[3]);

    QSet<QString> laidOut;
    QDirIterator it(source.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        const QString relative = source.relativeFilePath(info.filePath());
        if (info.fileName() == QStringLiteral(".keep")) {
            // Keeps an empty folder of the tree in the repo (Free, Temp, User, ...).
            const QString folder = QFileInfo(relative).path();
            QDir().mkpath(stage + QLatin1Char('/') + folder);
            QDir().mkpath(program + QLatin1Char('/') + folder);
            continue;
        }
        QFile in(info.filePath());
        if (!in.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "cannot read %s\n", qPrintable(info.filePath()));
            return 1;
        }
        const QByteArray bytes = converted(info, in.readAll());
        laidOut.insert(relative);
        if (!writeIfChanged(stage + QLatin1Char('/') + relative, bytes)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(stage + QLatin1Char('/') + relative));
            return 1;
        }
        const QString target = program + QLatin1Char('/') + relative;
        if (!QFileInfo::exists(target) && !writeIfChanged(target, bytes)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(target));
            return 1;
        }
    }
    // The stage holds exactly the tree: files no longer in the source go.
    QDirIterator staged(stage, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (staged.hasNext()) {
        const QString path = staged.next();
        if (!laidOut.contains(QDir(stage).relativeFilePath(path)))
            QFile::remove(path);
    }
    return 0;
}
