/*
 * Checks how a text gets from a language file into a message, an error or a log. The fixture
 * writes a small Russian file into its folder and points the shared language object at it; lookups
 * then go through LangText, LangValue, LangMessage or RaiseProgramError. A test that needs other
 * texts writes the file first, then calls releaseLang or setFileName, and only then reads. The log
 * tests use the same folder and the LogsOn switch of the same state, while the test of Qt's
 * language codes needs neither.
 */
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
        // KGF S7 and the errors 703 and 704 are absent from this file, and the tests below count
        // on that.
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
    // The key is the prefix and the number, so 10 reads S10. For S5 the pass for "%st" finds
    // nothing in "100%5st"; the pass for "%5" then makes "100%st", which is not looked at again.
    // In the other order the text would end in a line break.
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
    // The mark before the text differs from number to number, "701,a " against "710.a", and is
    // compared to the character. 703 has neither a fixed text nor an entry in the file, so the
    // missing text follows its mark; 704 gets its text from the call.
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
    // <C> has no stamp because its second argument is false, and <D>, with a third argument of
    // false, leaves no line at all.
    EXPECT_EQ(folder.read(QStringLiteral("Zero/SYS.log")), QStringLiteral("27.12.2026  13:05:03 : <B>\r\n<C>\r\n"));
}

TEST_F(LangTextTest, ALogThatCannotBeWrittenDoesNotStopTheProgram) {
    state().LogsOn = true;
    // The folders on the way to the file do not exist. The call must come back without an
    // exception, which would fail the test, and must not create them.
    AppendLogLine(folder.file(QStringLiteral("missing/folder/SYS.log")), QStringLiteral("<X>"), true);
    EXPECT_FALSE(folder.exists(QStringLiteral("missing")));
}

// A language file a school made itself may lack texts: each then comes from the Russian file.
TEST_F(LangTextTest, AKeyTheLoadedFileLacksIsTakenFromTheRussianFile) {
    folder.write(QStringLiteral("Zero/Ukrainian=LANG.TXT"), QStringLiteral("[KGF]\r\nS4=Пароль%stневірний\r\nS6=\r\n"));
    state().Lang().setFileName(folder.file(QStringLiteral("Zero/Ukrainian=LANG.TXT")));
    // Presence decides and not content: S6 is empty here, so it stays empty although the Russian
    // file has "a%STb%5". LangValue hands out the markers untouched, as S4 shows.
    struct Case {
        const char* key;
        QString value;
    } cases[] = {
        {"S4", QStringLiteral("Пароль%stневірний")},  // the loaded file's own
        {"S6", QString()},                            // present, though empty
        {"S10", QStringLiteral("десять")},            // from the Russian file
        {"S7", ClsINI::missing()},                    // in neither
    };
    for (const Case& c : cases)
        EXPECT_EQ(LangValue(QStringLiteral("KGF"), QLatin1String(c.key)), c.value) << c.key;
    EXPECT_EQ(LangText(QStringLiteral("KGF"), QStringLiteral("S"), 10), QStringLiteral("десять"));
    EXPECT_EQ(LangText(QStringLiteral("KGF"), QStringLiteral("S"), 5), QStringLiteral("100%st"));
    try {
        RaiseProgramError(710);
        ADD_FAILURE() << "no error raised";
    } catch (const platform::Error& error) {
        EXPECT_EQ(error.message(), QStringLiteral("710.a\r\nПрограмма\r\nуже запущена"));
    }
}

TEST_F(LangTextTest, MessagesFillTheirPlaceholders) {
    folder.write(
        QStringLiteral("Zero/Russian=LANG.TXT"),
        QStringLiteral("[SYS]\r\nA=Файл %file:%st%faults\r\nB=%fault и %faults, 100%5 и %x\r\nC=%value%value\r\n"));
    state().releaseLang();
    const auto message = [](const char* key, platform::text::UiTexts::Values values) {
        return LangMessage(QStringLiteral("SYS"), QLatin1String(key), values);
    };
    EXPECT_EQ(message("A", {{"file", QStringLiteral("C:\\a.txt")}, {"faults", QStringLiteral("нет ключа")}}),
              QStringLiteral("Файл C:\\a.txt:\r\nнет ключа"));
    // The longest name that fits; "%5" is a percent sign; a name not given stays.
    EXPECT_EQ(message("B", {{"fault", QStringLiteral("одна")}, {"faults", QStringLiteral("две")}}),
              QStringLiteral("одна и две, 100% и %x"));
    // A value is put in as it is, placeholders and markers included.
    EXPECT_EQ(message("C", {{"value", QStringLiteral("%st%file")}}), QStringLiteral("%st%file%st%file"));
    // A message that no language file holds still tells its values.
    EXPECT_EQ(message("Z", {{"file", QStringLiteral("a.txt")}, {"fault", QStringLiteral("b")}}),
              QStringLiteral("[SYS] Z: a.txt; b"));
}

// The platform's own texts (the names of its errors) come from the language too, and keep
// their own wording where no language file names them.
TEST_F(LangTextTest, ThePlatformsTextsComeFromTheLanguage) {
    EXPECT_EQ(platform::Error::standardMessage(53), QStringLiteral("File not found"));
    folder.write(QStringLiteral("Zero/Russian=LANG.TXT"), QStringLiteral("[SYS]\r\nError53=Файл не найден\r\n"));
    state().releaseLang();
    EXPECT_EQ(platform::Error::standardMessage(53), QStringLiteral("Файл не найден"));
    EXPECT_EQ(platform::Error::standardMessage(76), QStringLiteral("Path not found"));
    folder.write(QStringLiteral("Zero/English=LANG.TXT"), QStringLiteral("[SYS]\r\nError53=File not found\r\n"));
    state().Lang().setFileName(folder.file(QStringLiteral("Zero/English=LANG.TXT")));
    // The wording equals the built-in one, but it must come from the English entry: falling back
    // to the Russian file would give its text instead.
    EXPECT_EQ(platform::Error::standardMessage(53), QStringLiteral("File not found"));
}

// Case does not matter in the name, and a name without a translation, the empty one included,
// gives an empty code.
TEST(QtLanguageCodeTest, RussianAndEnglishHaveQtsTranslationsAndNoOtherLanguage) {
    EXPECT_EQ(QtLanguageCode(QStringLiteral("Russian")), QStringLiteral("ru"));
    EXPECT_EQ(QtLanguageCode(QStringLiteral("RUSSIAN")), QStringLiteral("ru"));
    EXPECT_EQ(QtLanguageCode(QStringLiteral("English")), QStringLiteral("en"));
    EXPECT_EQ(QtLanguageCode(QStringLiteral("Ukrainian")), QString());
    EXPECT_EQ(QtLanguageCode(QString()), QString());
}

}  // namespace
