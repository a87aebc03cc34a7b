/*
 * Builds the rich-text box for the question text with its formatting bar and pop-up menu, and
 * keeps the three in step. A click on the bar or in the menu writes formatting to the selection in
 * RTB; events of RTB run the other way through syncSelection, which copies the selection's
 * formatting to the bar, the menu ticks and the dialog. Both directions touch the same controls,
 * so syncing_ marks the second one and the bar's handlers then leave the text alone. The
 * constructor creates and connects the controls; the font items follow with fillFonts.
 */
#include "authoring/frm/questiontextstep.h"

#include "core/bracketedexpressions.h"
#include "core/langtext.h"
#include "platform/errors/error.h"
#include "platform/files/filesystem.h"
#include "platform/files/paths.h"
#include "platform/rich/richtextbox.h"
#include "platform/text/conversions.h"
#include "platform/ui/clipboard.h"
#include "platform/ui/combobox.h"
#include "platform/ui/commondialog.h"
#include "platform/ui/form.h"
#include "platform/ui/frame.h"
#include "platform/ui/interaction.h"
#include "platform/ui/screen.h"
#include "platform/ui/scrollbar.h"
#include "platform/ui/textbox.h"

using platform::ignoreErrors;
using platform::rich::RichTextBox;
using platform::text::Conversions;
using platform::ui::CheckBox;
using platform::ui::Clipboard;
using platform::ui::ComboBox;
using platform::ui::CommandButton;
using platform::ui::CommonDialog;
using platform::ui::Frame;
using platform::ui::Interaction;
using platform::ui::Menu;
namespace MsgBox = platform::ui::MsgBox;
using platform::ui::OptionButton;
using platform::ui::ScrollBar;
using platform::ui::TextBox;

namespace {
// VTS runs to 256, one step further; TS_Change brings that step back to 255.
constexpr int kLargestSize = 255;
// The first five values are also the indexes of CK, of cCK and of the property table in
// syncSelection, so the order must stay the same in all of them. Colour (5) and FontChoice (6) are
// items of cCK without a check box.
enum Style { Bold, Underline, Italic, Strike, Bullet, Colour, FontChoice };
}  // namespace

// The arrays' lambdas run when an element is created, not here, so they may name parents such as
// FRIR1 and ccFont that are still unset. Each parent must exist before the first element of its
// array, and connectEvents comes last because it needs the finished controls.
QuestionTextStep::QuestionTextStep(platform::ui::Form& window, Frame* panel)
    : OP([this](int) { return new OptionButton(FRIR1, QStringLiteral("OP"), true); }),
      CK([this](int) { return new CheckBox(FRRed, QStringLiteral("CK"), true); }),
      CL([this](int) { return new CommandButton(FRRed, QStringLiteral("CL")); }),
      cCK([this](int) { return new Menu(&window_, QStringLiteral("cCK"), ccFont); }),
      cF([this](int) { return new Menu(&window_, QStringLiteral("cF"), cFont); }),
      cAli([this](int) { return new Menu(&window_, QStringLiteral("cAli"), cAliment); }),
      window_(window) {
    buildBar(panel);
    buildMenus();
    connectEvents();
}

