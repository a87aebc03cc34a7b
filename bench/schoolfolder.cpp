/*
 * Fills the current program folder with made-up students and a log of their runs, each figure
 * worked out from an index rather than drawn at random. The student number links the two halves: a
 * log record takes its name and group from the same functions that named the student's folder, so
 * both calls need the same perGroup, and neither perGroup nor students may be 0. Student records
 * go through ClsINI, while the log is put together as bytes in one buffer and written once.
 */
#include "schoolfolder.h"

#include "core/run/resultlog.h"
#include "core/scramble.h"
#include "platform/files/clsini.h"
#include "platform/files/filesystem.h"
#include "platform/files/programfolder.h"
#include "platform/text/codepage.h"

using platform::files::FileSystem;
using platform::files::ProgramFolder;

// The leading number runs 5 to 11 fastest, then the letter through 32 Cyrillic capitals, then the
// last number after 7 * 32 = 224 groups, so no two groups share a name: 0 is "5А0", 8 is "6Б0",
// 225 is "6А1".
QString SchoolFolder::groupName(int group) { return QStringLiteral("%1%2").arg(5 + group % 7).arg(QChar(0x0410 + group / 7 % 32)) + QString::number(group / 224); }

QString SchoolFolder::studentName(int student) { return QStringLiteral("Ученик %1").arg(student, 5, 10, QLatin1Char('0')); }

void SchoolFolder::writeStudents(int count, int perGroup) {
    for (int s = 0; s < count; ++s) {
        const QString folder = ProgramFolder::path() + QStringLiteral("\\User\\") + groupName(s / perGroup) + u'\\' + studentName(s);
        FileSystem::makeFolders(folder);
        ClsINI record;
        const QString counters[] = {QString::number(s % 50 * 3), QString::number(s % 50 * 4 + 1), QString::number(s % 30),
                                    QString::number(s % 30 + 7)};
        for (int i = 0; i < 4; ++i)
            record.setValue(QStringLiteral("ART"), QStringLiteral("r%1").arg(i + 1), ScrambleText(counters[i]));
        const QString fields[][2] = {{QStringLiteral("NAME"), studentName(s)},
                                     {QStringLiteral("GROUP"), groupName(s / perGroup)},
                                     {QStringLiteral("Город"), QStringLiteral("Тверь")}};
        for (int i = 0; i < 3; ++i) {
            // The shared number joins a field's value in Inf to its name in RE.
            record.setValue(QStringLiteral("Inf"), QString::number(i + 1), fields[i][1]);
            record.setValue(QStringLiteral("RE"), QString::number(i + 1), fields[i][0]);
        }
        FileSystem::writeBytes(folder + QStringLiteral("\\W--W.cfg"), record.serialize());
    }
}

void SchoolFolder::writeResults(long records, int students, int perGroup) {
    QByteArray bytes;
    bytes.reserve(records * 400);
    for (long n = 1; n <= records; ++n) {
        // Scatters the runs over the students: of 1000, runs 1, 2 and 3 go to 919, 838 and 757.
        const int s = static_cast<int>(n * 7919 % students);
        ResultLog::Record r;
        r.who = studentName(s);
        r.group = groupName(s / perGroup);
        r.what = QStringLiteral("Математика %1").arg(n % 13);
        // Days stop at 28, so every month has them: run 30 is dated 03.02.2026.
        r.when = QStringLiteral("%1.%2.2026").arg(1 + n % 28, 2, 10, QLatin1Char('0')).arg(1 + n / 28 % 12, 2, 10, QLatin1Char('0'));
        r.whenTime = QStringLiteral("10:%1:%2").arg(n % 60, 2, 10, QLatin1Char('0')).arg(n * 7 % 60, 2, 10, QLatin1Char('0'));
        r.pre = QStringLiteral(" Тест завершён.");
        r.scorePct10 = static_cast<std::int32_t>(n * 37 % 1001);
        r.rightPct10 = static_cast<std::int32_t>(n * 53 % 1001);
        r.answered = static_cast<std::int32_t>(n % 10 + 1);
        r.slotCount = 10;
        // Tenths of a percent: 3 answered of the 10 slots give 300, that is 30.0%.
        r.answeredPct10 = r.answered * 100;
        bytes.append('[').append(QByteArray::number(static_cast<qlonglong>(n))).append("]\r\n");
        const QStringList values = ResultLog::values(r);
        for (qsizetype i = 0; i < values.size(); ++i)
            bytes.append(ResultLog::keys()[i].toLatin1()).append('=').append(platform::text::CodePage::encode(ScrambleText(values[i]))).append("\r\n");
        bytes.append("\r\n");
    }
    FileSystem::makeFolders(ProgramFolder::path() + QStringLiteral("\\Zero"));
    FileSystem::writeBytes(ResultLog::resultsPath(), bytes);
}
