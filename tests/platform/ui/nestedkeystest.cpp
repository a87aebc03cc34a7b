// A key handler that shows a modal window: the keys typed there do not make the key that
// opened it count again when it goes on to the parent widgets.

#include "platform/ui/commandbutton.h"
#include "platform/ui/form.h"
#include "platform/ui/keys.h"
#include "platform/ui/textbox.h"

#include "support/testscript.h"
#include "support/userinput.h"

#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace platform::ui;

namespace {

// Ctrl+A is sent to the button, the list form handles it through its key preview, and the handler
// stays inside a modal dialog while other keys are typed there. Only then does the first key go
// on.
TEST(NestedKeysTest, AKeyThatOpensAModalWindowIsRaisedOnce) {
    TestScript script;
    auto list = std::make_unique<Form>(QStringLiteral("FF"));
    list->setKeyPreview(true);
    list->Move(0, 0, 6000, 4500);
    auto* button = new CommandButton(list.get(), QStringLiteral("cMEN"));
    button->Move(120, 120, 2175, 375);
    auto dialog = std::make_unique<Form>(QStringLiteral("frm"));
    dialog->Move(0, 0, 6000, 4500);
    auto* box = new TextBox(dialog.get(), QStringLiteral("TOp23"));
    box->Move(120, 120, 3000, 375);

    int opened = 0;
    list->KeyDown.connect([&](int& KeyCode, int Shift) {
        if (KeyCode == 'A' && Shift == ShiftKey::Ctrl) {
            // Counted before the dialog is shown, so a second raising of the same key press would
            // make it 2.
            ++opened;
            dialog->Show(1);
        }
    });
    // Runs while Show(1) is still waiting in the key handler; hiding the form is what lets that
    // call return.
    const auto typeAndClose = [&](Form& shown) {
        EXPECT_TRUE(QTest::qWaitForWindowActive(shown.window()));
        UserInput::click(box->widget());
        UserInput::type(box->widget(), QStringLiteral("Хорошо"));
        shown.Hide();
    };
    // Set before the key is sent, because the dialog opens and closes within that one call.
    script->onModal(QStringLiteral("frm"), typeAndClose);
    list->Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(list->window()));
    button->widget()->setFocus();
    UserInput::key(button->widget(), Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(opened, 1);
    // Shows that the nested typing really took place; without it a count of 1 would prove little.
    EXPECT_EQ(box->Text(), QStringLiteral("Хорошо"));
    EXPECT_EQ(script->texts(QStringLiteral("modal")), QStringList{QStringLiteral("frm")});
}

}  // namespace
