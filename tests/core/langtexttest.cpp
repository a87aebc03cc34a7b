#include "core/langtext.h"
#include "core/log.h"
#include "core/programerror.h"
#include "core/state.h"
#include "platform/errors/error.h"
#include "platform/files/clsini.h"
#include "platform/runtime/clock.h"

#include "support/programfixture.h"

#include <gtest/gtest.h>

namespace {

class LangTextTest : public ProgramFixture {
protected:
    void SetUp() override {
        folder.write(QStringLiteral("Zero/Russian=LANG.TXT"),
                     QStringLiteral("[KGF]\r\nS4=Пароль%stневерен\r\nS10=десять\r\nS5=100%5st\r\nS6=a%STb%5\r\n"
                                    "[ERROR]\r\n701=Нет файла%1вопроса\r\n710=Программа%1уже запущена\r\n"));
        state().Lang().setFileName(folder.file(QStringLiteral("Zero/Russian=LANG.TXT")));
    }
};

TEST_F(LangTextTest, KeysAndSubstitutions) {
    struct Case {
        QString prefix;
        long n;
        QString text;
    } cases[] = {
        {QStringLiteral("S"), 4, QStringLiteral("Пароль\r\nневерен")},
        {QStringLiteral("S"), 10, QStringLiteral("десять")},
        {QStringLiteral("S"), 5, QStringLiteral("100%st")},   // "%5" is replaced after "%st"
        {QStringLiteral("S"), 6, QStringLiteral("a%STb%")},   // markers are case-sensitive
        {QStringLiteral("S"), 7, ClsINI::missing()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LangText(QStringLiteral("KGF"), c.prefix, c.n), c.text) << c.n;
}

TEST_F(LangTextTest, NumberedErrorsCarryTheirMarkAndText) {
    struct Case {
        int number;
        QString fixed, message;
    } cases[] = {
        {701, {}, QStringLiteral("701,a \r\nНет файла\r\nвопроса")},
        {710, {}, QStringLiteral("710.a\r\nПрограмма\r\nуже запущена")},
        {703, {}, QStringLiteral("703.a \r\n") + ClsINI::missing()},
        {704, QStringLiteral("Ошибка применения программируемой математики"),
         QStringLiteral("704.a\r\nОшибка применения программируемой математики")},
    };
    for (const Case& c : cases) {
        try {
            RaiseProgramError(c.number, c.fixed);
            ADD_FAILURE() << "no error raised";
        } catch (const platform::Error& error) {
            EXPECT_EQ(error.number(), c.number);
            EXPECT_EQ(error.message(), c.message);
        }
    }
}

TEST_F(LangTextTest, TraceLogLinesAndTheSwitch) {
    platform::runtime::Clock::setFixed(QDateTime(QDate(2026, 12, 27), QTime(13, 5, 3)));
    folder.write(QStringLiteral("Zero/.keep"), QString());
    state().LogsOn = false;
    LogLine(QStringLiteral("<A>"), true);
    EXPECT_FALSE(folder.exists(QStringLiteral("Zero/SYS.log")));
    state().LogsOn = true;
    LogLine(QStringLiteral("<B>"), true);
    LogLine(QStringLiteral("<C>"), false);
    LogLine(QStringLiteral("<D>"), true, false);
    EXPECT_EQ(folder.read(QStringLiteral("Zero/SYS.log")), QStringLiteral("27.12.2026  13:05:03 : <B>\r\n<C>\r\n"));
}

TEST_F(LangTextTest, ALogThatCannotBeWrittenDoesNotStopTheProgram) {
    state().LogsOn = true;
    AppendLogLine(folder.file(QStringLiteral("missing/folder/SYS.log")), QStringLiteral("<X>"), true);
    EXPECT_FALSE(folder.exists(QStringLiteral("missing")));
}

}  // namespace
