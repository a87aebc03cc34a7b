/*
 * Runs the question editor, a window of five panels of which one is in view, each filled and read
 * by its own step object. Data comes in through InitMe from the shared fields in state(), is
 * spread over the steps by showQuestion and gathered again by saveQuestion, which writes the file
 * and then makes the result the shared question. In message mode the same window edits a test's
 * grade messages and run length instead, and saving, closing and the keys branch on messageMode_.
 * The captions are keyed by the order that storedOrder returns.
 */
#include "authoring/frm/frm.h"

#include "authoring/ff/ff.h"
#include "authoring/frm/answerstep.h"
#include "authoring/frm/captionwalk.h"
#include "authoring/frm/questiontextstep.h"
#include "authoring/frm/savereview.h"
#include "authoring/steps/attachmentsstep.h"
#include "authoring/steps/gradingstep.h"
#include "authoring/steps/variablesstep.h"
#include "core/forms.h"
#include "core/langtext.h"
#include "core/questionfile.h"
#include "core/state.h"
#include "core/viewswitch.h"
#include "platform/errors/error.h"
#include "platform/files/clsini.h"
#include "platform/files/paths.h"
#include "platform/files/programfolder.h"
#include "platform/rich/richtextbox.h"
#include "platform/text/conversions.h"
#include "platform/ui/combobox.h"
#include "platform/ui/interaction.h"
#include "platform/ui/keys.h"
#include "platform/ui/label.h"
#include "platform/ui/mdiform.h"
#include "platform/ui/scrollbar.h"
#include "platform/ui/textbox.h"
#include "testing/zqcontrol/zqcontrol.h"

#include <functional>

using platform::ignoreErrors;
using platform::text::Conversions;
using platform::ui::Frame;
using platform::ui::Interaction;
using platform::ui::Keys;
using platform::ui::Menu;
namespace MsgBox = platform::ui::MsgBox;

namespace {
constexpr int kSteps = 5;
constexpr double kParked = -20000;
constexpr int kTyped = 3;
// The parts CreateType can fill. All covers scores, attachments and variables, but not the grade
// messages, which have to be asked for by name.
enum Section { All, Scores, GradeMessages, Attachments, Variables };
const QString kSection = QStringLiteral("RGF");
}  // namespace

frm::frm()
    : Form(QStringLiteral("frm")),
      Fon([this](int) { return new Frame(this, QStringLiteral("Fon")); }),
      cW([this](int) { return new Menu(this, QStringLiteral("cW"), cWin); },
         [this](Menu& item, int index) { item.Click.connect([this, index] { cW_Click(index); }); }) {
    state().frmOpen = true;
    setBorderStyle(4);
    setControlBox(false);
    setMinButton(false);
    setMaxButton(false);
    setShowInTaskbar(false);
    setStartUpPosition(2);
    // Form_KeyDown relies on this to get keys ahead of the control that has the focus.
    setKeyPreview(true);
    setCaption(QStringLiteral("ERROR frm"));
    Move(0, 0, 8910, 6345);
    for (int i = 0; i < kSteps; ++i) {
        Frame& panel = Fon.create(i);
        panel.setBorderStyle(0);
        panel.Move(i == 1 ? 0 : -10000, 0, i == 0 ? 9015 : 8895, 6375);
    }

    const auto menu = [this](const char* name) { return new Menu(this, QLatin1String(name)); };
    cEx = menu("cEx");
    cSavEx = menu("cSavEx");
    cSav = menu("cSav");
    questionText = std::make_unique<QuestionTextStep>(*this, &Fon(0));
    answer = std::make_unique<AnswerStep>(&Fon(1));
    grading = std::make_unique<GradingStep>(*this, &Fon(2));
    // Asked at the time of each call, so the grading step gets the type and row count LD has then,
    // not those at construction.
    grading->currentAnswer = [this] {
        return GradingStep::AnswerShape{answer->LD->MyType(), answer->LD->Counted()};
    };
    variables = std::make_unique<VariablesStep>(*this, &Fon(3));
    // Has to exist before cW.create below, because the array's factory makes it the parent of each
    // item. Item 0 gets F4 and item 4 gets F8, the same mapping Form_KeyDown computes.
    cWin = menu("cWin");
    for (int i = 0; i < kSteps; ++i)
        cW.create(i).setShortcut(QKeySequence(Qt::Key_F4 + i));
    attachments = std::make_unique<AttachmentsStep>(*this, &Fon(4));
    review_ = std::make_unique<SaveReview>(*this);

    cEx->Click.connect([this] { cEx_Click(); });
    cSavEx->Click.connect([this] { cSavEx_Click(); });
    cSav->Click.connect([this] { cSav_Click(); });
    attachments->ComTEST->Click.connect([this] { ComTEST_Click(); });
    Load.connect([this] { Form_Load(); });
    KeyDown.connect([this](int& KeyCode, int Shift) { Form_KeyDown(KeyCode, Shift); });
    MouseMove.connect([this](int, int, double, double) { keepInsideMainWindow(); });
    Unload.connect([this](int& Cancel) { Form_Unload(Cancel); });
    // Comes last because storedOrder walks the controls of all five steps and the menus.
    Trans();
}

