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

INSTANTIATE_TEST_SUITE_P(Looks, LooksInputTest, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& look) { return look.param ? "Skinned" : "Plain"; });

}  // namespace
