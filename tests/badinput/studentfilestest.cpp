// Damaged files of a student and of the shared results: the saved run state and the student
// record, met at the run start, and the record, the results log and the summary log, which
// the finish rewrites or extends.

#include "badinput/damage.h"
#include "badinput/damagedrunfixture.h"

#include "core/scramble.h"
#include "core/state.h"
#include "platform/files/clsini.h"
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

class StudentFilesTest : public DamagedRunFixture {
protected:
    // A file of the program folder as an INI model.
    ClsINI model(const QString& relative) const {
        ClsINI ini;
        ini.parse(folder.readBytes(relative));
        return ini;
    }
    // A key's value replaced in a file's bytes.
    static QByteArray withValue(const QByteArray& sound, const QString& key, const QString& value) {
        QString text = CodePage::decode(sound);
        const qsizetype start = text.indexOf(QStringLiteral("\r\n") + key + u'=') + key.size() + 3;
        return CodePage::encode(text.replace(start, text.indexOf(u'\r', start) - start, value));
    }
};

TEST_F(StudentFilesTest, DamagedRunState) {
    // A run left after the first answer, while the second question was on screen.
    beginRow("sound");
    ASSERT_TRUE(start());
    ASSERT_TRUE(answer(QStringLiteral("0")));
    const QByteArray sound = folder.readBytes(studentFile("S--S.cfg"));
    enum class Outcome {
        NotOffered,  // no resume question; a new run
        Resumed,     // the question is asked and Yes resumes at the second question
        SetAside     // kept as S--S.cfg.damaged, named in a message; a new run
    };
    struct Row {
        const char* label;
        std::optional<QByteArray> content;
        Outcome outcome;
        QString says;
    };
    const Row rows[] = {
        {"sound", sound, Outcome::Resumed, QString()},
        {"missing", std::nullopt, Outcome::NotOffered, QString()},
        // A state of 6 bytes or less is not offered.
        {"empty", QByteArray(), Outcome::NotOffered, QString()},
        {"truncated", damage::truncated(sound), Outcome::SetAside, s("обрезано")},
        {"binary garbage", damage::garbage(), Outcome::SetAside, s("не читаются")},
        {"UTF-16", damage::utf16(sound), Outcome::SetAside, s("не читаются")},
        {"the position holds text", withValue(sound, "Redict", ScrambleText("x")), Outcome::SetAside, "[Inf] Redict"},
        {"the report holds letters", withValue(sound, "Serkn", "abcd"), Outcome::SetAside, "[Inf] Serkn"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        beginRow(row.label);
        place(studentFile("S--S.cfg"), row.content);
        if (row.outcome == Outcome::Resumed)
            talk().answerMessage(MsgBox::Yes);
        if (row.outcome == Outcome::SetAside)
            talk().answerMessage(MsgBox::Ok);
        EXPECT_TRUE(start());
        EXPECT_EQ(engine().run().CurrentIndex, row.outcome == Outcome::Resumed ? 1 : 0);
        const QStringList messages = talk().texts("message");
        EXPECT_EQ(messages.size(), row.outcome == Outcome::NotOffered ? 0 : 1) << messages.join(" | ").toStdString();
        if (row.outcome == Outcome::SetAside) {
            EXPECT_TRUE(messages.value(0).contains("S--S.cfg.damaged")) << messages.join(" | ").toStdString();
            EXPECT_TRUE(messages.value(0).contains(row.says)) << messages.join(" | ").toStdString();
            EXPECT_EQ(folder.readBytes(studentFile("S--S.cfg.damaged")), *row.content);
        } else {
            EXPECT_FALSE(folder.exists(studentFile("S--S.cfg.damaged")));
        }
        EXPECT_TRUE(finish());
    }
}

TEST_F(StudentFilesTest, DamagedStudentRecord) {
    beginRow("sound");
    const QByteArray sound = soundRecord();
    struct Row {
        const char* label;
        std::optional<QByteArray> content;
        // What the message at the run start says; empty: no message.
        QString says;
        // The student's name in the registration data after the finish.
        QString name;
        // The record is kept beside itself.
        bool kept = true;
    };
    const QString none = ClsINI::missing();
    const Row rows[] = {
        // The registration writes the record: a listed student without one has lost it. The
        // totals start at 0; the finish writes the section ART.
        {"missing", std::nullopt, s("не найден"), none, false},
        {"empty", QByteArray(), s("пуст"), none, false},
        // Cut inside the registration data: the rewrite at the finish would drop the cut line.
        {"truncated", damage::truncated(sound), s("не читаются"), none},
        {"binary garbage", damage::garbage(), s("не читаются"), none},
        {"UTF-16", damage::utf16(sound), s("не читаются"), none},
        // Read as UTF-8 and written back in the code page.
        {"UTF-8", damage::utf8(sound), QString(), student},
        {"a total holds text", withValue(sound, "r1", ScrambleText("x")), "[ART] r1", student},
        {"a total holds letters", withValue(sound, "r2", "abcd"), "[ART] r2", student},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        beginRow(row.label);
        place(studentFile("W--W.cfg"), row.content);
        if (!row.says.isEmpty())
            talk().answerMessage(MsgBox::Ok);
        ASSERT_TRUE(start());
        EXPECT_TRUE(finish());
        const QStringList messages = talk().texts("message");
        const QStringList parts{folder.file(studentFile("W--W.cfg")), row.says, row.kept ? "W--W.cfg.damaged" : ""};
        EXPECT_TRUE(toldOnce(messages, row.says.isEmpty() ? QStringList() : parts));
        if (!row.says.isEmpty() && row.kept) {
            EXPECT_EQ(folder.readBytes(studentFile("W--W.cfg.damaged")), *row.content);
        }
        EXPECT_EQ(folder.exists(studentFile("W--W.cfg.damaged")), !row.says.isEmpty() && row.kept);
        // The totals start from what could be read: this run's 2 points of 2.
        const ClsINI record = model(studentFile("W--W.cfg"));
        EXPECT_EQ(UnscrambleText(record.Value("ART", "r1")), "2");
        EXPECT_EQ(UnscrambleText(record.Value("ART", "r2")), "2");
        EXPECT_EQ(record.Value("Inf", "1"), row.name);
    }
}

// Each damage met is kept: the first copy as X.damaged, later ones numbered, none over another,
// and each message names its own copy.
TEST_F(StudentFilesTest, EveryDamagedCopyIsKeptBesideTheEarlierOnes) {
    struct Row {
        const char* label;
        QString file;
        // What the message says besides the copy's name.
        QString says;
    };
    const Row rows[] = {
        {"run state", studentFile("S--S.cfg"), s("повреждён")},
        {"student record", studentFile("W--W.cfg"), s("повреждён")},
        {"results log", "Zero/SN.cfg", s("не читаются")},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        beginRow(row.label);
        const QByteArray damages[] = {damage::garbage(), damage::utf16(soundRecord()), damage::garbage() + "3"};
        const QString copies[] = {row.file + ".damaged", row.file + ".damaged.2", row.file + ".damaged.3"};
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(i + 1);
            closeProgram();
            place(row.file, damages[i]);
            const int before = static_cast<int>(talk().texts("message").size());
            talk().answerMessage(MsgBox::Ok);
            ASSERT_TRUE(start());
            ASSERT_TRUE(finish());
            const QStringList messages = talk().texts("message").mid(before);
            EXPECT_TRUE(toldOnce(messages, {folder.file(copies[i]), row.says}));
            if (i + 1 < 3) {
                EXPECT_FALSE(messages.join(" ").contains(copies[i + 1])) << messages.join(" | ").toStdString();
            }
        }
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(folder.readBytes(copies[i]), damages[i]) << copies[i].toStdString();
    }
}

