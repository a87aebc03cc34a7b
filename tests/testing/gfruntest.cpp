// Whole runs through the real test window, plain and skinned.

#include "testing/gfrunfixture.h"

#include "controls/zqrich/zqrich.h"
#include "core/engine/zqnt.h"
#include "core/state.h"
#include "platform/ui/interaction.h"
#include "testing/gf/gf.h"

#include <gtest/gtest.h>

namespace {

QString s(const char* text) { return QString::fromUtf8(text); }

class RunTest : public RunFixture, public testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        useSkin(GetParam());
        writeQuestion("q1.txt", choice(1, s("Какие числа чётные?"), {"2", "3", "4"}, "0;2", {u'0', {3, 1}}));
        writeQuestion("q2.txt", choice(2, s("Сколько будет 2+2?"), {"3", "4", "5"}, "1", {u'0', {2, 1}}));
        writeQuestion("q3.txt", typed(s("Сколько будет 1/4?"), "[1/4]", {u'0', {5, 2}}));
        writeRunLength(3);
        writeGrades({{0, 59, s("Плохо, %nm")}, {60, 100, s("Хорошо: %r1 из %r2")}});
    }
};

TEST_P(RunTest, AllAnsweredRightInOrder) {
    start();
    EXPECT_EQ(shownFile(), "q1.txt");
    tick(0);
    tick(2);
    answer();
    EXPECT_EQ(shownFile(), "q2.txt");
    choose(1);
    answer();
    EXPECT_EQ(shownFile(), "q3.txt");
    type(s("0,25"));
    answer();
    EXPECT_EQ(state().RunMode, State::RunFinished);
    EXPECT_TRUE(engine().IsEND());
    EXPECT_EQ(window().RTW->Text().trimmed(), s("Хорошо: 10 из 10"));
}

INSTANTIATE_TEST_SUITE_P(Looks, RunTest, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& look) { return look.param ? "Skinned" : "Plain"; });

}  // namespace
