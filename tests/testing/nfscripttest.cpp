/*
 * Feeds small scripts to the registration form and compares the controls, colours, scroll range
 * and error report that come out. A script is a run of statements ended by ";": NEW creates a
 * control at a cursor, later properties apply to the newest control, and further commands move the
 * cursor or set up the whole form. Statements that can't be used are collected into one message
 * while the rest still takes effect. A test that builds several forms unloads one before building
 * the next, and queues an answer first where a message is due.
 */
#include "nffixture.h"

#include "platform/ui/colors.h"

#include "support/pixels.h"

#include <gtest/gtest.h>

using platform::ui::Colors;
using platform::ui::Control;

namespace {

class NFScriptTest : public NFFixture {};

// The expected place of the newest control of one kind. The canvas height is listed separately
// because it follows properties and not NEW: it stays at 1 until a property is read for a control,
// then reaches to the lowest edge.
struct Placement {
    const char* name;
    QString script;
    ControlKind kind;
    double left, top, width, height;
    double canvasHeight;
};

Control& newest(NF& nf, ControlKind kind) { return nf.newestControl(kind); }

// A new control measures 200 by 200 and leaves the cursor at its right edge, and a property moves
// the cursor back there. In "NEW=LBL;APX=500;W=300;NEW=INP;" the cursor goes from 200 to 700, but
// W=300 resets it to 300, where the input box lands. Percentages count the room right of the
// control's left edge: with AX=1000, W=%50 is (6525 - 1000) / 2 = 2762.5. For SA=2 the free room
// is 5525 - 2000 = 3525, and half of it added to 1000 gives 2762.5, expected as 2762.
TEST_F(NFScriptTest, PlacesEachControlAtTheCursor) {
    const Placement cases[] = {
        {"label then input on one line", "NEW=LBL;NEW=INP;", ControlKind::InputBox, 200, 0, 200, 200, 1},
        {"ANL starts a new row", "NEW=LBL;H=300;ANL;NEW=INP;", ControlKind::InputBox, 0, 300, 200, 200, 300},
        {"ANL after a space is ignored", "NEW=LBL;H=300; ANL;NEW=INP;", ControlKind::InputBox, 200, 0, 200, 200, 300},
        {"anl in lower case", "NEW=LBL;H=300;anl;NEW=INP;", ControlKind::InputBox, 0, 300, 200, 200, 300},
        {"APX and APY add", "NEW=LBL;APX=100;APY=50;NEW=INP;", ControlKind::InputBox, 300, 50, 200, 200, 1},
        {"AX and AY set", "ax=1000;AY=-20;NEW=INP;", ControlKind::InputBox, 1000, -20, 200, 200, 1},
        {"a property puts the cursor back", "NEW=LBL;APX=500;W=300;NEW=INP;", ControlKind::InputBox, 300, 0, 200, 200, 200},
        {"an unknown key still moves it", "NEW=LBL;APX=500;MAX=1;NEW=INP;", ControlKind::InputBox, 200, 0, 200, 200, 200},
        {"line breaks carry no meaning", "NEW=IN\r\nP;W=3\n00;", ControlKind::InputBox, 0, 0, 300, 200, 200},
        {"the canvas grows to the lowest edge", "AY=500;NEW=TXT;H=700;", ControlKind::TextBox, 0, 500, 200, 700, 1200},
        {"W as a percentage", "AX=1000;NEW=INP;W=%50;", ControlKind::InputBox, 1000, 0, 2762.5, 200, 200},
        {"W in twips", "AX=1000;NEW=INP;W=2500;", ControlKind::InputBox, 1000, 0, 2500, 200, 200},
        {"%100 on a check box", "NEW=CHECK;W=%100;", ControlKind::CheckBox, 0, 0, 6525, 200, 200},
        {"%100 on a file button", "NEW=LOAD;W=%100;", ControlKind::FileButton, 0, 0, 6525, 200, 200},
        {"SA 0 to the left edge", "AX=1000;NEW=INP;W=2000;SA=0;", ControlKind::InputBox, 0, 0, 2000, 200, 200},
        {"SA 1 flush right", "AX=1000;NEW=INP;W=2000;SA=1;", ControlKind::InputBox, 4525, 0, 2000, 200, 200},
        {"SA 2 centred right of the edge", "AX=1000;NEW=INP;W=2000;SA=2;", ControlKind::InputBox, 2762, 0, 2000, 200, 200},
        {"SA of another digit", "AX=1000;NEW=INP;W=2000;SA=7;", ControlKind::InputBox, 1000, 0, 2000, 200, 200},
        {"properties before any control", "W=900;NEW=INP;", ControlKind::InputBox, 0, 0, 200, 200, 1},
        {"an unknown NEW keeps the kind", "NEW=INP;NEW=BOX;W=700;", ControlKind::InputBox, 0, 0, 700, 200, 200},
        {"AENDIN stops reading", "NEW=INP;AENDIN;W=700;", ControlKind::InputBox, 0, 0, 200, 200, 1},
    };
    for (const Placement& c : cases) {
        SCOPED_TRACE(c.name);
        NF& nf = build(c.script);
        const Control& control = newest(nf, c.kind);
        EXPECT_TRUE(control.Visible());
        EXPECT_DOUBLE_EQ(control.Left(), c.left);
        EXPECT_DOUBLE_EQ(control.Top(), c.top);
        EXPECT_DOUBLE_EQ(control.Width(), c.width);
        EXPECT_DOUBLE_EQ(control.Height(), c.height);
        EXPECT_DOUBLE_EQ(nf.Canvas->Height(), c.canvasHeight);
        // Catches stray controls, for instance from NEW=BOX, which must create nothing and leave
        // the input box as the target of W=700.
        EXPECT_EQ(nf.count(c.kind), 1);
        nf.unload();
    }
    // Statements that are merely ignored, such as " ANL" with its space, SA=7 or MAX on a label,
    // must not be reported as broken.
    EXPECT_TRUE(script->prompts().isEmpty());
}

// Properties that a kind doesn't know are mixed in on purpose, such as PCH on a text box, FC on a
// file button and REQ on a label; they must change nothing and cause no message.
TEST_F(NFScriptTest, SetsThePropertiesThatEachKindKnows) {
    NF& nf = build(
        "NEW=LBL;TXT=a%59b;FS=12.4;FN=Arial;FT=1010;FC=255000000;C=000255000;VBS=0;VBR=1;LGN=2;SCRIPT=REQ:;"
        "NEW=LBL;LAS=1;CAP=Длинная подпись;"
        "NEW=INP;TXT=x%59y;PCH=*;LGN=1;VBR=0;CAP=нет;SCRIPT=req:;SCRIPT=Return:Name;NEW=INP;MAX=20;"
        "NEW=TXT;TXT=t;PCH=*;VAL=1;"
        "NEW=CHECK;CAP=c;VAL=2;LGN=1;FT=01;SCRIPT=return:ok;"
        "NEW=LOAD;TXT=Файл;FC=255000000;SCRIPT=TYPE:photo;");
    const auto& label = nf.LBL(1);
    // A ";" would end the statement, so the script writes it as %59.
    EXPECT_EQ(label.Caption(), QStringLiteral("a;b"));
    EXPECT_DOUBLE_EQ(label.FontSize(), 12);
    EXPECT_EQ(label.FontName(), QStringLiteral("Arial"));
    // Each digit of FT switches one style, in the order bold, italic, underline, strikethrough.
    // 1010 gives bold and underline; the short 01 on the check box gives italic alone.
    EXPECT_TRUE(label.FontBold() && !label.FontItalic() && label.FontUnderline() && !label.FontStrikethru());
    // Colours are three groups of three decimal digits, so 255000000 reads as 255, 000, 000.
    EXPECT_EQ(label.ForeColor(), Colors::rgb(255, 0, 0));
    EXPECT_EQ(label.BackColor(), Colors::rgb(0, 255, 0));
    EXPECT_EQ(label.BackStyle(), 0);
    EXPECT_EQ(label.BorderStyle(), 1);
    EXPECT_EQ(label.Alignment(), 2);
    EXPECT_EQ(label.Tag(), QString());
    EXPECT_TRUE(nf.LBL(2).AutoSize());
    EXPECT_EQ(nf.LBL(2).Caption(), QStringLiteral("Длинная подпись"));

    const auto& input = nf.INP(1);
    EXPECT_EQ(input.Text(), QStringLiteral("x;y"));
    EXPECT_EQ(input.MaxLength(), 0);
    EXPECT_EQ(nf.INP(2).MaxLength(), 2);
    EXPECT_EQ(input.PasswordChar(), QStringLiteral("*"));
    EXPECT_EQ(input.Alignment(), 1);
    EXPECT_EQ(input.BorderStyle(), 0);
    // Rules gather in the Tag in script order, in upper case and each closed by ";".
    EXPECT_EQ(input.Tag(), QStringLiteral("REQ:;RETURN:NAME;"));
    EXPECT_EQ(input.FontName(), QStringLiteral("Courier New"));
    EXPECT_DOUBLE_EQ(input.FontSize(), 9.75);

    const auto& text = nf.TXT(1);
    EXPECT_TRUE(text.MultiLine());
    EXPECT_EQ(text.ScrollBars(), 2);
    EXPECT_EQ(text.PasswordChar(), QString());

    const auto& check = nf.CH(1);
    EXPECT_EQ(check.Caption(), QStringLiteral("c"));
    EXPECT_EQ(check.Value(), 2);
    EXPECT_EQ(check.Alignment(), 1);
    EXPECT_TRUE(!check.FontBold() && check.FontItalic());
    EXPECT_EQ(check.Tag(), QStringLiteral("RETURN:OK;"));

    const auto& button = nf.CMD(1);
    EXPECT_EQ(button.Caption(), QStringLiteral("Файл"));
    EXPECT_NE(button.ForeColor(), Colors::rgb(255, 0, 0));
    EXPECT_EQ(button.Tag(), QStringLiteral("TYPE:PHOTO;"));
    EXPECT_EQ(button.FontName(), QStringLiteral("MS Sans Serif"));
    EXPECT_TRUE(script->prompts().isEmpty());
}

// Unlike TXT, ATRS keeps %59 undecoded in the template. ABC colours the form, the frame, the
// canvas and both buttons alike.
TEST_F(NFScriptTest, CommandsSetTheTemplateAndTheColours) {
    NF& nf = build("ATRS=NAME:%NAME_NOTE=%59:%NOTE_;ABC=010020030;");
    EXPECT_EQ(state().ScriptReturn, QStringLiteral("NAME:%NAME_NOTE=%59:%NOTE_"));
    for (const Control* c : std::initializer_list<const Control*>{nf.Canvas, nf.FR, &nf, nf.Com1, nf.Com2})
        EXPECT_EQ(c->BackColor(), Colors::rgb(10, 20, 30)) << c->Name().toStdString();
}

// The canvas is 10000 + 2000 = 12000 high and the viewport 5880, which leaves 6120 to scroll, or
// 61.2 for each step of the bar. Value 50 puts the top at -3060, and value 100 at -6120, where the
// bottom edges meet.
TEST_F(NFScriptTest, TheScrollBarRunsATallCanvasThroughTheViewport) {
    NF& nf = build("AY=10000;NEW=TXT;H=2000;");
    EXPECT_DOUBLE_EQ(nf.FR->Height(), 5880);
    EXPECT_DOUBLE_EQ(nf.VS->Left(), 6525);
    EXPECT_TRUE(nf.VS->Enabled());
    nf.VS->setValue(50);
    EXPECT_DOUBLE_EQ(nf.Canvas->Top(), -(12000.0 - 5880) / 100 * 50);
    nf.VS->setValue(100);
    EXPECT_DOUBLE_EQ(nf.Canvas->Top() + nf.Canvas->Height(), nf.FR->Height());
    nf.unload();

    // 5000 + 880 is exactly the viewport height, the largest canvas that still needs no scrolling.
    EXPECT_FALSE(build("AY=5000;NEW=TXT;H=880;").VS->Enabled());
}

TEST_F(NFScriptTest, TheScrollBarOfACanvasThatFitsLooksDisabled) {
    // Both forms get the same colour, so a difference in the darkest pixel comes from the state of
    // the bar and not from its surroundings.
    const QString colour = QStringLiteral("ABC=192192255;");
    NF& tall = build(colour + QStringLiteral("AY=10000;NEW=TXT;H=2000;"));
    ASSERT_TRUE(tall.VS->Enabled());
    // Measured and kept as a number now, because this form is unloaded before the second one is
    // built.
    const int enabled = Pixels::darkest(tall.VS->widget());
    tall.unload();
    NF& fits = build(colour + QStringLiteral("AY=120;NEW=INP;H=315;"));
    ASSERT_FALSE(fits.VS->Enabled());
    // Its arrows show greyed.
    EXPECT_GT(Pixels::darkest(fits.VS->widget()), enabled + 60);
}

// Without its closing ";" NEW=INP is no statement, so no input box appears. Done then finds no
// field to return and leaves the template as it was.
TEST_F(NFScriptTest, AScriptWithoutStatementsLeavesOnlyDoneAndQuit) {
    NF& nf = build("NEW=INP");
    for (ControlKind kind : {ControlKind::Label, ControlKind::TextBox, ControlKind::InputBox, ControlKind::CheckBox,
                             ControlKind::FileButton})
        EXPECT_EQ(nf.count(kind), 0);
    EXPECT_EQ(nf.Caption(), QStringLiteral("Экзаменатор - Регистрация нового ученика [Без имени]"));
    click(*nf.Com1);
    EXPECT_EQ(state().ScriptReturn, Template);
    EXPECT_FALSE(state().NFOpen);
    EXPECT_EQ(forms::peekNF(), nullptr);
}

TEST_F(NFScriptTest, ReportsEveryBrokenStatementOnceAndBuildsTheRest) {
    // These fail on an input box, though some would pass elsewhere: W=%100 is accepted on check
    // boxes and file buttons, and LGN=2 on labels. In ABC=255255256 the last group exceeds 255.
    const QStringList broken = {
        "APX=1.5", "AY=x", "ABC=255255256", "W=%100", "W=-5", "H=abc", "FS=0", "FC=12", "C=000000", "VBR=2",
        "LGN=3", "MAX=x", "SA=", "SCRIPT=REQ", "SCRIPT=LEN:>x", "SCRIPT=LEN:",
    };
    const QStringList brokenOnOthers = {"VBS=5", "LGN=2"};  // on a label, on a check box
    script->answerMessage(platform::ui::MsgBox::Ok);
    NF& nf = build("NEW=LBL;" + brokenOnOthers[0] + ";W=%99;ANL;NEW=CHECK;" + brokenOnOthers[1] + ";VAL=1;ANL;NEW=INP;" +
                   broken.join(';') + ";W=300;SCRIPT=REQ:;");
    const QStringList messages = script->texts(QStringLiteral("message"));
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains(folder.file(QStringLiteral("Zero/form.txt")))) << messages[0].toStdString();
    for (const QString& statement : broken + brokenOnOthers)
        EXPECT_TRUE(messages[0].contains("«" + statement + "»")) << statement.toStdString();
    // One heading line plus one line for each of the 16 + 2 broken statements makes 19.
    EXPECT_EQ(messages[0].split(QStringLiteral("\r\n")).size(), 1 + broken.size() + brokenOnOthers.size());
    EXPECT_DOUBLE_EQ(nf.LBL(1).Width(), 6525.0 * 99 / 100);
    EXPECT_EQ(nf.CH(1).Value(), 1);
    const auto& input = nf.INP(1);
    EXPECT_DOUBLE_EQ(input.Width(), 300);
    EXPECT_DOUBLE_EQ(input.Height(), 200);
    EXPECT_DOUBLE_EQ(input.Left(), 0);
    // The label and the check box keep their height of 200, and each ANL starts a row below, so
    // the third row begins at 400. The broken AY=x and APX=1.5 must not have shifted it.
    EXPECT_DOUBLE_EQ(input.Top(), 400);
    EXPECT_EQ(input.MaxLength(), 0);
    EXPECT_EQ(input.Tag(), QStringLiteral("REQ:;"));
    nf.unload();

