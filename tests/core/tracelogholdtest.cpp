// Trace-log lines kept while a hold lives and appended together when the outermost one ends.

#include "core/log.h"
#include "core/state.h"
#include "core/traceloghold.h"
#include "platform/runtime/clock.h"

#include "support/programfixture.h"

#include <gtest/gtest.h>

using platform::runtime::Clock;

namespace {

class TraceLogHoldTest : public ProgramFixture {};

// The second argument of LogLine decides the stamp and the third, when false, keeps a line out of
// the file: <B> comes out bare and <D> never appears.
TEST_F(TraceLogHoldTest, LinesKeptUnderNestedHoldsAreAppendedAtTheEndWithTheStampsOfTheirMoments) {
    Clock::setFixed(QDateTime(QDate(2026, 12, 27), QTime(13, 5, 3)));
    folder.write(QStringLiteral("Zero/SYS.log"), QStringLiteral("before\r\n"));
    state().LogsOn = true;
    {
        const TraceLogHold outer;
        LogLine(QStringLiteral("<A>"), true);
        {
            const TraceLogHold inner;
            // 2000 milliseconds move the clock from 13:05:03 to 13:05:05, so <C> must carry the
            // later time though both stamped lines reach the file together.
            Clock::advance(2000);
            LogLine(QStringLiteral("<B>"), false);
            LogLine(QStringLiteral("<C>"), true);
        }
        LogLine(QStringLiteral("<D>"), true, false);
        // The inner hold has ended here, yet the outer one still keeps every line back.
        EXPECT_EQ(folder.read(QStringLiteral("Zero/SYS.log")), QStringLiteral("before\r\n"));
    }
    EXPECT_EQ(folder.read(QStringLiteral("Zero/SYS.log")),
              QStringLiteral("before\r\n27.12.2026  13:05:03 : <A>\r\n<B>\r\n27.12.2026  13:05:05 : <C>\r\n"));
    LogLine(QStringLiteral("<E>"), false);
    EXPECT_TRUE(folder.read(QStringLiteral("Zero/SYS.log")).endsWith(QStringLiteral("<C>\r\n<E>\r\n")));
}

}  // namespace
