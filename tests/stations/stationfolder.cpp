/*
 * Builds on disk what a station needs before it starts: the skin entry in Sys.ini, one test under
 * Data, and for each registered student a folder under User with a log and a record. The
 * constructor writes the skin and the test; registerStudent adds a student afterwards. All paths
 * start at ProgramFolder::path(), and the scrambled values must go through the same ScrambleText
 * that the program's own files use.
 */
#include "stations/stationfolder.h"

#include "core/log.h"
#include "core/questionfile.h"
#include "core/scramble.h"
#include "platform/files/clsini.h"
#include "platform/files/filesystem.h"
#include "platform/files/programfolder.h"
#include "platform/rich/rtfwriter.h"

#include <QTextDocument>

using platform::files::FileSystem;
using platform::files::ProgramFolder;

namespace {

// The form of right depends on the type: row indices from 0 joined by ";" for type 1, one index
// for type 2, an expression in brackets for type 3. With the options 2, 3, 4, the value "0;2"
// marks 2 and 4.
QuestionParts question(int type, const QString& text, const QStringList& options, const QString& right) {
    QTextDocument document;
    document.setPlainText(text);
    QuestionParts parts;
    parts.type = type;
    parts.text = QString::fromLatin1(platform::rich::RtfWriter::write(document));
    parts.title = text;
    parts.options = options;
    parts.right = right;
    parts.score = {u'0', {1, 0}};
    if (type == 3)
        parts.prompt = QStringLiteral("?");
    return parts;
}

}  // namespace

const QString StationFolder::test = QStringLiteral("Проверка");

// Group and name together make the folder, so two students of one name in different groups stay
// apart. Both become parts of a path and must be usable as folder names.
QString Student::folder() const { return ProgramFolder::path() + QStringLiteral("\\User\\") + group + u'\\' + name; }

StationFolder::StationFolder(const QString& skin) {
    ClsINI sysIni;
    sysIni.setFileName(ProgramFolder::path() + QStringLiteral("\\Zero\\Sys.ini"));
    sysIni.setValue(QStringLiteral("Advance"), QStringLiteral("Skin"), skin);
    sysIni.UpdateFile();
    writeTest();
}

void StationFolder::writeTest() const {
    const QString folder = ProgramFolder::path() + QStringLiteral("\\Data\\") + test;
    FileSystem::makeFolders(folder);
    // Text and answer both refer to variable 1, so they agree whatever is drawn: a draw of 41 asks
    // for 41 + 1 and expects 42.
    QuestionParts random = question(3, QStringLiteral("Сколько будет [get(1)] + 1?"), {}, QStringLiteral("[get(1)+1]"));
    random.variables = {1, {{1, QStringLiteral("int(rnd(100))")}}};
    const QuestionParts questions[] = {
        question(1, QStringLiteral("Какие числа чётные?"), {QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")},
                 QStringLiteral("0;2")),
        question(1, QStringLiteral("Какие буквы гласные?"),
                 {QStringLiteral("б"), QStringLiteral("а"), QStringLiteral("о"), QStringLiteral("в")}, QStringLiteral("1;2")),
        question(2, QStringLiteral("Сколько будет 2+2?"), {QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5")},
                 QStringLiteral("1")),
        question(2, QStringLiteral("Столица России?"), {QStringLiteral("Москва"), QStringLiteral("Казань")}, QStringLiteral("0")),
        question(3, QStringLiteral("Сколько будет 1/4?"), {}, QStringLiteral("[1/4]")),
        random,
    };
    // The increment comes before the use, so the files are q1.txt to q6.txt and number ends at 6.
    // Alls.cfg then gets 5, the index of the last question counted from 0.
    int number = 0;
    for (const QuestionParts& parts : questions)
        QuestionFile::write(folder + QStringLiteral("\\q%1.txt").arg(++number), parts);
    FileSystem::writeText(folder + QStringLiteral("\\Alls.cfg"),
                          QStringLiteral("[Inf]\r\nAlled=") + ScrambleText(QString::number(number - 1)) + QStringLiteral("\r\n"));
    // Only the message texts are scrambled; the digits before them and the ">" after them stay
    // plain.
    FileSystem::writeText(folder + QStringLiteral("\\msg.cfg"),
                          QStringLiteral("100159") + ScrambleText(QStringLiteral("Плохо, %nm")) + QStringLiteral(">160200") +
                              ScrambleText(QStringLiteral("Хорошо, %nm: %r1 из %r2")) + QStringLiteral(">\r\n"));
}

void StationFolder::registerStudent(const Student& student) const {
    FileSystem::makeFolders(student.folder());
    FileSystem::writeText(student.folder() + QStringLiteral("\\SYS.log"),
                          LogStamp() + QStringLiteral("<SYS.Create> Пользоветель зарегистрирован.\r\n"));
    ClsINI record;
    record.setFileName(student.folder() + QStringLiteral("\\W--W.cfg"));
    for (const char* key : {"r1", "r2", "r3", "r4"})
        record.setValue(QStringLiteral("ART"), QString::fromLatin1(key), ScrambleText(QStringLiteral("0")));
    record.UpdateFile();
    record.setFileName(student.folder() + QStringLiteral("\\W--W.cfg"));
    record.AddSection(QStringLiteral("Inf"));
    record.AddSection(QStringLiteral("RE"));
    // A field is a pair under one number: RE holds its name and Inf its value. Key 1 joins NAME to
    // the student's name, key 2 joins GROUP to the group, so the numbers must match in both
    // sections.
    record.setValue(QStringLiteral("RE"), QStringLiteral("1"), QStringLiteral("NAME"));
    record.setValue(QStringLiteral("Inf"), QStringLiteral("1"), student.name);
    record.setValue(QStringLiteral("RE"), QStringLiteral("2"), QStringLiteral("GROUP"));
    record.setValue(QStringLiteral("Inf"), QStringLiteral("2"), student.group);
    record.UpdateFile();
}
