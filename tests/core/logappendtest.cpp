// The appends of the logs after a kill cut the last line: the trace log, the student's log and
// the summary log, written at the finish and again at the next start. The next record is whole
// on a line of its own; the torn line stays one line.

#include "core/log.h"
#include "core/run/resultlog.h"
#include "core/run/studentlog.h"
#include "core/state.h"
#include "platform/files/programfolder.h"
#include "platform/runtime/clock.h"
#include "platform/text/codepage.h"

#include "support/localeguard.h"
#include "support/programfixture.h"

#include <gtest/gtest.h>

#include <functional>

using platform::runtime::Clock;
using platform::text::CodePage;

namespace {

QString s(const char* text) { return QString::fromUtf8(text); }

class LogAppendTest : public ProgramFixture {
protected:
    LogAppendTest() {
        Clock::setFixed(QDateTime(QDate(2026, 12, 30), QTime(20, 34, 3)));
        state().LogsOn = true;
    }
};

TEST_F(LogAppendTest, ARecordAfterATornLastLineStandsWholeOnALineOfItsOwn) {
    struct Append {
        const char* name;
        QString file;
        // Appends the record; gives the line as it must stand.
        std::function<QString(qint64 lengthBefore)> append;
    };
    const QString summary = s("30.12.2026 20:34:03 :  [Иванов (9А) - Физика] Тест завершён. Баллы: 50%.");
    const Append appends[] = {
        {"trace log", QStringLiteral("Zero/SYS.log"),
         [](qint64) {
             LogLine(s("<ENTER.LOAD:LOAD>       Загрузка модуля тестирования."), true);
             return LogStamp() + s("<ENTER.LOAD:LOAD>       Загрузка модуля тестирования.");
         }},
        {"student log", s("User/9А/Иванов/SYS.log"),
         [](qint64) {
             StudentLog log;
             log.setPath(platform::files::ProgramFolder::path() + s("\\User\\9А\\Иванов\\SYS.log"));
             log.write(s("<SYS:KAT:BN>Начало теста для Иванов(9А)"), true);
             return LogStamp() + s("<SYS:KAT:BN>Начало теста для Иванов(9А)");
         }},
        {"summary at the finish", QStringLiteral("Zero/Logistic.Log"),
         [&summary](qint64) {
             ResultLog::appendSummary(summary);
             return summary;
         }},
        {"summary completed at the next start", QStringLiteral("Zero/Logistic.Log"),
         [&summary](qint64 lengthBefore) {
             ResultLog::appendSummaryOnce(summary, lengthBefore);
             return summary;
         }},
    };
    // A line of another station or of an earlier step, and where a kill cut it.
    const QString torn = s("30.12.2026  20:33:59 : <SYS:CHA:B> Петрова");
    struct Cut {
        const char* name;
        QString left;
        // The torn line as it stands after the append.
        QString stands;
    };
    const Cut cuts[] = {
        {"inside the stamp", torn.left(8), torn.left(8)},
        {"inside the text", torn.left(27), torn.left(27)},
        {"just before CR", torn, torn},
        {"between CR and LF", torn + u'\r', torn},
    };
    for (const Append& append : appends) {
        for (const Cut& cut : cuts) {
            SCOPED_TRACE(testing::Message() << append.name << ", cut " << cut.name);
            const QString before = s("30.12.2026  20:33:58 : <SYS:STC:E>\r\n") + cut.left;
            folder.write(append.file, before);
            const QString record = append.append(CodePage::encode(before).size());
            const QByteArray bytes = folder.readBytes(append.file);
            EXPECT_EQ(CodePage::decode(bytes).split(QStringLiteral("\r\n")),
                      (QStringList{s("30.12.2026  20:33:58 : <SYS:STC:E>"), cut.stands, record, QString()}));
            EXPECT_EQ(bytes.count('\r'), bytes.count("\r\n"));
            EXPECT_EQ(bytes.count('\n'), bytes.count("\r\n"));
        }
    }
}

// Many lines share a second; each line still has the stamp of its own second and locale.
TEST_F(LogAppendTest, TheStampFollowsTheClockAndTheLocale) {
    const LocaleGuard russian(QLocale(QLocale::Russian, QLocale::Russia));
    EXPECT_EQ(LogStamp(), QStringLiteral("30.12.2026  20:34:03 : "));
    Clock::advance(999);
    EXPECT_EQ(LogStamp(), QStringLiteral("30.12.2026  20:34:03 : "));
    Clock::advance(1);
    EXPECT_EQ(LogStamp(), QStringLiteral("30.12.2026  20:34:04 : "));
    {
        const LocaleGuard english(QLocale(QLocale::English, QLocale::UnitedStates));
        EXPECT_EQ(LogStamp(), platform::text::Conversions::shortDate(QDate(2026, 12, 30)) + QStringLiteral("  ") +
                                  platform::text::Conversions::timeOfDay(QTime(20, 34, 4)) + QStringLiteral(" : "));
        EXPECT_NE(LogStamp(), QStringLiteral("30.12.2026  20:34:04 : "));
    }
    Clock::setFixed(QDateTime(QDate(2027, 1, 1), QTime(0, 0, 0)));
    EXPECT_EQ(LogStamp(), QStringLiteral("01.01.2027  00:00:00 : "));
}

}  // namespace
