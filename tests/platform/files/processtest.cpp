// Several processes on one program folder: each child is this test binary run again on the
// disabled test FilesChild.DISABLED_Run, which does the task named in its environment.

#include "platform/files/filesystem.h"
#include "platform/files/programfolder.h"
#include "support/tempprogramfolder.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QElapsedTimer>
#include <QProcess>

#include <gtest/gtest.h>

#include <csignal>
#include <memory>

using platform::files::FileSystem;
using platform::files::ProgramFolder;

namespace {

// Parent and child are the same binary, so these constants serve both sides: startChild sets the
// variables and DISABLED_Run reads them.
const char* const taskVariable = "EXAMINER_FILES_TASK";
const char* const folderVariable = "EXAMINER_FILES_FOLDER";
// Used by the child's loop and by the parent's count. The line numbers run from 0 to 499, which
// fits the three digits of appendedLine.
constexpr int linesPerChild = 500;

// Child and parent both build lines here, so the parent can compare exactly. Tag A with number 7
// gives "A 007 ", then 100 times x and a line end. The long filler makes a torn or mixed line show
// up in the comparison.
QString appendedLine(const QString& tag, int number) {
    return tag + QStringLiteral(" %1 ").arg(number, 3, 10, QLatin1Char('0'))
           + QString(100, QLatin1Char('x')) + QStringLiteral("\r\n");
}

// The child inherits this process's environment plus the two variables. Its error output is merged
// into its standard output, so that readAll in the helpers below shows everything it printed.
std::unique_ptr<QProcess> startChild(const QString& task, const QString& folder) {
    auto child = std::make_unique<QProcess>();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(taskVariable), task);
    environment.insert(QString::fromLatin1(folderVariable), folder);
    child->setProcessEnvironment(environment);
    child->setProcessChannelMode(QProcess::MergedChannels);
    // Both arguments are needed: the filter picks the one test, and the second flag lets it run
    // despite its DISABLED_ prefix.
    child->start(QCoreApplication::applicationFilePath(),
                 {QStringLiteral("--gtest_filter=FilesChild.DISABLED_Run"),
                  QStringLiteral("--gtest_also_run_disabled_tests")});
    EXPECT_TRUE(child->waitForStarted(10000));
    return child;
}

// Waits for a child; true when it ran its task to the end.
bool finished(QProcess& child) {
    EXPECT_TRUE(child.waitForFinished(120000));
    // Google Test reports failed checks through the exit code, so a failure inside the child
    // counts here as well as a crash.
    const bool ok = child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0;
    if (!ok)
        ADD_FAILURE() << child.readAll().toStdString();
    return ok;
}

// Waits for a child that is to be killed by its own task.
void killed(QProcess& child) {
    EXPECT_TRUE(child.waitForFinished(120000));
    // QProcess reports death by a signal as CrashExit. A child that got past its kill point ends
    // normally and fails this check.
    EXPECT_EQ(child.exitStatus(), QProcess::CrashExit) << child.readAll().toStdString();
}

