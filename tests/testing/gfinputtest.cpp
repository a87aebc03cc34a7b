// The test window driven as a student drives it: keys reach the widget that has the focus,
// clicks the widget that lies at the point, in the plain look and in the shipped skin.

#include "testing/gfrunfixture.h"

#include "controls/zqcaps/zqcaps.h"
#include "controls/zqlink/zqlink.h"
#include "controls/zqrich/zqrich.h"
#include "core/forms.h"
#include "core/state.h"
#include "platform/rich/richtextbox.h"
#include "platform/ui/commandbutton.h"
#include "platform/ui/listbox.h"
#include "platform/ui/textbox.h"
#include "testing/fadd/fadd.h"
#include "testing/gf/gf.h"
#include "testing/zqcentral/zqcentral.h"
#include "testing/zqcontrol/zqcontrol.h"
#include "testing/zqnt/zqnt.h"

#include "support/userinput.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QListWidget>

#include <gtest/gtest.h>

namespace {

QString s(const char* text) { return QString::fromUtf8(text); }

class InputTest : public RunFixture {
protected:
    QWidget* surface() const { return window().widget(); }
    // Presses Tab until the focus is on the widget (or inside it); false when it never comes.
    bool tabTo(const QWidget* target, Qt::KeyboardModifiers modifiers = {}) const {
        for (int tab = 0; tab < 20; ++tab) {
            if (focusIn(target))
                return true;
            UserInput::key(surface(), Qt::Key_Tab, modifiers);
        }
        return focusIn(target);
    }
    bool focusIn(const QWidget* target) const {
        const QWidget* focus = UserInput::focus(surface());
        return focus == target || target->isAncestorOf(focus);
    }
    platform::ui::ListBox& list(const char* name) const {
        return *window().LD->ZQC()->findChild<platform::ui::ListBox*>(QString::fromLatin1(name));
    }
    const std::vector<QString>& answers() const { return engine().run().Answers; }
};

TEST_F(InputTest, TabbingThroughAOneAnswerListChoosesNothing) {
    writeQuestion("q1.txt", choice(2, s("Сколько будет 2+2?"), {"3", "4", "5"}, "1"));
    writeQuestion("q2.txt", choice(2, s("Сколько будет 2+3?"), {"4", "5"}, "1"));
    writeRunLength(2);
    start();
    QWidget* options = list("lkt").widget();
    ASSERT_TRUE(tabTo(options));
    EXPECT_EQ(list("lkt").ListIndex(), -1);
    EXPECT_TRUE(static_cast<QListWidget*>(options)->selectedItems().isEmpty());
    UserInput::click(window().Com2->widget());
    // Nothing was chosen, so Answer moved on as Skip does.
    EXPECT_EQ(shownFile(), "q2.txt");
    EXPECT_EQ(answers()[0], QString());

    // A key that moves the selection chooses.
    ASSERT_TRUE(tabTo(options));
    UserInput::key(options, Qt::Key_Down);
    EXPECT_EQ(window().LD->Answer(), "1");
}

TEST_F(InputTest, ADoubleClickOnASkinnedOptionFlipsItTwice) {
    useSkin(true);
    writeQuestion("q1.txt", choice(1, s("Какие числа чётные?"), {"2", "3", "4"}, "0;2"));
    writeQuestion("q2.txt", choice(2, s("Сколько будет 2+2?"), {"3", "4", "5"}, "1"));
    writeRunLength(2);
    start();
    zqCentral& area = *window().LD;
    UserInput::doubleClick(area.Link()(0).widget(), QPoint(60, 10));
    EXPECT_EQ(area.Answer(), QString());
    UserInput::click(area.Link()(2).widget(), QPoint(60, 10));
    EXPECT_EQ(area.Answer(), "2");
    UserInput::click(window().Cap2->widget());
    EXPECT_EQ(answers()[0], "2");

    // In a one-answer list the second click finds the option chosen and leaves it so.
    UserInput::doubleClick(area.Link()(1).widget(), QPoint(60, 10));
    EXPECT_EQ(area.Answer(), "1");
    EXPECT_EQ(area.Link()(1).Value(), zqLink::OptionOn);
}

// Tests that run in both looks.
class LooksInputTest : public InputTest, public testing::WithParamInterface<bool> {
protected:
    void SetUp() override { useSkin(GetParam()); }

