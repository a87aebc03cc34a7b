/*
 * Builds a test folder in one pass: the folder, then the question files, then the grades and the
 * run length. A question file is written after its attachments are laid out, because it stores the
 * paths that layOut returns. Sources are read with "/" paths, while targets use backslashes and go
 * through FileSystem. An unreadable attachment throws and leaves what was already written.
 */
#include "sampletestwriter.h"

#include "samplerichtext.h"

#include "core/questionfile.h"
#include "core/scramble.h"
#include "platform/files/clsini.h"
#include "platform/files/filesystem.h"
#include "platform/text/codepage.h"

#include <QFile>
#include <QStringDecoder>

#include <stdexcept>

using platform::files::FileSystem;
using platform::text::CodePage;

namespace {

constexpr int kAttachmentTextPoints = 12;
// Added to both bounds of a grade so that 0 to 100 percent becomes 100 to 200, each exactly three
// digits wide and needing no separator.
constexpr int kBoundOffset = 100;

QString backslashed(QString path) { return path.replace(u'/', u'\\'); }

}  // namespace

void SampleTestWriter::write(const SampleTest& test, const QString& sourceFolder) {
    const QString testFolder = QStringLiteral("Data\\") + test.name;
    FileSystem::makeFolders(testFolder);
    for (const SampleQuestion& question : test.questions) {
        QuestionParts parts = question.parts;
        // Changes the local copy of the parts; the caller's test keeps its source paths.
        for (Attachment& attachment : parts.attachments)
            attachment.path = layOut(attachment, sourceFolder, testFolder);
        QuestionFile::write(testFolder + u'\\' + question.fileName, parts);
    }
    writeGrades(test, testFolder);
    writeRunLength(test, testFolder);
}

QString SampleTestWriter::layOut(const Attachment& attachment, const QString& sourceFolder,
                                 const QString& testFolder) {
    QFile source(sourceFolder + u'/' + attachment.path);
    if (!source.open(QIODevice::ReadOnly))
        throw std::runtime_error(("cannot read " + source.fileName()).toStdString());
    QByteArray bytes = source.readAll();
    QString relative = attachment.path;
    // Other types, and type 0 files already ending in .rtf in any letter case, are copied byte for
    // byte.
    if (attachment.type == 0 && !relative.endsWith(u".rtf", Qt::CaseInsensitive)) {
        QStringDecoder utf8(QStringDecoder::Utf8);
        bytes = SampleRichText::rtf(utf8.decode(bytes), kAttachmentTextPoints);
        // A dot counts only after the last slash: "a.b/map.txt" becomes "a.b/map.rtf", but
        // "a.b/map" becomes "a.b/map.rtf" without losing its folder name.
        const qsizetype dot = relative.lastIndexOf(u'.');
        relative = (dot > relative.lastIndexOf(u'/') ? relative.left(dot) : relative) + QStringLiteral(".rtf");
    }
    const QString target = testFolder + u'\\' + backslashed(relative);
    FileSystem::makeFolders(target.left(target.lastIndexOf(u'\\')));
    FileSystem::writeBytes(target, bytes);
    return target;
}

void SampleTestWriter::writeGrades(const SampleTest& test, const QString& testFolder) {
    QString line;
    for (const SampleGrade& grade : test.grades) {
        // A grade from 0 to 49 gives "100149", then the scrambled message and ">" as its end mark.
        line += QStringLiteral("%1%2")
                    .arg(grade.from + kBoundOffset, 3, 10, QLatin1Char('0'))
                    .arg(grade.to + kBoundOffset, 3, 10, QLatin1Char('0'));
        line += ScrambleText(grade.message, true) + u'>';
    }
    FileSystem::writeBytes(testFolder + QStringLiteral("\\msg.cfg"), CodePage::encode(line + QStringLiteral("\r\n")));
}

void SampleTestWriter::writeRunLength(const SampleTest& test, const QString& testFolder) {
    ClsINI runLength;
    runLength.setFileName(testFolder + QStringLiteral("\\Alls.cfg"));
    // The stored number is one less than the run length: 20 questions are kept as a scrambled
    // "19".
    runLength.setValue(QStringLiteral("Inf"), QStringLiteral("Alled"),
                       ScrambleText(QString::number(test.runLength - 1), true));
    runLength.UpdateFile();
}