void QuestionTextStep::buildBar(Frame* panel) {
    RTB = new RichTextBox(panel, QStringLiteral("RTB"));
    RTB->Move(0, 480, 8895, 5895);
    Dialog = new CommonDialog(panel, QStringLiteral("Dialog"));
    FRRed = new Frame(panel, QStringLiteral("FRRed"));
    FRRed->setBorderStyle(0);
    FRRed->Move(0, 0, 8895, 495);

    // Bold, underline, italic, strike-through, bullets.
    for (int i = 0; i < 5; ++i) {
        CheckBox& box = CK.create(i);
        box.setCaption(LangValue(QStringLiteral("RGF"), QStringLiteral("CK.%1").arg(i)));
        // Boxes 0 to 3 stand at 120, 480, 840 and 1200. Box 4 would come to 1560, but that is the
        // place of the colour button CL(0), so it moves one step on to 1920.
        box.Move(120 + 360 * i + (i == 4 ? 360 : 0), 0, 375, 375);
    }
    CK(0).setFontBold(true);
    CK(1).setFontUnderline(true);
    CK(2).setFontItalic(true);
    CK(3).setFontStrikethru(true);
    CK(4).setToolTipText(LangValue(QStringLiteral("RGF"), QStringLiteral("CK.4.TTT")));
    CL.create(0).Move(1560, 0, 375, 375);
    CL.create(1).Move(3480, 0, 375, 375);

    TS = new TextBox(FRRed, QStringLiteral("TS"));
    TS->setAlignment(1);
    // No event is connected yet, so this start value does not run TS_Change, which would use VTS
    // before it is created.
    TS->setText(QStringLiteral("8"));
    TS->Move(2400, 0, 615, 405);
    VTS = new ScrollBar(FRRed, QStringLiteral("VTS"));
    VTS->setMin(2);
    VTS->setMax(256);
    VTS->Move(3000, 0, 375, 375);
    cbFont = new ComboBox(FRRed, QStringLiteral("cbFont"), 2, true);
    cbFont->Move(3840, 0, 900, 315);
    cbFont->setVisible(false);
    cWordPad = new CommandButton(FRRed, QStringLiteral("cWordPad"));
    cWordPad->Move(4800, 0, 2535, 375);
    FRIR1 = new Frame(FRRed, QStringLiteral("FRIR1"));
    FRIR1->setBorderStyle(0);
    FRIR1->Move(7200, 0, 1695, 495);
    // The first number is the button's index and at once the alignment value exchanged with RTB;
    // the place is only its position in the row. So 0 (left) stands at 240, 2 (centre) at 720 and
    // 1 (right) at 1200.
    const std::pair<int, const char*> alignments[] = {{0, "A  "}, {2, "A"}, {1, "  A"}};
    for (int place = 0; place < 3; ++place) {
        OptionButton& button = OP.create(alignments[place].first);
        button.setCaption(QLatin1String(alignments[place].second));
        button.Move(240 + 480 * place, 0, 495, 495);
    }
}

void QuestionTextStep::buildMenus() {
    // The menus take their captions from the language with the editor's (frm::Trans); only the
    // separators and the font list's placeholder have theirs here.
    cSel = new Menu(&window_, QStringLiteral("cSel"));
    cSel->setVisible(false);
    const auto item = [this](Menu* parent, const char* name, const QString& caption = QString()) {
        auto* made = new Menu(&window_, QLatin1String(name), parent);
        made->setCaption(caption);
        return made;
    };
    cCut = item(cSel, "cCut");
    cCOPY = item(cSel, "cCOPY");
    cPaste = item(cSel, "cPaste");
    cDel = item(cSel, "cDel");
    cLine2 = item(cSel, "cLine2", QStringLiteral("-"));
    ccFont = item(cSel, "ccFont");
    // Items 0 to 4 match the check boxes, 5 and 6 open the colour and font dialogs.
    for (int i = 0; i < 7; ++i)
        cCK.create(i);
    cLine1 = item(ccFont, "cLine1", QStringLiteral("-"));
    cFont = item(ccFont, "cFont");
    cF.create(0).setCaption(LangValue(QStringLiteral("RGF"), QStringLiteral("NoFont")));
    cAliment = item(ccFont, "cAliment");
    for (int i = 0; i < 3; ++i)
        cAli.create(i);
}

