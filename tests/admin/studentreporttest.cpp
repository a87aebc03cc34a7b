/*
 * Registers students through the fixture, has StudentInfoReport::write make the report, and reads
 * the file back to compare text, bytes and logged steps. The clock stands still, so even the
 * header line can be matched exactly. The number of spaces passed to line() carries the alignment
 * under test. The last test puts a folder where the file belongs and looks at the error instead.
 */
#include "sffixture.h"

#include "admin/sf/studentinforeport.h"
#include "platform/errors/error.h"
#include "platform/runtime/clock.h"
#include "platform/text/conversions.h"

#include <gtest/gtest.h>

namespace {

const QString ReportName = QStringLiteral("Информация о студентах.txt");

class StudentReportTest : public SFFixture {
protected:
    // Set before a test body runs; the date and time must stay the same as those in header().
    StudentReportTest() { platform::runtime::Clock::setFixed(QDateTime(QDate(2026, 3, 5), QTime(10, 15, 0))); }

    static QString header() {
        using platform::text::Conversions;
        return QStringLiteral("Информация на ") + Conversions::shortDate(QDate(2026, 3, 5)) + QStringLiteral("   ") +
               Conversions::timeOfDay(QTime(10, 15, 0));
    }
    // A label, the spaces after it, ": " and the value.
    static QString line(const QString& label, int spaces, const QString& value) {
        return label + QString(spaces, QLatin1Char(' ')) + QStringLiteral(": ") + value;
    }
    // Blank lines stay as empty items, and the CR LF at the very end adds one more, so the
    // expected list closes with four empty strings after three blank lines.
    QStringList reportLines() const { return folder.read(ReportName).split(QStringLiteral("\r\n")); }
};

// The label column is 14 wide at first: Имя has 3 letters and 11 spaces, Фотография 10 and 4.
// Место жительства has 16 characters and needs a space, so the third block grows to 17 from its
// first line on. The fourth has short labels only and still keeps 17.
TEST_F(StudentReportTest, BlocksAlignAtColumnFifteenAndWidenForALongerLabelFromThenOn) {
    const QString photo = writePhoto(QStringLiteral("photos/ivanov.png"));
    const QString gone = writePhoto(QStringLiteral("photos/sidorov.png"));
    // The report drops the &F: mark and puts the photo last, whatever its place here. The %st
    // breaks the line, and the rest is indented by 16: the column's 14 and the colon with its
    // space.
    registerStudent("А-1", "Иванов", {{"Город", "Тверь"}, {"Фото", "&F:" + photo}, {"Адрес", "ул. Мира%stд. 5"}});
    registerStudent("А-1", "Петров");
    registerStudent("Б-2", "Сидоров", {{"Фото", "&F:" + gone}, {"Место жительства", "Тверь"}});
    registerStudent("Б-2", "Яковлев", {{"Класс", "5"}});
    // Removed between registering and writing, so the photo line is expected with an empty value.
    platform::files::FileSystem::remove(gone);

    StudentInfoReport::write({{"Иванов", "А-1"}, {"Петров", "А-1"}, {"Сидоров", "Б-2"}, {"Яковлев", "Б-2"}});

    // Each block names its student and group first.
    const QStringList expected = {
        header(),
        "",
        "",
        "Информация о студенте №1",
        line("Имя", 11, "Иванов"),
        line("Группа", 8, "А-1"),
        line("Город", 9, "Тверь"),
        line("Адрес", 9, "ул. Мира"),
        QString(16, ' ') + "д. 5",
        line("Фотография", 4, photo),
        "",
        "",
        "",
        "Информация о студенте №2",
        line("Имя", 11, "Петров"),
        line("Группа", 8, "А-1"),
        line("Фотография", 4, ""),
        "",
        "",
        "",
        "Информация о студенте №3",
        line("Имя", 14, "Сидоров"),
        line("Группа", 11, "Б-2"),
        line("Место жительства", 1, "Тверь"),
        line("Фотография", 7, ""),
        "",
        "",
        "",
        "Информация о студенте №4",
        line("Имя", 14, "Яковлев"),
        line("Группа", 11, "Б-2"),
        line("Класс", 12, "5"),
        line("Фотография", 7, ""),
        "",
        "",
        "",
        "",
    };
    const QStringList lines = reportLines();
    EXPECT_EQ(lines, expected);
    // The colons of the narrow blocks stand in column 15.
    for (int i : {4, 5, 6, 7, 9, 14, 15, 16})
        EXPECT_EQ(lines.value(i).indexOf(QStringLiteral(": ")), 14) << i;
    // The file is in the code page with CR LF only.
    const QByteArray bytes = folder.readBytes(ReportName);
    EXPECT_EQ(bytes.count('\n'), bytes.count("\r\n"));
    // Raw bytes are compared because a UTF-8 file, with two bytes for a Cyrillic letter, must fail
    // here.
    EXPECT_TRUE(bytes.startsWith("\xc8\xed\xf4\xee\xf0\xec\xe0\xf6\xe8\xff"));
}

TEST_F(StudentReportTest, TheWriteStepsGoToTheTraceLog) {
    registerStudent("А-1", "Иванов", {{"Город", "Тверь"}});
    StudentInfoReport::write({{"Иванов", "А-1"}, {"Нет такого", "А-1"}});
    const QStringList steps = {
        "<SGF.SetINF.T-01>",      "<SGF.SetINF.T-0j.0.0>",   "<SGF.SetINF.T-0j.0.1>",   "<SGF.SetINF.T-0j.0.2>",
        "<SGF.SetINF.T-0j.0.2P0>", "<SGF.SetINF.T-0j.0.2P1>", "<SGF.SetINF.T-0j.0.2P2>", "<SGF.SetINF.T-0j.0.2P3>",
        "<SGF.SetINF.T-0i.4.3>",  "<SGF.SetINF.T-0j.1.0>",   "<SGF.SetINF.T-0j.1.1>",   "<SGF.SetINF.T-0j.1.2>",
        "<SGF.SetINF.T-0j.1.2P0>", "<SGF.SetINF.T-0j.1.2P1>", "<SGF.SetINF.T-0j.1.2P2>", "<SGF.SetINF.T-0j.1.2P3>",
        "<SGF.SetINF.T-0i.1.3>",  "<SGF.SetINF.T-02>",       "<SGF.SetINF.T-03>",
    };
    const QStringList log = tags();
    // Only the tail of the log is compared, so earlier entries do not matter; a log shorter than
    // the list would give mid() a negative start.
    ASSERT_GE(log.size(), steps.size());
    EXPECT_EQ(log.mid(log.size() - steps.size()), steps);
    // A student whose record is gone gets the number line, the name and group lines and the
    // photo line.
    EXPECT_EQ(reportLines().mid(11, 7), QStringList({"Информация о студенте №2", line("Имя", 11, "Нет такого"),
                                                     line("Группа", 8, "А-1"), line("Фотография", 4, ""), "", "", ""}));
}

TEST_F(StudentReportTest, AFailedWriteNamesTheFile) {
    registerStudent("А-1", "Иванов");
    // A folder in the report's place cannot be replaced by the file.
    platform::files::FileSystem::makeFolder(StudentInfoReport::path());
    try {
        StudentInfoReport::write({{"Иванов", "А-1"}});
        // FAIL leaves by a return, not an exception, so the catch below cannot mistake it for the
        // expected error.
        FAIL() << "the write went through";
    } catch (const platform::Error& error) {
        EXPECT_TRUE(error.message().contains(ReportName)) << error.message().toStdString();
    }
    EXPECT_TRUE(platform::files::FileSystem::isFolder(StudentInfoReport::path()));
}

}  // namespace
