/*
 * Checks how stored records become the text cells of the statistics tables, without opening a
 * window. The tests write students and runs through the fixture, in places damage the stored
 * files, then read the rows back and compare the cells and the list of faults. StudentRows and
 * ResultRows both take the caller's fault list and add to it, while the rows they return keep an
 * empty cell where a value could not be read. Decimal separators depend on the locale in force, so
 * the tests that compare separators of two locales set it with a LocaleGuard.
 */
#include "sffixture.h"

#include "admin/sf/resultrows.h"
#include "admin/sf/studentrows.h"
#include "core/scramble.h"
#include "platform/files/clsini.h"

#include "support/localeguard.h"

#include <gtest/gtest.h>

namespace {

using SFRowsTest = SFFixture;

// Stored tenths are shown as the default text of their value, whatever their form.
TEST_F(SFRowsTest, TenthsReadAsTheirValueShows) {
    // The stored text counts tenths, so "667" is 66,7 and "007" is 0,7. A whole result has no
    // decimal part ("1000" gives 100), zero loses its sign, and the long values check that no
    // digit is rounded away and no thousands separator appears. Stored text with a fraction or an
    // exponent is accepted too: "2.5" tenths are 0.25.
    struct Case {
        QLocale locale;
        const char* stored;
        const char* shown;
    } cases[] = {
        {QLocale(QLocale::Russian, QLocale::Russia), "667", "66,7"},
        {QLocale(QLocale::English, QLocale::UnitedStates), "667", "66.7"},
        {QLocale(QLocale::Russian, QLocale::Russia), "1000", "100"},
        {QLocale(QLocale::Russian, QLocale::Russia), "5", "0,5"},
        {QLocale(QLocale::Russian, QLocale::Russia), "007", "0,7"},
        {QLocale(QLocale::Russian, QLocale::Russia), "0", "0"},
        {QLocale(QLocale::Russian, QLocale::Russia), "-0", "0"},
        {QLocale(QLocale::Russian, QLocale::Russia), "-35", "-3,5"},
        {QLocale(QLocale::Russian, QLocale::Russia), "-30", "-3"},
        {QLocale(QLocale::English, QLocale::UnitedStates), "123456789", "12345678.9"},
        {QLocale(QLocale::English, QLocale::UnitedStates), "12345678901", "1234567890.1"},
        {QLocale(QLocale::English, QLocale::UnitedStates), "2.5", "0.25"},
        {QLocale(QLocale::English, QLocale::UnitedStates), "1E3", "100"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        LocaleGuard locale(c.locale);
        EXPECT_EQ(ResultRows::tenth(QString::fromLatin1(c.stored)), QString::fromLatin1(c.shown));
    }
}

TEST_F(SFRowsTest, PercentagesRoundToThreePlacesWithTheUsersSeparator) {
    // The figure is part / whole * 100 with trailing zeros dropped: 1 of 8 gives 12,5. For 1 of
    // 8000 the value 0.0125 lies halfway and becomes 0.012, while 3 of 8000, 0.0375, becomes
    // 0.038. A whole of 0 gives "0" whatever the part is, even an empty one; with another whole an
    // empty part leaves the result empty.
    struct Case {
        QLocale locale;
        QString part;
        QString whole;
        QString shown;
    } cases[] = {
        {QLocale(QLocale::Russian, QLocale::Russia), "2", "3", "66,667"},
        {QLocale(QLocale::English, QLocale::UnitedStates), "2", "3", "66.667"},
        {QLocale(QLocale::Russian, QLocale::Russia), "1", "8", "12,5"},
        {QLocale(QLocale::Russian, QLocale::Russia), "4", "4", "100"},
        {QLocale(QLocale::Russian, QLocale::Russia), "-1", "3", "-33,333"},
        // Halves go to the even digit.
        {QLocale(QLocale::English, QLocale::UnitedStates), "1", "8000", "0.012"},
        {QLocale(QLocale::English, QLocale::UnitedStates), "3", "8000", "0.038"},
        {QLocale(QLocale::Russian, QLocale::Russia), "0", "0", "0"},
        {QLocale(QLocale::Russian, QLocale::Russia), "5", "0", "0"},
        // A damaged counter gives no percentage.
        {QLocale(QLocale::Russian, QLocale::Russia), "", "3", ""},
        {QLocale(QLocale::Russian, QLocale::Russia), "", "0", "0"},
        {QLocale(QLocale::Russian, QLocale::Russia), "2", "x", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.part + QStringLiteral("/") + c.whole + QStringLiteral(" ") + c.locale.name()).toStdString());
        LocaleGuard locale(c.locale);
        EXPECT_EQ(StudentRows::percentage(c.part, c.whole), c.shown);
    }
}

TEST_F(SFRowsTest, StudentRowsFollowTheFoldersAndSkipFoldersWithoutARecord) {
    // The four totals become the first four figures, and two percentages follow: 2 of 3 is 66,667
    // and 1 of 4 is 25. Group Б-2 is registered first, so the expected order, by group and then by
    // student, differs from the order of writing.
    registerStudent(QStringLiteral("Б-2"), QStringLiteral("Петров"), {}, {2, 3, 1, 4});
    registerStudent(QStringLiteral("А-1"), QStringLiteral("Сидоров"), {}, {0, 0, 0, 0});
    registerStudent(QStringLiteral("А-1"), QStringLiteral("Иванов"), {}, {7, 10, 3, 3});
    // A student folder without W--W.cfg gives neither a row nor a fault, and a W--W.cfg one level
    // deeper, inside a student's own folder, adds no row.
    folder.write(QStringLiteral("User/А-1/Гость/SYS.log"), QStringLiteral("x"));
    folder.write(QStringLiteral("User/Б-2/Петров/Старое/W--W.cfg"), QStringLiteral("[ART]\r\n"));

    QStringList faults;
    const std::vector<StudentRows::Row> rows = StudentRows::read(faults);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QStringLiteral("\n")).toStdString();
    ASSERT_EQ(rows.size(), 3u);
    const QStringList expected[] = {
        {"Иванов", "А-1", "7", "10", "3", "3", "70", "100"},
        {"Сидоров", "А-1", "0", "0", "0", "0", "0", "0"},
        {"Петров", "Б-2", "2", "3", "1", "4", "66,667", "25"},
    };
    for (std::size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(QStringList({rows[i].student, rows[i].group}) + rows[i].figures, expected[i]);

    const QStringList log = tags();
    // The tags appear once for the whole read, though three students are read: the letters i and j
    // are part of the text, not replaced by numbers. The end of the log is compared, so tags
    // written earlier do not matter.
    const QStringList steps = {
        "<SGF.LOAD.T-04>",         "<SGF.LOAD.T-0i.0.0>",     "<SGF.LOAD.T-0i.0.j.03>",  "<SGF.LOAD.T-0i.0.j.10>",
        "<SGF.LOAD.T-0i.0.j.11>",  "<SGF.LOAD.T-0i.0.j.12>",  "<SGF.LOAD.T-0i.0.j.13>",  "<SGF.LOAD.T-0i.0.j.20>",
        "<SGF.LOAD.T-0i.0.j.21>",  "<SGF.LOAD.T-0i.0.j.22>",  "<SGF.LOAD.T-0i.0.j.23>",  "<SGF.LOAD.T-0i.0.1>",
        "<SGF.LOAD.T-0i.1.0>",     "<SGF.LOAD.T-0i.1.j.00>",  "<SGF.LOAD.T-0i.1.j.01>",  "<SGF.LOAD.T-0i.1.j.02>",
        "<SGF.LOAD.T-0i.1.j.03>",  "<SGF.LOAD.T-0i.1.1>",
    };
    ASSERT_GE(log.size(), steps.size());
    EXPECT_EQ(log.mid(log.size() - steps.size()), steps);
}

TEST_F(SFRowsTest, DamagedCountersAreNamedOnceAndLeaveTheirCellsEmpty) {
    registerStudent(QStringLiteral("А-1"), QStringLiteral("Иванов"), {}, {7, 10, 3, 3});
    registerStudent(QStringLiteral("А-1"), QStringLiteral("Петров"));
    ClsINI record;
    record.setFileName(StudentRows::recordPath(QStringLiteral("А-1"), QStringLiteral("Иванов")));
    // Two kinds of damage: r2 holds text that was not scrambled, r3 a properly scrambled word that
    // is no number. Neither can be read as a counter.
    record.setValue(QStringLiteral("ART"), QStringLiteral("r2"), QStringLiteral("12x4"));
    record.setValue(QStringLiteral("ART"), QStringLiteral("r3"), ScrambleText(QStringLiteral("три")));
    record.RemoveValue(QStringLiteral("ART"), QStringLiteral("r4"));
    record.UpdateFile();
    platform::files::FileSystem::remove(StudentRows::recordPath(QStringLiteral("А-1"), QStringLiteral("Петров")));
    // This record has no ART section at all, which counts as missing counters and not as damage:
    // six zeros and no fault.
    folder.write(QStringLiteral("User/А-1/Петров/W--W.cfg"), QStringLiteral("[Inf]\r\n1=Петров\r\n"));

    QStringList faults;
    const std::vector<StudentRows::Row> rows = StudentRows::read(faults);
    ASSERT_EQ(rows.size(), 2u);
    // A missing counter reads 0, as the engine starts it.
    EXPECT_EQ(rows[0].figures, QStringList({"7", "", "", "0", "", "0"}));
    EXPECT_EQ(rows[1].figures, QStringList({"0", "0", "0", "0", "0", "0"}));
    // One file gives one fault, which names both damaged keys.
    ASSERT_EQ(faults.size(), 1);
    EXPECT_TRUE(faults[0].contains(QStringLiteral("Иванов/W--W.cfg"))) << faults[0].toStdString();
    EXPECT_TRUE(faults[0].contains(QStringLiteral("r2, r3"))) << faults[0].toStdString();
}

TEST_F(SFRowsTest, AMissingUserFolderIsAFaultAndGivesNoRows) {
    // The fixture creates just the Zero folder here; User appears when a student is registered,
    // and this test registers none.
    QStringList faults;
    EXPECT_TRUE(StudentRows::read(faults).empty());
    ASSERT_EQ(faults.size(), 1);
    EXPECT_TRUE(faults[0].contains(folder.file(QStringLiteral("User")))) << faults[0].toStdString();
}

TEST_F(SFRowsTest, ResultRowsShowTheRecordsInSectionOrder) {
    recordRun(QStringLiteral("Иванов"), QStringLiteral("А-1"), 755, 1000, 9, 10, 900);
    recordRun(QStringLiteral("Петров"), QStringLiteral("Б-2"), 0, 5, 0, 3, 0);
    QStringList faults;
    std::vector<QStringList> rows = ResultRows::read(faults);
    EXPECT_TRUE(faults.isEmpty());
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0], QStringList({"Иванов", "А-1", "Алгебра", "05.03.2026 - 10:15:00", "75,5", "100", "9/10(90)"}));
    EXPECT_EQ(rows[1], QStringList({"Петров", "Б-2", "Алгебра", "05.03.2026 - 10:15:00", "0", "0,5", "0/3(0)"}));

    // The separator is chosen when the rows are read and is not stored with the run: the same log
    // now gives 75.5.
    LocaleGuard english(QLocale(QLocale::English, QLocale::UnitedStates));
    rows = ResultRows::read(faults);
    EXPECT_EQ(rows[0][4], QStringLiteral("75.5"));
}

