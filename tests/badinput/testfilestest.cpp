// Damaged files of a test folder: the run length, met at the run start, and the grade
// messages, met at the finish.

#include "badinput/damage.h"
#include "badinput/damagedrunfixture.h"

#include "core/scramble.h"
#include "platform/text/codepage.h"
#include "platform/ui/interaction.h"
#include "testing/zqnt/zqnt.h"

#include "toldonce.h"

#include <gtest/gtest.h>

#include <optional>

namespace MsgBox = platform::ui::MsgBox;
using platform::text::CodePage;

namespace {

QString s(const char* text) { return QString::fromUtf8(text); }
// Row contents are bytes as they lie on disk, so text built around ScrambleText has to be encoded
// before it can be placed.
QByteArray cp(const QString& text) { return CodePage::encode(text); }

class TestFilesTest : public DamagedRunFixture {};

TEST_F(TestFilesTest, DamagedRunLength) {
    beginRow("sound");
    const QByteArray sound = soundRunLength();
    struct Row {
        const char* label;
        // No value means that the file is absent, while an empty array is a file of zero bytes;
        // the two rows expect different messages.
        std::optional<QByteArray> content;
        // What the message says besides the file's name.
        QString says;
    };
    // The faults come in stages: no file, no key found, a value that cannot be unscrambled, and a
    // value that unscrambles to "abc" but is not a number. Truncated, binary and UTF-16 content
    // all end at the second stage, like the empty file.
    const Row rows[] = {
        {"missing", std::nullopt, s("файла нет")},
        {"empty", QByteArray(), s("нет ключа [Inf] Alled")},
        {"truncated", damage::truncated(sound), s("нет ключа [Inf] Alled")},
        {"binary garbage", damage::garbage(), s("нет ключа [Inf] Alled")},
        {"UTF-16", damage::utf16(sound), s("нет ключа [Inf] Alled")},
        {"the number holds text", cp("[Inf]\r\nAlled=" + ScrambleText("abc") + "\r\n"), s("\"abc\" не число")},
        {"the scrambled value holds letters", cp("[Inf]\r\nAlled=abcd\r\n"), s("не зашифровано")},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        beginRow(row.label);
        place(testFile("Alls.cfg"), row.content);
        // Taken after the damaged file is placed, so that placing it does not count as a change
        // made by the run.
        const auto before = files();
        // The answer is queued before start() because the message appears during the start.
        talk().answerMessage(MsgBox::Ok);
        // The run goes on over every question of the test.
        EXPECT_TRUE(start());
        // Indexes count from 0, so a last index of 1 means both questions are in the run.
        EXPECT_EQ(engine().run().lastIndex(), 1);
        // value(0) gives an empty text when no message came, so the checks below fail instead of
        // reading past the list.
        const QString message = talk().texts("message").value(0);
        EXPECT_TRUE(message.contains("Alls.cfg")) << message.toStdString();
        EXPECT_TRUE(message.contains(row.says)) << message.toStdString();
        EXPECT_TRUE(finish());
        for (const QString& file : changedFiles(before))
            EXPECT_TRUE(file.startsWith("User/") || file.startsWith("Zero/")) << file.toStdString();
    }
}

TEST_F(TestFilesTest, DamagedGradeMessages) {
    beginRow("sound");
    const QByteArray sound = soundGrades();
    struct Row {
        const char* label;
        std::optional<QByteArray> content;
        // What the message says besides the file's name; empty: no message.
        QString says;
        // The report's first line, where the grade message stands.
        QString grade;
    };
    // A record holds its bounds as digits, then the scrambled text up to ">". "100200abcd>" passes
    // the bounds check and fails on its text, while the x in "1x0200" already fails the bounds.
    const Row rows[] = {
        {"sound", sound, QString(), s("Баллы: 2 из 2")},
        {"missing", std::nullopt, s("файла нет"), QString()},
        // No record: no grade message matches.
        {"empty", QByteArray(), QString(), QString()},
        {"truncated", damage::truncated(sound), s("запись 1 обрезана"), QString()},
        {"binary garbage", damage::garbage(), s("границы не числа"), QString()},
        {"UTF-16", damage::utf16(sound), s("границы не числа"), QString()},
        {"a bound holds text", cp("1x0200" + ScrambleText(s("Баллы")) + ">\r\n"), s("запись 1: границы не числа"), QString()},
        {"the message holds letters", cp("100200abcd>\r\n"), s("запись 1: текст повреждён"), QString()},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        beginRow(row.label);
        place(testFile("msg.cfg"), row.content);
        const auto before = files();
        // This stops the whole test, later rows included, since the checks below need a started
        // run.
        ASSERT_TRUE(start());
        // The grade messages are read at the finish, so the answer is queued only after start()
        // and only for rows that expect a message.
        if (!row.says.isEmpty())
            talk().answerMessage(MsgBox::Ok);
        EXPECT_TRUE(finish());
        const QStringList messages = talk().texts("message");
        EXPECT_TRUE(toldOnce(messages, row.says.isEmpty() ? QStringList() : QStringList{"msg.cfg", row.says}));
        EXPECT_EQ(gradeShown(), row.grade);
        // The result is recorded all the same.
        EXPECT_TRUE(folder.exists("Zero/SN.cfg"));
        for (const QString& file : changedFiles(before))
            EXPECT_TRUE(file.startsWith("User/") || file.startsWith("Zero/")) << file.toStdString();
    }
}

}  // namespace
