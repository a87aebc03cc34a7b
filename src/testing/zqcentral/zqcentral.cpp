/*
 * Shows the content of a ZQControl either directly or redrawn as skinned rows or a typed box.
 * Changes are written to zqc_ first, and ReKate reads them back to load, fill and place the rows;
 * clicks and typing travel the other way, through Link_Change and the box's Change event. The copy
 * in cachedType_ steers layout, focusAnswer and Link_Change. Setting the type redraws nothing, so
 * a ReKate has to follow it, which Add and setCutIt run themselves.
 */
#include "testing/zqcentral/zqcentral.h"

#include "controls/skin/skinfile.h"
#include "controls/zqlink/zqlink.h"
#include "controls/zqrich/zqrich.h"
#include "controls/zqscroll/zqscroll.h"
#include "platform/errors/error.h"
#include "platform/text/conversions.h"
#include "platform/ui/frame.h"
#include "platform/ui/label.h"
#include "testing/zqcontrol/zqcontrol.h"

#include <QWidget>

#include <algorithm>
#include <cmath>

using platform::ignoreErrors;
using platform::text::Conversions;
using platform::ui::Frame;
using platform::ui::Label;

namespace {

constexpr double MinimumWidth = 2010;
constexpr double MinimumHeight = 1210;
// The frames are put out of sight by moving them this far left, not by hiding them.
constexpr double Parked = -20000;

}  // namespace

// The row factory reads fr1_ when a row is made, so fr1_ has to exist before link_.create(0)
// below. The index is captured by value for each row, which is how Link_Change and scrollToRow
// learn their row.
zqCentral::zqCentral(platform::ui::Control* container, const QString& name)
    : UserControl(container, name),
      link_([this](int) { return new zqLink(fr1_, QStringLiteral("Link")); },
            [this](zqLink& row, int index) {
                row.Change.connect([this, index] { Link_Change(index); });
                row.MouseMove.connect([this](int, int, double, double) {
                    Lose();
                    Losed();
                });
                row.GotFocus.connect([this, index] { scrollToRow(index); });
            }) {
    Move(0, 0, 9405, 4680);

    zqc_ = new ZQControl(this, QStringLiteral("ZQC"));
    zqc_->setVisible(false);
    zqc_->Move(8400, 0, 975, 1335);

    vd_ = new zqScroll(this, QStringLiteral("VD"));
    vd_->setVisible(false);
    vd_->Move(4320, 120, 405, 4455);

    fr2_ = new Frame(this, QStringLiteral("FR2"));
    fr2_->setBorderStyle(0);
    fr2_->Move(0, 120, 5055, 4215);
    rtb_ = new zqRich(fr2_, QStringLiteral("RTB"));
    rtb_->Move(0, 0, 1815, 2175);
    lab_ = new Label(fr2_, QStringLiteral("LAB"));
    lab_->setBackStyle(0);
    lab_->setAlignment(1);
    lab_->setWordWrap(true);
    platform::ui::FontSpec font = lab_->Font();
    font.name = QStringLiteral("Comic Sans MS");
    font.size = 14.25;
    font.charset = 204;
    lab_->setFont(font);
    lab_->Move(0, 0, 4935, 2175);

    fr1_ = new Frame(this, QStringLiteral("FR1"));
    fr1_->setBorderStyle(0);
    fr1_->Move(-10000, 0, 9015, 4695);
    // Row 0 stays loaded for good: redrawRows unloads from index 1 up, and focusAnswer counts on
    // it.
    link_.create(0).Move(0, 0, 8775, 495);

    // A typed answer is one line: Enter answers, and a line break pasted in is no part of it.
    rtb_->setMultiLine(false);
    rtb_->Change.connect([this] { zqc_->setAnswer(rtb_->Text().remove(QLatin1Char('\r')).remove(QLatin1Char('\n'))); });
    vd_->Change.connect([this] { VD_Change(); });
    fr1_->MouseMove.connect([this](int, int, double, double) { Lose(); });
    MouseMove.connect([this](int, int, double, double) { Lose(); });
    // Connected once all the children exist, since layout() moves them; the Move at the top of the
    // constructor therefore runs no layout().
    Resize.connect([this] { layout(); });

    setMyType(0);
    fr1_->setLeft(Parked);
    vd_->setLeft(-1000);
    rtb_->setLocked(false);
}