    // The widget a student clicks for a button of the row in the window's look.
    QWidget* button(platform::ui::CommandButton* plain, zqCaps* skinned) const {
        return inSkin() ? skinned->widget() : plain->widget();
    }
    bool inSkin() const { return GetParam(); }
    QWidget* answerButton() const { return button(window().Com2, window().Cap2); }
    QWidget* skipButton() const { return button(window().Com1, window().Cap1); }
    QWidget* attachmentsButton() const { return button(window().Com4, window().Cap4); }
    // The widget where option row of a list question is clicked.
    QWidget* option(int row) const {
        zqCentral& area = *window().LD;
        if (inSkin())
            return area.Link()(row).widget();
        auto* view = static_cast<QListWidget*>(list("lkt").widget());
        return view->viewport();
    }
    QPoint optionPoint(int row) const {
        if (inSkin())
            return QPoint(60, 10);
        auto* view = static_cast<QListWidget*>(list("lkt").widget());
        return view->visualItemRect(view->item(row)).center();
    }

    // Chooses an option of a one-answer list with the keys, the focus at the start of the list.
    void chooseByKeys(int row) const {
        if (inSkin()) {
            for (int i = 0; i < row; ++i)
                UserInput::key(surface(), Qt::Key_Tab);
            UserInput::key(surface(), Qt::Key_Space);
            return;
        }
        UserInput::key(surface(), Qt::Key_Home);
        for (int i = 0; i < row; ++i)
            UserInput::key(surface(), Qt::Key_Down);
    }

