/*
 * Starts this same test executable as a child that plays one student, hands it its orders through
 * environment variables, and follows it through its output. The parent either polls newSteps and
 * kills the station at a chosen point, or waits for it to end by itself. Output is gathered in one
 * growing buffer, which newSteps and finishedWell both read.
 */
#include "stations/stationprocess.h"

#include "stations/progress.h"

#include <QCoreApplication>
#include <QFile>

#include <gtest/gtest.h>

StationProcess::StationProcess(const QString& folder, const Student& student, int runs, unsigned seed,
                               SelfKill kill) {
    // XDG_RUNTIME_DIR must be accessible to its owner alone, so the permissions are set before the
    // child gets the path.
    QFile::setPermissions(runtime_.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(folderVariable), folder);
    environment.insert(QString::fromLatin1(groupVariable), student.group);
    environment.insert(QString::fromLatin1(studentVariable), student.name);
    environment.insert(QString::fromLatin1(runsVariable), QString::number(runs));
    environment.insert(QString::fromLatin1(seedVariable), QString::number(seed));
    environment.insert(QString::fromLatin1(killVariable),
                       QStringLiteral("%1:%2").arg(kill.fromLastAnswer ? QStringLiteral("last") : QStringLiteral("start")).arg(kill.write));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime_.path());
    process_.setProcessEnvironment(environment);
    process_.setProcessChannelMode(QProcess::MergedChannels);
    // The filter alone would not run a DISABLED_ test; the second flag is needed as well.
    process_.start(QCoreApplication::applicationFilePath(),
                   {QStringLiteral("--gtest_filter=StationChild.DISABLED_Run"), QStringLiteral("--gtest_also_run_disabled_tests")});
    EXPECT_TRUE(process_.waitForStarted(10000));
}

StationProcess::~StationProcess() {
    // A test that returns early, as after a failed ASSERT, must not leave a station writing to the
    // folder.
    if (running())
        kill();
}

QByteArray StationProcess::output() {
    output_ += process_.readAll();
    return output_;
}

QList<QByteArray> StationProcess::newSteps() {
    process_.waitForReadyRead(0);
    const QByteArray text = output();
    // Only whole lines count.
    const qsizetype end = text.lastIndexOf('\n') + 1;
    // A step cut off in mid-line waits for the next call. With "station ready\nstati" in the
    // buffer, end is 14, so "ready" is returned and reading goes on at 14. Without a newline, end
    // is 0 and nothing is taken.
    const QList<QByteArray> steps = Progress::steps(text.mid(stepsRead_, end - stepsRead_));
    stepsRead_ = std::max(stepsRead_, end);
    return steps;
}

void StationProcess::kill() {
    process_.kill();
    EXPECT_TRUE(process_.waitForFinished(30000));
}

bool StationProcess::killedItself(int timeoutMs) {
    return process_.waitForFinished(timeoutMs) && process_.exitStatus() == QProcess::CrashExit;
}

bool StationProcess::finishedWell(int timeoutMs) {
    const bool ended = process_.waitForFinished(timeoutMs);
    // A failed expectation in the child gives a nonzero exit code, so it counts here even without
    // a fault line.
    return ended && process_.exitStatus() == QProcess::NormalExit && process_.exitCode() == 0 &&
           Progress::faults(output()).isEmpty();
}