// Defined here, where the step classes held by the unique pointers are complete.
frm::~frm() = default;

void frm::Form_Load() {
    questionText->fillFonts();
    answer->fillTypes();
    showStep(0);
}

void frm::Form_Unload(int& /*Cancel*/) { state().frmOpen = false; }

// F4 to F8 are the step menu's shortcuts, Ctrl+F8 the preview; the window sees them first,
// also where a control would take them. The all-parameters mode has neither: it writes no
// question to preview.
void frm::Form_KeyDown(int& KeyCode, int Shift) {
    // F4 gives 0 and F8 gives 4. F3 gives -1 and F9 gives 5, which the range test below turns
    // away.
    const int step = KeyCode - (Keys::F1 + 3);
    if (Shift == platform::ui::ShiftKey::Ctrl && step == kSteps - 1 && !messageMode_) {
        KeyCode = 0;
        ComTEST_Click();
        return;
    }
    // InitMe hides cWin in message mode, and this test then switches the step keys off along with
    // the menu.
    if (Shift == 0 && step >= 0 && step < kSteps && cWin->Visible()) {
        cW_Click(step);
        KeyCode = 0;
    }
}

void frm::cW_Click(int index) { showStep(index); }

void frm::ComTEST_Click() {
    forms::viewSwitch().setTestFdN(gFold_);
    forms::viewSwitch().setWHO(5);
}

// Panels are switched by position: the others are moved far to the left and disabled, and panel k
// is brought to 0 and enabled. The index must lie between 0 and 4.
void frm::showStep(int k) {
    for (int i = 0; i < kSteps; ++i) {
        if (i == k)
            continue;
        Fon(i).setLeft(kParked);
        Fon(i).setEnabled(false);
    }
    Fon(k).setLeft(0);
    Fon(k).setEnabled(true);
}

void frm::keepInsideMainWindow() {
    const platform::ui::MdiForm* main = forms::peekMainWindow();
    if (!main || Tag() == QLatin1String("NORESIZE"))
        return;
    // Each correction lands at or inside its limit, so the next mouse move does not repeat it.
    // With the main window at top 0 and 9000 high, this window, 6345 high, may go down to 2535 and
    // is put back to 2415. The lower edge is tested after the upper one and wins when both cannot
    // be met.
    if (Top() < main->Top() + 650)
        setTop(main->Top() + 750);
    if (Top() > main->Top() + main->Height() - 120 - Height())
        setTop(main->Top() + main->Height() - 240 - Height());
    if (Left() < main->Left() + 200)
        setLeft(main->Left() + 200);
    if (Left() > main->Left() + main->Width() - 120 - Width())
        setLeft(main->Left() + main->Width() - 240 - Width());
}

