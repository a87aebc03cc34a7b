/*
 * Drives the editor window through its controls and entry points and checks what it shows, stores
 * and hands to other windows. A question travels from QuestionFile::write to the file, through
 * QuestionFile::read into the shared state, and from there into the step panels by InitMe.
 * Captions take another path: storedOrder gives the items, CaptionWalk numbers them, and the
 * number becomes a key in the RGF section of the loaded language file. Answers to messages are
 * queued in script before the call that raises them, in the order in which the messages come.
 */
#include "editorfixture.h"

#include "admin/mf/mf.h"
#include "app/mdi.h"
#include "authoring/ff/ff.h"
#include "authoring/frm/answerstep.h"
#include "authoring/frm/captionwalk.h"
#include "authoring/frm/questiontextstep.h"
#include "authoring/steps/attachmentsstep.h"
#include "authoring/steps/gradingstep.h"
#include "authoring/steps/variablesstep.h"
#include "controls/zqgrid/zqgrid.h"
#include "core/forms.h"
#include "core/scramble.h"
#include "core/state.h"
#include "platform/files/clsini.h"
#include "platform/files/programfolder.h"
#include "platform/rich/richtextbox.h"
#include "platform/ui/combobox.h"
#include "platform/ui/commandbutton.h"
#include "platform/ui/frame.h"
#include "platform/ui/interaction.h"
#include "platform/ui/keys.h"
#include "platform/ui/label.h"
#include "platform/ui/scrollbar.h"
#include "platform/ui/textbox.h"
#include "testing/zqcontrol/zqcontrol.h"

#include "support/printers.h"

#include <gtest/gtest.h>

using platform::files::ProgramFolder;
using platform::ui::Control;
using platform::ui::Menu;
namespace MsgBox = platform::ui::MsgBox;

namespace {

// Adds lookups by caption number and language key to the editor fixture, and one check for which
// step panel is in front.
class FrmTest : public EditorFixture {
protected:
    // The caption number of the item of that name and index (-1 outside an array); 0 when
    // the walk does not number it, -1 when there is no such item.
    int numberOf(const QString& name, int index = -1) const {
        // items and numbers run in parallel, so the position of an item is also the position of
        // its number. The members of a control array share one name, which is why the index is
        // compared as well.
        const QList<QObject*> items = editor->storedOrder();
        const QList<int> numbers = CaptionWalk::numbers(items);
        for (qsizetype i = 0; i < items.size(); ++i) {
            const QObject* item = items.at(i);
            const auto* control = qobject_cast<const Control*>(item);
            const auto* menu = qobject_cast<const Menu*>(item);
            // An item that is neither a control nor a menu counts as standing outside an array.
            const int itemIndex = control ? control->Index() : menu ? menu->Index() : -1;
            if (item->objectName() == name && itemIndex == index)
                return numbers.at(i);
        }
        return -1;
    }

    // Reads from whichever language file is loaded at the time of the call. A text needed after a
    // switch of language has to be fetched before it.
    QString lang(const QString& key) const { return state().Lang().Value(QStringLiteral("RGF"), key); }

    // Panels are not hidden when another step is chosen: they stay visible, but are disabled and
    // moved to -20000, far left of the window. Checking Visible alone would therefore not tell
    // which step is shown.
    void expectStep(int k) const {
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(editor->Fon(i).Left(), i == k ? 0 : -20000) << "panel " << i;
            EXPECT_EQ(editor->Fon(i).Enabled(), i == k) << "panel " << i;
            EXPECT_TRUE(editor->Fon(i).Visible()) << "panel " << i;
        }
    }
};

