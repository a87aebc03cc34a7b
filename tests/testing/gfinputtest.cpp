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
#include "testing/gf/gf.h"
#include "testing/zqcentral/zqcentral.h"
#include "testing/zqcontrol/zqcontrol.h"
#include "testing/zqnt/zqnt.h"

#include "support/userinput.h"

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

}  // namespace
