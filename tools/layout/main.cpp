// Lays out the program's data files: text files kept in the repo as UTF-8 with LF become the
// program's 8-bit code page with CR LF; every other file is copied as it is. Further folders
// hold files the build has already written in the program's form (the sample tests); they are
// copied as they are.
//
//   examiner_layout <source folder> <stage folder> <program folder> [<written folder> ...]
//   examiner_layout --install <stage folder> <program folder>
//
// The stage folder is written anew each time (it is what gets installed); the program folder
// receives only the files it does not have yet, so results kept there survive a rebuild. The
// language files are the exception: they hold the texts the windows read, so an older one is
// replaced; one changed in the program folder since it was laid out is first kept beside it
// as "<name>.old"; Qt's translations are replaced. The install puts the stage into an installed program folder by the same
// rules, so that installing again keeps the school's settings, tests and results.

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

QByteArray contentOf(const QString& path) {
    QFile in(path);
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
}

bool isLanguageFile(const QString& relative) {
    return relative.startsWith(QStringLiteral("Zero/")) && relative.endsWith(QStringLiteral("=LANG.TXT"), Qt::CaseInsensitive);
}

// A name beside the file that no earlier copy has taken.
QString asideName(const QString& path) {
    QString name = path + QStringLiteral(".old");
    for (int n = 2; QFileInfo::exists(name); ++n)
        name = path + QStringLiteral(".old.") + QString::number(n);
    return name;
}

// Brings a language file of the program folder up to the new one; shippedBefore is what the
// last layout shipped (empty when there was none).
bool refreshLanguageFile(const QString& target, const QByteArray& bytes, const QByteArray& shippedBefore) {
    const QByteArray present = contentOf(target);
    if (present == bytes)
        return true;
    if (present != shippedBefore && !QFile::copy(target, asideName(target)))
        return false;
    return writeIfChanged(target, bytes);
}

// Qt's translations belong to the program alone: nobody edits them.
bool isQtTranslation(const QString& relative) { return relative.startsWith(QStringLiteral("translations/")); }

// Puts one file into the program folder where it has none; a language file and Qt's
// translations come up to date.
bool place(const QString& program, const QString& relative, const QByteArray& bytes, const QByteArray& shippedBefore) {
    const QString target = program + QLatin1Char('/') + relative;
    const bool written = !QFileInfo::exists(target) || isQtTranslation(relative) ? writeIfChanged(target, bytes)
                         : isLanguageFile(relative) ? refreshLanguageFile(target, bytes, shippedBefore)
                                                    : true;
    if (!written)
        std::fprintf(stderr, "cannot write %s\n", qPrintable(target));
    return written;
}

// Lays out every file of a tree; convert turns repo text into the program's text files.
bool layOut(const QDir& source, bool convert, const QString& stage, const QString& program,
            QSet<QString>& laidOut) {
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
            return false;
        }
        const QByteArray bytes = convert ? converted(info, in.readAll()) : in.readAll();
        laidOut.insert(relative);
        const QString staged = stage + QLatin1Char('/') + relative;
        const QByteArray shippedBefore = contentOf(staged);
        if (!writeIfChanged(staged, bytes)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(staged));
            return false;
        }
        if (!place(program, relative, bytes, shippedBefore))
            return false;
    }
    return true;
}

// Puts a laid-out tree into an installed program folder.
bool install(const QString& stage, const QString& program) {
    QDirIterator it(stage, QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        const QString relative = QDir(stage).relativeFilePath(info.filePath());
        if (info.isDir()) {
            QDir().mkpath(program + QLatin1Char('/') + relative);
            continue;
        }
        if (!place(program, relative, contentOf(info.filePath()), QByteArray()))
            return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc == 4 && qstrcmp(argv[1], "--install") == 0)
        return install(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3])) ? 0 : 1;
    if (argc < 4) {
        std::fprintf(stderr, "usage: examiner_layout <source> <stage> <program folder> [<written folder> ...]\n"
                             "       examiner_layout --install <stage> <program folder>\n");
        return 2;
    }
    const QString stage = QString::fromLocal8Bit(argv[2]);
    const QString program = QString::fromLocal8Bit(argv[3]);

    QSet<QString> laidOut;
    if (!layOut(QDir(QString::fromLocal8Bit(argv[1])), true, stage, program, laidOut))
        return 1;
    for (int i = 4; i < argc; ++i) {
        if (!layOut(QDir(QString::fromLocal8Bit(argv[i])), false, stage, program, laidOut))
            return 1;
    }
    // The stage holds exactly the trees: files no longer in a source go.
    QDirIterator staged(stage, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (staged.hasNext()) {
        const QString path = staged.next();
        if (!laidOut.contains(QDir(stage).relativeFilePath(path)))
            QFile::remove(path);
    }
    return 0;
}
