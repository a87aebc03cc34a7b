/*
 * Checks the files that a run reads and writes: the grade table, the totals in a student's record,
 * and the result log with its summary lines. Values in the INI files are mostly scrambled, so
 * tests build input with ScrambleText and read results back through unscrambledLines, naming the
 * sections that hold plain text. One test starts this binary twice more as child processes, to see
 * that two writers on the same folder do not take each other's sections.
 */
#include "core/run/gradetable.h"
#include "core/run/resultlog.h"
#include "core/run/studentrecord.h"

#include "core/scramble.h"
#include "enginegolden.h"
#include "platform/files/clsini.h"
#include "platform/files/filesystem.h"
#include "platform/files/programfolder.h"
#include "support/programfixture.h"

#include <QCoreApplication>
#include <QProcess>

#include <gtest/gtest.h>

namespace {

QString s(const char* text) { return QString::fromUtf8(text); }

// A grade record as the question editor writes it.
QString grade(int lower, int upper, const QString& message) {
    // Each bound is stored with 100 added and as three digits, so 0 and 59 become "100159". The
    // scrambled message follows, and ">" ends the record.
    return QStringLiteral("%1%2").arg(lower + 100, 3, 10, QLatin1Char('0')).arg(upper + 100, 3, 10, QLatin1Char('0')) +
           ScrambleText(message) + u'>';
}

using GradeTableTest = LanguageFixture;

TEST_F(GradeTableTest, RecordsReadInOrderAndEveryMatchCounts) {
    // The line end after the last record is neither a record nor a fault.
    const GradeTable table = GradeTable::parse(grade(0, 59, s("Плохо")) + grade(60, 100, s("Хорошо")) +
                                               grade(50, 100, s("Зачёт")) + QStringLiteral("\r\n"));
    EXPECT_TRUE(table.faults().isEmpty());
    ASSERT_EQ(table.records().size(), 3u);
    EXPECT_EQ(table.records()[1].lower, 60);
    // 75 lies in 60 to 100 and also in 50 to 100, so both messages come back, in the order of the
    // records.
    EXPECT_EQ(table.matches(75), (QStringList{s("Хорошо"), s("Зачёт")}));
    EXPECT_EQ(table.matches(0), QStringList{s("Плохо")});
    // The bounds themselves belong to a record, but 59.5 falls between 59 and 60 and matches
    // nothing.
    EXPECT_TRUE(GradeTable::parse(grade(0, 59, QStringLiteral("a")) + grade(60, 100, QStringLiteral("b"))).matches(59.5).isEmpty());
}

TEST_F(GradeTableTest, BadRecordsAreLeftOutAndNamed) {
    // The first record has "1x0" as its lower bound; the second has good bounds, 0 and 100, but a
    // text that is not scrambled digits. Faults are numbered from 1, and the good third record is
    // still read.
    const GradeTable table =
        GradeTable::parse(QStringLiteral("1x0200") + ScrambleText(QStringLiteral("a")) + QStringLiteral(">") +
                          QStringLiteral("100200abc>") + grade(0, 100, QStringLiteral("ok")));
    EXPECT_EQ(table.faults(), (QStringList{s("запись 1: границы не числа"), s("запись 2: текст повреждён")}));
    EXPECT_EQ(table.matches(50), QStringList{QStringLiteral("ok")});
    // A missing file is reported as a fault with no records, not as an error thrown at the caller.
    const GradeTable missing = GradeTable::read(folder.path() + QStringLiteral("\\Data\\T\\msg.cfg"));
    EXPECT_EQ(missing.faults(), QStringList{s("файла нет")});
    EXPECT_TRUE(missing.records().empty());
}

class StudentRecordTest : public ProgramFixture {
protected:
    QString userFolder() const { return folder.path() + s("\\User\\9А\\Иванов"); }
};

TEST_F(StudentRecordTest, TotalsAreReadAndWrittenBesideTheRegistrationData) {
    // Only r1 and r2 are present. The missing r3 and r4 read as zero and are not faults.
    folder.write(s("User/9А/Иванов/W--W.cfg"),
                 s("[ART]\r\nr1=") + ScrambleText("3") + "\r\nr2=" + ScrambleText("5") + s("\r\n\r\n[Inf]\r\n1=Иванов\r\n2=9А\r\n\r\n[RE]\r\n1=NAME\r\n2=GROUP\r\n\r\n"));
    const StudentRecord record(userFolder());
    QStringList faults;
    EXPECT_EQ(record.totals(faults), (StudentRecord::Totals{3, 5, 0, 0}));
    EXPECT_TRUE(faults.isEmpty());
    record.setTotals({8, 15, 2, 4});
    // Inf and RE hold plain text, which would fail the check for scrambled digits, so they are
    // named as plain. The first six lines are the section, its four keys and the blank line, which
    // shows that r3 and r4 were added inside the section.
    EXPECT_EQ(unscrambledLines(folder.readBytes(s("User/9А/Иванов/W--W.cfg")), {"Inf", "RE"}).mid(0, 6),
              (QStringList{"[ART]", "r1=8", "r2=15", "r3=2", "r4=4", ""}));
    const QString text = folder.read(s("User/9А/Иванов/W--W.cfg"));
    // Writing the totals must leave the sections after them exactly as they were.
    EXPECT_TRUE(text.endsWith(s("[Inf]\r\n1=Иванов\r\n2=9А\r\n\r\n[RE]\r\n1=NAME\r\n2=GROUP\r\n\r\n")));
}

TEST_F(StudentRecordTest, ARecordWithoutResultsStartsAtZeroAndGainsTheSection) {
    folder.write(s("User/9А/Иванов/W--W.cfg"), s("[Inf]\r\n1=Иванов\r\n\r\n"));
    const StudentRecord record(userFolder());
    QStringList faults;
    EXPECT_EQ(record.totals(faults), (StudentRecord::Totals{0, 0, 0, 0}));
    record.setTotals({1, 2, 3, 4});
    const QStringList lines = unscrambledLines(folder.readBytes(s("User/9А/Иванов/W--W.cfg")), {"Inf", "RE"});
    EXPECT_EQ(lines.mid(3, 5), (QStringList{"[ART]", "r1=1", "r2=2", "r3=3", "r4=4"}));
}

TEST_F(StudentRecordTest, DamagedTotalsReadZeroAndAreNamed) {
    // r1 is not scrambled digits at all; r2 can be unscrambled, but "x" is no number. Both read as
    // zero and are named, while r3 after them still gives 7.
    folder.write(s("User/9А/Иванов/W--W.cfg"), s("[ART]\r\nr1=abc\r\nr2=") + ScrambleText("x") + "\r\nr3=" + ScrambleText("7") + "\r\n");
    const StudentRecord record(userFolder());
    QStringList faults;
    EXPECT_EQ(record.totals(faults), (StudentRecord::Totals{0, 0, 7, 0}));
    EXPECT_EQ(faults, (QStringList{"[ART] r1", "[ART] r2"}));
    // The copy gets ".damaged" added to the name, and the record itself stays in place, as the
    // comparison of the two shows.
    EXPECT_EQ(record.keepDamagedCopy(), folder.file(s("User/9А/Иванов/W--W.cfg.damaged")));
    EXPECT_EQ(folder.read(s("User/9А/Иванов/W--W.cfg.damaged")), folder.read(s("User/9А/Иванов/W--W.cfg")));
}

using ResultLogTest = ProgramFixture;

TEST_F(ResultLogTest, RecordsAreNumberedFromOneWithTheirKeysInOrder) {
    // The empty file is there only to create the folder Zero; the log does not exist yet, so
    // numbering starts at 1.
    folder.write(QStringLiteral("Zero/.keep"), QString());
    ResultLog::Record record{s("Иванов"), s("9А"), s("Физика"), "01.02.2026", "10:11:12", s(" Тест завершён."), 857, 500, 9, 10, 900};
    EXPECT_EQ(ResultLog::appendRecord(record), QStringLiteral("1"));
    EXPECT_EQ(ResultLog::appendRecord(record), QStringLiteral("2"));
    const QStringList lines = unscrambledLines(folder.readBytes(QStringLiteral("Zero/SN.cfg")));
    EXPECT_EQ(lines.mid(0, 13), (QStringList{"[1]", s("WHOS=Иванов"), s("GRDE=9А"), s("WHAT=Физика"), "WHEN=01.02.2026",
                                             "WHNN=10:11:12", s("PRE= Тест завершён."), "BL=857", "RA=500", "SCIN=9",
                                             "SCAL=10", "SCPR=900", ""}));
    EXPECT_EQ(lines[13], QStringLiteral("[2]"));
}

TEST_F(ResultLogTest, ANumberAlreadyTakenIsNotOverwritten) {
    // Two sections exist, but the number after their count, 3, is taken. The new record must
    // become 4 and leave section 3 alone.
    folder.write(QStringLiteral("Zero/SN.cfg"), QStringLiteral("[1]\r\nWHOS=1\r\n\r\n[3]\r\nWHOS=3\r\n\r\n"));
    EXPECT_EQ(ResultLog::appendRecord({}), QStringLiteral("4"));
    ClsINI ini;
    ini.setFileName(ResultLog::resultsPath());
    EXPECT_EQ(ini.Value("3", "WHOS"), QStringLiteral("3"));
}

// Two stations on one program folder: each child is this binary run again on the disabled
// test ResultLogStation.DISABLED_Run, which appends records for the student named in its
// environment.
const char* const stationVariable = "EXAMINER_STATION_NAME";
// Hands the fixture's folder to the children, so that both write to the same files.
const char* const stationFolderVariable = "EXAMINER_STATION_FOLDER";
constexpr int recordsPerStation = 40;

// The prefix keeps this test out of normal runs. If it is started without a station name, it skips
// itself and writes nothing.
TEST(ResultLogStation, DISABLED_Run) {
    const QString name = qEnvironmentVariable(stationVariable);
    if (name.isEmpty())
        GTEST_SKIP() << "runs only as a station of ResultLogTest";
    // A child is a new process and knows nothing of the parent's folder, so the path has to be set
    // before the first record is written.
    platform::files::ProgramFolder::setPath(qEnvironmentVariable(stationFolderVariable));
    for (int i = 0; i < recordsPerStation; ++i) {
        ResultLog::Record record;
        record.who = name;
        // The running number makes each record of a station different, from "A 0" to "A 39", so a
        // lost or doubled one can be found.
        record.group = QString::number(i);
        ResultLog::appendRecord(record);
        ResultLog::appendSummary(name + u' ' + QString::number(i));
    }
}

TEST_F(ResultLogTest, TwoStationsFinishingAtOnceEachGetTheirOwnSections) {
    folder.write(QStringLiteral("Zero/.keep"), QString());
    std::vector<std::unique_ptr<QProcess>> stations;
    for (const char* name : {"A", "B"}) {
        auto station = std::make_unique<QProcess>();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QString::fromLatin1(stationVariable), QString::fromLatin1(name));
        environment.insert(QString::fromLatin1(stationFolderVariable), folder.path());
        station->setProcessEnvironment(environment);
        // With both outputs merged, readAll below can show what a failing child printed.
        station->setProcessChannelMode(QProcess::MergedChannels);
        station->start(QCoreApplication::applicationFilePath(),
                       {QStringLiteral("--gtest_filter=ResultLogStation.DISABLED_Run"), QStringLiteral("--gtest_also_run_disabled_tests")});
        ASSERT_TRUE(station->waitForStarted(10000));
        // Both children are started before either is waited for; otherwise they would run one
        // after the other and never compete for a number.
        stations.push_back(std::move(station));
    }
    for (auto& station : stations) {
        ASSERT_TRUE(station->waitForFinished(120000));
        ASSERT_EQ(station->exitCode(), 0) << station->readAll().toStdString();
    }
    ClsINI ini;
    ini.setFileName(ResultLog::resultsPath());
    // Two stations with 40 records each have to leave 80 sections. Fewer would mean that one
    // record was written over another.
    ASSERT_EQ(ini.SectionsCount(), 2 * recordsPerStation);
    QStringList seen;
    for (long n = 1; n <= ini.SectionsCount(); ++n) {
        // The numbers must run from 1 without a gap and in the order of the file.
        EXPECT_EQ(ini.SectionName(n), QString::number(n));
        seen << UnscrambleText(ini.Value(QString::number(n), "WHOS")) + u' ' + UnscrambleText(ini.Value(QString::number(n), "GRDE"));
    }
    QStringList summary = folder.read(QStringLiteral("Zero/Logistic.Log")).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    // How the stations take turns differs from run to run, so both lists are sorted before they
    // are compared.
    seen.sort();
    summary.sort();
    EXPECT_EQ(seen.size(), 2 * recordsPerStation);
    // removeDuplicates returns how many entries it dropped, so zero means that no record appears
    // twice.
    EXPECT_EQ(seen.removeDuplicates(), 0);
    EXPECT_EQ(summary, seen);
}

TEST_F(ResultLogTest, SummaryLinesAreAppended) {
    // The existing line shows that a summary is added at the end, with its own CR LF, and does not
    // replace the file.
    folder.write(QStringLiteral("Zero/Logistic.Log"), QStringLiteral("first\r\n"));
    ResultLog::appendSummary(s("второй"));
    EXPECT_EQ(folder.read(QStringLiteral("Zero/Logistic.Log")), s("first\r\nвторой\r\n"));
}

}  // namespace
