// The administrator changes the password on the settings page, with clicks and keys on the
// real window: a password is stored only when it can be stored as typed.

#include "admin/kffixture.h"

#include "platform/ui/frame.h"
#include "platform/ui/scrollbar.h"

#include "support/printers.h"
#include "support/userinput.h"

#include <gtest/gtest.h>

namespace MsgBox = platform::ui::MsgBox;

namespace {

class PasswordChangeTest : public KFFixture {
protected:
    PasswordChangeTest() {
        storePassword(QStringLiteral("admin"));
        UserInput::click(kf().TIn->widget());
        UserInput::type(kf().TIn->widget(), QStringLiteral("admin"));
        UserInput::click(kf().Com2->widget());
    }

    // The page is taller than the window: its scroll bar brings the password change into view.
    void scrollToThePasswordChange() const {
        QWidget* bar = kf().VS->widget();
        const auto shown = [this] {
            QWidget* box = kf().TP2->widget();
            QWidget* top = box->window();
            return top->rect().contains(QRect(box->mapTo(top, QPoint()), box->size())) &&
                   UserInput::widgetAt(kf().COMS(2).widget()) == kf().COMS(2).widget();
        };
        for (int turn = 0; turn < 200 && !shown(); ++turn)
            UserInput::click(bar, QPoint(bar->width() / 2, bar->height() - 4));
        ASSERT_TRUE(shown());
    }

    void change(const QString& current, const QString& typed, const QString& again) const {
        scrollToThePasswordChange();
        for (auto [box, text] : {std::pair{kf().TPO, current}, {kf().TP1, typed}, {kf().TP2, again}}) {
            UserInput::click(box->widget());
            UserInput::key(box->widget(), Qt::Key_End);
            UserInput::key(box->widget(), Qt::Key_Home, Qt::ShiftModifier);
            UserInput::key(box->widget(), Qt::Key_Delete);
            UserInput::type(box->widget(), text);
        }
        UserInput::click(kf().COMS(2).widget());
    }
};

TEST_F(PasswordChangeTest, APasswordTheCodePageCannotHoldIsRefusedAndTheOldOneStays) {
    ASSERT_EQ(state().RunMode, State::AdminAtWork);
    script->answerMessage(MsgBox::Ok);
    change(QStringLiteral("admin"), QStringLiteral("passπ"), QStringLiteral("passπ"));
    const QString told = messages().value(0);
    EXPECT_NE(told, lang("S7"));
    EXPECT_TRUE(told.contains(QStringLiteral("Пароль не изменён"))) << told.toStdString();
    EXPECT_FALSE(told.contains(QStringLiteral("passπ")));
    EXPECT_EQ(storedPassword(), QStringLiteral("admin"));

    // One that it can hold is stored as typed.
    script->answerMessage(MsgBox::Ok);
    change(QStringLiteral("admin"), QStringLiteral("пароль №2"), QStringLiteral("пароль №2"));
    EXPECT_EQ(messages().last(), lang("S7"));
    EXPECT_EQ(storedPassword(), QStringLiteral("пароль №2"));
}

TEST_F(PasswordChangeTest, AWrongCurrentPasswordIsToldAndNothingChanges) {
    script->answerMessage(MsgBox::Ok);
    change(QStringLiteral("Admin"), QStringLiteral("new"), QStringLiteral("new"));
    ASSERT_EQ(messages().size(), 1);
    EXPECT_TRUE(messages().last().contains(QStringLiteral("Текущий пароль"))) << messages().last().toStdString();
    EXPECT_EQ(storedPassword(), QStringLiteral("admin"));
    // The boxes keep what was typed, to be mended.
    EXPECT_EQ(kf().TP1->Text(), QStringLiteral("new"));
}

}  // namespace
