// The crash audit's reading of the logs: the lines a kill can leave pass, a glued line fails.

#include "stations/tornlines.h"

#include "core/log.h"
#include "platform/runtime/clock.h"
#include "platform/text/codepage.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using platform::runtime::Clock;

namespace {

class TornLinesTest : public testing::Test {
protected:
    TornLinesTest() { Clock::setFixed(QDateTime(QDate(2026, 12, 30), QTime(20, 34, 3))); }
    ~TornLinesTest() override { Clock::useSystem(); }

    const QString log = QStringLiteral("User/9А/Петрова/SYS.log");
    const QString stamped = LogStamp() + QStringLiteral("<SYS:CHA:B>");
    const QString next = LogStamp() + QStringLiteral("<SYS:CHA:E>");
    static QByteArray bytes(const QString& text) { return platform::text::CodePage::encode(text); }
};

TEST_F(TornLinesTest, WholeLinesPassAndAGluedLineFails) {
    TornLines lines;
    EXPECT_THAT(lines.check(log, bytes(QString(45, u'=') + "\r\n" + LogStamp() + QString(59, u'=') + "\r\n" + stamped + " Петрова\r\n")),
                testing::IsEmpty());
    // The two records of the issue: a summary cut inside the caption, a tag cut inside its name.
    EXPECT_THAT(lines.check(log, bytes(stamped.left(30) + next + "\r\n")), testing::Not(testing::IsEmpty()));
    EXPECT_THAT(lines.check(log, bytes(LogStamp() + "<SYS:half" + LogStamp() + QString(59, u'=') + "\r\n")),
                testing::Not(testing::IsEmpty()));
}

TEST_F(TornLinesTest, ATornLastLineStandsOnlyInALogBeingWrittenAndThenAlone) {
    struct Case {
        const char* name;
        QString torn;  // the cut line as the kill leaves it
        QString stands;  // the line it is once the log goes on
    };
    const Case cases[] = {
        {"inside the stamp", stamped.left(8), stamped.left(8)},
        {"inside the tag", stamped.left(stamped.size() - 4), stamped.left(stamped.size() - 4)},
        {"just before CR", stamped, stamped},
        {"between CR and LF", stamped + u'\r', stamped},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString before = next + "\r\n";
        TornLines notWritten;
        EXPECT_THAT(notWritten.check(log, bytes(before + c.torn)), testing::Not(testing::IsEmpty()));

        TornLines lines;
        lines.setKilledWhileWriting({log});
        EXPECT_THAT(lines.check(log, bytes(before + c.torn)), testing::IsEmpty());
        lines.setKilledWhileWriting({});
        // Still torn at an audit after another station's kill, before the next start.
        EXPECT_THAT(lines.check(log, bytes(before + c.torn)), testing::IsEmpty());
        // The next start's first line stands on a line of its own, and so does the torn one.
        EXPECT_THAT(lines.check(log, bytes(before + c.stands + "\r\n" + next + "\r\n")), testing::IsEmpty());
        // Joined by the next record.
        if (c.torn == c.stands) {
            EXPECT_THAT(lines.check(log, bytes(before + c.torn + next + "\r\n")), testing::Not(testing::IsEmpty()));
        }
    }
}

}  // namespace