// layout() reads skin_, so it comes last. This places the view but fills nothing: row captions and
// states come from ReKate, which also parks the frames after a switch back to the plain look.
void zqCentral::FaceTrue(bool FaceVal) {
    if (FaceVal) {
        // The skin's colour first: a skin that cannot give it leaves the area in the plain look.
        const std::uint32_t color = SkinFile().color(QStringLiteral("Form"));
        skin_ = true;
        setBackColor(color);
        zqc_->setVisible(false);
        fr2_->setBackColor(BackColor());
        fr1_->setBackColor(BackColor());
    } else {
        skin_ = false;
        zqc_->setVisible(true);
    }
    fr1_->setBackColor(BackColor());
    vd_->FaceTrue(true);
    layout();
}

// With the skin on, every call redraws the whole list, so adding ten options to an empty list
// places 1 + 2 + ... + 10 = 55 rows. setCutIt fills the input first and redraws once.
void zqCentral::Add(const QString& ST, int Nums) {
    zqc_->Add(ST, Nums);
    ReKate(false);
}

QString zqCentral::CutIt() const { return zqc_->CutIt(); }

void zqCentral::setCutIt(const QString& vCut) {
    zqc_->setCutIt(vCut);
    ReKate(false);
}

// A type set straight on the input through ZQC() is unknown to cachedType_ until this or setMyType
// runs.
std::uint8_t zqCentral::MyType() {
    cachedType_ = zqc_->MyType();
    return cachedType_;
}

void zqCentral::setMyType(std::uint8_t vType) {
    zqc_->setMyType(vType);
    cachedType_ = vType;
}

bool zqCentral::STAK() const { return zqc_->STAK(); }
void zqCentral::setSTAK(bool vSTAK) { zqc_->setSTAK(vSTAK); }
QString zqCentral::Answer() const { return zqc_->Answer(); }
void zqCentral::setAnswer(const QString& vAns) { zqc_->setAnswer(vAns); }

// Without MakeMe the input ignores vAns, and the call amounts to a redraw.
void zqCentral::GAnswer(const QString& vAns, bool MakeMe) {
    zqc_->GAnswer(vAns, MakeMe);
    ReKate(false);
}

// The input keeps a list's last answer through its own Clear; the area empties it, so that an
// answer never given to the next question cannot be taken for one.
void zqCentral::Clear() {
    zqc_->Clear();
    zqc_->setAnswer(QString());
}

void zqCentral::Lose() { vd_->Lose(); }

int zqCentral::Counted() const { return zqc_->Counted(); }

QString zqCentral::Valke(int Ind) const { return zqc_->Valke(Ind); }

void zqCentral::focusAnswer() {
    if (!skin_) {
        zqc_->focusInput();
        return;
    }
    // Type 3 goes to the box, every other type to row 0. A target that cannot take the focus is
    // passed over silently.
    platform::ui::Control* target = cachedType_ == 3 ? static_cast<platform::ui::Control*>(rtb_) : &link_(0);
    ignoreErrors([target] { target->SetFocus(); });
}

void zqCentral::layout() {
    // Should these setters raise Resize, the nested call finds the size at its minimum and does
    // not set it again.
    if (Height() < MinimumHeight)
        setHeight(MinimumHeight);
    if (Width() < MinimumWidth)
        setWidth(MinimumWidth);
    if (!skin_) {
        // Moved out to the left by its own width and 120 more: a bar 405 wide goes to -525.
        vd_->setLeft(-vd_->Width() - 120);
        zqc_->Move(0, 0, Width(), Height());
        zqc_->setVisible(true);
        return;
    }
    if (cachedType_ == 3) {
        // The frame takes the upper half of the area and the box the lower half of the frame. An
        // area 4680 high gives a frame of 2340, a box 1170 high at 1170 and a prompt 585 high at
        // 292.5.
        fr2_->setWidth(Width());
        fr2_->setHeight(Height() / 2);
        rtb_->setHeight(fr2_->Height() / 2);
        rtb_->setWidth(fr2_->Width());
        rtb_->setTop(fr2_->Height() - rtb_->Height());
        fr2_->Move(0, 0);
        lab_->setWidth(fr2_->Width() - 100);
        lab_->setHeight(fr2_->Height() / 4);
        lab_->setTop(lab_->Height() / 2);
        lab_->setLeft(0);
    } else {
        vd_->setHeight(Height());
        // The bar's width is taken off the rows' frame whether or not the bar shows. The rows keep
        // their own widths until the next ReKate.
        fr1_->setWidth(Width() - vd_->Width());
        vd_->Move(fr1_->Width(), 0);
        vd_->setVisible(fr1_->Height() > Height());
        placeScrollBar();
    }
    zqc_->setVisible(false);
}

