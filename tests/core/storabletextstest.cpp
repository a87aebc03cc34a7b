/*
 * Checks how texts outside the code page are reported: faults lists the offending fields with
 * their characters, and fit puts that list into one message and returns false, staying silent when
 * every field fits.
 */
#include "core/storabletexts.h"

#include "platform/ui/interaction.h"

#include "support/printers.h"
#include "support/programfixture.h"

#include <gtest/gtest.h>

namespace MsgBox = platform::ui::MsgBox;

namespace {

class StorableTextsTest : public ProgramFixture {};

TEST_F(StorableTextsTest, EachFieldWithCharactersTheCodePageCannotHoldIsNamedWithThem) {
    // The second field is the control: its dash and guillemets are not ASCII and still fit, so it
    // must be missing from the list.
    const QList<StorableTexts::Field> fields = {
        {QStringLiteral("Название вопроса"), QStringLiteral("Число π ≤ 4")},
        {QStringLiteral("Вариант 1"), QStringLiteral("3,14 — «примерно»")},
        {QStringLiteral("Правильный ответ"), QStringLiteral("√2")},
    };
    EXPECT_EQ(StorableTexts::faults(fields),
              (QStringList{QStringLiteral("Название вопроса: π ≤"), QStringLiteral("Правильный ответ: √")}));
    // Queued beforehand, since fit shows its message before it returns.
    script->answerMessage(MsgBox::Ok);
    EXPECT_FALSE(StorableTexts::fit(fields, QStringLiteral("Вопрос не сохранён.")));
    const QString told = script->texts(QStringLiteral("message")).value(0);
    EXPECT_TRUE(told.contains(QStringLiteral("Название вопроса: π ≤\r\nПравильный ответ: √"))) << told.toStdString();
    EXPECT_TRUE(told.endsWith(QStringLiteral("Вопрос не сохранён."))) << told.toStdString();
    EXPECT_FALSE(told.contains(QStringLiteral("Вариант 1")));
    // Values that fit pass without a word.
    EXPECT_TRUE(StorableTexts::fit({fields.at(1)}, QStringLiteral("Вопрос не сохранён.")));
    EXPECT_EQ(script->texts(QStringLiteral("message")).size(), 1);
}

}  // namespace