// The panels go in from the last to the first, each followed by its step's controls, so Fon(4) is
// number 1 and has the key stem "001". An item added or moved here renumbers those behind it, and
// the language texts stored under the old numbers then no longer match.
QList<QObject*> frm::storedOrder() const {
    QList<QObject*> items;
    for (int k = kSteps - 1; k >= 0; --k) {
        items << &Fon(k);
        switch (k) {
        case 4: attachments->appendStoredOrder(items); break;
        case 3: variables->appendStoredOrder(items); break;
        case 2: grading->appendStoredOrder(items); break;
        case 1: answer->appendStoredOrder(items); break;
        default: questionText->appendStoredOrder(items); break;
        }
    }
    items << cEx << cSavEx << cSav;
    questionText->appendMenuOrder(items);
    items << cWin;
    for (int i = 0; i < kSteps; ++i)
        items << &cW(i);
    attachments->appendMenuOrder(items);
    return items;
}

void frm::Trans() { CaptionWalk::apply(storedOrder(), kSection); }

void frm::UnTrans() {
    ClsINI& lang = state().Lang();
    CaptionWalk::store(storedOrder(), lang, kSection);
    // CaptionWalk::store changes only the texts in memory; this call is what updates the file.
    lang.UpdateFile();
}

void frm::cSav_Click() {
    if (review_->confirm())
        save(false);
}

// A save that failed or was called off keeps the window open, so that nothing typed is lost.
void frm::cSavEx_Click() {
    // The order matters: nothing is written until the review has been confirmed, and the window is
    // hidden only after the write has succeeded.
    if (!review_->confirm() || !save(false))
        return;
    Hide();
    // In message mode no question file was written, so the list has no row to refresh.
    if (!messageMode_)
        forms::FF().ReBresh();
}

// Leaving without saving changes no shared field; the question list reads the file again.
void frm::cEx_Click() {
    if (Interaction::current().messageBox(LangText(kSection, QStringLiteral("S."), 1), MsgBox::YesNo | MsgBox::Question,
                                          Caption()) == MsgBox::Yes) {
        Hide();
        forms::FF().ReBresh();
    }
}

// The question list's caption heads the window's.
QString frm::listCaption() const { return forms::FF().Caption(); }

// Both modes use the same window, so each branch sets the menus and the grading step explicitly
// instead of relying on how the last call left them. Filez matters only in message mode, where it
// goes to loadRunLength.
void frm::InitMe(bool OnlyMessage, int Filez) {
    messageMode_ = OnlyMessage;
    State& s = state();
    if (OnlyMessage) {
        for (Menu* item : {cSav, cEx, cWin})
            item->setVisible(false);
        grading->setMessageMode(true);
        grading->loadRunLength(gFold_, Filez);
        setCaption(listCaption() + QStringLiteral("-[") + s.QTitle + QStringLiteral("]") +
                   LangText(kSection, QStringLiteral("S."), 7));
        CreateType(GradeMessages);
        showStep(2);
        return;
    }
    setCaption(listCaption() + QStringLiteral("-[") + s.QTitle + QStringLiteral("]"));
    // Kept apart from the shared field, so that saving goes to the file this window was opened on
    // even if state().QFile changes in the meantime.
    questionFile_ = s.QFile;
    for (Menu* item : {cSav, cEx, cWin})
        item->setVisible(true);
    grading->setMessageMode(false);
    questionText->VTS->setValue(10);
    showQuestion();
    showStep(0);
}

// The question of the shared fields into every step. A part that cannot be read (a file
// damaged or edited by hand) is named in one message; the rest is shown.
void frm::showQuestion() {
    const State& s = state();
    QStringList faults;
    // Runs one reading step and turns its error into a line of the message, so that a damaged part
    // does not keep the following ones from being shown.
    const auto attempt = [&faults](const std::function<void()>& statement) {
        try {
            statement();
        } catch (const platform::Error& error) {
            faults << error.message();
        }
    };
    // Stays 0 when the stored type is not a number; the question is then shown as a list of
    // options.
    int type = 0;
    attempt([&] { type = Conversions::toInteger(s.QType); });
    bool intact = questionText->showStoredText(s.QText);
    // showStored stands before the && so that it runs even when the question text was already
    // found not intact.
    attempt([&] { intact = answer->showStored(type, s.QOptions, s.QRight) && intact; });
    if (!intact)
        faults << LangValue(kSection, QStringLiteral("BracketsAsWritten"));
    grading->showScoreMode(static_cast<int>(Conversions::leadingNumber(s.QScore.left(1))));
    variables->reset();
    CreateType(All);
    attachments->readFilters();
    attachments->tTitle->setText(s.QTitle);
    answer->LD->setSTAK(false);
    // Decided by the converted number and set after CreateType, which goes by the stored text, so
    // this setting is the one that holds.
    grading->showTypeButtons(type == kTyped);
    answer->showTypeControls(type == kTyped);
    if (!faults.isEmpty())
        reportUnreadableParts(faults);
    review_->remember();
}

