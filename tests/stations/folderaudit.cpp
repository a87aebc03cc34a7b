/*
 * Reads the whole program folder once, in the constructor, and picks a reader for each file by its
 * path. The readers note faults and gather, under the key "group\name", what the student's own
 * files, the result records and the summary log say about each student. A platform error thrown by
 * a reader becomes a fault of that file, so one bad file does not stop the audit. The counts are
 * those of the moment of reading: a test that wants the state after another kill builds a new
 * audit.
 */
#include "stations/folderaudit.h"

#include "core/questionfile.h"
#include "core/run/finishedrun.h"
#include "core/run/gradetable.h"
#include "core/run/runstate.h"
#include "core/run/studentrecord.h"
#include "core/scramble.h"
#include "platform/errors/error.h"
#include "platform/files/clsini.h"
#include "platform/files/filelock.h"
#include "platform/files/filesystem.h"
#include "platform/files/programfolder.h"
#include "platform/text/codepage.h"
#include "platform/text/conversions.h"

#include <QDir>
#include <QDirIterator>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <map>

using platform::files::FileSystem;
using platform::files::ProgramFolder;
using platform::text::CodePage;
using platform::text::Conversions;

namespace {

// Compared as a whole list with a record's keys, so a missing, added or repeated key, or another
// order, is a fault.
const QStringList recordKeys = {QStringLiteral("WHOS"), QStringLiteral("GRDE"), QStringLiteral("WHAT"), QStringLiteral("WHEN"),
                                QStringLiteral("WHNN"), QStringLiteral("PRE"),  QStringLiteral("BL"),   QStringLiteral("RA"),
                                QStringLiteral("SCIN"), QStringLiteral("SCAL"), QStringLiteral("SCPR")};
// readStudentFile goes by the positions: 0 is the log, 1 the totals with the registration, 2 the
// run state.
const QStringList studentFiles = {QStringLiteral("SYS.log"), QStringLiteral("W--W.cfg"), QStringLiteral("S--S.cfg")};

// A whole number in the text, or nothing.
std::optional<std::int32_t> whole(const QString& text) {
    // Empty text, a fraction such as "12,5" and a number too large for an int all give nothing,
    // which keeps them apart from a real 0.
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok ? std::optional<std::int32_t>(value) : std::nullopt;
}

// The temporary file of an atomic write whose program was killed between giving it its
// name and renaming it over the file.
bool leftover(const QString& file) {
    // Matches "SN.cfg.aB3xY9" but not "SN.cfg" itself, nor "SN.cfg.damaged", whose ending has
    // seven letters.
    static const QRegularExpression name(
        QStringLiteral("^(SYS\\.log|W--W\\.cfg|S--S\\.cfg|SN\\.cfg|Logistic\\.Log)\\.[A-Za-z0-9]{6}$"));
    return name.match(file).hasMatch();
}

// A count from a tenth of a percent of a number of answers.
std::int32_t share(std::int32_t pct10, std::int32_t answers) {
    // The percentage was itself rounded, so the product is rounded back to the nearest count: 667
    // of 3 answers gives 2.001, which is 2.
    return static_cast<std::int32_t>(std::lround(pct10 * answers / 1000.0));
}

}  // namespace

// With no TornLines passed in, the audit's own empty one is used. One that is passed in carries
// the lines seen by earlier audits over to this one.
FolderAudit::FolderAudit(const std::vector<Student>& busy, TornLines* torn) : torn_(torn ? torn : &none_) {
    const QString root = QDir(ProgramFolder::path()).absolutePath();
    QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        readFile(QDir(root).relativeFilePath(it.next()), busy);
}

void FolderAudit::fault(const QString& file, const QString& what) { faults_ << file + QStringLiteral(": ") + what; }

