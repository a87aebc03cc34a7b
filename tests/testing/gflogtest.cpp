// The student's log during a run: every line is in the file the moment it is written, so that a
// station stopped at a message of the run start, of an answer or of the finish keeps every
// line of the steps before.

#include "testing/gfrunfixture.h"

#include "core/state.h"
#include "platform/ui/interaction.h"
#include "platform/ui/scriptedinteraction.h"

#include <gtest/gtest.h>

#include <memory>

using platform::ui::Interaction;
using platform::ui::ScriptedInteraction;
namespace MsgBox = platform::ui::MsgBox;

namespace {

// The fixture's conversation, which also reads the student's log whenever a message shows.
class LogReadingInteraction : public ScriptedInteraction {
public:
    LogReadingInteraction(ScriptedInteraction& script, std::function<QStringList()> log)
        : ScriptedInteraction([](const QString&) {}), script_(script), log_(std::move(log)) {}

    int messageBox(const QString& prompt, int style, const QString& title) override {
        logs << log_();
        return script_.messageBox(prompt, style, title);
    }
    QList<QStringList> logs;

private:
    ScriptedInteraction& script_;
    std::function<QStringList()> log_;
};

class StudentLogTest : public RunFixture {
protected:
    void SetUp() override {
        for (const char* name : {"q1", "q2"})
            writeQuestion(QString::fromLatin1(name) + ".txt", choice(2, QString::fromLatin1(name), {"a", "b"}, "0", {u'0', {1, 0}}));
        writeRunLength(2);
        registerStudent();
        auto reading = std::make_unique<LogReadingInteraction>(*script, [this] { return studentLog(); });
        reading_ = reading.get();
        previous_ = Interaction::install(std::move(reading));
    }
    void TearDown() override { Interaction::install(std::move(previous_)); }

    // The log as it stood at each message.
    const QList<QStringList>& logsAtMessages() const { return reading_->logs; }

private:
    LogReadingInteraction* reading_ = nullptr;
    std::unique_ptr<Interaction> previous_;
};

TEST_F(StudentLogTest, TheLinesOfTheRunStartAreInTheLogAtTheResumeQuestion) {
    writeGrades({{0, 100, "%r1"}});
    start();
    choose(0);
    answer();
    killProgram();
    script->answerMessage(MsgBox::No);
    start();
    ASSERT_EQ(logsAtMessages().size(), 1);
    const QStringList log = logsAtMessages()[0];
    ASSERT_GE(log.size(), 4);
    EXPECT_EQ(log.mid(log.size() - 4), (QStringList{QString(59, u'='), QStringLiteral("<SYS:KAT:BN>Начало теста для Иванов(9А)"),
                                                    QStringLiteral("<SYS:KAT:TN>Тест ") + testFolder(), QStringLiteral("<SYS:RTS:B>")}));
}

TEST_F(StudentLogTest, TheLinesOfTheLastAnswerAndOfTheFinishAreInTheLogAtTheFinishsMessage) {
    // No grade messages: the finish tells so.
    start();
    choose(0);
    answer();
    choose(0);
    script->answerMessage(MsgBox::Ok);
    answer();
    ASSERT_EQ(logsAtMessages().size(), 1);
    const QStringList log = logsAtMessages()[0];
    ASSERT_GE(log.size(), 3);
    EXPECT_TRUE(log.contains(QStringLiteral("<SYS:CHA:B>")));
    EXPECT_EQ(log.mid(log.size() - 2), (QStringList{QStringLiteral("<SYS:CRK:T>"), QStringLiteral("<SYS:CRK:B>")}));
    EXPECT_TRUE(log.mid(log.lastIndexOf(QStringLiteral("<SYS:CHA:B>"))).contains(QStringLiteral("<USER.ANSWER.STAT>Статистика пользователя : 2\\\\2\\\\2\\\\2\\\\2\\\\2\\\\2\\\\2\\\\")));
}

}  // namespace
