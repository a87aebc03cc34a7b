// The statistics window under each language of the program: its results-log table sorted by
// the columns a teacher sorts by, and the erase question on the program's own message box.

#include "sfwindowfixture.h"

#include "platform/ui/commandbutton.h"
#include "platform/ui/qtinteraction.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

using platform::ui::Interaction;

namespace {

// The parameter is a language name as it stands in the language file's name: "English" makes
// open() read Zero\English=LANG.TXT.
class SFLanguageTest : public SFWindowFixture, public testing::WithParamInterface<const char*> {
protected:
    // Runs ended at moments written as stations of each locale write them.
    void recordRuns() {
        registerStudent("А-1", "Иванов");
        registerStudent("А-1", "Петров");
        registerStudent("Б-2", "Сидоров");
        // The runs are recorded latest first, the reverse of the order expected after the sort by
        // moment. Scores are tenths of a percent, so 755 is shown as 75,5.
        recordRun("Сидоров", "Б-2", 755, 1000, 9, 10, 900, "05.03.2026", "10:15:00");
        recordRun("Иванов", "А-1", 90, 250, 2, 3, 667, "3/5/2026", "9:05:00 AM");
        recordRun("Петров", "А-1", 1000, 0, 10, 10, 1000, "28 Feb 2026", "23:59:59");
        recordRun("Петров", "А-1", 400, 0, 1, 1, 1000, "12.01.2026", "08:00:00");
    }

    static QStringList column(const ZQGrid& grid, int x) {
        QStringList cells;
        for (int y = 0; y <= grid.ToY(); ++y)
            cells << grid.Value(x, y);
        return cells;
    }

    // What the program's own message box showed when the erase button was clicked, and whether
    // Enter, pressed in it, left the results log.
    struct EraseBox {
        QString text;
        bool noIsDefault = false;
        bool closedByEnter = false;
    };
    static EraseBox eraseWithEnter() {
        EraseBox seen;
        // The real message boxes replace the scripted answers until the end of the method. The
        // scripted object is kept here and must be put back, because the fixture reads its
        // messages from it.
        std::unique_ptr<Interaction> scripted = Interaction::install(std::make_unique<platform::ui::QtInteraction>());
        QTimer poll;
        poll.setInterval(10);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            // Stopped before the key is sent, so that events handled during the key press cannot
            // start this handler a second time.
            poll.stop();
            seen.text = box->text();
            seen.noIsDefault = box->defaultButton() == box->button(QMessageBox::No);
            UserInput::key(box, Qt::Key_Return);
            seen.closedByEnter = !box->isVisible();
            // If Enter did not close the box, it is closed here with No; otherwise the click that
            // opened it would not return.
            if (!seen.closedByEnter)
                box->done(QMessageBox::No);
        });
        // The timer must run before the click, since the click returns after the box has closed.
        poll.start();
        UserInput::click(sf().ComDLog->widget());
        poll.stop();
        Interaction::install(std::move(scripted));
        return seen;
    }
};

TEST_P(SFLanguageTest, TheResultsLogSortsByMomentAndScoreAndEnterDoesNotErase) {
    recordRuns();
    open(QString::fromLatin1(GetParam()));
    ZQGrid& results = *sf().Grid2;
    ASSERT_EQ(results.ToY(), 3);

    GridClicks::header(results, 3);
    // A sort by text would put 05.03.2026 first. Here 12.01 counts as 12 January and 3/5 as 5
    // March, so 9:05 AM stands before 10:15 of the same day.
    EXPECT_EQ(column(results, 3), QStringList({"12.01.2026 - 08:00:00", "28 Feb 2026 - 23:59:59", "3/5/2026 - 9:05:00 AM",
                                               "05.03.2026 - 10:15:00"}));
    EXPECT_EQ(column(results, 0), QStringList({"Петров", "Петров", "Иванов", "Сидоров"}));
    GridClicks::header(results, 4);
    // The order is numeric: as text, "100" would come before "40". The second click on the header
    // reverses it.
    EXPECT_EQ(column(results, 4), QStringList({"9", "40", "75,5", "100"}));
    GridClicks::header(results, 4);
    EXPECT_EQ(column(results, 4), QStringList({"100", "75,5", "40", "9"}));
    EXPECT_EQ(column(results, 6), QStringList({"10/10(100)", "9/10(90)", "1/1(100)", "2/3(66,7)"}));

    const QByteArray log = folder.readBytes(QStringLiteral("Zero/SN.cfg"));
    const EraseBox box = eraseWithEnter();
    EXPECT_EQ(box.text, lang("S16").replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    EXPECT_TRUE(box.noIsDefault);
    EXPECT_TRUE(box.closedByEnter);
    EXPECT_EQ(folder.readBytes(QStringLiteral("Zero/SN.cfg")), log);
    EXPECT_EQ(results.ToY(), 3);
    EXPECT_EQ(sf().Grid->ToY(), 2);
}

INSTANTIATE_TEST_SUITE_P(Languages, SFLanguageTest, testing::Values("Russian", "English"),
                         [](const testing::TestParamInfo<const char*>& language) { return std::string(language.param); });

}  // namespace