// The order of the branches matters: files with a reader of their own come before the general
// .log, .cfg and .ini endings, which would otherwise take them and check less.
void FolderAudit::readFile(const QString& path, const std::vector<Student>& busy) {
    const QString real = ProgramFolder::path() + u'/' + path;
    const QStringList parts = path.split(u'/');
    // There is no return here, so the damaged file still goes through the branches below.
    if (path.endsWith(QStringLiteral(".damaged"), Qt::CaseInsensitive))
        fault(path, QStringLiteral("the program set a damaged file aside"));
    // Comes before the branch for students' files, where such a name would be reported as a file
    // the program does not write.
    if (leftover(parts.last())) {
        // Or the new content of a station's write that is still going on, gone a moment later.
        if (platform::ignoreErrors([&] { FileSystem::readBytes(real); }))
            ++leftovers_;
        return;
    }
    try {
        if (path.compare(QStringLiteral("Zero/SN.cfg"), Qt::CaseInsensitive) == 0) {
            readResults(real);
        } else if (path.compare(QStringLiteral("Zero/Logistic.Log"), Qt::CaseInsensitive) == 0) {
            readSummary(real);
        } else if (parts.size() == 4 && parts[0].compare(QStringLiteral("User"), Qt::CaseInsensitive) == 0) {
            // The test for busy students stands inside the branch, so their files are skipped
            // altogether and do not fall through to the general .log and .cfg checks.
            if (std::none_of(busy.begin(), busy.end(), [&](const Student& s) { return s.group == parts[1] && s.name == parts[2]; }))
                readStudentFile(real, parts[1], parts[2]);
        } else if (path.endsWith(QStringLiteral(".log"), Qt::CaseInsensitive)) {
            // The lock is held during the read, so that a line another station is just writing is
            // not taken for a torn one.
            const platform::files::FileLock lock(real);
            readLog(path, FileSystem::readBytes(real));
        } else if (parts.size() == 3 && parts[0].compare(QStringLiteral("Data"), Qt::CaseInsensitive) == 0 &&
                   path.endsWith(QStringLiteral(".txt"), Qt::CaseInsensitive)) {
            // The parts themselves are not needed: the file passes if reading and splitting it
            // throws no error.
            QuestionFile::parts(QuestionFile::readFields(real));
        } else if (parts.last().compare(QStringLiteral("msg.cfg"), Qt::CaseInsensitive) == 0) {
            const GradeTable grades = GradeTable::read(real);
            if (!grades.faults().isEmpty())
                fault(path, grades.faults().join(QStringLiteral("; ")));
        } else if (parts.last().compare(QStringLiteral("Alls.cfg"), Qt::CaseInsensitive) == 0) {
            ClsINI ini;
            ini.setFileName(real);
            // The value is stored scrambled; it must unscramble to a whole number.
            if (!whole(UnscrambleText(ini.Value(QStringLiteral("Inf"), QStringLiteral("Alled")))))
                fault(path, QStringLiteral("no run length"));
        } else if (path.endsWith(QStringLiteral(".cfg"), Qt::CaseInsensitive) || path.endsWith(QStringLiteral(".ini"), Qt::CaseInsensitive) ||
                   path.endsWith(QStringLiteral("=LANG.TXT"), Qt::CaseInsensitive)) {
            readIni(path, FileSystem::readBytes(real));
        } else {
            // Nothing is known about the content of other files, so it is enough that they can be
            // read.
            FileSystem::readBytes(real);
        }
    } catch (const platform::Error& error) {
        fault(path, error.message());
    }
}

void FolderAudit::readIni(const QString& path, const QByteArray& bytes) {
    ClsINI ini;
    ini.parse(bytes);
    if (ini.unreadLines() > 0)
        fault(path, QStringLiteral("%1 lines that are no INI text").arg(ini.unreadLines()));
}

// Each section is one result record. Its values are unscrambled, checked and added to the
// student's sums, which the crash test compares with the totals in the student's own file.
void FolderAudit::readResults(const QString& path) {
    const QByteArray bytes = FileSystem::readBytes(path);
    // Both parses work on the bytes of one read, so a station replacing the file in the meantime
    // cannot make them disagree. The short path is passed for the fault text.
    readIni(QStringLiteral("Zero/SN.cfg"), bytes);
    ClsINI ini;
    ini.parse(bytes);
    records_ = static_cast<int>(ini.SectionsCount());
    for (long i = 1; i <= ini.SectionsCount(); ++i) {
        const QString section = ini.SectionName(i);
        const QString where = QStringLiteral("Zero/SN.cfg [%1]").arg(section);
        // Records are numbered from 1 without gaps: the third section must be "3", so a lost or
        // doubled record shows here.
        if (section != QString::number(i))
            fault(where, QStringLiteral("section %1 has the wrong name").arg(i));
        QStringList keys;
        QMap<QString, QString> values;
        for (long k = 1; k <= ini.ValuesCount(section); ++k) {
            const QString key = ini.ValueName(section, k);
            // Noted before the value is unscrambled, so a value that fails is reported as such and
            // not also as a missing key.
            keys << key;
            try {
                values[key] = UnscrambleText(ini.Value(section, key));
            } catch (const platform::Error& error) {
                fault(where, key + QStringLiteral(" does not unscramble: ") + error.message());
            }
        }
        if (keys != recordKeys) {
            fault(where, QStringLiteral("keys ") + keys.join(u' '));
            // Such a record still counts in records_, but is credited to no student.
            continue;
        }
        std::map<QString, std::int32_t> numbers;
        for (const char* key : {"BL", "RA", "SCIN", "SCAL", "SCPR"}) {
            const auto number = whole(values.value(QString::fromLatin1(key)));
            if (!number)
                fault(where, QString::fromLatin1(key) + QStringLiteral(" is no whole number"));
            // A bad number counts as 0 after its fault is noted, so the remaining checks can go
            // on.
            numbers[QString::fromLatin1(key)] = number.value_or(0);
        }
        // Every answer of the test is worth one point when right: the points are the right answers.
        if (numbers[QStringLiteral("BL")] != numbers[QStringLiteral("RA")])
            fault(where, QStringLiteral("the score and the right answers differ"));
        // Group first, then name, as key() builds it; the first record of a student creates the
        // entry.
        StudentFiles& files = students_[values.value(QStringLiteral("GRDE")) + u'\\' + values.value(QStringLiteral("WHOS"))];
        const std::int32_t answers = numbers[QStringLiteral("SCIN")];
        ++files.records;
        // BL and RA are tenths of a percent of SCIN. A record with BL 800, RA 800 and SCIN 5 adds
        // 4, 5, 4 and 5 to the sums.
        files.recordedTotals[0] += share(numbers[QStringLiteral("BL")], answers);
        files.recordedTotals[1] += answers;
        files.recordedTotals[2] += share(numbers[QStringLiteral("RA")], answers);
        files.recordedTotals[3] += answers;
    }
}