TEST_F(FrmTest, CaptionNumbersFollowTheStoredOrderWhateverTheFonts) {
    // Index -1 stands for an item outside an array. The panels are stored from last to first, so
    // Fon(4) has number 1 and Fon(0) has 65, and the items of a panel take the numbers between its
    // own and the next panel's.
    const struct {
        const char* name;
        int index;
        int number;
    } cases[] = {{"Fon", 4, 1},        {"ComTEST", -1, 3},  {"Label9", -1, 10},  {"Fon", 3, 11},
                 {"ComP", 0, 21},      {"Fon", 2, 25},      {"Label7", -1, 36},  {"VFrame21", -1, 37},
                 {"Label3", -1, 51},   {"Fon", 1, 52},      {"ComTT", 5, 56},    {"Label10", -1, 64},
                 {"Fon", 0, 65},       {"OP", 2, 73},       {"CL", 1, 76},       {"TS", -1, 83},
                 {"cEx", -1, 84},      {"cLine2", -1, 92},  {"cCK", 0, 94},      {"cLine1", -1, 101},
                 {"cFont", -1, 102},   {"cAliment", -1, 103}, {"cWin", -1, 107}, {"cW", 4, 112},
                 {"cPril", -1, 113},   {"cPR", 3, 117}};
    const auto check = [&] {
        for (const auto& c : cases)
            EXPECT_EQ(numberOf(QLatin1String(c.name), c.index), c.number) << c.name << "(" << c.index << ")";
        EXPECT_EQ(CaptionWalk::numbers(editor->storedOrder()).last(), 117);
    };
    check();
    // The entries of the font menu get no number. Their count may vary, and if they were numbered
    // each added entry would shift the keys behind them: cAliment would no longer be 103.
    EXPECT_EQ(numberOf(QStringLiteral("cF"), 0), 0);
    // Three more font entries are loaded, and the whole table must still hold afterwards.
    for (int extra = 0; extra < 3; ++extra)
        editor->questionText->cF.load(5000 + extra);
    check();
}

TEST_F(FrmTest, CaptionsAndTooltipsComeFromTheNumberedKeys) {
    // A stem is the number padded with zeros to three digits, so 7 becomes 007 and the key of its
    // caption 007.CAP.
    EXPECT_EQ(CaptionWalk::stem(7), QStringLiteral("007"));
    EXPECT_EQ(CaptionWalk::stem(117), QStringLiteral("117"));
    // The numbers in these keys are those of the walk: Fon(4) is item 1, ComTEST item 3, cPR(3)
    // item 117. CAP holds the caption and TTT the tooltip.
    EXPECT_EQ(editor->Fon(4).Caption(), lang(QStringLiteral("001.CAP")));
    EXPECT_EQ(editor->Fon(4).ToolTipText(), lang(QStringLiteral("001.TTT")));
    EXPECT_EQ(editor->attachments->ComTEST->Caption(), lang(QStringLiteral("003.CAP")));
    EXPECT_EQ(editor->attachments->ComTEST->ToolTipText(), lang(QStringLiteral("003.TTT")));
    EXPECT_EQ(editor->Fon(0).Caption(), lang(QStringLiteral("065.CAP")));
    EXPECT_EQ(editor->cEx->Caption(), lang(QStringLiteral("084.CAP")));
    EXPECT_EQ(editor->cWin->Caption(), lang(QStringLiteral("107.CAP")));
    EXPECT_EQ(editor->attachments->cPR(3).Caption(), lang(QStringLiteral("117.CAP")));
    // The separators keep their "-" from the language file.
    EXPECT_EQ(editor->questionText->cLine2->Caption(), QStringLiteral("-"));
    EXPECT_EQ(editor->questionText->cLine1->Caption(), QStringLiteral("-"));
    // Text boxes, option buttons and check boxes keep theirs.
    EXPECT_EQ(editor->questionText->CK(0).Caption(), QStringLiteral("Ж"));
    EXPECT_EQ(editor->answer->Label10->ToolTipText(), lang(QStringLiteral("064.TTT")));
    // A label whose tooltip key the loaded language file lacks gets the Russian tooltip.
    const QString russianTip = lang(QStringLiteral("009.TTT"));
    // The Russian tooltip was fetched just before this line, because lang() reads the English file
    // from here on.
    state().Lang().setFileName(ProgramFolder::path() + QStringLiteral("\\Zero\\English=LANG.TXT"));
    // Removing one key makes the gap. Only the tooltip may fall back to Russian; the caption of
    // the same label must still come from the English file.
    state().Lang().RemoveValue(QStringLiteral("RGF"), QStringLiteral("009.TTT"));
    editor->Trans();
    EXPECT_EQ(editor->attachments->Label8->ToolTipText(), russianTip);
    EXPECT_EQ(editor->attachments->Label8->Caption(), lang(QStringLiteral("009.CAP")));
    // Without this, the comparison above would also pass if both the caption and the language text
    // were empty.
    EXPECT_NE(editor->attachments->Label8->Caption(), QString());
}