void frm::reportUnreadableParts(const QStringList& faults) {
    Interaction::current().messageBox(LangMessage(kSection, QStringLiteral("ReadInPart"),
                                                  {{"file", platform::files::Paths::resolve(state().QFile)},
                                                   {"faults", faults.join(QStringLiteral("\r\n"))}}),
                                      MsgBox::OkOnly | MsgBox::Exclamation, Caption());
}

// Refills the chosen part, or several for All, from the stored data. Each part has its own
// ignoreErrors, so one that fails does not stop the next.
void frm::CreateType(int RRR) {
    ignoreErrors([this] {
        // Compares the stored text with "3", not a converted number, and looks at the shared
        // fields, not at the type now selected in cbTT.
        const bool typed = state().QType == QLatin1String("3");
        answer->Label10->setVisible(typed);
        answer->tTN->setVisible(typed);
    });
    if (RRR == All || RRR == Scores)
        ignoreErrors([this] { grading->fillScores(); });
    if (RRR == GradeMessages)
        ignoreErrors([this] { grading->fillGradeMessages(gFold_); });
    if (RRR == All || RRR == Attachments)
        ignoreErrors([this] { attachments->fillAttachments(); });
    if (RRR == All || RRR == Variables)
        ignoreErrors([this] { variables->fillVariables(); });
}

// Saves without the review that the menu commands ask for first.
void frm::cSaved(bool Testt) { save(Testt); }

QString frm::formulaFaults() const { return review_->formulaFaults(); }

bool frm::save(bool Testt) {
    // Testt plays no part in this mode: the parameters go to the test folder either way.
    if (messageMode_)
        return grading->saveParameters(gFold_);
    return saveQuestion(Testt);
}

// Gathers the question from all steps and writes it. With Testt it goes to a file under the
// program folder, and the shared fields stay as they are. Any platform error on the way, in
// gathering as well as in writing, is told to the user with the file's path and gives false.
bool frm::saveQuestion(bool Testt) {
    const QString path =
        Testt ? platform::files::ProgramFolder::path() + QStringLiteral("\\Zero\\Temp\\Testt.txt") : questionFile_;
    try {
        QuestionParts parts;
        // List indexes 0 to 2 become types 1 to 3. It is set first because ScoreBlock below needs
        // it.
        parts.type = answer->cbTT->ListIndex() + 1;
        parts.variables = QuestionFile::splitVarBlock(variables->VarBlock());
        if (answer->LD->MyType() == kTyped) {
            std::tie(parts.preset, parts.prompt) = answer->answerBox();
            parts.right = answer->tTN->Text();
        } else {
            parts.options = answer->optionTexts();
            parts.right = answer->rightAnswer();
        }
        parts.title = attachments->tTitle->Text();
        parts.score = QuestionFile::splitScoreBlock(grading->ScoreBlock(parts.type));
        parts.attachments = QuestionFile::splitAttachments(attachments->AttachList());
        parts.text = questionText->RTB->TextRTF();
        QuestionFields fields = QuestionFile::write(path, parts);
        // Reached only when write has succeeded, so a failed save leaves the shared question as it
        // was.
        if (!Testt) {
            fields.QFile = questionFile_;
            QuestionFile::setCurrent(fields);
        }
        return true;
    } catch (const platform::Error& error) {
        Interaction::current().messageBox(
            LangMessage(kSection, QStringLiteral("NotSaved"),
                        {{"file", platform::files::Paths::resolve(path)}, {"fault", error.message()}}),
            MsgBox::OkOnly | MsgBox::Critical, Caption());
        return false;
    }
}
