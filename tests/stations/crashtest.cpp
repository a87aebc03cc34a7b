// Crash safety: stations killed (SIGKILL) at 200 moments chosen by a seeded generator, over
// whole runs and often in the middle of finishing one. After every kill each file of the
// program folder reads without fault (a torn last line only in a log that the killed station
// was writing, standing alone once the log goes on; no record file torn), the killed student's
// run is saved for resuming (and the next start resumes it) or finished and recorded once, and
// the student's totals are the sum over the student's result records.

#include "stations/folderaudit.h"
#include "stations/progress.h"
#include "stations/stationfolder.h"
#include "stations/stationprocess.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <random>
#include <vector>

namespace {

constexpr int kills = 200;
// A station's first run takes about 200 ms from its start to the close of its results, the
// next ones about 110 ms: half the kills fall at random within the first runs of a station.
constexpr int runSpanMs = 400;
// The other half fall within the time from the last answer to the run's records (about 15 ms).
constexpr int finishSpanMs = 20;

// One student's stations, one after another, each killed at its moment.
struct Lane {
    Student student;
    std::unique_ptr<StationProcess> station;
    qint64 killAt = -1;
    bool atFinish = false;  // the kill is timed from the last answer
    int kills = 0;
    int finished = 0;        // runs known to be finished
    bool onScreen = false;   // a run of the station is saved and not yet finished
    bool saved = false;      // the last kill left a saved run
    bool finishing = false;  // the last kill left a finished run's entries to be written
    bool resumed = false;    // the run on screen was resumed
};

class CrashTest : public testing::Test {
protected:
    const StationFolder folder{QStringLiteral("Sky")};
    TornLines torn;
    std::mt19937 random{20260302};
    QElapsedTimer clock;

    int between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); }

    void startStation(Lane& lane, int runs) {
        lane.station = std::make_unique<StationProcess>(folder.path(), lane.student, runs, random());
        lane.killAt = -1;
        lane.atFinish = between(0, 1) == 1;
    }

    void follow(Lane& lane) {
        for (const QByteArray& step : lane.station->newSteps()) {
            const qint64 now = clock.elapsed();
            if (step == Progress::ready) {
                lane.resumed = false;
                if (!lane.atFinish && lane.killAt < 0)
                    lane.killAt = now + between(0, runSpanMs);
            } else if (step == Progress::resumed) {
                EXPECT_TRUE(lane.saved) << "a resume offered where no run was saved";
                lane.resumed = true;
            } else if (step == Progress::shown) {
                EXPECT_EQ(lane.resumed, lane.saved) << "the saved run was not resumed";
                lane.saved = false;
                lane.onScreen = true;
            } else if (step == Progress::last && lane.atFinish && lane.killAt < 0) {
                lane.killAt = now + between(0, finishSpanMs);
            } else if (step == Progress::done) {
                ++lane.finished;
                lane.onScreen = false;
            }
        }
    }

    // The program folder after a station of the lane has ended (killed, or at the end of its
    // runs), while those of the other lanes go on; false on a fault.
    bool check(Lane& lane, bool killed, const std::vector<Student>& busy = {}) {
        EXPECT_THAT(Progress::faults(lane.station->output()), testing::IsEmpty());
        // A killed station may have torn the last line of its student's log or of the trace log.
        torn.setKilledWhileWriting(killed ? QStringList{QStringLiteral("User/%1/%2/SYS.log").arg(lane.student.group, lane.student.name),
                                                        QStringLiteral("Zero/SYS.log")}
                                          : QStringList());
        const FolderAudit audit(busy, &torn);
        EXPECT_THAT(audit.faults(), testing::IsEmpty());
        const FolderAudit::StudentFiles files = audit.student(lane.student);
        const bool finishing = files.run == FolderAudit::Run::Finishing;
        // A run killed after it finished: its entries are written, or are still in its state.
        if (lane.onScreen && files.run != FolderAudit::Run::Resumable) {
            ++lane.finished;
        } else if (finishing) {
            EXPECT_TRUE(lane.finishing) << "entries of a finished run that was not on screen";
        }
        lane.onScreen = false;
        lane.finishing = finishing;
        lane.saved = files.run == FolderAudit::Run::Resumable;
        const std::string student = lane.student.folder().toStdString();
        if (finishing) {
            EXPECT_THAT(files.records, testing::AnyOf(lane.finished - 1, lane.finished)) << "result records of " << student;
            EXPECT_THAT(files.summaryLines, testing::AnyOf(lane.finished - 1, lane.finished)) << "summary lines of " << student;
        } else {
            EXPECT_EQ(files.records, lane.finished) << "result records of " << student;
            EXPECT_EQ(files.summaryLines, lane.finished) << "summary lines of " << student;
            EXPECT_EQ(files.totals, files.recordedTotals) << "totals of " << student;
        }
        return !HasFailure();
    }

    // The students of the other lanes whose stations are working.
    static std::vector<Student> busy(const std::vector<Lane>& lanes, const Lane& lane) {
        std::vector<Student> students;
        for (const Lane& other : lanes)
            if (&other != &lane && other.station && other.station->running())
                students.push_back(other.student);
        return students;
    }

    // A station of the lane that ends itself at a write, and the folder it leaves; false on a fault.
    bool killedAt(Lane& lane, SelfKill kill) {
        lane.station = std::make_unique<StationProcess>(folder.path(), lane.student, 1, random(), kill);
        EXPECT_TRUE(lane.station->killedItself(60000)) << lane.station->output().toStdString();
        follow(lane);
        return check(lane, true);
    }
};