// Walks the same numbered items as the translation does and asks both files for their keys, so a
// control added without its texts is found here. Adding one in the middle of the stored order
// shifts the numbers behind it, and with them the keys in both files.
TEST_F(FrmTest, BothLanguageFilesHoldEveryCaptionKey) {
    const QList<QObject*> items = editor->storedOrder();
    const QList<int> numbers = CaptionWalk::numbers(items);
    for (const char* language : {"Russian", "English"}) {
        ClsINI texts;
        texts.setFileName(ProgramFolder::path() + QStringLiteral("\\Zero\\%1=LANG.TXT").arg(QLatin1String(language)));
        for (qsizetype i = 0; i < items.size(); ++i) {
            QObject* item = items.at(i);
            // Buttons, labels and frames need a caption and a tooltip, menus a caption only. A
            // numbered item of another kind needs no key and is passed over.
            const bool tooltip = qobject_cast<platform::ui::CommandButton*>(item) ||
                                 qobject_cast<platform::ui::Label*>(item) || qobject_cast<platform::ui::Frame*>(item);
            if (numbers.at(i) == 0 || !(tooltip || qobject_cast<Menu*>(item)))
                continue;
            const QString stem = CaptionWalk::stem(numbers.at(i));
            EXPECT_TRUE(texts.ValueExists(QStringLiteral("RGF"), stem + QStringLiteral(".CAP"))) << language << " " << stem.toStdString();
            if (tooltip) {
                EXPECT_TRUE(texts.ValueExists(QStringLiteral("RGF"), stem + QStringLiteral(".TTT"))) << language << " " << stem.toStdString();
            }
        }
        // The S keys are messages and caption parts of the window itself and belong to no control:
        // S.1 is the question asked on leaving, S.7 the end of the caption in the all-parameters
        // mode.
        for (int n : {1, 4, 5, 6, 7, 8, 9, 10})
            EXPECT_TRUE(texts.ValueExists(QStringLiteral("RGF"), QStringLiteral("S.%1").arg(n))) << language << " S." << n;
    }
}

// UnTrans goes the opposite way to Trans: it takes the texts from the controls and stores them
// under the same numbered keys.
TEST_F(FrmTest, UnTransWritesTheCaptionsIntoTheLanguageFile) {
    editor->cSav->setCaption(QStringLiteral("Записать"));
    editor->attachments->ComTEST->setToolTipText(QStringLiteral("Показать"));
    editor->UnTrans();
    // A separate ClsINI opened on the file is asked, not the one in the shared state, so the test
    // sees what was written to the language file.
    ClsINI written;
    written.setFileName(ProgramFolder::path() + QStringLiteral("\\Zero\\Russian=LANG.TXT"));
    EXPECT_EQ(written.Value(QStringLiteral("RGF"), QStringLiteral("086.CAP")), QStringLiteral("Записать"));
    EXPECT_EQ(written.Value(QStringLiteral("RGF"), QStringLiteral("003.TTT")), QStringLiteral("Показать"));
    // cSav is a menu, and a menu has no tooltip, so no TTT key may appear for it.
    EXPECT_FALSE(written.ValueExists(QStringLiteral("RGF"), QStringLiteral("086.TTT")));
    EXPECT_EQ(written.Value(QStringLiteral("RGF"), QStringLiteral("065.CAP")), lang(QStringLiteral("065.CAP")));
}

TEST_F(FrmTest, TheStepMenuAndItsKeysShowOnePanel) {
    expectStep(0);
    // The order jumps back and forth and ends at 0, so a step is reached from a panel other than
    // its neighbour and the one left behind must be put away each time.
    for (int k : {2, 4, 1, 3, 0}) {
        editor->cW(k).Click();
        expectStep(k);
    }
    for (int k = 0; k < 5; ++k) {
        // KeyDown changes its argument: it sets the key to 0 once it has acted on it. The key is
        // therefore a fresh variable in each round.
        int key = platform::ui::Keys::F1 + 3 + k;  // F4 .. F8
        editor->KeyDown(key, 0);
        EXPECT_EQ(key, 0);
        expectStep(k);
    }
}