    void writePicture(const QString& name) const {
        QImage picture(120, 80, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        ASSERT_TRUE(picture.save(folder.file(QStringLiteral("Data/") + test + u'/' + name), "PNG"));
    }
};

TEST_P(LooksInputTest, AnOpenAttachmentViewerHoldsTheTestWindowUntilEscapeClosesIt) {
    QuestionParts first = choice(2, s("Что на рисунке?"), {"Земля", "Луна"}, "0");
    first.attachments = {{testFolder() + QStringLiteral("\\picture.png"), 1, s("Рисунок")}};
    writeQuestion("q1.txt", first);
    writeQuestion("q2.txt", choice(2, s("Сколько будет 2+2?"), {"3", "4"}, "1"));
    writeRunLength(2);
    writePicture("picture.png");
    start();
    script->answerPopup(s("Рисунок"));
    UserInput::click(attachmentsButton());
    ASSERT_TRUE(state().fAddOpen);
    fAdd& viewer = forms::fAdd();
    ASSERT_TRUE(viewer.window()->isVisible());
    EXPECT_FALSE(window().widget()->isEnabled());

    // The test window takes no click while the viewer is open.
    UserInput::click(option(1), optionPoint(1));
    UserInput::click(skipButton());
    UserInput::click(answerButton());
    EXPECT_EQ(window().LD->Answer(), QString());
    EXPECT_EQ(shownFile(), "q1.txt");
    EXPECT_TRUE(viewer.window()->isVisible());
    // The viewer stays over the test window.
    const QWidget* top = UserInput::widgetAt(viewer.widget());
    EXPECT_TRUE(top == viewer.widget() || viewer.widget()->isAncestorOf(top)) << top->objectName().toStdString();

    // Escape closes the viewer, as its close box does, and the student goes on by keyboard.
    UserInput::key(viewer.widget(), Qt::Key_Escape);
    EXPECT_FALSE(state().fAddOpen);
    EXPECT_TRUE(window().widget()->isEnabled());
    UserInput::click(option(1), optionPoint(1));
    EXPECT_EQ(window().LD->Answer(), "1");
}

// A student without a mouse: the focus starts where the answer is given, Enter answers, and
// Tab leaves the typed-answer box instead of typing into it.
TEST_P(LooksInputTest, TheFocusStartsAtTheAnswerAndEnterAnswersEveryType) {
    writeQuestion("q1.txt", choice(2, s("Сколько будет 2+2?"), {"3", "4", "5"}, "1"));
    writeQuestion("q2.txt", typed(s("Сколько будет 6*7?"), "42"));
    writeQuestion("q3.txt", choice(1, s("Какие числа чётные?"), {"2", "3", "4"}, "0;2"));
    writeQuestion("q4.txt", choice(2, s("Сколько будет 1+1?"), {"1", "2"}, "1"));
    writeRunLength(4);
    writeGrades({{0, 100, "%r1"}});
    start();
    zqCentral& area = *window().LD;

    // A one-answer list: the focus chooses nothing; a key does.
    ASSERT_TRUE(focusIn(inSkin() ? area.Link()(0).widget() : list("lkt").widget()));
    EXPECT_EQ(area.Answer(), QString());
    chooseByKeys(1);
    EXPECT_EQ(area.Answer(), "1");
    UserInput::key(surface(), Qt::Key_Return);
    EXPECT_EQ(answers()[0], "1");

    // A typed answer: Tab and Shift+Tab move the focus and type nothing.
    ASSERT_EQ(shownFile(), "q2.txt");
    QWidget* box = inSkin() ? area.RTB()->RTB()->widget() : area.ZQC()->findChild<platform::ui::TextBox*>("TD")->widget();
    ASSERT_TRUE(focusIn(box));
    UserInput::type(surface(), "42");
    UserInput::key(surface(), Qt::Key_Tab);
    EXPECT_FALSE(focusIn(box));
    UserInput::key(surface(), Qt::Key_Tab, Qt::ShiftModifier);
    ASSERT_TRUE(focusIn(box));
    EXPECT_EQ(area.Answer(), "42");
    UserInput::key(surface(), Qt::Key_Return);
    EXPECT_EQ(answers()[1], "42");

    // A check list: Space ticks the row that has the focus.
    ASSERT_EQ(shownFile(), "q3.txt");
    ASSERT_TRUE(focusIn(inSkin() ? area.Link()(0).widget() : list("LST").widget()));
    UserInput::key(surface(), Qt::Key_Space);
    if (inSkin()) {
        UserInput::key(surface(), Qt::Key_Tab);
        UserInput::key(surface(), Qt::Key_Tab);
        ASSERT_TRUE(focusIn(area.Link()(2).widget()));
    } else {
        UserInput::key(surface(), Qt::Key_Down);
        UserInput::key(surface(), Qt::Key_Down);
    }
    UserInput::key(surface(), Qt::Key_Space);
    EXPECT_EQ(area.Answer(), "0;2");
    UserInput::key(surface(), Qt::Key_Return);
    EXPECT_EQ(answers()[2], "0;2");

    // The last question by the Answer button, reached with Tab and pressed with Space.
    ASSERT_EQ(shownFile(), "q4.txt");
    chooseByKeys(1);
    ASSERT_TRUE(tabTo(answerButton()));
    UserInput::key(surface(), Qt::Key_Space);
    EXPECT_EQ(answers()[3], "1");
    EXPECT_EQ(state().RunMode, State::RunFinished);
}

// The skinned typed answer is the answer area's rich-text box: Enter there answers too, and the
// answer holds no line break.
TEST_P(LooksInputTest, EnterInTheTypedBoxAnswersWithoutALineBreak) {
    writeQuestion("q1.txt", typed(s("Длина экватора, тыс. км?"), "40", {u'1', {40, 40, 2}}));
    writeQuestion("q2.txt", typed(s("Сколько будет 6*7?"), "42"));
    writeRunLength(2);
    writeGrades({{0, 100, "%r1"}});
    start();
    zqCentral& area = *window().LD;
    QWidget* box = inSkin() ? area.RTB()->RTB()->widget() : area.ZQC()->findChild<platform::ui::TextBox*>("TD")->widget();
    UserInput::click(box);
    UserInput::type(surface(), "40");
    UserInput::key(surface(), Qt::Key_Return);
    EXPECT_EQ(answers()[0], "40");
    EXPECT_EQ(shownFile(), "q2.txt");
    EXPECT_EQ(engine().run().Counters[0], 2);

    // A line break pasted in is no part of the answer either.
    QGuiApplication::clipboard()->setText(QStringLiteral("4\r\n2\n"));
    UserInput::key(surface(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(area.Answer(), "42");
    UserInput::key(surface(), Qt::Key_Return);
    EXPECT_EQ(answers()[1], "42");
}

// The report of a finished run is read, never edited.
TEST_P(LooksInputTest, TheResultsReportIsLocked) {
    writeQuestion("q1.txt", choice(2, s("Сколько будет 2+2?"), {"3", "4"}, "0"));
    writeRunLength(1);
    writeGrades({{0, 100, "%r1"}});
    start();
    chooseByKeys(0);
    UserInput::key(surface(), Qt::Key_Return);
    ASSERT_EQ(state().RunMode, State::RunFinished);
    const QString report = window().RTW->Text();
    ASSERT_TRUE(tabTo(window().RTW->RTB()->widget()));
    UserInput::type(surface(), "abc");
    UserInput::key(surface(), Qt::Key_Return);
    EXPECT_EQ(window().RTW->Text(), report);
}

INSTANTIATE_TEST_SUITE_P(Looks, LooksInputTest, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& look) { return look.param ? "Skinned" : "Plain"; });

// The plain typed-answer box shows its 18-point digits whole, however low the answer area is.
TEST_F(InputTest, ThePlainTypedBoxIsTallEnoughForItsFont) {
    writeQuestion("q1.txt", typed(s("Сколько будет 6*7?"), "42"));
    writeRunLength(1);
    start();
    QWidget* box = window().LD->ZQC()->findChild<platform::ui::TextBox*>("TD")->widget();
    for (const double height : {1695.0, 2500.0, 4680.0}) {
        SCOPED_TRACE(height);
        window().LD->setHeight(height);
        EXPECT_GE(box->height(), box->sizeHint().height());
        EXPECT_LE(box->geometry().bottom(), box->parentWidget()->height());
    }
}

}  // namespace
