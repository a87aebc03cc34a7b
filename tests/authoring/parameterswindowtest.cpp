// The editor on the test's grade messages and run length (the question list's Ctrl+A), as the
// teacher meets it.

#include "editorwindowfixture.h"

#include "authoring/ff/ff.h"
#include "authoring/steps/gradingstep.h"
#include "controls/zqgrid/zqgrid.h"
#include "core/forms.h"
#include "core/scramble.h"
#include "core/state.h"
#include "platform/files/clsini.h"
#include "platform/files/filesystem.h"
#include "platform/ui/commandbutton.h"
#include "platform/ui/controlarray.h"
#include "platform/ui/interaction.h"
#include "platform/ui/label.h"
#include "platform/ui/scrollbar.h"
#include "platform/ui/textbox.h"

#include "support/printers.h"
#include "support/userinput.h"

#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>

#include <gtest/gtest.h>

using platform::files::FileSystem;
namespace MsgBox = platform::ui::MsgBox;

namespace {

// The folder gets five questions, which is where the run-length bar takes its maximum of 5 from.
class ParametersWindowTest : public EditorWindowFixture {
protected:
    ParametersWindowTest() {
        for (const char* name : {"q1.txt", "q2.txt", "q3.txt", "q4.txt", "q5.txt"}) {
            QuestionParts parts = question(2, {QStringLiteral("A"), QStringLiteral("B")});
            parts.right = QStringLiteral("0");
            writeQuestion(QLatin1String(name), parts);
        }
    }