TEST_F(SFRowsTest, DamagedResultValuesAreNamedOnceWithTheirSections) {
    QStringList faults;
    // A results log with no runs recorded yet is no fault, unlike a missing User folder.
    EXPECT_TRUE(ResultRows::read(faults).empty());
    EXPECT_TRUE(faults.isEmpty());

    for (int i = 0; i < 13; ++i)
        recordRun(QStringLiteral("Иванов"), QStringLiteral("А-1"), 500, 500, 1, 2, 500);
    ClsINI log;
    log.setFileName(ResultLog::resultsPath());
    // Twelve of the thirteen sections are damaged. The message names ten of them and counts the
    // rest, hence the 2 expected below; section 13 stays whole and still shows 50.
    for (int i = 1; i <= 12; ++i)
        log.setValue(QString::number(i), QStringLiteral("BL"), ScrambleText(QStringLiteral("много")));
    // A missing result value is reported as damage, whereas a missing student counter reads 0.
    log.RemoveValue(QStringLiteral("1"), QStringLiteral("SCPR"));
    log.setValue(QStringLiteral("1"), QStringLiteral("WHOS"), QStringLiteral("12ab"));
    log.UpdateFile();

    const std::vector<QStringList> rows = ResultRows::read(faults);
    ASSERT_EQ(rows.size(), 13u);
    // A damaged value empties its own part of the row and no more: the answered and asked counts
    // remain in "1/2()", with nothing between the brackets.
    EXPECT_EQ(rows[0], QStringList({"", "А-1", "Алгебра", "05.03.2026 - 10:15:00", "", "50", "1/2()"}));
    EXPECT_EQ(rows[12][4], QStringLiteral("50"));
    ASSERT_EQ(faults.size(), 1);
    EXPECT_TRUE(faults[0].contains(folder.file(QStringLiteral("Zero/SN.cfg")))) << faults[0].toStdString();
    // Keys are named in a fixed order, not the order in which they were damaged above, and the
    // sections are separated by semicolons.
    EXPECT_TRUE(faults[0].contains(QStringLiteral("[1] WHOS, BL, SCPR; [2] BL"))) << faults[0].toStdString();
    EXPECT_TRUE(faults[0].contains(QStringLiteral("и ещё записей: 2"))) << faults[0].toStdString();
}

}  // namespace