// The prefix keeps this out of ordinary runs. When disabled tests are run by hand, the task
// variable is unset and the test skips itself.
TEST(FilesChild, DISABLED_Run) {
    const QString task = qEnvironmentVariable(taskVariable);
    if (task.isEmpty())
        GTEST_SKIP() << "runs only as a child of the FilesProcesses tests";
    // Points the child at the parent's folder, so that both work on the same files and locks.
    ProgramFolder::setPath(qEnvironmentVariable(folderVariable));
    if (task.startsWith(QStringLiteral("append "))) {
        // Half the lines by appending, half by a read-change-write: both take the same lock.
        const QString tag = task.mid(7);
        // The two branches spell the path differently, yet both must reach the same file and the
        // same lock, or lines would be lost between the children.
        for (int i = 0; i < linesPerChild; ++i) {
            const QString line = appendedLine(tag, i);
            if (i % 2 == 0)
                FileSystem::appendText(QStringLiteral("ZERO\\Logistic.Log"), line);
            else
                FileSystem::modifyText(QStringLiteral("zero\\logistic.log"),
                                       [&line](const QString& text) { return text + line; });
        }
        return;
    }
    // Set only after the append tasks have returned, so it affects just write and modify. SIGKILL
    // cannot be caught and no destructor runs, so the lock and any unfinished output stay on disk
    // as after a real crash.
    FileSystem::setBeforeCommitHook([] { std::raise(SIGKILL); });
    if (task == QStringLiteral("write"))
        FileSystem::writeText(QStringLiteral("Zero\\Data.txt"), QString(200000, QLatin1Char('n')));
    else if (task == QStringLiteral("modify"))
        FileSystem::modifyText(QStringLiteral("Zero\\SN.cfg"), [](const QString& text) {
            return text + QStringLiteral("lost\r\n");
        });
    // Reached only if the hook did not fire or the task is unknown. The process then ends
    // normally, which killed() reports in the parent.
    ADD_FAILURE() << "task " << task.toStdString() << " did not end the process";
}

TEST(FilesProcesses, AWriteKilledHalfWayLeavesTheOldFileWhole) {
    TempProgramFolder folder;
    // About 75,000 characters, against the 200,000 the child tries to write, so a partly replaced
    // file could not pass for the old one.
    const QString old = QStringLiteral("старая строка\r\n").repeated(5000);
    folder.write(QStringLiteral("Zero/Data.txt"), old);

    auto child = startChild(QStringLiteral("write"), folder.path());
    killed(*child);

    EXPECT_EQ(folder.read(QStringLiteral("Zero/Data.txt")), old);
    // Whatever the killed write left behind must not turn up as a second .txt file.
    EXPECT_EQ(FileSystem::fileNames(QStringLiteral("Zero"), QStringLiteral("*.txt")),
              QStringList{QStringLiteral("Data.txt")});
    // The dead child must not block later writers to the same file.
    FileSystem::writeText(QStringLiteral("Zero\\Data.txt"), QStringLiteral("new"));
    EXPECT_EQ(folder.read(QStringLiteral("Zero/Data.txt")), QStringLiteral("new"));
}

TEST(FilesProcesses, TheLockOfAProcessThatDiedIsTakenOver) {
    TempProgramFolder folder;
    folder.write(QStringLiteral("Zero/SN.cfg"), QStringLiteral("kept\r\n"));

    auto child = startChild(QStringLiteral("modify"), folder.path());
    killed(*child);
    // Shows that the child died while holding the lock; without this file the rest would test a
    // plain append.
    ASSERT_TRUE(folder.exists(QStringLiteral("Zero/.SN.cfg.lock")));

    QElapsedTimer timer;
    timer.start();
    FileSystem::appendText(QStringLiteral("Zero\\SN.cfg"), QStringLiteral("next\r\n"));
    EXPECT_LT(timer.elapsed(), 5000);  // at once, not after the lock's age ran out
    // The child's "lost" line is absent because it was killed before the commit, while the line
    // already there survived.
    EXPECT_EQ(folder.read(QStringLiteral("Zero/SN.cfg")), QStringLiteral("kept\r\nnext\r\n"));
    EXPECT_FALSE(folder.exists(QStringLiteral("Zero/.SN.cfg.lock")));
}