    // The grade messages as stored: from, to and the message of each record.
    QStringList gradeRecords() const {
        // Each record ends in a separator. Once trimming has removed the line end, the split
        // leaves an empty part at the end, which removeLast drops; kept, it would appear as a
        // record of its own.
        QStringList records = FileSystem::readText(gFold() + QStringLiteral("msg.cfg")).trimmed().split(u'>');
        records.removeLast();
        QStringList shown;
        // Bounds are stored plus 100, so 100 and 200 read as "0 100", followed by the plain
        // message.
        for (const QString& record : records)
            shown << QString::number(record.left(3).toInt() - 100) + u' ' + QString::number(record.mid(3, 3).toInt() - 100) +
                         u' ' + UnscrambleText(record.mid(6), true);
        return shown;
    }
};

TEST_F(ParametersWindowTest, CtrlAOpensTheParametersOnceAndOneSaveAndLeaveCloses) {
    // The list's menu button, opened and closed again, keeps the focus.
    script->answerPopup(QString());
    UserInput::click(forms::FF().cMEN->widget());
    int opened = 0;
    // The handler has to be registered before the key is pressed, because the window is shown,
    // used and left while that key press is still being handled.
    whenShownAgain([&](EditorUser& teacher) {
        ++opened;
        EXPECT_TRUE(editor->MessageMode());
        // The cell is clicked before typing, as TOp23 writes to the selected cell.
        EditorUser::cell(*editor->grading->Grid2, 2, 0);
        EditorUser::retype(*editor->grading->TOp23, QStringLiteral("Хорошо"));
        teacher.menu(*editor->cSavEx);
    });
    UserInput::key(forms::FF().cMEN->widget(), Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(opened, 1);
    EXPECT_FALSE(editor->window()->isVisible());
    // A single entry here, together with the counter, shows that the shortcut did not open the
    // window twice.
    EXPECT_EQ(script->texts(QStringLiteral("modal")), QStringList{QStringLiteral("frm")});
    // Just the message was typed; the bounds 0 and 100 are expected without any input.
    EXPECT_EQ(gradeRecords(), QStringList{QStringLiteral("0 100 Хорошо")});
}

TEST_F(ParametersWindowTest, EveryGradeMessageIsShownAndKeptAlsoPastTheTwentieth) {
    QString content;
    QStringList stored;
    for (int i = 0; i < 25; ++i) {
        // Record i covers 4i to 4i + 3 percent. The last, i = 24, is stored as 196 and 199 and
        // expected back as "96 99".
        content += QStringLiteral("%1%2").arg(100 + 4 * i).arg(103 + 4 * i) + ScrambleText(QStringLiteral("Оценка %1").arg(i), true) + u'>';
        stored << QStringLiteral("%1 %2 Оценка %3").arg(4 * i).arg(4 * i + 3).arg(i);
    }
    folder.write(QStringLiteral("Data/Demo/msg.cfg"), content + QStringLiteral("\r\n"));
    editParameters([&](EditorUser& teacher) {
        ZQGrid& grid = *editor->grading->Grid2;
        EXPECT_EQ(grid.ToY(), 24);
        EditorUser::cell(grid, 2, 24);
        // Clicking a cell loads its text into the editor, also in a row far below the twentieth.
        EXPECT_EQ(editor->grading->TOp23->Text(), QStringLiteral("Оценка 24"));
        EditorUser::retype(*editor->grading->TOp23, QStringLiteral("Отлично"));
        EditorUser::click(editor->grading->ComClearGrid2(1));
        // The added row follows index 24, so it is row 25.
        EditorUser::cell(grid, 0, 25);
        EditorUser::retype(*editor->grading->TOp23, QStringLiteral("100"));
        EditorUser::cell(grid, 1, 25);
        EditorUser::retype(*editor->grading->TOp23, QStringLiteral("100"));
        EditorUser::cell(grid, 2, 25);
        EditorUser::retype(*editor->grading->TOp23, QStringLiteral("Всё верно"));
        teacher.menu(*editor->cSavEx);
    });
    // The edited record is replaced before the new one is appended; the other way round, last()
    // would be the added record.
    stored.last() = QStringLiteral("96 99 Отлично");
    stored << QStringLiteral("100 100 Всё верно");
    EXPECT_EQ(gradeRecords(), stored);
}

// The run-length bar of a test of five questions: its thumb stands where its value lies, one
// fifth of the way per question, and a click beside the thumb moves it by one question.
TEST_F(ParametersWindowTest, TheRunLengthBarShowsItsValueFromTheLeft) {
    // Returns the groove and the thumb as the style would draw them, in the bar's own coordinates.
    // The style option is filled by hand because QScrollBar's initStyleOption is protected and
    // cannot be called from here.
    const auto slider = [](QScrollBar* bar) {
        QStyleOptionSlider option;
        option.initFrom(bar);
        option.orientation = bar->orientation();
        option.minimum = bar->minimum();
        option.maximum = bar->maximum();
        option.sliderPosition = bar->sliderPosition();
        option.sliderValue = bar->value();
        option.singleStep = bar->singleStep();
        option.pageStep = bar->pageStep();
        option.upsideDown = bar->invertedAppearance();
        // Styles read the direction from this flag as well as from the orientation.
        if (bar->orientation() == Qt::Horizontal)
            option.state |= QStyle::State_Horizontal;
        const QRect groove = bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarGroove, bar);
        const QRect thumb = bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, bar);
        return std::make_pair(groove, thumb);
    };
    editParameters([&](EditorUser& teacher) {
        platform::ui::ScrollBar& runLength = *editor->grading->VSAll;
        auto* bar = qobject_cast<QScrollBar*>(runLength.widget());
        // A failed ASSERT in here leaves just this lambda, not the test around it.
        ASSERT_EQ(runLength.Max(), 5);
        ASSERT_EQ(runLength.Value(), 1);
        auto [groove, thumb] = slider(bar);
        EXPECT_EQ(thumb.left(), groove.left());
        // With values from 1 to 5 and a page of one question the thumb would take about a fifth of
        // the groove. The limit of a quarter leaves room for the style's rounding.
        EXPECT_LE(thumb.width(), groove.width() / 4) << "a thumb wider than a question's share";
        // A click on the groove right of the thumb: one question more.
        UserInput::click(bar, QPoint((thumb.right() + groove.right()) / 2, bar->height() / 2));
        EXPECT_EQ(runLength.Value(), 2);
        // Three clicks lead from 2 to 5. The remaining two check that the value stays at the
        // maximum.
        for (int turn = 0; turn < 5; ++turn)
            UserInput::click(bar, QPoint(groove.right() - 2, bar->height() / 2));
        EXPECT_EQ(runLength.Value(), 5);
        // The rectangles are a snapshot and have to be taken again after the value has changed.
        std::tie(groove, thumb) = slider(bar);
        EXPECT_EQ(thumb.right(), groove.right());
        EXPECT_TRUE(editor->grading->Label11->Caption().endsWith(u'5'));
        teacher.menu(*editor->cSavEx);
    });
    ClsINI runLength;
    runLength.setFileName(gFold() + QStringLiteral("Alls.cfg"));
    // Five questions are stored as 4, counted from zero. The file is read after the window has
    // saved and closed.
    EXPECT_EQ(UnscrambleText(runLength.Value(QStringLiteral("Inf"), QStringLiteral("Alled")), true), QStringLiteral("4"));
}

}  // namespace