void QuestionTextStep::connectEvents() {
    for (int i = 0; i < 5; ++i)
        CK(i).Click.connect([this, i] { CK_Click(i); });
    for (int i = 0; i < 7; ++i)
        cCK(i).Click.connect([this, i] { cCK_Click(i); });
    for (int i = 0; i < 2; ++i)
        CL(i).Click.connect([this, i] { CL_Click(i); });
    for (int i = 0; i < 3; ++i) {
        OP(i).Click.connect([this, i] { OP_Click(i); });
        cAli(i).Click.connect([this, i] { cAli_Click(i); });
    }
    // The only font item so far; fillFonts connects the ones it loads.
    cF(0).Click.connect([this] { cF_Click(0); });
    TS->Change.connect([this] { TS_Change(); });
    VTS->Change.connect([this] { VTS_Change(); });
    cWordPad->Click.connect([this] { cWordPad_Click(); });
    cCut->Click.connect([this] { cutSelection(); });
    cCOPY->Click.connect([this] { copySelection(); });
    cPaste->Click.connect([this] { pasteClipboard(); });
    cDel->Click.connect([this] { deleteSelection(); });

    RTB->Change.connect([this] { syncSelection(); });
    RTB->GotFocus.connect([this] { syncSelection(); });
    RTB->KeyUp.connect([this](int&, int) { syncSelection(); });
    RTB->Click.connect([this] {
        if (RTB->SelLength() == 0)
            syncSelection();
    });
    const auto mouse = [this](int Button, int, double, double) {
        if ((Button == platform::ui::Mouse::Left || Button == platform::ui::Mouse::Right) && RTB->SelLength() == 0)
            syncSelection();
    };
    // The sync goes first, so that with nothing selected the menu opened by a right click already
    // shows the ticks for the caret's position.
    RTB->MouseDown.connect([this, mouse](int Button, int Shift, double X, double Y) {
        mouse(Button, Shift, X, Y);
        RTB_MouseDown(Button);
    });
    RTB->MouseMove.connect(mouse);
    RTB->MouseUp.connect(mouse);
}

// The order is the result here and is not the order of creation: CL(1) stands before CK(1), though
// it is created after it. A new control needs its place in this list.
void QuestionTextStep::appendStoredOrder(QList<QObject*>& items) const {
    items << RTB << Dialog << FRRed << cWordPad << cbFont << FRIR1 << &OP(0) << &OP(2) << &OP(1) << &CK(0)
          << &CL(1) << &CK(1) << &CK(2) << &CK(3) << &CK(4) << &CL(0) << VTS << TS;
}

void QuestionTextStep::appendMenuOrder(QList<QObject*>& items) const {
    items << cSel << cCut << cCOPY << cPaste << cDel << cLine2 << ccFont;
    for (int i = 0; i < 7; ++i)
        items << &cCK(i);
    items << cLine1 << cFont;
    // The number of font items depends on the screen: before fillFonts this gives item 0 alone,
    // afterwards also 1 up to the number of fonts.
    for (int index : cF.indexes())
        items << &cF(index);
    items << cAliment;
    for (int i = 0; i < 3; ++i)
        items << &cAli(i);
}

void QuestionTextStep::fillFonts() {
    cbFont->Clear();
    for (const QString& name : platform::ui::Screen::fonts())
        cbFont->AddItem(name);
    // Item 0 is the placeholder, so font i of the box becomes item i + 1. The index is captured by
    // value, since i has moved on by the time an item is clicked.
    for (int i = 0; i < cbFont->ListCount(); ++i) {
        Menu& item = cF.load(i + 1);
        item.Click.connect([this, index = i + 1] { cF_Click(index); });
        item.setCaption(cbFont->List(i));
        item.setVisible(true);
    }
    // With at least one font the placeholder gives way; with none the whole submenu is hidden.
    if (cbFont->ListCount() > 0)
        cF(0).setVisible(false);
    else
        cFont->setVisible(false);
}

bool QuestionTextStep::showStoredText(const QString& storedText) {
    QString shown = storedText;
    // If unscrambling throws, the assignment does not take place and shown keeps the stored text,
    // so the box is filled in either case.
    const bool intact = ignoreErrors([&] { shown = BracketedExpressions::unscrambleRich(storedText); });
    RTB->setTextRTF(shown);
    return intact;
}

