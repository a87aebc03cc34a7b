#include "authoring/frm/frm.h"

#include "authoring/frm/answerstep.h"
#include "authoring/frm/captionwalk.h"
#include "authoring/frm/questiontextstep.h"
#include "core/clsini.h"
#include "core/forms.h"
#include "core/langtext.h"
#include "core/mdi.h"
#include "core/state.h"
#include "platform/ui/interaction.h"
#include "platform/ui/keys.h"

using platform::ui::Frame;
using platform::ui::Interaction;
using platform::ui::Keys;
using platform::ui::Menu;
namespace MsgBox = platform::ui::MsgBox;

namespace {
constexpr int kSteps = 5;
constexpr double kParked = -20000;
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
    cWin = menu("cWin");
    for (int i = 0; i < kSteps; ++i)
        cW.create(i).setShortcut(QKeySequence(Qt::Key_F4 + i));

    cEx->Click.connect([this] { cEx_Click(); });
    Load.connect([this] { Form_Load(); });
    KeyDown.connect([this](int& KeyCode, int Shift) { Form_KeyDown(KeyCode, Shift); });
    MouseMove.connect([this](int, int, double, double) { keepInsideMainWindow(); });
    Unload.connect([this](int& Cancel) { Form_Unload(Cancel); });
    Trans();
}

frm::~frm() = default;

void frm::Form_Load() {
    questionText->fillFonts();
    answer->fillTypes();
    showStep(0);
}

void frm::Form_Unload(int& /*Cancel*/) { state().frmOpen = false; }

// F4 to F8 are the step menu's shortcuts; the window sees them first, also where a control
// would take them.
void frm::Form_KeyDown(int& KeyCode, int Shift) {
    const int step = KeyCode - (Keys::F1 + 3);
    if (Shift == 0 && step >= 0 && step < kSteps && cWin->Visible()) {
        cW_Click(step);
        KeyCode = 0;
    }
}

void frm::cW_Click(int index) { showStep(index); }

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
    const ::MDI* main = forms::peekMDI();
    if (!main || Tag() == QLatin1String("NORESIZE"))
        return;
    if (Top() < main->Top() + 650)
        setTop(main->Top() + 750);
    if (Top() > main->Top() + main->Height() - 120 - Height())
        setTop(main->Top() + main->Height() - 240 - Height());
    if (Left() < main->Left() + 200)
        setLeft(main->Left() + 200);
    if (Left() > main->Left() + main->Width() - 120 - Width())
        setLeft(main->Left() + main->Width() - 240 - Width());
}

QList<QObject*> frm::storedOrder() const {
    QList<QObject*> items;
    for (int k = kSteps - 1; k >= 0; --k) {
        items << &Fon(k);
        if (k == 1)
            answer->appendStoredOrder(items);
        else if (k == 0)
            questionText->appendStoredOrder(items);
    }
    items << cEx << cSavEx << cSav;
    questionText->appendMenuOrder(items);
    items << cWin;
    for (int i = 0; i < kSteps; ++i)
        items << &cW(i);
    return items;
}

void frm::Trans() { CaptionWalk::apply(storedOrder(), state().Lang(), kSection); }

void frm::UnTrans() {
    ClsINI& lang = state().Lang();
    CaptionWalk::store(storedOrder(), lang, kSection);
    lang.UpdateFile();
}

// Leaving without saving changes no shared field.
void frm::cEx_Click() {
    if (Interaction::current().messageBox(LangText(kSection, QStringLiteral("S."), 1), MsgBox::YesNo | MsgBox::Question,
                                          Caption()) == MsgBox::Yes)
        Hide();
}
