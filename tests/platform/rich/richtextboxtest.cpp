/*
 * Checks RichTextBox as a control on a form: which actions raise its events, the units of mouse
 * positions, and how keys are shared between the box, the focus order and the default button. The
 * tests make a TestScript and a shown form first, then place controls in twips and count events
 * through connected lambdas. Input goes to the Qt widgets as a user's would, and results are read
 * back through the control.
 */
#include "platform/rich/richtextbox.h"
#include "platform/ui/commandbutton.h"
#include "platform/ui/form.h"
#include "platform/ui/textbox.h"

#include "support/testscript.h"
#include "support/userinput.h"

#include <QTest>
#include <QTextEdit>

#include <gtest/gtest.h>

using namespace platform;

namespace {

TEST(RichTextBoxTest, ContentChangesRaiseChangeAndFormattingDoesNot) {
    TestScript script;
    ui::Form form(QStringLiteral("GF"));
    form.Show();
    rich::RichTextBox box(&form, QStringLiteral("RTB"));
    box.Move(0, 0, 4000, 2000);
    int changes = 0;
    box.Change.connect([&] { ++changes; });
    box.setText(QStringLiteral("Вопрос"));
    box.setSelStart(0);
    box.setSelLength(6);
    box.setSelBold(true);
    box.setSelFontName(QStringLiteral("Comic Sans MS"));
    // Just setText has counted so far. RichText::changed is expected to fire for bold too, so the
    // control must tell changes of content from changes of formatting.
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(box.SelBold());
    EXPECT_EQ(box.SelFontName(), QStringLiteral("Comic Sans MS"));
    // Putting the box's own RTF back leaves the text the same, yet it counts as new content and
    // raises Change once.
    box.setTextRTF(box.TextRTF());
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(box.Text(), QStringLiteral("Вопрос"));
    box.setSelStart(6);
    QTest::keyClicks(box.widget(), QStringLiteral("?"));
    EXPECT_EQ(changes, 3);
    EXPECT_EQ(box.Text(), QStringLiteral("Вопрос?"));
}

TEST(RichTextBoxTest, MouseEventsComeInTwips) {
    TestScript script;
    ui::Form form(QStringLiteral("GF"));
    form.Show();
    rich::RichTextBox box(&form, QStringLiteral("RTB"));
    box.Move(0, 0, 4000, 2000);
    std::vector<double> xs;
    box.MouseDown.connect([&](int, int, double x, double) { xs.push_back(x); });
    auto* viewport = static_cast<QTextEdit*>(box.widget())->viewport();
    QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    ASSERT_EQ(xs.size(), 1u);
    // The press is given relative to the viewport, but the event reports it from the control's
    // edge, so the viewport's offset is added before turning pixels into twips at 15 each. With an
    // offset of 1 pixel, 11 pixels make 165.
    EXPECT_DOUBLE_EQ(xs[0], (10 + viewport->mapTo(box.widget(), QPoint(0, 0)).x()) * 15.0);
}

// Keys as a user presses them in the window: Tab and Shift+Tab move the focus on from every
// rich-text and multi-line box; Enter breaks a line only in an unlocked multi-line box and
// otherwise presses the default button.
TEST(RichTextBoxTest, TabMovesOnAndEnterBreaksOnlyWhereLinesCanBreak) {
    TestScript script;
    ui::Form form(QStringLiteral("GF"));
    // The form is large enough for all three controls, which are placed below one another without
    // overlap, so a click lands on the box it is meant for.
    form.Move(0, 0, 9000, 6000);
    form.Show();
    auto* rich = new rich::RichTextBox(&form, QStringLiteral("RTB"));
    rich->Move(0, 0, 4000, 1500);
    auto* multi = new ui::TextBox(&form, QStringLiteral("Text1"), true);
    multi->Move(0, 1800, 4000, 1500);
    auto* button = new ui::CommandButton(&form, QStringLiteral("Com2"));
    button->Move(0, 3600, 1500, 400);
    int presses = 0;
    button->Click.connect([&] { ++presses; });
    button->setDefault(true);
    QWidget* surface = form.widget();

    for (ui::Control* box : std::initializer_list<ui::Control*>{rich, multi}) {
        SCOPED_TRACE(box->Name().toStdString());
        UserInput::click(box->widget());
        UserInput::type(surface, QStringLiteral("42"));
        UserInput::key(surface, Qt::Key_Tab);
        // Just leaving the box is checked, not where the focus goes; Shift+Tab must then bring it
        // back. The text comparisons after the loop show that no tab character was inserted.
        EXPECT_NE(UserInput::focus(surface), box->widget());
        UserInput::key(surface, Qt::Key_Tab, Qt::ShiftModifier);
        EXPECT_EQ(UserInput::focus(surface), box->widget());
    }
    EXPECT_EQ(rich->Text(), QStringLiteral("42"));
    EXPECT_EQ(multi->Text(), QStringLiteral("42"));

    const struct {
        const char* what;
        bool locked;
        bool multiLine;
        QString text;
        int presses;
    } cases[] = {
        {"an unlocked multi-line box breaks the line", false, true, "42\r\n", 0},
        {"a locked box leaves Enter to the button", true, true, "42", 1},
        {"a one-line box leaves Enter to the button", false, false, "42", 1},
    };
    // Text, lock, line mode and press count are set anew for each case, since the first one leaves
    // a line break in the box.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        presses = 0;
        rich->setText(QStringLiteral("42"));
        rich->setLocked(c.locked);
        rich->setMultiLine(c.multiLine);
        UserInput::click(rich->widget());
        // The click may put the caret anywhere; at offset 2 it stands after "42", so a break gives
        // "42\r\n" and does not split the digits.
        rich->setSelStart(2);
        UserInput::key(surface, Qt::Key_Return);
        EXPECT_EQ(rich->Text(), c.text);
        EXPECT_EQ(presses, c.presses);
    }
    // Without a default button Enter still breaks no line in a one-line box.
    button->setDefault(false);
    // Relies on the last case above, which leaves the box unlocked and one-line.
    rich->setText(QStringLiteral("42"));
    rich->setSelStart(2);
    UserInput::key(surface, Qt::Key_Return);
    EXPECT_EQ(rich->Text(), QStringLiteral("42"));
}

}  // namespace