    // A long list is cut short.
    script->answerMessage(platform::ui::MsgBox::Ok);
    build("NEW=INP;" + QStringList(25, QStringLiteral("H=x")).join(';') + ";");
    const QStringList lines = script->texts(QStringLiteral("message")).value(1).split(QStringLiteral("\r\n"));
    // The heading, the first 20 statements and a closing line for the other 5 of the 25 make 22
    // lines.
    EXPECT_EQ(lines.size(), 22);
    EXPECT_EQ(lines.last(), QStringLiteral("… и ещё 5"));
}

// A script that can't be found still leaves a usable form: the name given to Init shows in the
// caption, and Done closes the form with the template unchanged.
TEST_F(NFScriptTest, AMissingScriptIsReportedAndLeavesDoneAndQuit) {
    script->answerMessage(platform::ui::MsgBox::Ok);
    NF& nf = forms::NF();
    nf.Init(platform::files::ProgramFolder::path() + QStringLiteral("\\Zero\\NoSuch.txt"), QStringLiteral("Петров"));
    const QStringList messages = script->texts(QStringLiteral("message"));
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains(folder.file(QStringLiteral("Zero/NoSuch.txt")))) << messages[0].toStdString();
    EXPECT_EQ(nf.Caption(), QStringLiteral("Экзаменатор - Регистрация нового ученика [Петров]"));
    EXPECT_EQ(nf.count(ControlKind::Label) + nf.count(ControlKind::InputBox), 0);
    nf.Show();
    click(*nf.Com1);
    EXPECT_EQ(state().ScriptReturn, Template);
    EXPECT_FALSE(state().NFOpen);
}

}  // namespace