void QuestionTextStep::syncSelection() {
    // Setting the controls below raises their own events. Without the flag, merely moving the
    // caret would write formatting back to the text.
    syncing_ = true;
    // A property that cannot be read for the selection counts as off, so its check box is cleared.
    const auto checkOf = [](bool (RichTextBox::*property)() const, RichTextBox* box) {
        int value = 0;
        ignoreErrors([&] { value = (box->*property)() ? 1 : 0; });
        return value;
    };
    bool (RichTextBox::*const properties[])() const = {&RichTextBox::SelBold, &RichTextBox::SelUnderline,
                                                       &RichTextBox::SelItalic, &RichTextBox::SelStrikeThru,
                                                       &RichTextBox::SelBullet};
    for (int i = 0; i < 5; ++i)
        CK(i).setValue(checkOf(properties[i], RTB));
    // Here a failed read leaves the tick as it was.
    for (int i = 0; i < 5; ++i)
        ignoreErrors([&] { cCK(i).setChecked((RTB->*properties[i])()); });
    ignoreErrors([&] {
        Dialog->setColor(RTB->SelColor());
        CL(0).setBackColor(RTB->SelColor());
    });
    // Runs TS_Change, which moves VTS along. For a selection of size 14 both come to 14, and
    // VTS_Change then stops because field and bar agree.
    ignoreErrors([&] { TS->setText(Conversions::toText(RTB->SelFontSize())); });
    ignoreErrors([&] { OP(RTB->SelAlignment()).setValue(true); });
    // Each read is guarded by itself, so a font name that cannot be read does not keep the size
    // and styles from the dialog.
    ignoreErrors([&] { Dialog->setFontName(RTB->SelFontName()); });
    ignoreErrors([&] { Dialog->setFontSize(RTB->SelFontSize()); });
    ignoreErrors([&] { Dialog->setFontBold(RTB->SelBold()); });
    ignoreErrors([&] { Dialog->setFontItalic(RTB->SelItalic()); });
    ignoreErrors([&] { Dialog->setFontUnderline(RTB->SelUnderline()); });
    ignoreErrors([&] { Dialog->setFontStrikethru(RTB->SelStrikeThru()); });
    // Reads the option buttons, so it must come after OP is set above.
    syncAlignmentMenu();
    syncing_ = false;
}

void QuestionTextStep::syncAlignmentMenu() {
    for (int i = 0; i < 3; ++i)
        cAli(i).setChecked(OP(i).Value());
}

void QuestionTextStep::applyStyle(int index, bool on) {
    switch (index) {
    case Bold: RTB->setSelBold(on); break;
    case Underline: RTB->setSelUnderline(on); break;
    case Italic: RTB->setSelItalic(on); break;
    case Strike: RTB->setSelStrikeThru(on); break;
    // Reached for Bullet: cCK_Click handles Colour and FontChoice before it gets here, and CK ends
    // at 4.
    default: RTB->setSelBullet(on); break;
    }
}

void QuestionTextStep::CK_Click(int index) {
    if (syncing_)
        return;
    ignoreErrors([&] { applyStyle(index, CK(index).Value() == 1); });
    // Typing can go on in the text at once; GotFocus also runs syncSelection, which brings the
    // menu ticks in line with the check boxes.
    ignoreErrors([&] { RTB->SetFocus(); });
}

void QuestionTextStep::cCK_Click(int index) {
    if (index == Colour) {
        chooseColour();
        return;
    }
    if (index == FontChoice) {
        chooseFont();
        return;
    }
    // The item's tick is turned here by hand, then applied as the new state; for a check box the
    // value has already changed when Click arrives.
    cCK(index).setChecked(!cCK(index).Checked());
    ignoreErrors([&] { applyStyle(index, cCK(index).Checked()); });
}

void QuestionTextStep::CL_Click(int index) {
    if (index == 0)
        chooseColour();
    else
        chooseFont();
}

// The dialog was preset by the selection sync, so a cancelled dialog changes nothing.
void QuestionTextStep::chooseColour() {
    ignoreErrors([&] { Dialog->setColor(RTB->SelColor()); });
    Dialog->ShowColor();
    ignoreErrors([&] { RTB->setSelColor(Dialog->Color()); });
    ignoreErrors([&] { CL(0).setBackColor(Dialog->Color()); });
}

void QuestionTextStep::chooseFont() {
    Dialog->ShowFont();
    ignoreErrors([&] { RTB->setSelFontName(Dialog->FontName()); });
    ignoreErrors([&] { RTB->setSelFontSize(Dialog->FontSize()); });
    ignoreErrors([&] { RTB->setSelBold(Dialog->FontBold()); });
    ignoreErrors([&] { RTB->setSelItalic(Dialog->FontItalic()); });
    ignoreErrors([&] { RTB->setSelUnderline(Dialog->FontUnderline()); });
    ignoreErrors([&] { RTB->setSelStrikeThru(Dialog->FontStrikethru()); });
}

void QuestionTextStep::OP_Click(int index) {
    // A button that is being switched off does nothing; the one switched on sets the alignment.
    if (syncing_ || !OP(index).Value())
        return;
    ignoreErrors([&] { RTB->setSelAlignment(index); });
    syncSelection();
}

