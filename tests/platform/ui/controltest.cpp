/*
 * Drives widgets through QTest and checks what the platform controls report back: geometry, mouse
 * and key events, text, cursors and stacking. The fixture puts one label on a shown form and
 * connects handlers that append to calls and clicks; a test sends input to label->widget() and
 * compares those records. Tests that need other controls create them on the same form and connect
 * their own handlers. Input positions are widget pixels while the controls speak in twips, so many
 * expected numbers rest on the scale between the two.
 */
#include "platform/errors/error.h"
#include "platform/ui/commandbutton.h"
#include "platform/ui/form.h"
#include "platform/ui/frame.h"
#include "platform/ui/image.h"
#include "platform/ui/keys.h"
#include "platform/ui/label.h"
#include "platform/ui/listbox.h"
#include "platform/ui/textbox.h"

#include "support/testscript.h"
#include "support/userinput.h"

#include <QApplication>
#include <QTest>

#include <QLabel>

#include <gtest/gtest.h>

#include <memory>

using namespace platform::ui;

namespace {

// One mouse event as a handler received it: what is the name of the event, x and y are twips
// measured from the label's corner.
struct MouseCall {
    QString what;
    int button, shift;
    double x, y;
};

// script is declared before form, so it is built first and destroyed last, and the form lives
// wholly within its lifetime. label is a plain pointer to a control on that form; the fixture does
// not delete it.
class ControlTest : public testing::Test {
protected:
    void SetUp() override {
        form = std::make_unique<Form>(QStringLiteral("TestForm"));
        form->Move(0, 0, 6000, 4500);
        form->Show();
        label = new Label(form.get(), QStringLiteral("Label1"));
        label->Move(300, 450, 1500, 600);
        label->setCaption(QStringLiteral("метка"));
        // The three events share one signature, so the conditional yields an lvalue and the
        // reference binds to the label's own event, not to a copy. what points at a string
        // literal, so the captured pointer stays valid after the loop.
        for (const char* what : {"down", "move", "up"}) {
            Event<int, int, double, double>& event = QByteArray(what) == "down" ? label->MouseDown
                                                   : QByteArray(what) == "move" ? label->MouseMove
                                                                                : label->MouseUp;
            event.connect([this, what](int b, int s, double x, double y) {
                calls.push_back({QString::fromLatin1(what), b, s, x, y});
            });
        }
        label->Click.connect([this] { ++clicks; });
    }

