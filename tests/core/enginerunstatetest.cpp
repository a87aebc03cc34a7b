/*
 * Exercises the file that keeps the state of a test run: saving it, reading it back, finding
 * damage in it, and clearing it or moving it aside. The file has one section per question,
 * numbered from 0, and an [Inf] section for the run as a whole, with the values scrambled after
 * the equals sign. A save puts the variables into the section of the current question, and
 * restoreVariables fetches them by that question's index. Some tests unscramble the saved bytes to
 * compare exact lines, others write a state by hand to bring in bad or rare values.
 */
#include "core/run/runstate.h"

#include "core/scramble.h"
#include "enginegolden.h"
#include "platform/files/clsini.h"
#include "support/localeguard.h"
#include "support/programfixture.h"

#include <gtest/gtest.h>

namespace {

QString s(const char* text) { return QString::fromUtf8(text); }

class RunStateTest : public ProgramFixture {
protected:
    // This path uses backslashes and relative() uses slashes. Both must lead to the same S--S.cfg,
    // since the tests save through one and read through the other.
    QString userFolder() const { return folder.path() + QStringLiteral("\\User\\9А\\Иванов"); }
    QString relative() const { return s("User/9А/Иванов/S--S.cfg"); }

    // The empty log puts the user's folder in place before a RunState is built on it.
    void SetUp() override { folder.write(s("User/9А/Иванов/SYS.log"), QString()); }

    // A run of three questions: the second answered, the first on screen.
    static RunData run() {
        RunData r;
        // The argument is the highest question index, not the count: 2 stands for the three
        // questions 0 to 2.
        r.resize(2);
        r.QuestionFiles = {s("C:\\Тест\\1.txt"), QStringLiteral("Free"), s("C:\\Тест\\3.txt")};
        // The fourth entry here and in the answers belongs to no question, and a save writes no
        // section [3] for it.
        r.QuestionOrder = {2, 0, 1, 0};
        r.Answers = {QString(), QStringLiteral("0;2"), QString(), QString()};
        r.Counters = {3, 6, 10, 20, 1, 1, 4, 9};
        r.MyFolder = s("Data\\Физика");
        r.TestCaption = s("Физика");
        r.ReportStack = QStringLiteral("2a*");
        return r;
    }