// A process killed between making a lock file and writing its name into it leaves the file
// empty: the lock of the file, or the guard beside it under which a stale lock is removed.
// Either is taken over a moment after it was made, long before the lock's age runs out.
TEST(FilesProcesses, TheEmptyLockOfAProcessThatDiedWhileTakingItIsTakenOverSoon) {
    TempProgramFolder folder;
    // Makes an empty file and moves its modification time back by ageMs, so a case can start with
    // an old lock without waiting. The file is open at that point because setFileTime works only
    // on an open file.
    const auto leaveEmpty = [&folder](const QString& relative, int ageMs) {
        folder.write(relative, QString());
        QFile file(folder.file(relative));
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addMSecs(-ageMs), QFileDevice::FileModificationTime));
    };
    struct Case {
        const char* name;
        bool deadHolder;  // the lock is held by a process that died
        const char* empty;
        int ageMs;
        qint64 soonest;
        qint64 latest;
    };
    // A lock that has been empty for 3 seconds is taken over within half a second. One made just
    // now must be left alone for at least 900 ms, since a living process may be about to write its
    // name into it. In the third case the lock itself is filled in and its holder dead, and only
    // the guard is empty.
    const Case cases[] = {
        {"an empty lock made long ago", false, "Zero/.SN.cfg.lock", 3000, 0, 500},
        {"an empty lock made just now", false, "Zero/.SN.cfg.lock", 0, 900, 5000},
        {"a dead holder's lock and an empty guard", true, "Zero/.SN.cfg.lock.rmlock", 3000, 0, 500},
    };
    QString expected;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The temporary pointer lives until the end of the statement, so the process object
        // outlasts the wait. The child runs before the empty file is made, so it meets no guard
        // and the file's age does not grow meanwhile.
        if (c.deadHolder)
            killed(*startChild(QStringLiteral("modify"), folder.path()));
        leaveEmpty(QString::fromLatin1(c.empty), c.ageMs);

        QElapsedTimer timer;
        timer.start();
        FileSystem::appendText(QStringLiteral("Zero\\SN.cfg"), QStringLiteral("line\r\n"));
        EXPECT_GE(timer.elapsed(), c.soonest);
        EXPECT_LT(timer.elapsed(), c.latest);
        EXPECT_FALSE(folder.exists(QStringLiteral("Zero/.SN.cfg.lock")));
        EXPECT_FALSE(folder.exists(QStringLiteral("Zero/.SN.cfg.lock.rmlock")));
        // All cases share one SN.cfg, so the text grows by one line per round. The final
        // comparison also shows that the killed child's change never reached the file.
        expected += QStringLiteral("line\r\n");
    }
    EXPECT_EQ(folder.read(QStringLiteral("Zero/SN.cfg")), expected);
}

TEST(FilesProcesses, TwoProcessesAppendingUnderTheLockLoseNoLine) {
    TempProgramFolder folder;
    folder.write(QStringLiteral("Zero/Logistic.Log"), QString());

    // Both children are started before either is waited for, so that their writes can overlap.
    auto first = startChild(QStringLiteral("append A"), folder.path());
    auto second = startChild(QStringLiteral("append B"), folder.path());
    ASSERT_TRUE(finished(*first));
    ASSERT_TRUE(finished(*second));

    const QStringList lines =
        folder.read(QStringLiteral("Zero/Logistic.Log")).split(QStringLiteral("\r\n"));
    // Each line ends with a line break, so splitting leaves one empty piece at the end: 2 * 500 +
    // 1 = 1001.
    ASSERT_EQ(lines.size(), 2 * linesPerChild + 1);
    EXPECT_TRUE(lines.last().isEmpty());
    // Lines of the two children may mix in any order, but each child's own must stay in sequence:
    // A 000, B 000, A 001 is fine, A 001 before A 000 is not. Each counter holds the number
    // expected next from its child.
    int next[2] = {0, 0};
    for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
        // A damaged line that does not start with A is taken for one of B's and then fails the
        // exact comparison.
        const int child = lines[i].startsWith(QLatin1Char('A')) ? 0 : 1;
        const QString expected =
            appendedLine(QString::fromLatin1(child == 0 ? "A" : "B"), next[child]++);
        ASSERT_EQ(lines[i] + QStringLiteral("\r\n"), expected) << "line " << i;
    }
    EXPECT_EQ(next[0], linesPerChild);
    EXPECT_EQ(next[1], linesPerChild);
    EXPECT_EQ(FileSystem::fileNames(QStringLiteral("Zero")),
              QStringList{QStringLiteral("Logistic.Log")});
}

}  // namespace
