/*
 * Shows one question of a running test and passes the student's choices to the engine, which it
 * reaches through state(). The answer area LD supplies the answer, and CheckAns takes it or a
 * skip. There are two rows of buttons, plain ones in Frame1 and caption buttons in Frame2, wired
 * to the same actions; Form_Load picks the look by the skin's name and skinned_ keeps the choice.
 * An attachment opens in a separate viewer: this form is disabled meanwhile, and the viewer calls
 * viewerClosed() when it unloads.
 */
#include "testing/gf/gf.h"

#include "core/questionfile.h"
#include "testing/fadd/fadd.h"

#include "controls/zqcaps/zqcaps.h"
#include "controls/zqrich/zqrich.h"
#include "core/forms.h"
#include "core/langtext.h"
#include "core/product.h"
#include "core/state.h"
#include "core/viewswitch.h"
#include "platform/files/clsini.h"
#include "platform/ui/commandbutton.h"
#include "platform/ui/frame.h"
#include "platform/ui/interaction.h"
#include "platform/ui/label.h"
#include "platform/ui/mdiform.h"
#include "platform/ui/menu.h"
#include "testing/zqcentral/zqcentral.h"
#include "testing/zqnt/zqnt.h"

using platform::ui::CommandButton;
using platform::ui::FontSpec;
using platform::ui::Frame;
using platform::ui::Label;
using platform::ui::Menu;
namespace MsgBox = platform::ui::MsgBox;

namespace {

constexpr double DesignWidth = 9405;
constexpr double DesignHeight = 6525;

Frame* borderless(platform::ui::Control* container, const QString& name) {
    auto* frame = new Frame(container, name);
    frame->setBorderStyle(0);
    return frame;
}

QString text(const char* key) { return LangValue(QStringLiteral("GGF"), QString::fromLatin1(key)); }

}  // namespace

// The first lambda makes a menu item under cPril, the second ties its click to its index. Both run
// only when cPR.create is called, so cPril has to exist by then.
GF::GF(platform::ui::MdiForm* main)
    : Form(QStringLiteral("GF"), main),
      cPR([this](int) { return new Menu(this, QStringLiteral("cPR"), cPril); },
          [this](Menu& item, int index) { item.Click.connect([this, index] { cPR_Click(index); }); }) {
    state().GFOpen = true;
    setBorderStyle(0);
    setControlBox(false);
    setShowInTaskbar(false);
    Move(0, 0, DesignWidth, DesignHeight);

    RTB = new zqRich(this, QStringLiteral("RTB"));
    RTB->Move(-10000, 0, 9375, 3975);
    LD = new zqCentral(this, QStringLiteral("LD"));
    LD->Move(120, 4800, 9210, 1695);

    Frame1 = borderless(this, QStringLiteral("Frame1"));
    Frame1->Move(-10000, 4080, 9375, 615);
    const auto plainButton = [this](const QString& name, double left) {
        auto* button = new CommandButton(Frame1, name);
        button->setFont(FontSpec::of(QStringLiteral("MS Sans Serif"), 12));
        button->Move(left, 120, 1695, 495);
        return button;
    };
    Com2 = plainButton(QStringLiteral("Com2"), 120);
    Com1 = plainButton(QStringLiteral("Com1"), 1920);
    Com4 = plainButton(QStringLiteral("Com4"), 3720);
    Com3 = plainButton(QStringLiteral("Com3"), 7560);
    Com2->setDefault(true);
    setDefaultButton(Com2);

    Frame2 = borderless(this, QStringLiteral("Frame2"));
    Frame2->Move(0, 4080, 9375, 735);
    // The caption buttons are placed once they have their captions (Form_Load), so that the
    // skin's rules place the texts they hold.
    Cap2 = new zqCaps(Frame2, QStringLiteral("Cap2"));
    Cap1 = new zqCaps(Frame2, QStringLiteral("Cap1"));
    Cap4 = new zqCaps(Frame2, QStringLiteral("Cap4"));
    Cap3 = new zqCaps(Frame2, QStringLiteral("Cap3"));

    FR3 = borderless(this, QStringLiteral("FR3"));
    FR3->Move(0, 0, 8535, 6015);
    PCom = new CommandButton(FR3, QStringLiteral("PCom"));
    PCom->setFont(FontSpec::of(QStringLiteral("Arial"), 11.25));
    PCom->Move(120, 120, 2295, 615);
    RTW = new zqRich(FR3, QStringLiteral("RTW"));
    RTW->Move(120, 840, 2295, 2535);
    pCap = new zqCaps(FR3, QStringLiteral("pCap"));
    PLab = new Label(FR3, QStringLiteral("PLab"));
    PLab->setBackStyle(0);
    PLab->setFont(FontSpec::of(QStringLiteral("MS Sans Serif"), 9.75));
    PLab->Move(2880, 0, 5655, 975);

    cPril = new Menu(this, QStringLiteral("cPril"));
    cPril->setVisible(false);
    cPR.create(0).setCaption(QStringLiteral("///"));

    Com2->Click.connect([this] { Answer_Click(); });
    Cap2->Click.connect([this] { Answer_Click(); });
    Com1->Click.connect([this] { Skip_Click(); });
    Cap1->Click.connect([this] { Skip_Click(); });
    Com3->Click.connect([this] { Com3_Click(); });
    Cap3->Click.connect([this] { Com3_Click(); });
    Com4->Click.connect([this] { Com4_Click(); });
    Cap4->Click.connect([this] { Cap4_Click(); });
    PCom->Click.connect([this] { Close_Click(); });
    pCap->Click.connect([this] { Close_Click(); });

    // Mouse movement over the surroundings of the caption buttons is what takes their hover state
    // away; a button that is hovered itself spares only itself.
    const auto relay = [this](int, int, double, double) { loseButtons(); };
    MouseMove.connect(relay);
    Frame2->MouseMove.connect(relay);
    RTB->MouseMove.connect(relay);
    LD->Losed.connect([this] { loseButtons(); });
    for (zqCaps* button : {Cap1, Cap2, Cap3, Cap4})
        button->Hover.connect([this, button] { loseButtons(button); });
    // skinned_ is looked up at each movement and not when connecting, because Form_Load sets it
    // later and usePlainLook() can clear it again.
    const auto losePCap = [this](int, int, double, double) {
        if (skinned_)
            pCap->Lose();
    };
    FR3->MouseMove.connect(losePCap);
    RTW->MouseMove.connect(losePCap);

    Load.connect([this] { Form_Load(); });
    Resize.connect([this] { Form_Resize(); });
    Unload.connect([this](int&) { Form_Unload(); });
}

