// A student without a mouse: the whole road by the keyboard alone, in the plain look and in
// the shipped skin. Every key goes to the window and reaches the widget that has the focus:
// sign-in at the entry form, a sample test with every question type, an attachment opened and
// closed, the results view and its close.

#include "e2e/studentroad.h"

#include "controls/zqcaps/zqcaps.h"
#include "controls/zqlink/zqlink.h"
#include "controls/zqlist/zqlist.h"
#include "controls/zqrich/zqrich.h"
#include "core/forms.h"
#include "core/product.h"
#include "core/scramble.h"
#include "core/state.h"
#include "platform/rich/richtextbox.h"
#include "platform/ui/combobox.h"
#include "platform/ui/commandbutton.h"
#include "platform/ui/image.h"
#include "platform/ui/listbox.h"
#include "platform/ui/textbox.h"
#include "testing/bf/bf.h"
#include "testing/fadd/fadd.h"
#include "testing/gf/gf.h"
#include "testing/zqcentral/zqcentral.h"
#include "testing/zqcontrol/zqcontrol.h"
#include "testing/zqnt/zqnt.h"

#include "support/userinput.h"

#include <gtest/gtest.h>

namespace {

QString s(const char* text) { return QString::fromUtf8(text); }

class KeyboardRoadTest : public StudentRoad, public testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        useSkin(QString::fromLatin1(GetParam()));
        const QString zero = ScrambleText(QStringLiteral("0"));
        folder.write(studentFile(group, name, "W--W.cfg"),
                     QStringLiteral("[ART]\r\nr1=%1\r\nr2=%1\r\nr3=%1\r\nr4=%1\r\n").arg(zero));
        folder.write(studentFile(group, name, "SYS.log"), QStringLiteral("registered\r\n"));
    }

    // Presses Tab in the window of `surface` until the focus is on the widget or inside it.
    static bool tabTo(QWidget* surface, const QWidget* target) {
        for (int tab = 0; tab < 40; ++tab) {
            const QWidget* focus = UserInput::focus(surface);
            if (focus == target || target->isAncestorOf(focus))
                return true;
            UserInput::key(surface, Qt::Key_Tab);
        }
        return false;
    }
    void keys(std::initializer_list<Qt::Key> pressed) const {
        for (const Qt::Key key : pressed)
            UserInput::key(surface(), key);
    }
    QWidget* surface() const { return window().widget(); }
    QWidget* list(const char* listName) const {
        return window().LD->ZQC()->findChild<platform::ui::ListBox*>(QString::fromLatin1(listName))->widget();
    }
    QWidget* row(int index) const { return window().LD->Link()(index).widget(); }

    // The rows of a check list or the one row of a one-answer list, ticked or chosen by keys.
    void pick(const QList<int>& rows, bool checkList) const {
        for (const int r : rows) {
            if (skinned()) {
                ASSERT_TRUE(tabTo(surface(), row(r))) << r;
                UserInput::key(surface(), Qt::Key_Space);
                continue;
            }
            ASSERT_TRUE(tabTo(surface(), list(checkList ? "LST" : "lkt")));
            UserInput::key(surface(), Qt::Key_Home);
            for (int i = 0; i < r; ++i)
                UserInput::key(surface(), Qt::Key_Down);
            if (checkList)
                UserInput::key(surface(), Qt::Key_Space);
        }
    }

    // The attachment of the question, opened from its button and closed with Escape.
    void lookAt(const QString& caption) const {
        QWidget* button = skinned() ? window().Cap4->widget() : window().Com4->widget();
        ASSERT_TRUE(tabTo(surface(), button));
        script->answerPopup(caption);
        UserInput::key(surface(), Qt::Key_Space);
        ASSERT_TRUE(state().fAddOpen);
        fAdd& viewer = forms::fAdd();
        EXPECT_TRUE(viewer.window()->isVisible());
        EXPECT_FALSE(viewer.IMG->Picture().isNull());
        EXPECT_FALSE(window().widget()->isEnabled());
        UserInput::key(viewer.widget(), Qt::Key_Escape);
        EXPECT_FALSE(state().fAddOpen);
        EXPECT_TRUE(window().widget()->isEnabled());
    }

    const QString name = s("Анна Петрова");
    const QString group = s("8Б");
    const QString test = s("География");
};

TEST_P(KeyboardRoadTest, AStudentTakesASampleTestWithTheKeyboardAlone) {
    startProgram([&](BF& bf) {
        QWidget* form = bf.widget();
        ASSERT_TRUE(tabTo(form, bf.ltG->TXT()->widget()));
        UserInput::type(form, group);
        ASSERT_TRUE(tabTo(form, bf.ltN->TXT()->widget()));
        UserInput::type(form, name);
        EXPECT_TRUE(bf.ltN->Wrong());
        ASSERT_TRUE(tabTo(form, bf.cbT->widget()));
        UserInput::key(form, Qt::Key_Down);
        EXPECT_EQ(bf.cbT->Text(), test);
        ASSERT_TRUE(tabTo(form, bf.Com3->widget()));
        UserInput::key(form, Qt::Key_Space);
    });
    ASSERT_TRUE(state().GFOpen) << script->texts("message").join(u'|').toStdString();
    EXPECT_EQ(window().skinned(), skinned());

    QStringList shown;
    while (state().RunMode == State::Testing && shown.size() < 4) {
        const QString file = shownFile();
        shown << file;
        SCOPED_TRACE(file.toStdString());
        if (file == "01.txt") {
            lookAt(s("Рисунок «Строение Земли»"));
            pick({1}, false);
        } else if (file == "02.txt") {
            pick({0, 1, 4}, true);
        } else if (file == "03.txt") {
            // The focus starts in the typed-answer box.
            UserInput::type(surface(), "40");
        } else {
            pick({2}, false);
        }
        UserInput::key(surface(), Qt::Key_Return);
    }
    ASSERT_EQ(state().RunMode, State::RunFinished) << shown.join(u' ').toStdString();
    EXPECT_EQ(shown.size(), 4);
    const QStringList& answers = QStringList(engine().run().Answers.begin(), engine().run().Answers.end());
    EXPECT_TRUE(answers.contains("1") && answers.contains("0;1;4") && answers.contains("40") && answers.contains("2"))
        << answers.join(u'|').toStdString();
    EXPECT_TRUE(window().RTW->Text().startsWith(s("\r\nАнна Петрова, оценка «5»: 7 из 7 баллов (100 %). Отлично!")))
        << window().RTW->Text().toStdString();
    EXPECT_EQ(records(studentFile(group, name, "W--W.cfg")).mid(0, 5), (QStringList{"[ART]", "r1=7", "r2=7", "r3=4", "r4=4"}));

    // The results view is closed from the keyboard too, which ends the program.
    ASSERT_TRUE(tabTo(surface(), skinned() ? window().pCap->widget() : window().PCom->widget()));
    UserInput::key(surface(), Qt::Key_Space);
    EXPECT_FALSE(state().GFOpen);
    EXPECT_FALSE(state().MDIOpen);
}

INSTANTIATE_TEST_SUITE_P(Looks, KeyboardRoadTest, testing::Values("", "Sky"),
                         [](const testing::TestParamInfo<const char*>& look) {
                             return *look.param ? std::string("Skinned") : std::string("Plain");
                         });

}  // namespace