// The scroll range: a step for every 20 twips by which the rows overflow the area.
void zqCentral::placeScrollBar() {
    // Rows 5940 high in an area of 4680 overflow by 1260, which makes 63 steps; VD_Change turns
    // step 63 back into a top of -1260.
    const double overflow = std::floor(fr1_->Height() - Height());
    vd_->setMax(Conversions::toInteger(overflow / 20));
}

void zqCentral::ReKate(bool ReOnly) {
    if (!skin_) {
        parkSkinnedView();
        return;
    }
    // A failed read leaves 0, and then neither view is redrawn.
    std::uint8_t type = 0;
    ignoreErrors([&] { type = zqc_->MyType(); });
    if (type == 1 || type == 2)
        redrawRows(ReOnly);
    else if (type == 3)
        redrawTyped();
    // The rows' scroll bar shows only while the rows are in use and overflow the area.
    ignoreErrors([&] { vd_->setVisible(type != 3 && fr1_->Height() > Height()); });
}

// ReOnly expects the same option count as the last full redraw: lastRow_ follows the count either
// way, but rows are loaded and unloaded just in the full run. Rows are guarded one by one, so a
// failing row does not stop the others.
void zqCentral::redrawRows(bool ReOnly) {
    const int n = zqc_->Counted();
    if (!ReOnly) {
        ignoreErrors([&] { link_(0).setVisible(true); });
        // lastRow_ still describes the old rows here. With rows 0 to 3 loaded, a count of 6 loads
        // 4 and 5, and a count of 2 unloads 3 and then 2.
        for (int i = lastRow_ + 1; i <= n - 1; ++i) {
            ignoreErrors([&] {
                zqLink& row = link_.load(i);
                row.setVisible(true);
                row.setCaption(QString());
                // Tab goes from row to row, not past the window's other controls first.
                QWidget::setTabOrder(link_(i - 1).widget(), row.widget());
            });
        }
        for (int i = lastRow_; i > n - 1 && i > 0; --i)
            ignoreErrors([&] { link_.unload(i); });
        fr1_->setLeft(0);
    }
    if (n != 0) {
        lastRow_ = n - 1;
        for (int i = 0; i < n; ++i) {
            ignoreErrors([&] {
                zqLink& row = link_(i);
                // Relies on rows of equal height: at 495 each, row 3 starts at 1485.
                row.setTop(row.Height() * i);
                row.setLeft(0);
                row.setWidth(fr1_->Width());
                row.setCaption(zqc_->Values(i));
                row.setVisible(true);
                // The row's off state of its kind, then the input's state of the option: the
                // input always has one for a list, so the off state is never seen.
                const std::uint8_t shown = zqc_->Trone(i);
                // Off is 1 for type 1 and 3 for type 2, which cachedType_ * 2 - 1 yields; the on
                // states are 2 and 4, as in Trone.
                row.setValue(shown != 0 ? shown : static_cast<std::uint8_t>(cachedType_ * 2 - 1));
            });
        }
        ignoreErrors([&] { fr1_->setWidth(Width() - vd_->Width()); });
        // Taken from the bottom of the last row, so it must follow the loop that places the rows;
        // the overflow test below depends on it.
        ignoreErrors([&] { fr1_->setHeight(link_(lastRow_).Top() + link_(lastRow_).Height()); });
    } else {
        // Row 0 remains loaded even without options, and the zero height collapses the frame
        // around it.
        fr1_->setHeight(0);
        lastRow_ = 0;
    }
    ignoreErrors([&] { vd_->Move(fr1_->Width(), 0); });
    if (fr1_->Height() > Height()) {
        ignoreErrors([&] { placeScrollBar(); });
        ignoreErrors([&] { vd_->setMin(0); });
        ignoreErrors([&] { vd_->setValue(0); });
        ignoreErrors([&] { vd_->setTop(0); });
    } else {
        ignoreErrors([&] { vd_->setTop(-vd_->Height() - 120); });
    }
    // A box that is merely moved away could still be reached with Tab, so its frame is disabled
    // too.
    fr2_->setEnabled(false);
    fr2_->setLeft(Parked);
    fr1_->setLeft(0);
    fr1_->setEnabled(true);
}