TEST_F(FrmTest, TheWindowIsKeptInsideTheMainWindow) {
    ::MDI& main = forms::MDI();
    // With the main window at 1500, 1500, an editor moved to the origin must come to top 1500+750
    // = 2250 and left 1500+200 = 1700. Move alone leaves it outside; the correction is made in
    // MouseMove.
    main.Move(1500, 1500, 15000, 11000);
    editor->Move(0, 0);
    editor->MouseMove(0, 0, 10, 10);
    EXPECT_EQ(editor->Top(), main.Top() + 750);
    EXPECT_EQ(editor->Left(), main.Left() + 200);

    // The editor's corner now lies on the lower right corner of the main window. It must be drawn
    // back until 240 remain free on both sides: its right edge ends at 1500+15000-240 = 16260, its
    // lower edge at 1500+11000-240 = 12260.
    editor->Move(main.Left() + main.Width(), main.Top() + main.Height());
    editor->MouseMove(0, 0, 10, 10);
    EXPECT_EQ(editor->Top(), main.Top() + main.Height() - 240 - editor->Height());
    EXPECT_EQ(editor->Left(), main.Left() + main.Width() - 240 - editor->Width());

    // The tag NORESIZE switches the correction off, so the editor stays where it was put.
    editor->setTag(QStringLiteral("NORESIZE"));
    editor->Move(0, 0);
    editor->MouseMove(0, 0, 10, 10);
    EXPECT_EQ(editor->Left(), 0);
}

TEST_F(FrmTest, AQuestionOpensOnStepOneWithItsFields) {
    // For this type the first text goes into the answer box and the second is its label, as the
    // pair from answerBox() shows below.
    QuestionParts parts = question(3, {QStringLiteral("[1+1] м"), QStringLiteral("Длина:")});
    parts.right = QStringLiteral("[2*3]");
    parts.title = QStringLiteral("Длина");
    parts.text = QStringLiteral("{\\rtf1\\ansi Сколько [2+3]?}");
    parts.score = {u'1', {10, 20, 3}};
    parts.variables = {2, {{1, QStringLiteral("rnd(5)")}, {2, QStringLiteral("get(1)*2")}}};
    open(parts);

    EXPECT_FALSE(editor->MessageMode());
    EXPECT_TRUE(editor->Caption().endsWith(QStringLiteral("-[Длина]")));
    expectStep(0);
    EXPECT_TRUE(editor->cSav->Visible() && editor->cEx->Visible() && editor->cWin->Visible());
    EXPECT_TRUE(editor->questionText->RTB->Text().contains(QStringLiteral("Сколько [2+3]?")));
    // The list of types counts from 0, so type 3 stands in row 2.
    EXPECT_EQ(editor->answer->cbTT->ListIndex(), 2);
    EXPECT_EQ(editor->answer->LD->MyType(), 3);
    EXPECT_FALSE(editor->answer->LD->STAK());
    EXPECT_EQ(editor->answer->answerBox(), std::make_pair(QStringLiteral("[1+1] м"), QStringLiteral("Длина:")));
    EXPECT_EQ(editor->answer->tTN->Text(), QStringLiteral("[2*3]"));
    // These belong to a question whose right answer is typed. The list question in the next test
    // must hide them.
    EXPECT_TRUE(editor->answer->tTN->Visible() && editor->answer->Label10->Visible() && editor->answer->ComTT(5).Visible());
    EXPECT_TRUE(editor->grading->ComClearGrid(1).Visible());
    EXPECT_EQ(editor->attachments->tTitle->Text(), QStringLiteral("Длина"));
    // The block is the mode character 1 followed by three groups of three digits. 10, 20 and 3
    // appear as 509, 519 and 502, each 499 more than the value.
    EXPECT_EQ(editor->grading->ScoreBlock(3), QStringLiteral("1509519502"));
    // The text begins with the count in three digits, 002, and then has number, #, formula for
    // each variable, with $ between and after them.
    EXPECT_EQ(editor->variables->VarBlock(), QStringLiteral("002$1#rnd(5)$2#get(1)*2$"));
}