void GF::Form_Load() {
    ZQNT& engine = state().TestEngine();
    engine.Log(QStringLiteral("<SYS:GFF:LOADB>"));
    Com1->setCaption(text("01"));
    Com2->setCaption(text("02"));
    Com3->setCaption(text("03"));
    Com4->setCaption(text("04"));
    // Closing the report uses the caption of Com3, so Com3 must have its text before this line;
    // the caption buttons below copy theirs from the plain ones in the same way.
    PCom->setCaption(Com3->Caption());
    PCom->setVisible(true);
    pCap->setVisible(false);
    skinned_ = !state().SkinName.isEmpty();
    if (skinned_) {
        Cap1->setCaption(Com1->Caption());
        Cap2->setCaption(Com2->Caption());
        Cap3->setCaption(Com3->Caption());
        Cap4->setCaption(Com4->Caption());
        pCap->setCaption(Com3->Caption());
        pCap->setVisible(true);
        PCom->setVisible(false);
        // Enter answers in the skinned look too.
        setDefaultButton(Cap2);
    }
    Cap2->Move(120, 0, 1935, 735);
    Cap1->Move(2040, 0, 1935, 735);
    Cap4->Move(3960, 0, 1815, 735);
    Cap3->Move(7320, 0, 2055, 735);
    pCap->Move(0, 0, 2655, 855);
    RTB->setLocked(true);
    // The report is read, never edited.
    RTW->setLocked(true);
    engine.Log(QStringLiteral("<SYS:GFF:LOADE>"));
}

// Takes back what Form_Load did for a skin: Enter goes to Com2 again instead of Cap2, and the
// plain close button replaces pCap. With skinned_ false, loseButtons() and the mouse handlers
// leave the caption buttons alone.
void GF::usePlainLook() {
    skinned_ = false;
    setDefaultButton(Com2);
    PCom->setVisible(true);
    pCap->setVisible(false);
}

void GF::focusAnswer() { LD->focusAnswer(); }

void GF::Form_Resize() {
    // The parts are stacked from the top, each placed by the one above, so the order matters. At a
    // height of 6525 with RTB at the top edge, RTB gets about 3908, the rows start at about 4028,
    // and LD starts at about 4763 and is about 1522 high.
    RTB->setHeight(0.599 * Height());
    RTW->setWidth(Width() - 240);
    RTW->setHeight(Height() - RTW->Top());
    const std::uint32_t color = forms::mainWindow().BackColor();
    for (Frame* row : {Frame1, Frame2}) {
        row->setTop(RTB->Top() + RTB->Height() + 120);
        row->setBackColor(color);
    }
    // Measured from Frame1 in either look. Frame2 is 735 high, which is Frame1's 615 plus the gap
    // of 120, so it ends just where LD begins.
    LD->setTop(Frame1->Top() + Frame1->Height() + 120);
    LD->setHeight(Height() - 240 - LD->Top());
}

