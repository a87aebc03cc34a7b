// Skipping, leaving and resuming a run: the resume question, the resume point, the values of
// random variables, a damaged run state.

#include "testing/gfrunfixture.h"

#include "app/mdi.h"
#include "controls/zqrich/zqrich.h"
#include "core/forms.h"
#include "core/state.h"
#include "platform/files/clsini.h"
#include "platform/runtime/clock.h"
#include "platform/ui/interaction.h"
#include "testing/gf/gf.h"
#include "testing/zqcentral/zqcentral.h"
#include "testing/zqnt/zqnt.h"

#include <gtest/gtest.h>

using platform::runtime::Clock;
using platform::ui::MsgBox::Cancel;
using platform::ui::MsgBox::No;
using platform::ui::MsgBox::Ok;
using platform::ui::MsgBox::Yes;

namespace {

QString s(const char* text) { return QString::fromUtf8(text); }

class ResumeTest : public RunFixture {
protected:
    // Four one-option questions in file order, each right with "0".
    void SetUp() override {
        for (const char* name : {"q1", "q2", "q3", "q4"})
            writeQuestion(QString::fromLatin1(name) + ".txt", choice(2, QString::fromLatin1(name), {"a"}, "0", {u'0', {1, 0}}));
        writeRunLength(4);
        writeGrades({{0, 100, "%r1/%r2"}});
    }
    void answerRight() const {
        choose(0);
        answer();
    }
    // The language text marks its line break with %1; the message box shows it with a real one.
    QString resumeQuestion() const { return state().Lang().Value("ERROR", "000").replace("%1", "\r\n"); }
};

TEST_F(ResumeTest, TheRunResumesAtTheFirstUnansweredQuestionAfterTheSavedPlace) {
    struct Case {
        const char* name;
        const char* actions;  // a answers, s skips
        int resumedAt;
        int thenAt;  // after answering the resumed question
    };
    // In the second case the saved place is the third question, so the search goes on to index 3
    // and, once that is answered, wraps round to the skipped question 0. In the third it wraps at
    // once, and answering question 0 leaves none open; -1 stands for the end of the run.
    const Case cases[] = {
        {"two answered, the third on screen", "aa", 2, 3},
        {"the first skipped, the next two answered", "saa", 3, 0},
        {"every question but the first answered", "saaa", 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        folder.write(studentFile("S--S.cfg"), QString());
        registerStudent();
        start();
        for (const char* action = c.actions; *action; ++action) {
            if (*action == 'a')
                answerRight();
            else
                skip();
        }
        // A copy, because the next start() works on a run loaded from the file, with which these
        // answers and counters are compared.
        const RunData left = engine().run();
        killProgram();
        script->answerMessage(Yes);
        start();
        EXPECT_EQ(script->texts("message").last(), resumeQuestion());
        EXPECT_EQ(engine().run().CurrentIndex, c.resumedAt);
        EXPECT_EQ(shownFile(), QStringLiteral("q%1.txt").arg(c.resumedAt + 1));
        EXPECT_EQ(engine().run().Answers, left.Answers);
        EXPECT_EQ(engine().run().Counters, left.Counters);
        EXPECT_EQ(forms::MDI().Caption(), s("Экзаменатор[Иванов (9А) - Физика]"));
        answerRight();
        if (c.thenAt >= 0)
            EXPECT_EQ(engine().run().CurrentIndex, c.thenAt);
        else
            EXPECT_TRUE(engine().IsEND());
        const QStringList log = studentLog();
        EXPECT_TRUE(log.contains(s("<SYS:RTS:NTLB>Пользователь загружает незавершенный тест.")));
        EXPECT_TRUE(log.contains(s("<SYS:RTS:NTLE>Незавершенный тест загружен.")));
        killProgram();
    }
}

TEST_F(ResumeTest, AResumedRunKeepsItsLengthAndFinishesWithItsTotalsCountedOnce) {
    start();
    answerRight();
    answerRight();
    killProgram();
    // The shorter length applies to new runs only. The resumed one takes its four questions from
    // the saved state, hence the last index of 3.
    writeRunLength(2);
    script->answerMessage(Yes);
    start();
    EXPECT_EQ(engine().run().lastIndex(), 3);
    answerRight();
    answerRight();
    EXPECT_TRUE(engine().IsEND());
    EXPECT_EQ(report(), QStringLiteral("\r\n4/4"));
    // Two answers were given before the break and two after it. Counting the first two again on
    // resuming would give 6 here instead of 4.
    EXPECT_EQ(recordLines(studentFile("W--W.cfg"), {"Inf", "RE"}).mid(1, 4), (QStringList{"r1=4", "r2=4", "r3=4", "r4=4"}));
}

TEST_F(ResumeTest, DecliningStartsTheRunAnew) {
    start();
    answerRight();
    killProgram();
    script->answerMessage(No);
    start();
    EXPECT_EQ(engine().run().CurrentIndex, 0);
    EXPECT_EQ(engine().run().Answers[0], QString());
    EXPECT_EQ(engine().run().Counters[RunData::RunAnswered], 0);
    EXPECT_TRUE(studentLog().contains(s("<SYS:RTS:NTE>Пользователь не продолжил незавершенный тест.")));
    // A state emptied by declining, with no question shown since, is not offered again.
    killProgram();
    folder.write(studentFile("S--S.cfg"), QString());
    start();
    // The one message is the resume question from the earlier start; a second would mean that the
    // emptied state was offered.
    EXPECT_EQ(script->texts("message").size(), 1);
}

TEST_F(ResumeTest, CancellingLeavesTheProgramAtOnceAndKeepsTheState) {
    start();
    answerRight();
    killProgram();
    const QByteArray saved = folder.readBytes(studentFile("S--S.cfg"));
    script->answerMessage(Cancel);
    // Cancel ends the program inside start(), which the scripted conversation turns into an
    // exception. No test window may have been loaded by then, and the state must stay byte for
    // byte, so that the run can be resumed later.
    EXPECT_THROW(start(), platform::ui::ProgramEnded);
    EXPECT_TRUE(script->ended());
    EXPECT_EQ(studentLog().last(), s("<SYS:RTS:EX>Пользовтель не загрузил незавершенный тест."));
    EXPECT_EQ(folder.readBytes(studentFile("S--S.cfg")), saved);
    EXPECT_EQ(forms::peekGF(), nullptr);
}

TEST_F(ResumeTest, ADamagedStateIsKeptAsideAndTheRunStartsAnew) {
    const QString damaged = QStringLiteral("[0]\r\nFile=C:\\q1.txt\r\n\r\n[Inf]\r\nReduce=4\r\n");
    folder.write(studentFile("S--S.cfg"), damaged);
    script->answerMessage(Ok);
    start();
    const QString message = script->texts("message").value(0);
    EXPECT_TRUE(message.contains(s("Иванов (9А)"))) << message.toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral("S--S.cfg.damaged")));
    EXPECT_TRUE(message.contains(QStringLiteral("[0] File")));
    EXPECT_EQ(folder.read(studentFile("S--S.cfg.damaged")), damaged);
    EXPECT_EQ(shownFile(), "q1.txt");
    // A new state has been written under the old name, beside the damaged one that was kept.
    EXPECT_TRUE(recordLines(studentFile("S--S.cfg")).contains("Redict=0"));
}