TEST_F(FrmTest, AListQuestionMarksItsRightOptions) {
    QuestionParts parts = question(1, {QStringLiteral("A"), QStringLiteral("B [1+2]"), QStringLiteral("C")});
    // The right options are positions counted from 0 and joined by semicolons, so 0;2 marks A and
    // C.
    parts.right = QStringLiteral("0;2");
    open(parts);
    EXPECT_EQ(editor->answer->optionTexts(), (QStringList{"A", "B [1+2]", "C"}));
    EXPECT_EQ(editor->answer->LD->Answer(), QStringLiteral("0;2"));
    EXPECT_FALSE(editor->answer->tTN->Visible());
    EXPECT_FALSE(editor->answer->ComTT(5).Visible());
    EXPECT_FALSE(editor->grading->ComClearGrid(1).Visible());
}

TEST_F(FrmTest, UnreadablePartsOfAQuestionAreNamedAndTheRestIsShown) {
    QuestionParts parts = question(2, {QStringLiteral("A")});
    parts.title = QStringLiteral("Повреждён");
    QuestionFile::write(questionPath(), parts);
    // The pointer to a member lets one loop damage a different field in each round, with
    // everything else left as written.
    const struct {
        QString QuestionFields::*field;
        const char* value;
    } cases[] = {{&QuestionFields::QType, "x"}, {&QuestionFields::QOptions, "abcd!efgh"}};
    for (const auto& c : cases) {
        // The file is read again in each round, so that the damage of the first case is not
        // carried into the second. The damage itself is done only in memory through setCurrent;
        // InitMe then shows that state.
        QuestionFile::read(questionPath());
        QuestionFields fields = QuestionFile::current();
        fields.*c.field = QLatin1String(c.value);
        QuestionFile::setCurrent(fields);
        script->answerMessage(MsgBox::Ok);
        editor->InitMe(false, 0);
        EXPECT_TRUE(script->texts(QStringLiteral("message")).last().contains(QStringLiteral("q1.txt"))) << c.value;
        EXPECT_EQ(editor->attachments->tTitle->Text(), QStringLiteral("Повреждён")) << c.value;
    }
}

TEST_F(FrmTest, AHandEditedBodyIsShownAsStoredAndNamed) {
    QuestionFile::write(questionPath(), question(2, {QStringLiteral("A")}));
    QuestionFile::read(questionPath());
    // The body is put into the shared state as plain RTF, without going through
    // QuestionFile::write. The editor must name the file in a message and still show this text.
    state().QText = QStringLiteral("{\\rtf1\\ansi Сколько [2+3]?}");
    script->answerMessage(MsgBox::Ok);
    editor->InitMe(false, 0);
    EXPECT_TRUE(script->texts(QStringLiteral("message")).value(0).contains(QStringLiteral("q1.txt")));
    EXPECT_TRUE(editor->questionText->RTB->Text().contains(QStringLiteral("[2+3]")));
}