void GF::Form_Unload() { state().GFOpen = false; }

void GF::Answer_Click() {
    ZQNT& engine = state().TestEngine();
    engine.Log(QStringLiteral("<SYS:GFF:ANSWER>"));
    QString answer = LD->Answer();
    // An answer typed as exactly this text is altered, so CheckAns does not get "&WRONG&" from
    // here as a student's answer.
    if (answer == QStringLiteral("&WRONG&"))
        answer = QStringLiteral("&&WRONG&&");
    engine.CheckAns(answer, true);
}

void GF::Skip_Click() {
    ZQNT& engine = state().TestEngine();
    engine.Log(QStringLiteral("<SYS:GFF:LOOSE>"));
    // The false marks a skip; an empty answer given with the answer button arrives with true.
    engine.CheckAns(QString(), false);
}

void GF::Com3_Click() {
    // A preview has no test to break off, so the button only switches the view. In Testing the
    // student must confirm first, and in other modes nothing happens.
    if (state().RunMode == State::Preview) {
        forms::viewSwitch().setWHO(6);
        return;
    }
    if (state().RunMode != State::Testing)
        return;
    const int answer = platform::ui::Interaction::current().messageBox(WithLineBreaks(text("05")),
                                                                       MsgBox::YesNo + MsgBox::Question, ProductTitle());
    if (answer == MsgBox::Yes)
        state().TestEngine().Crack();
}

void GF::Com4_Click() {
    // Com4's position counts from Frame1, so the frame's own offset is added to get a place on the
    // form. Adding the height opens the menu at the button's lower edge.
    PopupMenu(*cPril, Frame1->Left() + Com4->Left(), Frame1->Top() + Com4->Top() + Com4->Height());
    state().TestEngine().Log(QStringLiteral("<SYS:GFF:APC>"));
}

void GF::Cap4_Click() { PopupMenu(*cPril, Frame2->Left() + Cap4->Left(), Frame2->Top() + Cap4->Top() + Cap4->Height()); }

void GF::cPR_Click(int Index) {
    if (Index < 1)
        return;  // "///", the empty menu
    // The list is split again from the current question's text at every click, hence the check
    // against its size. Item 0 is the placeholder, so item 2 opens attachments[1].
    const std::vector<Attachment> attachments = QuestionFile::splitAttachments(state().QAttach);
    if (Index > static_cast<int>(attachments.size()))
        return;
    const Attachment& attachment = attachments[static_cast<std::size_t>(Index - 1)];
    state().TestEngine().Log(QStringLiteral("<SYS:GFF:APL>"));
    // Remembered before Init, which moves the focus into the viewer. The QPointer becomes null if
    // the widget is destroyed while the viewer is open.
    const QPointer<QWidget> focus = window()->focusWidget();
    fAdd& viewer = forms::fAdd();
    viewer.Init(attachment.path, static_cast<std::uint8_t>(attachment.type), cPR(Index).Caption());
    // The test window waits while the viewer is open; the viewer enables it when it closes.
    if (viewer.window()->isVisible()) {
        // Reached only when Init has shown the viewer. After a file it could not show, the form
        // must stay enabled, since no closing viewer would enable it again.
        focusBeforeViewer_ = focus;
        setEnabled(false);
    }
}

void GF::viewerClosed() {
    // Has to come first: while the form is disabled its widgets count as disabled too, so the test
    // below would fail and the old focus would not return.
    setEnabled(true);
    if (focusBeforeViewer_ && focusBeforeViewer_->isVisible() && focusBeforeViewer_->isEnabled())
        focusBeforeViewer_->setFocus(Qt::OtherFocusReason);
    else
        focusAnswer();
}

void GF::Close_Click() {
    unload();
    // The main window may not exist, and then there is nothing to unload. The engine is dropped
    // only after the windows, whose handlers reach it through state().
    if (platform::ui::MdiForm* main = forms::peekMainWindow())
        main->unload();
    state().dropTestEngine();
    CloseAll();
}

void GF::loseButtons(zqCaps* except) {
    if (!skinned_)
        return;
    // The hovered button passes itself as the exception and keeps its look while the other three
    // lose theirs; calls without an exception clear all four.
    for (zqCaps* button : {Cap1, Cap2, Cap3, Cap4})
        if (button != except)
            button->Lose();
    LD->Lose();
}