void FolderAudit::readSummary(const QString& path) {
    QByteArray bytes;
    {
        // Held only for the read, so working stations do not wait while the text is checked.
        const platform::files::FileLock lock(path);
        bytes = FileSystem::readBytes(path);
    }
    readWholeLines(QStringLiteral("Zero/Logistic.Log"), bytes);
    // The caption of a resumed run holds the group in brackets.
    static const QRegularExpression line(QStringLiteral(
        "^\\S+ \\S+ :  \\[(\\S+) \\(?([^ ()]+)\\)? - %1\\] Тест завершён\\. Баллы: [\\d,]+%, верных ответов: [\\d,]+%, "
        "отвечено вопросов: [\\d,]+%\\.$").arg(QRegularExpression::escape(StationFolder::test)));
    // The CR LF after the last line leaves an empty part, which is skipped and not taken for a
    // line.
    for (const QString& text : CodePage::decode(bytes).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts)) {
        const QRegularExpressionMatch match = line.match(text);
        if (!match.hasMatch()) {
            fault(QStringLiteral("Zero/Logistic.Log"), QStringLiteral("line \"%1\"").arg(text));
            continue;
        }
        ++summaryLines_;
        // The line names the student before the group, so the captures are swapped for the key:
        // both "Иванов 9А" and "Иванов (9А)" count for "9А\Иванов".
        ++students_[match.captured(2) + u'\\' + match.captured(1)].summaryLines;
    }
}

void FolderAudit::readLog(const QString& path, const QByteArray& bytes) {
    for (const QString& what : torn_->check(path, bytes))
        fault(path, what);
}

void FolderAudit::readWholeLines(const QString& path, const QByteArray& bytes) {
    if (!bytes.isEmpty() && !bytes.endsWith("\r\n"))
        fault(path, QStringLiteral("the last line is not whole"));
    // The counts agree only if each LF follows a CR and each CR is followed by an LF: "a\r\nb\n"
    // has two LF but one CR LF.
    if (bytes.count('\n') != bytes.count("\r\n") || bytes.count('\r') != bytes.count("\r\n"))
        fault(path, QStringLiteral("a line break that is not CR LF"));
}

// Reached only for students who are not busy, so the totals and the run state are not being
// changed by a working station.
void FolderAudit::readStudentFile(const QString& path, const QString& group, const QString& name) {
    const QString file = path.section(u'/', -1);
    const QString where = QStringLiteral("User/%1/%2/%3").arg(group, name, file);
    const QString folder = ProgramFolder::path() + QStringLiteral("\\User\\") + group + u'\\' + name;
    StudentFiles& files = students_[group + u'\\' + name];
    if (file == studentFiles[0]) {
        const platform::files::FileLock lock(path);
        readLog(where, FileSystem::readBytes(path));
    } else if (file == studentFiles[1]) {
        QStringList damaged;
        // Read through the program's own record class, which lists in damaged what it could not
        // make sense of.
        const StudentRecord::Totals totals = StudentRecord(folder).totals(damaged);
        std::copy(totals.begin(), totals.end(), files.totals.begin());
        if (!damaged.isEmpty())
            fault(where, damaged.join(QStringLiteral(", ")));
        ClsINI ini;
        ini.setFileName(path);
        // The registration shares this file with the totals, so it must still be there after the
        // totals have been rewritten.
        if (ini.Value(QStringLiteral("Inf"), QStringLiteral("1")) != name || ini.Value(QStringLiteral("RE"), QStringLiteral("2")) != QStringLiteral("GROUP"))
            fault(where, QStringLiteral("the registration fields are lost"));
    } else if (file == studentFiles[2]) {
        const RunState state(folder);
        // A finished run whose entries wait to be written is asked for first; a run to resume is
        // looked for only without one. If neither is there, the run stays None.
        if (state.holdsFinished()) {
            // Called only to see that the entries can be read: an error it throws is reported by
            // readFile.
            state.finished();
            files.run = Run::Finishing;
        } else if (state.offered()) {
            if (const auto damage = state.damage(1))
                fault(where, *damage);
            files.run = Run::Resumable;
        }
    } else {
        fault(where, QStringLiteral("a file the program does not write"));
    }
}