TEST_F(FrmTest, TheAllParametersModeShowsStepThreeAndAQuestionRestoresTheMenus) {
    // Both files of the test folder are written first, since InitMe asks for them in this mode and
    // reports one that is missing.
    folder.write(QStringLiteral("Data/Demo/msg.cfg"),
                 QStringLiteral("100149") + ScrambleText(QStringLiteral("F"), true) + QStringLiteral(">\r\n"));
    folder.write(QStringLiteral("Data/Demo/Alls.cfg"),
                 QStringLiteral("[Inf]\r\nAlled=") + ScrambleText(QStringLiteral("2"), true) + QStringLiteral("\r\n"));
    state().QTitle = QStringLiteral("Последний");
    // The second argument 4 gives the scroll bar a maximum of 5, and the stored 2 is shown as 3:
    // both are one more than the number given.
    editor->InitMe(true, 4);
    EXPECT_TRUE(editor->MessageMode());
    expectStep(2);
    // Saving without leaving, leaving without saving and the step menu are gone in this mode, so
    // cSavEx is the command that remains of these.
    EXPECT_FALSE(editor->cSav->Visible() || editor->cEx->Visible() || editor->cWin->Visible());
    EXPECT_TRUE(editor->cSavEx->Visible());
    EXPECT_FALSE(editor->grading->VFrame21->Visible());
    EXPECT_TRUE(editor->grading->VFrame22->Visible() && editor->grading->VFrame23->Visible());
    EXPECT_EQ(editor->grading->VSAll->Max(), 5);
    EXPECT_EQ(editor->grading->VSAll->Value(), 3);
    EXPECT_TRUE(editor->Caption().endsWith(QStringLiteral("-[Последний]") + lang(QStringLiteral("S.7"))));
    // The step menu's keys are off with the menu.
    int key = platform::ui::Keys::F1 + 3;
    // F4 would show the first step for a question. Here the third must stay in front.
    editor->KeyDown(key, 0);
    expectStep(2);

    // The same window is used again for an ordinary question, so everything the mode hid or
    // swapped has to be set back by the next InitMe.
    open(question(2, {QStringLiteral("A")}));
    EXPECT_FALSE(editor->MessageMode());
    expectStep(0);
    EXPECT_TRUE(editor->cSav->Visible() && editor->cEx->Visible() && editor->cWin->Visible());
    EXPECT_TRUE(editor->grading->VFrame21->Visible());
    EXPECT_FALSE(editor->grading->VFrame22->Visible() || editor->grading->VFrame23->Visible());
}

TEST_F(FrmTest, AMissingRunLengthFileShowsOneAndIsNamed) {
    // One answer is queued for each missing file. Alls.cfg is reported first, which is why the
    // message at position 0 is the one examined below.
    script->answerMessage(MsgBox::Ok);
    script->answerMessage(MsgBox::Ok);  // and msg.cfg
    editor->InitMe(true, 6);
    // Without a stored number the scroll bar stands at its lowest value, the same as for a stored
    // 0.
    EXPECT_EQ(editor->grading->VSAll->Value(), 1);
    EXPECT_TRUE(script->texts(QStringLiteral("message")).value(0).contains(QStringLiteral("Alls.cfg")));
}

TEST_F(FrmTest, LeavingWithoutSavingAsksFirst) {
    open(question(2, {QStringLiteral("A")}));
    // The window has to be shown first, or the checks on its visibility after each answer would
    // prove nothing.
    editor->Show();
    editor->answer->tTT->setText(QStringLiteral("typed"));
    // No means stay: the window remains and the typed text is still in its box.
    script->answerMessage(MsgBox::No);
    editor->cEx->Click();
    EXPECT_EQ(script->texts(QStringLiteral("message")).value(0), lang(QStringLiteral("S.1")));
    EXPECT_TRUE(editor->window()->isVisible());
    EXPECT_EQ(editor->answer->tTT->Text(), QStringLiteral("typed"));

    // Taken after the typing and compared after leaving: the unsaved text must not have reached
    // the current question.
    const QuestionFields before = QuestionFile::current();
    script->answerMessage(MsgBox::Yes);
    editor->cEx->Click();
    EXPECT_FALSE(editor->window()->isVisible());
    EXPECT_EQ(QuestionFile::current(), before);
}

TEST_F(FrmTest, TheWindowsSlotMakesOneEditorAndForgetsItOnUnload) {
    EXPECT_EQ(forms::peekfrm(), editor);
    EXPECT_TRUE(state().frmOpen);
    EXPECT_TRUE(editor->isLoaded());
    // From here on the checks go through the shared state and the window's slot, and no longer
    // through the editor pointer.
    editor->unload();
    EXPECT_FALSE(state().frmOpen);
    EXPECT_EQ(forms::peekfrm(), nullptr);
}

