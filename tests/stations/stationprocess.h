#pragma once

#include "stations/stationfolder.h"
#include "stations/stationrun.h"

#include <QByteArray>
#include <QList>
#include <QProcess>
#include <QTemporaryDir>

// A station in a process of its own: this test executable run again on the disabled test
// StationChild.DISABLED_Run, which does the runs named in its environment. Each station has
// a runtime folder of its own, as a station of a classroom has, so that the program's guard
// against a second copy on one machine leaves it alone.
class StationProcess {
public:
    static constexpr const char* folderVariable = "EXAMINER_STATION_FOLDER";
    static constexpr const char* groupVariable = "EXAMINER_STATION_GROUP";
    static constexpr const char* studentVariable = "EXAMINER_STATION_STUDENT";
    static constexpr const char* runsVariable = "EXAMINER_STATION_RUNS";
    static constexpr const char* seedVariable = "EXAMINER_STATION_SEED";
    // "start:n" or "last:n" (SelfKill).
    static constexpr const char* killVariable = "EXAMINER_STATION_KILL";

    StationProcess(const QString& folder, const Student& student, int runs, unsigned seed,
                   SelfKill kill = {});
    ~StationProcess();
    StationProcess(const StationProcess&) = delete;
    StationProcess& operator=(const StationProcess&) = delete;

    // The steps reported since the last call.
    QList<QByteArray> newSteps();
    bool running() const { return process_.state() != QProcess::NotRunning; }
    // Ends the station at once (SIGKILL) and waits for it.
    void kill();
    // Waits for a station that ends itself; true when it was killed.
    bool killedItself(int timeoutMs);
    // Waits for the station to end; true when it did all its runs without a fault.
    bool finishedWell(int timeoutMs);
    // Everything the station wrote, for a failure's message.
    QByteArray output();

private:
    QTemporaryDir runtime_;
    QProcess process_;
    QByteArray output_;
    qsizetype stepsRead_ = 0;
};
