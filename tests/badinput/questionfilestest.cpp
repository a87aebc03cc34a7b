// Damaged question files met when a question is shown and when its answer is scored.

#include "badinput/damage.h"
#include "badinput/damagedrunfixture.h"

#include "core/scramble.h"
#include "platform/text/codepage.h"
#include "platform/ui/interaction.h"

#include <gtest/gtest.h>

#include <optional>

namespace MsgBox = platform::ui::MsgBox;
using platform::text::CodePage;

namespace {

QString s(const char* text) { return QString::fromUtf8(text); }

class QuestionFilesTest : public DamagedRunFixture {
protected:
    // The sound line of a question file with the value of one field replaced.
    static QByteArray withField(const QByteArray& sound, char tag, const QString& value) {
        QString line = CodePage::decode(sound);
        const qsizetype start = line.indexOf(QStringLiteral("@") + QLatin1Char(tag)) + 2;
        qsizetype end = line.indexOf(u'@', start);
        if (end < 0)
            end = line.indexOf(u'\r', start);
        return CodePage::encode(line.replace(start, end - start, value));
    }
};

TEST_F(QuestionFilesTest, DamagedQuestionFile) {
    beginRow("sound");
    const QByteArray sound = soundQuestion();
    enum class Outcome {
        ErrorBox,       // the run ends through the top-level error box, naming the error
        MessageAtShow,  // a message names the file; the question is shown and the run goes on
        MessageAtScore  // the question is shown; scoring its answer names the file
    };
    struct Row {
        const char* label;
        std::optional<QByteArray> content;
        Outcome outcome;
        QString says;
    };
    const Row rows[] = {
        // Shown when its turn comes after the entry form listed it: error 701.
        {"missing", std::nullopt, Outcome::ErrorBox, "701: 701,a \r\n"},
        {"empty", QByteArray(), Outcome::MessageAtShow, s("тип вопроса «» неизвестен")},
        {"truncated", damage::truncated(sound), Outcome::MessageAtShow, s("файл обрезан")},
        // A field that is not scrambled text fails in the codec, naming the file and field.
        {"binary garbage", damage::garbage(), Outcome::ErrorBox, "13: "},
        // Every tag letter follows a NUL: no field is found.
        {"UTF-16", damage::utf16(sound), Outcome::MessageAtShow, s("тип вопроса «» неизвестен")},
        {"the type holds text", withField(sound, 'w', ScrambleText(QStringLiteral("x"))), Outcome::MessageAtShow,
         s("тип вопроса «x» неизвестен")},
        {"the score block holds text", withField(sound, 'k', ScrambleText(QStringLiteral("0abcdef"))),
         Outcome::MessageAtScore, s("не числа")},
        // Any failure in computing the variables is error 703.
        {"the variables hold text", withField(sound, 'e', ScrambleText(QStringLiteral("abc$"))), Outcome::ErrorBox,
         "703: 703.a \r\n"},
        {"the right answer holds letters", withField(sound, 'r', QStringLiteral("abcd")), Outcome::ErrorBox, "13: "},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        beginRow(row.label);
        // The second question is damaged: it is shown after the first is answered.
        const QString damaged = testFile(QStringLiteral("q2.txt"));
        ASSERT_TRUE(start());
        place(damaged, row.content);
        const auto before = files();
        if (row.outcome == Outcome::ErrorBox)
            talk().expectErrorBox();
        if (row.outcome == Outcome::MessageAtShow)
            talk().answerMessage(MsgBox::Ok);
        const bool wentOn = answer(QStringLiteral("0"));
        EXPECT_EQ(wentOn, row.outcome != Outcome::ErrorBox);
        if (row.outcome == Outcome::ErrorBox) {
            EXPECT_EQ(talk().texts("error").size(), 1);
            const QString error = talk().texts("error").value(0);
            EXPECT_TRUE(error.startsWith(row.says)) << error.toStdString();
            if (row.says.startsWith("13")) {
                EXPECT_TRUE(error.contains("q2.txt")) << error.toStdString();
            }
        } else {
            if (row.outcome == Outcome::MessageAtScore)
                talk().answerMessage(MsgBox::Ok);
            EXPECT_TRUE(finish());
            const QStringList messages = talk().texts("message");
            EXPECT_EQ(messages.size(), 1);
            EXPECT_TRUE(messages.value(0).contains("q2.txt")) << messages.join(" | ").toStdString();
            EXPECT_TRUE(messages.value(0).contains(row.says)) << messages.join(" | ").toStdString();
        }
        // The question file is only read; the run writes only its own records.
        for (const QString& file : changedFiles(before))
            EXPECT_TRUE(file.startsWith("User/") || file.startsWith("Zero/")) << file.toStdString();
    }
}

}  // namespace