TEST_F(FrmTest, ThePreviewButtonAndCtrlF8HandTheTestFolderToTheToolbar) {
    open(question(2, {QStringLiteral("A")}));
    editor->showStep(2);
    // The test has no grade messages: each preview is refused and the editor comes back.
    const auto refusedPreview = [this] {
        // Queues both things a refused preview needs: an answer to its message, and a handler for
        // the editor when it is shown modally again. The handler hides the window, which ends the
        // modal call and lets the test go on. Each preview uses up one such pair, so this is
        // called before each of them.
        script->answerMessage(MsgBox::Ok);
        script->onModal(QStringLiteral("frm"), [](platform::ui::Form& window) { window.Hide(); });
    };
    refusedPreview();
    // This is F8, which without Ctrl would show the fifth step. The Ctrl flag turns it into the
    // preview, and the key comes back as 0 here too.
    int key = platform::ui::Keys::F1 + 7;
    editor->KeyDown(key, platform::ui::ShiftKey::Ctrl);
    EXPECT_EQ(key, 0);
    ASSERT_NE(forms::peekMF(), nullptr);
    EXPECT_EQ(forms::MF().TestFdN(), gFold());
    EXPECT_EQ(forms::MF().WHO(), 5);

    // The folder left by the first preview is cleared, so the last check can pass only if the
    // button sets it again.
    forms::MF().setTestFdN(QString());
    refusedPreview();
    editor->attachments->ComTEST->Click();
    EXPECT_EQ(forms::MF().TestFdN(), gFold());
}

TEST_F(FrmTest, CtrlF8IsRefusedInTheAllParametersMode) {
    // With both files in place InitMe has nothing to report, and no answer needs to be queued.
    folder.write(QStringLiteral("Data/Demo/msg.cfg"),
                 QStringLiteral("100200") + ScrambleText(QStringLiteral("ok"), true) + QStringLiteral(">\r\n"));
    folder.write(QStringLiteral("Data/Demo/Alls.cfg"),
                 QStringLiteral("[Inf]\r\nAlled=") + ScrambleText(QStringLiteral("0"), true) + QStringLiteral("\r\n"));
    editor->InitMe(true, 2);
    int key = platform::ui::Keys::F1 + 7;
    editor->KeyDown(key, platform::ui::ShiftKey::Ctrl);
    // The toolbar window must not even have been made, which is why it is looked up with peekMF.
    EXPECT_EQ(forms::peekMF(), nullptr);
}

TEST_F(FrmTest, LeavingRefreshesTheQuestionListsRow) {
    QuestionParts parts = question(2, {QStringLiteral("A")});
    parts.right = QStringLiteral("0");
    parts.title = QStringLiteral("Из файла");
    QuestionFile::write(questionPath(), parts);
    ::FF& list = forms::FF();
    // The list is given the folder path without its last character.
    list.InitMe(gFold().chopped(1));
    // The row is looked for by the file path in column 2, and the range includes ToY. It stays -1
    // if the question is not listed, and the assertion below stops the test before that value is
    // used as a row.
    int row = -1;
    for (int r = 0; r <= list.Grid->ToY(); ++r)
        if (list.Grid->Value(2, r).endsWith(QStringLiteral("q1.txt")))
            row = r;
    ASSERT_GE(row, 0);
    // The row is selected and the question read from the path in that row before InitMe, as when
    // the editor is opened from the list.
    list.Grid->setSelLine(row);
    QuestionFile::read(list.Grid->Value(2, row));
    editor->InitMe(false, 0);
    EXPECT_EQ(editor->Caption(), list.Caption() + QStringLiteral("-[Из файла]"));

    editor->Show();
    // The title is changed in the shared state only. Leaving without saving must bring back the
    // title stored in the file, or the state would disagree with the question on disk.
    state().QTitle = QStringLiteral("в памяти");
    script->answerMessage(MsgBox::Yes);
    editor->cEx->Click();
    EXPECT_EQ(state().QTitle, QStringLiteral("Из файла"));

    // Leaving has hidden the window, so it is shown once more for the second way out: cSavEx
    // stores the new title, and column 0 of the same row must show it without the list being
    // loaded again by the test.
    editor->Show();
    editor->attachments->tTitle->setText(QStringLiteral("Новый"));
    editor->cSavEx->Click();
    EXPECT_EQ(list.Grid->Value(0, row), QStringLiteral("Новый"));
}

}  // namespace