// Repeats most of the geometry of layout(), because a change of type does not run layout() itself.
void zqCentral::redrawTyped() {
    ignoreErrors([&] { rtb_->setSelAlignment(2); });
    ignoreErrors([&] { rtb_->setSelFontSize(14); });
    ignoreErrors([&] { rtb_->setSelFontName(QStringLiteral("Comic Sans MS")); });
    fr1_->setLeft(Parked);
    fr1_->setEnabled(false);
    fr2_->setWidth(Width());
    fr2_->setHeight(Height() / 2);
    rtb_->setHeight(fr2_->Height() / 2);
    rtb_->setWidth(fr2_->Width());
    rtb_->setTop(fr2_->Height() - rtb_->Height());
    fr2_->Move(0, 0);
    lab_->setWidth(fr2_->Width());
    lab_->setHeight(fr2_->Height() / 4);
    lab_->setTop(lab_->Height() / 2);
    lab_->setLeft(0);
    fr2_->setLeft(0);
    fr2_->setEnabled(true);
    // For a typed question, index -1 is the prompt and any other index the typed text.
    ignoreErrors([&] { rtb_->setText(zqc_->Values(0)); });
    ignoreErrors([&] { lab_->setCaption(zqc_->Values(-1)); });
}

// The input is put at 120 here and stays there until the next layout() moves it to 0.
void zqCentral::parkSkinnedView() {
    fr1_->setTop(0);
    fr2_->setTop(0);
    fr1_->setLeft(Parked);
    fr1_->setEnabled(false);
    fr2_->setLeft(Parked);
    fr2_->setEnabled(false);
    zqc_->setLeft(120);
    lab_->setLeft(Parked);
}

void zqCentral::Link_Change(int Index) {
    if (cachedType_ != 1 && cachedType_ != 2)
        return;
    // For type 1 a value of 2 selects the row and any other deselects it. For type 2 just 4 has an
    // effect, so a row switched off by a click changes nothing in the input.
    zqc_->Tron(Index, link_(Index).Value());
    // Every row shows the input's state again, the clicked one included: a click on the chosen
    // option of a one-answer list leaves it chosen.
    for (int i = 0; i <= lastRow_; ++i)
        if (link_.exists(i))
            link_(i).setValue(zqc_->Trone(i));
}

// A row that the keyboard reaches is scrolled into the area.
void zqCentral::scrollToRow(int Index) {
    if (fr1_->Height() <= Height() || !link_.exists(Index))
        return;
    const zqLink& row = link_(Index);
    const double shownTop = -fr1_->Top();
    double value = vd_->Value();
    // Rounding goes the way that shows the whole row. With an area of 4680 at step 0, a row from
    // 4950 to 5445 needs 765 / 20 = 38.25, rounded up to 39. Going up, a row at 495 gives 24.75,
    // rounded down to 24.
    if (row.Top() < shownTop)
        value = std::floor(row.Top() / 20);
    else if (row.Top() + row.Height() > shownTop + Height())
        value = std::ceil((row.Top() + row.Height() - Height()) / 20);
    // std::clamp is undefined when low exceeds high, so the bounds are put in order first.
    const double low = std::min(vd_->Min(), vd_->Max());
    const double high = std::max(vd_->Min(), vd_->Max());
    ignoreErrors([&] { vd_->setValue(static_cast<int>(std::clamp(value, low, high))); });
}

void zqCentral::VD_Change() {
    if (fr1_->Height() > Height())
        fr1_->setTop(-20 * vd_->Value());
}
