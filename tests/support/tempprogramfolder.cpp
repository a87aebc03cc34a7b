/*
 * Sets up a temporary folder, points ProgramFolder at it and puts the previous path back at the
 * end. Program data is copied in from the EXAMINER_STAGE_DIR tree; text passes through CodePage on
 * its way in and out, on top of the raw writeBytes() and readBytes(). Each object restores the
 * path it found, so nested ones must end in reverse order.
 */
#include "support/tempprogramfolder.h"

#include "core/scramble.h"
#include "platform/files/programfolder.h"
#include "platform/text/codepage.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

void copyTree(const QString& from, const QString& to) {
    // Dirs is in the filter because QFile::copy makes no folders; it also carries empty folders
    // over.
    QDirIterator it(from, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    const QDir source(from);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        const QString target = to + QLatin1Char('/') + source.relativeFilePath(info.filePath());
        if (info.isDir())
            QDir().mkpath(target);
        else
            QFile::copy(info.filePath(), target);
    }
}

}  // namespace

TempProgramFolder::TempProgramFolder(Content content)
    : previous_(platform::files::ProgramFolder::path()) {
    // EXPECT, not ASSERT: the ASSERT macros return from the function with a value-less statement
    // that a constructor does not accept.
    EXPECT_TRUE(dir_.isValid());
    if (content == Content::ProgramData)
        copyTree(QStringLiteral(EXAMINER_STAGE_DIR), dir_.path());
    platform::files::ProgramFolder::setPath(dir_.path());
    if (content == Content::Languages)
        for (const char* language : {"Russian", "English"})
            copyFromProgramData(QStringLiteral("Zero/%1=LANG.TXT").arg(QLatin1String(language)));
}

// The path goes back first; dir_ is destroyed after this body and deletes the temporary folder.
TempProgramFolder::~TempProgramFolder() { platform::files::ProgramFolder::setPath(previous_); }

void TempProgramFolder::copyFromProgramData(const QString& relative) const {
    const QString source = QStringLiteral(EXAMINER_STAGE_DIR) + QLatin1Char('/') + relative;
    if (QFileInfo(source).isFile()) {
        QDir().mkpath(QFileInfo(file(relative)).absolutePath());
        // QFile::copy refuses an existing target, so an earlier copy is removed first. In the
        // folder case below, files already present stay as they are.
        QFile::remove(file(relative));
        EXPECT_TRUE(QFile::copy(source, file(relative))) << relative.toStdString();
        return;
    }
    QDir().mkpath(file(relative));
    copyTree(source, file(relative));
}

void TempProgramFolder::write(const QString& relative, const QString& text) const {
    writeBytes(relative, platform::text::CodePage::encode(text));
}

void TempProgramFolder::writeBytes(const QString& relative, const QByteArray& bytes) const {
    const QString path = file(relative);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile out(path);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    out.write(bytes);
}

// A file that cannot be opened and an empty one both give an empty array; exists() tells them
// apart.
QByteArray TempProgramFolder::readBytes(const QString& relative) const {
    QFile in(file(relative));
    if (!in.open(QIODevice::ReadOnly))
        return {};
    return in.readAll();
}

QString TempProgramFolder::read(const QString& relative) const {
    return platform::text::CodePage::decode(readBytes(relative));
}

void TempProgramFolder::writeStudentRecord(const QString& group, const QString& name) const {
    const QString zero = ScrambleText(QStringLiteral("0"));
    // The multi-argument arg() fills all places in one pass, so a name that itself contains "%1"
    // is not filled again. The path takes group then name, the record name then group.
    write(QStringLiteral("User/%1/%2/W--W.cfg").arg(group, name),
          QStringLiteral("[ART]\r\nr1=%1\r\nr2=%1\r\nr3=%1\r\nr4=%1\r\n\r\n[Inf]\r\n1=%2\r\n2=%3\r\n\r\n[RE]\r\n1=NAME\r\n2=GROUP\r\n\r\n")
              .arg(zero, name, group));
}

bool TempProgramFolder::exists(const QString& relative) const {
    return QFileInfo::exists(file(relative));
}

QByteArray TempProgramFolder::fixture(const QString& relative) {
    QFile in(QStringLiteral(EXAMINER_SOURCE_DIR "/tests/data/") + relative);
    EXPECT_TRUE(in.open(QIODevice::ReadOnly)) << relative.toStdString();
    return in.readAll();
}
