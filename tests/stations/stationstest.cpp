// Several stations on one program folder: eight processes, each finishing its runs as fast as
// it can, lose no result record, summary line or point.

#include "stations/folderaudit.h"
#include "stations/stationfolder.h"
#include "stations/stationprocess.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

constexpr int runsPerStation = 50;

TEST(Stations, EightStationsOnOneFolderRecordEveryRunOnce) {
    const StationFolder folder{QString()};  // the plain look
    // Two students in each group.
    const std::vector<Student> students = {
        {QStringLiteral("9А"), QStringLiteral("Иванов")},   {QStringLiteral("9А"), QStringLiteral("Петров")},
        {QStringLiteral("9Б"), QStringLiteral("Сидорова")}, {QStringLiteral("9Б"), QStringLiteral("Кузнецова")},
        {QStringLiteral("10А"), QStringLiteral("Смирнов")}, {QStringLiteral("10А"), QStringLiteral("Орлова")},
        {QStringLiteral("11Б"), QStringLiteral("Волков")},  {QStringLiteral("11Б"), QStringLiteral("Зайцева")},
    };
    std::vector<std::unique_ptr<StationProcess>> stations;
    for (std::size_t i = 0; i < students.size(); ++i) {
        folder.registerStudent(students[i]);
        stations.push_back(std::make_unique<StationProcess>(folder.path(), students[i], runsPerStation, 100 + i));
    }
    for (auto& station : stations)
        ASSERT_TRUE(station->finishedWell(240000)) << station->output().toStdString();

    const FolderAudit audit;
    EXPECT_THAT(audit.faults(), testing::IsEmpty());
    const int runs = runsPerStation * static_cast<int>(students.size());
    EXPECT_EQ(audit.records(), runs);  // the audit checks that they are numbered 1 to runs in order
    EXPECT_EQ(audit.summaryLines(), runs);
    for (const Student& student : students) {
        SCOPED_TRACE(student.folder().toStdString());
        const FolderAudit::StudentFiles files = audit.student(student);
        EXPECT_EQ(files.records, runsPerStation);
        EXPECT_EQ(files.summaryLines, runsPerStation);
        EXPECT_EQ(files.totals, files.recordedTotals);
        EXPECT_GT(files.totals[0], 0);
        EXPECT_LT(files.totals[0], files.totals[1]);
        EXPECT_EQ(files.run, FolderAudit::Run::None);
    }
}

}  // namespace