    TestScript script;
    std::unique_ptr<Form> form;
    Label* label = nullptr;
    std::vector<MouseCall> calls;
    int clicks = 0;
};

TEST_F(ControlTest, GeometryIsKeptInTwipsAndShownInPixels) {
    // At 15 twips to a pixel the first case divides evenly. The second is about rounding: 367.5 /
    // 15 = 24.5 goes up to 25, 7 / 15 goes down to 0, and sizes of 22 and 8 twips both come to 1
    // pixel. In the third, -20000 / 15 = -1333.3 becomes -1333.
    struct Case {
        double left, top, width, height;
        QRect pixels;
    } cases[] = {
        {300, 450, 1500, 600, QRect(20, 30, 100, 40)},
        {367.5, 7, 22, 8, QRect(25, 0, 1, 1)},
        {-20000, 0, 9375, 615, QRect(-1333, 0, 625, 41)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.left);
        label->Move(c.left, c.top, c.width, c.height);
        // The getters must give back the exact twips. A value worked out from the pixel geometry
        // would turn 367.5 into 25 * 15 = 375.
        EXPECT_DOUBLE_EQ(label->Left(), c.left);
        EXPECT_DOUBLE_EQ(label->Top(), c.top);
        EXPECT_DOUBLE_EQ(label->Width(), c.width);
        EXPECT_DOUBLE_EQ(label->Height(), c.height);
        EXPECT_EQ(label->widget()->geometry(), c.pixels);
    }
    EXPECT_THROW(label->setWidth(-1), platform::Error);
}

TEST_F(ControlTest, ResizeIsRaisedOnlyWhenTheSizeChanges) {
    int resizes = 0;
    // Connected after SetUp has sized the label to 1500 by 600, so that first Move is not counted.
    // The new width counts once, its repeat and setLeft do not, and the last Move counts because
    // the height goes from 600 to 700.
    label->Resize.connect([&] { ++resizes; });
    label->setWidth(2000);
    label->setWidth(2000);
    label->setLeft(10);
    label->Move(10, 20, 2000, 700);
    EXPECT_EQ(resizes, 2);
}

TEST_F(ControlTest, MouseEventsCarryTheOriginalButtonShiftAndTwips) {
    // Buttons are coded 1 for left, 2 for right and 4 for middle. Shift codes are bits that add
    // up: Shift 1, Ctrl 2, Alt 4, so Ctrl with Alt gives 6.
    struct Case {
        Qt::MouseButton button;
        Qt::KeyboardModifiers modifiers;
        int buttonCode, shiftCode;
    } cases[] = {
        {Qt::LeftButton, Qt::NoModifier, 1, 0},
        {Qt::RightButton, Qt::ShiftModifier, 2, 1},
        {Qt::MiddleButton, Qt::ControlModifier | Qt::AltModifier, 4, 6},
    };
    for (const Case& c : cases) {
        calls.clear();
        // Press and release differ by one pixel, so each event must carry its own position: 10 *
        // 15 = 150 for the press, 11 * 15 = 165 for the release.
        QTest::mousePress(label->widget(), c.button, c.modifiers, QPoint(10, 20));
        QTest::mouseRelease(label->widget(), c.button, c.modifiers, QPoint(11, 21));
        ASSERT_EQ(calls.size(), 2u);
        EXPECT_EQ(calls[0].what, "down");
        EXPECT_EQ(calls[0].button, c.buttonCode);
        EXPECT_EQ(calls[0].shift, c.shiftCode);
        EXPECT_DOUBLE_EQ(calls[0].x, 150);
        EXPECT_DOUBLE_EQ(calls[0].y, 300);
        EXPECT_EQ(calls[1].what, "up");
        EXPECT_DOUBLE_EQ(calls[1].x, 165);
        EXPECT_DOUBLE_EQ(calls[1].y, 315);
    }
    // clicks is not reset between the cases, so 3 is the total for three press and release pairs,
    // the right and middle buttons included.
    EXPECT_EQ(clicks, 3);
}

TEST_F(ControlTest, MovesReportTheButtonsHeldAndReleaseOutsideGivesNoClick) {
    QTest::mousePress(label->widget(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    // A move has no button that caused it, hence NoButton, and the held button travels in the next
    // argument; the handler must get that one, as 1. The label is 1500 / 15 = 100 pixels wide, so
    // x = 200 lies outside it and gives 3000 twips.
    QMouseEvent move(QEvent::MouseMove, QPointF(200, 5), label->widget()->mapToGlobal(QPointF(200, 5)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(label->widget(), &move);
    QTest::mouseRelease(label->widget(), Qt::LeftButton, Qt::NoModifier, QPoint(200, 5));
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[1].what, "move");
    EXPECT_EQ(calls[1].button, 1);
    EXPECT_DOUBLE_EQ(calls[1].x, 3000);
    EXPECT_EQ(calls[2].what, "up");
    EXPECT_EQ(clicks, 0);
}

TEST_F(ControlTest, KeysCarryTheOriginalCodesAndCanBeSwallowedOrReplaced) {
    auto* text = new TextBox(form.get(), QStringLiteral("Text1"));
    text->Move(0, 0, 3000, 400);
    std::vector<std::pair<int, int>> downs;
    // QTest sends a modifier as a key press of its own. Without this filter downs[0] would be the
    // Shift press and not F3.
    text->KeyDown.connect([&](int& code, int shift) {
        if (code != Keys::Shift && code != Keys::Control)
            downs.emplace_back(code, shift);
    });
    // The character comes by reference, and what the handler leaves there is what gets typed: 0
    // drops the x and the y turns into z, so "axy" arrives as "az".
    text->KeyPress.connect([](int& ascii) {
        if (ascii == 'x')
            ascii = 0;
        else if (ascii == 'y')
            ascii = 'z';
    });
    text->SetFocus();
    QTest::keyClick(text->widget(), Qt::Key_F3, Qt::ShiftModifier);
    QTest::keyClick(text->widget(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(text->widget(), QStringLiteral("axy"));
    EXPECT_EQ(text->Text(), QStringLiteral("az"));
    // The letters typed afterwards add entries too, so the size has a lower bound and not an exact
    // value.
    ASSERT_GE(downs.size(), 2u);
    EXPECT_EQ(downs[0], std::make_pair(Keys::F1 + 2, 1));
    EXPECT_EQ(downs[1], std::make_pair(int('A'), 2));
}

TEST_F(ControlTest, KeyPreviewShowsKeysToTheFormFirst) {
    auto* text = new TextBox(form.get(), QStringLiteral("Text1"));
    QStringList order;
    form->setKeyPreview(true);
    // Setting code to 0 stops the key at the form. F2 reaches the form and then the text box; F4,
    // which is F1 + 3, ends at the form, so the order is form, text, form.
    form->KeyDown.connect([&](int& code, int) {
        order << QStringLiteral("form");
        if (code == Keys::F1 + 3)
            code = 0;
    });
    text->KeyDown.connect([&](int&, int) { order << QStringLiteral("text"); });
    text->SetFocus();
    QTest::keyClick(text->widget(), Qt::Key_F2);
    QTest::keyClick(text->widget(), Qt::Key_F4);
    EXPECT_EQ(order, (QStringList{"form", "text", "form"}));
}

TEST_F(ControlTest, EnterPressesTheDefaultButtonExceptInMultiLineText) {
    auto* single = new TextBox(form.get(), QStringLiteral("Text1"));
    // The last argument makes the box multi-line. Enter is then typed into it as a CR LF pair and
    // must leave presses at 1.
    auto* multi = new TextBox(form.get(), QStringLiteral("Text2"), true);
    auto* button = new CommandButton(form.get(), QStringLiteral("Com2"));
    int presses = 0;
    button->Click.connect([&] { ++presses; });
    button->setDefault(true);
    single->SetFocus();
    QTest::keyClick(single->widget(), Qt::Key_Return);
    multi->SetFocus();
    QTest::keyClick(multi->widget(), Qt::Key_Return);
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(multi->Text(), QStringLiteral("\r\n"));
}

TEST_F(ControlTest, ChangeIsRaisedForCodeAndForTyping) {
    auto* text = new TextBox(form.get(), QStringLiteral("Text1"), true);
    int changes = 0;
    text->Change.connect([&] { ++changes; });
    text->setText(QStringLiteral("one\r\ntwo"));
    // Setting the text it already has must raise no Change.
    text->setText(QStringLiteral("one\r\ntwo"));
    EXPECT_EQ(changes, 1);
    text->SetFocus();
    // Positions count CR and LF as two characters: "one\r\n" fills 0 to 4, so 5 is the start of
    // the second line and T lands before "two". Start 3 with length 3 later spans CR, LF and T.
    text->setSelStart(5);
    EXPECT_EQ(text->SelStart(), 5);
    QTest::keyClicks(text->widget(), QStringLiteral("T"));
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(text->Text(), QStringLiteral("one\r\nTtwo"));
    text->setSelStart(3);
    text->setSelLength(3);
    EXPECT_EQ(text->SelText(), QStringLiteral("\r\nT"));
}

TEST_F(ControlTest, MousePointerShowsItsShapeAndIsCopiedToNewElements) {
    struct Case {
        int pointer;
        Qt::CursorShape shape;
    } cases[] = {{MousePointers::SizeWE, Qt::SizeHorCursor},
                 {MousePointers::SizeNS, Qt::SizeVerCursor},
                 {MousePointers::IBeam, Qt::IBeamCursor},
                 {MousePointers::Hourglass, Qt::WaitCursor}};
    for (const Case& c : cases) {
        label->setMousePointer(c.pointer);
        EXPECT_EQ(label->MousePointer(), c.pointer);
        // The attribute tells whether the widget has a cursor of its own. Default must clear it,
        // so that the widget follows its parent's cursor again.
        EXPECT_TRUE(label->widget()->testAttribute(Qt::WA_SetCursor));
        EXPECT_EQ(label->widget()->cursor().shape(), c.shape);
    }
    // Made after the loop, when label still holds the last case, Hourglass. As a local it is
    // destroyed before the fixture's form.
    Label copy(form.get(), QStringLiteral("Label2"));
    copy.copyFrom(*label);
    EXPECT_EQ(copy.MousePointer(), MousePointers::Hourglass);
    EXPECT_EQ(copy.widget()->cursor().shape(), Qt::WaitCursor);

    label->setMousePointer(MousePointers::Default);
    EXPECT_FALSE(label->widget()->testAttribute(Qt::WA_SetCursor));
    for (int wrong : {-1, 16, 99}) {
        // A value out of range must throw error 380 and leave the pointer as it was, which the
        // check after the loop confirms.
        try {
            label->setMousePointer(wrong);
            ADD_FAILURE() << wrong;
        } catch (const platform::Error& error) {
            EXPECT_EQ(error.number(), 380);
        }
    }
    EXPECT_EQ(label->MousePointer(), MousePointers::Default);
}

TEST_F(ControlTest, AutoSizedLabelFitsItsCaption) {
    label->setAutoSize(true);
    // Read once AutoSize is on, so it is the fitted width of the caption from SetUp and not the
    // 1500 set there.
    const double shortWidth = label->Width();
    label->setCaption(QStringLiteral("гораздо более длинная подпись"));
    EXPECT_GT(label->Width(), shortWidth);
    EXPECT_GT(label->Height(), 0);
    label->setCaption(QString());
    EXPECT_DOUBLE_EQ(label->Width(), 0);
}

}  // namespace

namespace {

TEST_F(ControlTest, ALabelOfFixedSizeBreaksItsTextAtItsWidth) {
    const QString longText = QStringLiteral("слово ").repeated(40);
    // The text stays on one line just when AutoSize is on and WordWrap is off; the label then
    // grows past 1500. With both on, it breaks and its width stays within 1500.
    struct Case {
        bool autoSize;
        bool wordWrap;
        bool breaks;
    } cases[] = {{false, false, true}, {false, true, true}, {true, false, false}, {true, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.autoSize << c.wordWrap);
        // An earlier round may have left AutoSize on, which could change the size that Move sets,
        // so it goes off first.
        label->setAutoSize(false);
        label->Move(0, 0, 1500, 300);
        label->setWordWrap(c.wordWrap);
        label->setAutoSize(c.autoSize);
        label->setCaption(longText);
        EXPECT_EQ(static_cast<QLabel*>(label->widget())->wordWrap(), c.breaks);
        if (c.autoSize) {
            EXPECT_EQ(label->Width() > 1500, !c.breaks);
        }
    }
}

// Labels and images have no window of their own: made after a windowed control, or brought to
// the front, they still lie below it, and a click where both lie reaches the windowed one.
TEST_F(ControlTest, LabelsAndImagesLieBelowWindowedControlsWhateverTheOrder) {
    auto* list = new ListBox(form.get(), QStringLiteral("List1"));
    list->Move(300, 1500, 1500, 900);
    list->AddItem(QStringLiteral("Anna"));
    auto* text = new TextBox(form.get(), QStringLiteral("Text1"));
    text->Move(2100, 1500, 1500, 900);
    auto* button = new CommandButton(form.get(), QStringLiteral("Com1"));
    button->Move(3900, 1500, 900, 900);
    auto* frame = new Frame(form.get(), QStringLiteral("Frame1"));
    frame->Move(300, 2700, 1500, 900);
    // The overlays made below are 600 / 15 = 40 pixels square, so the point 10, 10 lies under both
    // of them.
    const std::pair<Control*, QPoint> windowed[] = {
        {list, {10, 10}}, {text, {10, 10}}, {button, {10, 10}}, {frame, {10, 10}}};
    for (const auto& [control, at] : windowed) {
        SCOPED_TRACE(control->Name().toStdString());
        auto* over = new Label(form.get(), QStringLiteral("Spot"));
        over->Move(control->Left(), control->Top(), 600, 600);
        auto* picture = new Image(form.get(), QStringLiteral("Picture"));
        picture->Move(control->Left(), control->Top(), 600, 600);
        picture->ZOrder(0);
        over->ZOrder(0);
        QWidget* hit = UserInput::widgetAt(control->widget(), at);
        // The widget hit may be a child inside the control, such as a list's viewport, so a
        // descendant counts as well.
        EXPECT_TRUE(hit == control->widget() || control->widget()->isAncestorOf(hit)) << hit->objectName().toStdString();
        // The opposite of ZOrder(0): even sent to the back, the control must still get the hit.
        control->ZOrder(1);
        hit = UserInput::widgetAt(control->widget(), at);
        EXPECT_TRUE(hit == control->widget() || control->widget()->isAncestorOf(hit)) << hit->objectName().toStdString();
        // Among themselves the windowless ones keep their order: the label came to the front last.
        control->setVisible(false);
        EXPECT_EQ(UserInput::widgetAt(over->widget(), at), over->widget());
        control->setVisible(true);
        // Deleted by hand so that the next round meets no overlay but its own pair.
        delete over;
        delete picture;
    }
}

}  // namespace
