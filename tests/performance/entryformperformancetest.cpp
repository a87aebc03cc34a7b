// The entry form of a school with many groups: its load takes time in proportion to the groups.

#include "controls/zqlist/zqlist.h"
#include "core/forms.h"
#include "core/state.h"
#include "platform/files/clsini.h"
#include "platform/files/programfolder.h"
#include "platform/ui/listbox.h"
#include "testing/bf/bf.h"

#include "support/programfixture.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

QString groupName(int group) { return QStringLiteral("Группа %1").arg(group, 3, 10, QLatin1Char('0')); }

class EntryFormPerformanceTest : public ProgramDataFixture {
protected:
    // Groups of five students each, and forty tests.
    void makeSchool(int groups) const {
        QDir(folder.file(QStringLiteral("User"))).removeRecursively();
        for (int g = 0; g < groups; ++g)
            for (int s = 0; s < 5; ++s)
                QDir().mkpath(folder.file(QStringLiteral("User/%1/Ученик %2").arg(groupName(g)).arg(s)));
        for (int t = 0; t < 40; ++t)
            QDir().mkpath(folder.file(QStringLiteral("Data/Тест %1").arg(t)));
    }

    // The entry form loaded and shown, and a group chosen; the seconds that took.
    static double openAndChoose(int groups) {
        forms::discardAll();
        QElapsedTimer timer;
        timer.start();
        BF& bf = forms::BF();
        bf.Show();
        bf.ltG->setText(groupName(0));
        QApplication::processEvents();
        const double seconds = static_cast<double>(timer.nsecsElapsed()) / 1e9;
        EXPECT_EQ(bf.ltG->LST()->ListCount(), 1);
        EXPECT_EQ(bf.ltN->LST()->ListCount(), 5);
        bf.ltG->setText(QString());
        EXPECT_EQ(bf.ltG->LST()->ListCount(), groups);
        forms::discardAll();
        return seconds;
    }
};

TEST_F(EntryFormPerformanceTest, TheFormOfFourTimesTheGroupsTakesAboutFourTimesAsLong) {
    state().Lang().setFileName(platform::files::ProgramFolder::path() + QStringLiteral("\\Zero\\Russian=LANG.TXT"));
    constexpr int fewer = 100;
    constexpr int more = 400;
    double fewerSeconds = 1e9;
    double moreSeconds = 1e9;
    // The best of five rounds; a quadratic load would take sixteen times as long.
    makeSchool(fewer);
    for (int round = 0; round < 5; ++round)
        fewerSeconds = std::min(fewerSeconds, openAndChoose(fewer));
    makeSchool(more);
    for (int round = 0; round < 5; ++round)
        moreSeconds = std::min(moreSeconds, openAndChoose(more));
    RecordProperty("seconds_100", QString::number(fewerSeconds).toStdString());
    RecordProperty("seconds_400", QString::number(moreSeconds).toStdString());
    EXPECT_LT(moreSeconds / fewerSeconds, 8.0) << fewerSeconds << " s for 100 groups, " << moreSeconds << " s for 400";
}

}  // namespace
