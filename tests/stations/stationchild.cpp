// The station of a child process (StationProcess): the runs of one student on the program
// folder named in the environment.

#include "platform/files/programfolder.h"
#include "stations/stationprocess.h"
#include "stations/stationrun.h"

#include <gtest/gtest.h>

namespace {

QString variable(const char* name) { return qEnvironmentVariable(name); }

TEST(StationChild, DISABLED_Run) {
    if (variable(StationProcess::folderVariable).isEmpty())
        GTEST_SKIP() << "runs only as a station of the crash and stations tests";
    platform::files::ProgramFolder::setPath(variable(StationProcess::folderVariable));
    const QStringList kill = variable(StationProcess::killVariable).split(u':');
    StationRun station({variable(StationProcess::groupVariable), variable(StationProcess::studentVariable)},
                       variable(StationProcess::seedVariable).toUInt(),
                       {kill.value(0) == QStringLiteral("last"), kill.value(1).toInt()});
    const int runs = variable(StationProcess::runsVariable).toInt();
    for (int run = 0; run < runs && !HasFailure(); ++run)
        station.run();
}

}  // namespace