TEST_F(StudentFilesTest, DamagedResultsLog) {
    // The log of one earlier run.
    beginRow("sound");
    ASSERT_TRUE(start());
    ASSERT_TRUE(finish());
    const QByteArray sound = folder.readBytes("Zero/SN.cfg");
    struct Row {
        const char* label;
        std::optional<QByteArray> content;
        // The section the finish adds; whether the old content is kept beside the log.
        QString added;
        bool keptAside;
    };
    const Row rows[] = {
        {"missing", std::nullopt, "1", false},
        {"empty", QByteArray(), "1", false},
        // The cut record stays as it was read.
        {"truncated", damage::truncated(sound), "2", false},
        {"binary garbage", damage::garbage(), "1", true},
        {"UTF-16", damage::utf16(sound), "1", true},
        // The finish reads no value of the log: the damaged record stays as it is.
        {"a record holds letters", withValue(sound, "BL", "abcd"), "2", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        beginRow(row.label);
        place("Zero/SN.cfg", row.content);
        if (row.keptAside)
            talk().answerMessage(MsgBox::Ok);
        ASSERT_TRUE(start());
        EXPECT_TRUE(finish());
        const ClsINI log = model("Zero/SN.cfg");
        EXPECT_EQ(log.SectionName(log.SectionsCount()), row.added);
        EXPECT_EQ(UnscrambleText(log.Value(row.added, "WHOS")), student);
        const QStringList messages = talk().texts("message");
        EXPECT_EQ(messages.size(), row.keptAside ? 1 : 0) << messages.join(" | ").toStdString();
        if (row.keptAside) {
            EXPECT_TRUE(messages.value(0).contains("SN.cfg.damaged")) << messages.join(" | ").toStdString();
            EXPECT_EQ(folder.readBytes("Zero/SN.cfg.damaged"), *row.content);
        } else if (row.content) {
            // Every line of before is still there.
            EXPECT_TRUE(folder.readBytes("Zero/SN.cfg").startsWith(*row.content)) << row.label;
        }
    }
}

TEST_F(StudentFilesTest, DamagedSummaryLog) {
    struct Row {
        const char* label;
        std::optional<QByteArray> content;
    };
    const Row rows[] = {
        {"missing", std::nullopt},
        {"empty", QByteArray()},
        {"binary garbage", damage::garbage()},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        beginRow(row.label);
        place("Zero/Logistic.Log", row.content);
        ASSERT_TRUE(start());
        EXPECT_TRUE(finish());
        // The line is appended; nothing of before is touched.
        const QByteArray log = folder.readBytes("Zero/Logistic.Log");
        EXPECT_TRUE(log.startsWith(row.content.value_or(QByteArray())));
        EXPECT_TRUE(CodePage::decode(log).endsWith(s("Тест завершён. Баллы: 100%, верных ответов: 100%, отвечено вопросов: 100%.\r\n")))
            << CodePage::decode(log).right(120).toStdString();
    }
}

}  // namespace