class RandomVariableTest : public RunFixture, public testing::WithParamInterface<bool> {};

TEST_P(RandomVariableTest, ARandomValueStaysAfterASkipAndAfterAResume) {
    useSkin(GetParam());
    QuestionParts random = choice(2, s("Число [get(1)]"), {"[get(1)*2]"}, "0");
    // With a range this wide, a value drawn a second time would hardly ever match the first. The
    // option text is computed from the same variable, so it shows whether the stored value is used
    // there too.
    random.variables = {1, {{1, "rnd(1000000)"}}};
    writeQuestion("q1.txt", random);
    writeQuestion("q2.txt", choice(2, "q2", {"a"}, "0"));
    writeRunLength(2);
    writeGrades({{0, 100, "%r1"}});
    start();
    const QString shown = window().RTB->Text();
    const QString option = window().LD->Valke(0);
    EXPECT_TRUE(shown.startsWith(s("Число ")));
    skip();
    // Time moves on between the showings, so a value that depended on the clock could not stay the
    // same by chance.
    Clock::advance(1500);
    skip();
    EXPECT_EQ(shownFile(), "q1.txt");
    EXPECT_EQ(window().RTB->Text(), shown);
    EXPECT_EQ(window().LD->Valke(0), option);

    killProgram();
    Clock::advance(1500);
    script->answerMessage(Yes);
    start();
    // Question q1 was on screen at the break, but the search starts after the saved place and
    // finds q2. One more skip wraps round to q1, whose text and option must be those shown before
    // the break.
    EXPECT_EQ(shownFile(), "q2.txt");
    skip();
    EXPECT_EQ(window().RTB->Text(), shown);
    EXPECT_EQ(window().LD->Valke(0), option);
}

// Runs the test once for each look; the parameter goes to useSkin, and the lambda turns it into a
// readable test name.
INSTANTIATE_TEST_SUITE_P(Looks, RandomVariableTest, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& look) { return look.param ? "Skinned" : "Plain"; });

}  // namespace