    // A state file written by hand, each value scrambled.
    void writeState(const QStringList& lines) const {
        QString text;
        for (const QString& line : lines) {
            // Only the text after the first equals sign is scrambled: Quir=40000 keeps its Quir=
            // readable, and a line without the sign, such as [Inf], goes in as it is.
            const qsizetype equals = line.indexOf(u'=');
            text += (equals < 0 ? line : line.left(equals + 1) + ScrambleText(line.mid(equals + 1))) + QStringLiteral("\r\n");
        }
        folder.write(relative(), text);
    }
};

TEST_F(RunStateTest, AFreshStateHoldsTheQuestionsThenInfInTheirOrder) {
    // The 1 is the highest index of the variables to write, so both p0 and p1 appear, in [0]
    // because the first question is the current one. A question without an answer gets no Ans
    // line.
    RunState(userFolder()).save(run(), 1, {0, 2.5});
    EXPECT_EQ(unscrambledLines(folder.readBytes(relative())),
              (QStringList{"[0]", s("File=C:\\Тест\\1.txt"), "Quir=2", "p0=0", "p1=2,5", "",
                           "[1]", "File=Free", "Ans=0;2", "Quir=0", "",
                           "[2]", s("File=C:\\Тест\\3.txt"), "Quir=1", "",
                           "[Inf]", "r0=3", "r1=6", "r2=10", "r3=20", "r4=1", "r5=1", "r6=4", "r7=9",
                           s("Folder=Data\\Физика"), "Serkn=2a*", s("Caption=Физика"), "Redict=0", "Reduce=3", "", ""}));
}

TEST_F(RunStateTest, LaterSavesKeepTheFirstValuesAndReplaceCountersAndReport) {
    RunState state(userFolder());
    RunData r = run();
    state.save(r, 1, {0, 2.5});
    // Moving to question 2 sends the variables of the next save to section [2], while p0 and p1 in
    // [0] stay from the first save.
    r.CurrentIndex = 2;
    r.Answers[0] = QStringLiteral("1");
    // A File line that is already stored wins over the new name, so other.txt must not appear.
    r.QuestionFiles[0] = QStringLiteral("other.txt");
    r.Counters[RunData::RunScore] = 5;
    r.ReportStack = QStringLiteral("2a*2b*");
    state.save(r, 0, {7});
    const QStringList lines = unscrambledLines(folder.readBytes(relative()));
    // The first save had no Ans for this question, so the line is added at the section's end. That
    // makes [0] seven lines long, and with five more for [1], section [2] starts at index 12.
    EXPECT_EQ(lines.mid(0, 7), (QStringList{"[0]", s("File=C:\\Тест\\1.txt"), "Quir=2", "p0=0", "p1=2,5", "Ans=1", ""}));
    EXPECT_EQ(lines.mid(12, 5), (QStringList{"[2]", s("File=C:\\Тест\\3.txt"), "Quir=1", "p0=7", ""}));
    EXPECT_TRUE(lines.contains("r0=5"));
    EXPECT_TRUE(lines.contains("Serkn=2a*2b*"));
    // Redict still holds the index of the first save, although the current index is now 2.
    EXPECT_TRUE(lines.contains("Redict=0"));
}

TEST_F(RunStateTest, ARestoreGivesBackTheSavedRunAndItsVariables) {
    RunState state(userFolder());
    state.save(run(), 1, {0, 2.5});
    ASSERT_FALSE(state.damage(1));
    RunData restored;
    // This run starts with room for one question, so the comparisons below also show that a
    // restore grows it to the three in the file.
    restored.resize(0);
    state.restore(restored);
    const RunData saved = run();
    EXPECT_EQ(restored.QuestionFiles, saved.QuestionFiles);
    // The fourth entry is left out because the file has no section that could give it back.
    EXPECT_EQ(std::vector<std::int32_t>(restored.QuestionOrder.begin(), restored.QuestionOrder.begin() + 3),
              std::vector<std::int32_t>(saved.QuestionOrder.begin(), saved.QuestionOrder.begin() + 3));
    EXPECT_EQ(restored.Answers, saved.Answers);
    EXPECT_EQ(restored.Counters, saved.Counters);
    EXPECT_EQ(restored.MyFolder, saved.MyFolder);
    EXPECT_EQ(restored.TestCaption, saved.TestCaption);
    EXPECT_EQ(restored.ReportStack, saved.ReportStack);
    std::vector<double> variables{0, 0};
    EXPECT_TRUE(state.restoreVariables(0, 1, variables));
    EXPECT_EQ(variables, (std::vector<double>{0, 2.5}));
}

TEST_F(RunStateTest, VariablesComeBackToTheLastDigit) {
    // A third and 1e20/7 have no short decimal form, so they come back equal only if enough digits
    // are written; 17 significant digits are enough for a double.
    const std::vector<double> values{0, 1.0 / 3, 227433.829647431, 1e20 / 7, -2.5};
    RunState(userFolder()).save(run(), 4, values);
    const QStringList lines = unscrambledLines(folder.readBytes(relative()));
    EXPECT_TRUE(lines.contains("p4=-2,5"));
    std::vector<double> variables(5, 0.0);
    EXPECT_TRUE(RunState(userFolder()).restoreVariables(0, 4, variables));
    EXPECT_EQ(variables, values);
}

TEST_F(RunStateTest, VariablesSavedUnderAnotherLocaleStillRead) {
    {
        // English writes a decimal point where the files of the other tests hold a comma, as in
        // 2,5. The guard's block ends before the state is read, so saving and reading happen under
        // different locales.
        LocaleGuard english(QLocale(QLocale::English, QLocale::UnitedStates));
        RunState(userFolder()).save(run(), 1, {0, 2.5});
    }
    std::vector<double> variables{0, 0};
    EXPECT_FALSE(RunState(userFolder()).damage(3));
    EXPECT_TRUE(RunState(userFolder()).restoreVariables(0, 1, variables));
    EXPECT_EQ(variables[1], 2.5);
}

TEST_F(RunStateTest, NameAndGroupAreRestoredWhenPresent) {
    // A state saved from run() has no Name or Group line, so this one is written by hand.
    writeState({"[0]", "File=a.txt", "[Inf]", s("Name=Петров"), "Group=10B", "Redict=0"});
    RunData r;
    r.resize(0);
    RunState(userFolder()).restore(r);
    EXPECT_EQ(r.MyName, s("Петров"));
    EXPECT_EQ(r.Group, QStringLiteral("10B"));
}

TEST_F(RunStateTest, ADamagedStateNamesTheSectionAndKey) {
    struct Case {
        QStringList lines;
        const char* fault;
    };
    // Redict is an index and must stay below the number of questions: with Reduce=3 the highest is
    // 2. Where Reduce is absent, the number passed to damage() is used.
    const Case cases[] = {
        {{"[Inf]", "Reduce=0"}, "[Inf] Reduce"},
        {{"[Inf]", "Reduce=drei"}, "[Inf] Reduce"},
        {{"[Inf]", "Reduce=3", "Redict=3"}, "[Inf] Redict"},
        {{"[Inf]", "Redict=1"}, "[Inf] Redict"},  // the run without the state has one question
        {{"[Inf]", "r4=x"}, "[Inf] r4"},
        {{"[0]", "Quir=40000", "[Inf]"}, "[0] Quir"},
        {{"[0]", "p1=1/2", "[Inf]"}, "[0] p1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fault);
        writeState(c.lines);
        const auto damage = RunState(userFolder()).damage(1);
        // The fault must be there before it is dereferenced. Only its start is compared, so the
        // wording after the key may change freely.
        ASSERT_TRUE(damage);
        EXPECT_TRUE(damage->startsWith(QString::fromLatin1(c.fault))) << damage->toStdString();
    }
    // This text does not go through writeState, so its value is not scrambled; a plain path in
    // that place counts as damage to the key.
    folder.write(relative(), QStringLiteral("[0]\r\nFile=C:\\plain\\1.txt\r\n"));
    const auto plain = RunState(userFolder()).damage(1);
    ASSERT_TRUE(plain);
    EXPECT_TRUE(plain->startsWith(QStringLiteral("[0] File")));
}

TEST_F(RunStateTest, OnlyAStateLongerThanSixBytesIsOffered) {
    RunState state(userFolder());
    EXPECT_FALSE(state.offered());
    folder.write(relative(), QStringLiteral("[0]\r\n\r\n"));  // 7 bytes
    EXPECT_TRUE(state.offered());
    folder.write(relative(), QStringLiteral("[Inf]\r"));  // 6 bytes
    EXPECT_FALSE(state.offered());
    EXPECT_TRUE(state.readable());
    // empty() leaves a line break of 2 bytes and truncate() leaves 0 bytes, both too short to be
    // offered. The file itself stays.
    state.empty();
    EXPECT_EQ(folder.readBytes(relative()), QByteArray("\r\n"));
    state.truncate();
    EXPECT_TRUE(folder.exists(relative()));
    EXPECT_EQ(folder.readBytes(relative()), QByteArray());
}

TEST_F(RunStateTest, ADamagedStateIsKeptAsideBesideAnEarlierCopy) {
    folder.write(relative(), QStringLiteral("[Inf]\r\nReduce=junk\r\n"));
    folder.write(s("User/9А/Иванов/S--S.cfg.damaged"), QStringLiteral("older"));
    // The name ending in .damaged is taken, so the state moves to .damaged.2 and the older copy
    // keeps its content. The result is the full path of the new copy.
    EXPECT_EQ(RunState(userFolder()).setAside(), folder.file(s("User/9А/Иванов/S--S.cfg.damaged.2")));
    EXPECT_FALSE(folder.exists(relative()));
    EXPECT_EQ(folder.read(s("User/9А/Иванов/S--S.cfg.damaged")), QStringLiteral("older"));
    EXPECT_EQ(folder.read(s("User/9А/Иванов/S--S.cfg.damaged.2")), QStringLiteral("[Inf]\r\nReduce=junk\r\n"));
}

}  // namespace