TEST_F(CrashTest, AStationKilledAtAnyMomentLeavesItsRunResumableOrRecordedOnce) {
    // Two of the students share a group.
    const Student students[] = {{QStringLiteral("9А"), QStringLiteral("Иванов")},
                                {QStringLiteral("9А"), QStringLiteral("Петрова")},
                                {QStringLiteral("10Б"), QStringLiteral("Сидоров")},
                                {QStringLiteral("11В"), QStringLiteral("Кузнецова")}};
    std::vector<Lane> lanes(std::size(students));
    for (std::size_t i = 0; i < lanes.size(); ++i) {
        lanes[i].student = students[i];
        folder.registerStudent(students[i]);
    }
    const int killsPerLane = kills / static_cast<int>(lanes.size());
    // What the kills left, for the test's record.
    std::map<std::string, int> left;
    clock.start();
    for (int toGo = kills; toGo > 0;) {
        for (Lane& lane : lanes) {
            if (lane.kills == killsPerLane)
                continue;
            if (!lane.station)
                startStation(lane, 1000);
            follow(lane);
            ASSERT_TRUE(lane.station->running()) << lane.station->output().toStdString();
            if (lane.killAt < 0 || clock.elapsed() < lane.killAt)
                continue;
            lane.station->kill();
            follow(lane);
            ASSERT_TRUE(check(lane, true, busy(lanes, lane)))
                << "after kill " << lane.kills + 1 << " of " << lane.student.folder().toStdString();
            ++left[lane.saved ? "kills_leaving_a_saved_run" : lane.finishing ? "kills_leaving_entries_to_write" : "kills_leaving_no_run"];
            lane.station.reset();
            ++lane.kills;
            --toGo;
        }
        QCoreApplication::processEvents();
        QThread::msleep(1);
    }

    // One more run of every student, to its end: the saved runs are resumed and finished.
    for (Lane& lane : lanes) {
        startStation(lane, 1);
        ASSERT_TRUE(lane.station->finishedWell(60000)) << lane.station->output().toStdString();
        follow(lane);
        EXPECT_TRUE(check(lane, false));
        EXPECT_EQ(FolderAudit().student(lane.student).run, FolderAudit::Run::None);
    }
    left["leftover_temporary_files"] = FolderAudit().leftovers();
    left["torn_lines"] = torn.count();
    for (const auto& [name, count] : left)
        RecordProperty(name, count);
}

// A station killed at each write of its run's finish, and then at each write of the next
// start's completion of that finish: the run is resumed or its entries are written, once.
TEST_F(CrashTest, AFinishKilledAtEachOfItsWritesIsCompletedOnceAtTheNextStart) {
    Lane lane;
    lane.student = {QStringLiteral("9А"), QStringLiteral("Иванов")};
    folder.registerStudent(lane.student);
    // The finish writes the run's entries into its state and, once it has read the totals,
    // again with them, then the totals, the result record, the summary log and the emptied
    // state; the completion at the next start writes the totals, the result record, the summary
    // log and the state (and the entries with the totals first when the finish had not read
    // them).
    constexpr int finishWrites = 6;
    constexpr int completionWrites = 4;
    for (int write = 1; write <= finishWrites; ++write) {
        SCOPED_TRACE(testing::Message() << "killed before write " << write << " of the finish");
        ASSERT_TRUE(killedAt(lane, {true, write}));
        const FolderAudit::Run left = write == 1 ? FolderAudit::Run::Resumable : FolderAudit::Run::Finishing;
        EXPECT_EQ(FolderAudit().student(lane.student).run, left);
        for (int again = 1; left == FolderAudit::Run::Finishing && again <= completionWrites; ++again) {
            SCOPED_TRACE(testing::Message() << "killed before write " << again << " of the next start");
            ASSERT_TRUE(killedAt(lane, {false, again}));
            EXPECT_EQ(FolderAudit().student(lane.student).run, FolderAudit::Run::Finishing);
        }
        lane.station = std::make_unique<StationProcess>(folder.path(), lane.student, 1, random());
        ASSERT_TRUE(lane.station->finishedWell(60000)) << lane.station->output().toStdString();
        follow(lane);
        ASSERT_TRUE(check(lane, false));
        EXPECT_EQ(FolderAudit().student(lane.student).run, FolderAudit::Run::None);
    }
    // The run killed before its first write was resumed and finished; every other one finished
    // and was followed by a run of its own.
    EXPECT_EQ(lane.finished, 2 * finishWrites - 1);
}

}  // namespace