void QuestionTextStep::cAli_Click(int index) {
    // RTB is not touched here: switching the button on raises its Click, and OP_Click aligns the
    // selection.
    OP(index).setValue(true);
    syncAlignmentMenu();
}

void QuestionTextStep::cF_Click(int index) {
    // The caption doubles as the font name, so it must stay exactly as fillFonts took it from the
    // list.
    ignoreErrors([&] { RTB->setSelFontName(cF(index).Caption()); });
}

// A size text that is no number changes nothing.
void QuestionTextStep::TS_Change() {
    if (!Conversions::isNumeric(TS->Text()))
        return;
    const double size = Conversions::toDouble(TS->Text());
    if (size > kLargestSize) {
        // The new text raises Change again, and that inner call does the work: 300 becomes 255,
        // which then goes to the bar and the selection.
        TS->setText(QString::number(kLargestSize));
        return;
    }
    // Sizes outside the bar's range do not move it: typing 12 passes through 1, which is below the
    // minimum of 2. The comparison with the present value ends the exchange between field and bar.
    if (size >= VTS->Min() && size <= VTS->Max() && size != VTS->Value())
        VTS->setValue(Conversions::toInteger(size));
    if (!syncing_)
        ignoreErrors([&] { RTB->setSelFontSize(VTS->Value()); });
}

void QuestionTextStep::VTS_Change() {
    // The two agree when the change came from the field. If the bar itself was moved, say to 20,
    // the field is set to 20 and TS_Change applies it.
    if (Conversions::isNumeric(TS->Text()) && Conversions::toDouble(TS->Text()) == VTS->Value())
        return;
    TS->setText(QString::number(VTS->Value()));
    if (!syncing_)
        syncSelection();
}

void QuestionTextStep::cWordPad_Click() {
    Dialog->setFilter(LangText(QStringLiteral("RGF"), QStringLiteral("S."), 4) + QStringLiteral("|*.rtf"));
    // Clears the name left from an earlier import, so that an empty name after ShowOpen means no
    // file was chosen.
    Dialog->setFileName(QString());
    Dialog->ShowOpen();
    const QString path = Dialog->FileName();
    if (path.isEmpty())
        return;
    Interaction& ask = Interaction::current();
    if (!platform::files::FileSystem::isFile(path)) {
        ask.messageBox(LangText(QStringLiteral("RGF"), QStringLiteral("S."), 6), MsgBox::OkOnly, window_.Caption());
        return;
    }
    // Loading replaces the whole text, so the teacher is asked first, unless the box is empty.
    if (!RTB->Text().isEmpty() &&
        ask.messageBox(LangText(QStringLiteral("RGF"), QStringLiteral("S."), 5), MsgBox::YesNo | MsgBox::Question,
                       window_.Caption()) == MsgBox::No)
        return;
    // A file that cannot be loaded leaves the question text as it was.
    try {
        RTB->LoadFile(path);
    } catch (const platform::Error& error) {
        const QString reason = error.number() == platform::Error::InvalidFileFormat
                                   ? LangMessage(QStringLiteral("RGF"), QStringLiteral("ImportNotRtf"))
                                   : error.message();
        ask.messageBox(LangMessage(QStringLiteral("RGF"), QStringLiteral("ImportFailed"),
                                   {{"file", platform::files::Paths::resolve(path)}, {"reason", reason}}),
                       MsgBox::OkOnly | MsgBox::Exclamation, window_.Caption());
    }
}

void QuestionTextStep::RTB_MouseDown(int Button) {
    if (Button == platform::ui::Mouse::Right)
        window_.PopupMenu(*cSel);
}

void QuestionTextStep::cutSelection() {
    // Copying must come first, as the next line removes the selected text.
    copySelection();
    RTB->setSelText(QString());
}

void QuestionTextStep::copySelection() {
    Clipboard::clear();
    // SelText is the bare text, so the formatting does not go to the clipboard.
    Clipboard::setText(RTB->SelText());
}

// Replaces the selection, or inserts at the caret when nothing is selected.
void QuestionTextStep::pasteClipboard() { RTB->setSelText(Clipboard::text()); }

void QuestionTextStep::deleteSelection() { RTB->setSelText(QString()); }
