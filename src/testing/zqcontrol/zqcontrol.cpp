/*
 * Holds a question's options or its typed text in one of three inputs chosen by type_: LST for 1,
 * lkt for 2, and Frame1 with TD and LR for 3. Text comes in through Add, directly or piece by
 * piece from setCutIt, is unscrambled and, with stak_ on, has its expressions expanded. The event
 * handlers turn the user's selection or typing into answer_ and then report it. The type has to be
 * set before content is added, because without one Add stores nothing.
 */
#include "testing/zqcontrol/zqcontrol.h"

#include "core/langtext.h"
#include "core/programerror.h"
#include "core/scramble.h"
#include "platform/errors/error.h"
#include "platform/text/conversions.h"
#include "platform/ui/frame.h"
#include "platform/ui/label.h"
#include "platform/ui/listbox.h"
#include "platform/ui/textbox.h"
#include "platform/ui/twips.h"

#include <QStringList>

#include <cmath>
#include <exception>
#include <initializer_list>

using platform::text::Conversions;
using platform::ui::Control;
using platform::ui::FontSpec;
using platform::ui::Frame;
using platform::ui::Label;
using platform::ui::ListBox;
using platform::ui::TextBox;

namespace {

constexpr double DesignWidth = 7320;
constexpr double DesignHeight = 4380;
constexpr double Parked = -20000;
// How far a list's height may stray from the control's before it is made to follow.
constexpr double ListSlack = 200;

FontSpec sansSerif(double size) {
    FontSpec font;
    font.name = QStringLiteral("MS Sans Serif");
    font.size = size;
    font.charset = 204;
    return font;
}

}  // namespace

ZQControl::ZQControl(Control* container, const QString& name)
    : UserControl(container, name), lastWidth_(DesignWidth), lastHeight_(DesignHeight) {
    Move(0, 0, DesignWidth, DesignHeight);

    Frame1 = new Frame(this, QStringLiteral("Frame1"));
    Frame1->setBorderStyle(0);
    Frame1->setEnabled(false);
    Frame1->Move(-10000, 0, 7335, 4455);

    TD = new TextBox(Frame1, QStringLiteral("TD"));
    TD->setAlignment(1);
    TD->setFont(sansSerif(18));
    TD->Move(120, 2640, 7095, 495);
    // Needs the font set above, as the height it asks for comes from the size hint.
    fitTypedBox();

    LR = new Label(Frame1, QStringLiteral("LR"));
    LR->setAlignment(1);
    LR->setWordWrap(true);
    LR->setFont(sansSerif(18));
    LR->Move(120, 1080, 7095, 1455);

    lkt = new ListBox(this, QStringLiteral("lkt"));
    lkt->setEnabled(false);
    lkt->Move(-10000, 0, 7215, 4155);

    LST = new ListBox(this, QStringLiteral("LST"), true);
    LST->setEnabled(false);
    LST->Move(-10000, 0, 7335, 4335);

    Label1 = new Label(this, QStringLiteral("Label1"));
    Label1->setAlignment(2);
    Label1->setWordWrap(true);
    Label1->setFont(sansSerif(24));
    Label1->Move(0, 0, 7335, 3615);
    // This message is on show until the first setMyType hides it, whatever type that call sets.
    Label1->setCaption(LangValue(QStringLiteral("ERROR"), QStringLiteral("702.C")));

    LST->Click.connect([this] { LST_Click(); });
    lkt->Click.connect([this] { lkt_Click(); });
    TD->Change.connect([this] { TD_Change(); });
    TD->Click.connect([this] { Click(); });
    LST->DblClick.connect([this] { DbClick(); });
    lkt->DblClick.connect([this] { DbClick(); });
    TD->DblClick.connect([this] { DbClick(); });
    LR->DblClick.connect([this] { BlinClick(); });
    // Connected last, so the moves made while building are not scaled by UserControl_Resize.
    Resize.connect([this] { UserControl_Resize(); });
}

// All three inputs are parked and disabled before one is shown, so at most one is in reach. A type
// outside 1 to 3 shows none. Contents and answer_ are left as they are.
void ZQControl::setMyType(std::uint8_t vType) {
    type_ = vType;
    for (Control* input : std::initializer_list<Control*>{LST, lkt, Frame1}) {
        input->setLeft(Parked);
        input->setEnabled(false);
    }
    Label1->setVisible(false);
    Control* shown = list();
    if (type_ == 3)
        shown = Frame1;
    if (shown) {
        shown->setEnabled(true);
        shown->setLeft(0);
    }
}

// Null means that the type has no list; many methods branch on that before they look for type 3.
ListBox* ZQControl::list() const {
    switch (type_) {
    case 1: return LST;
    case 2: return lkt;
    default: return nullptr;
    }
}

// Meant for types 1 and 2: list() is dereferenced for any row from 0 up, and it is null for the
// other types.
bool ZQControl::hasRow(int row) const { return row >= 0 && row < list()->ListCount(); }

void ZQControl::GAnswer(const QString& vAns, bool MakeMe) {
    if (!MakeMe || vAns.isEmpty())
        return;
    switch (type_) {
    case 1: {
        // "0;2;" splits into "0", "2" and an empty part, which is dropped before conversion. Rows
        // that the list does not have are skipped, and rows selected earlier stay selected.
        QStringList parts = vAns.split(QLatin1Char(';'));
        if (parts.last().isEmpty())
            parts.removeLast();
        for (const QString& part : parts) {
            const int row = Conversions::toInteger(part);
            if (hasRow(row))
                LST->setSelected(row, true);
        }
        break;
    }
    case 2: {
        const int row = Conversions::toInteger(vAns);
        if (hasRow(row))
            lkt->setListIndex(row);
        break;
    }
    case 3:
        TD->setText(QString());
        TD->setText(vAns);
        // Set directly as well, so the answer holds even if the box reports no change.
        answer_ = vAns;
        break;
    default:
        break;
    }
}

void ZQControl::Add(const QString& ST, int Nums) {
    const QString text = UnscrambleText(ST);
    if (ListBox* rows = list()) {
        // -1 or a place past the end appends: with 3 rows, 5 becomes 3, while 1 inserts before the
        // second row.
        const int row = Nums == -1 || Nums > rows->ListCount() ? rows->ListCount() : Nums;
        place(text, [rows, row](const QString& shown) { rows->AddItem(shown, row); });
    } else if (type_ == 3) {
        // For a typed question, -1 fills the box and any other number the prompt.
        if (Nums == -1)
            place(text, [this](const QString& shown) { TD->setText(shown); });
        else
            place(text, [this](const QString& shown) { LR->setCaption(shown); });
    }
}

// If expansion fails, the raw text is stored before the error goes on to the caller, so a list
// still gains its row and later indexes keep their meaning.
void ZQControl::place(const QString& text, const std::function<void(const QString&)>& put) {
    if (!stak_) {
        put(text);
        return;
    }
    QString shown;
    try {
        shown = ExpandExpressions(text);
    } catch (const platform::Error&) {
        put(text);
        throw;
    }
    put(shown);
}

// Replaces bracketed expressions from the left. Each pass searches the new text from its start, so
// a value that itself brings brackets is expanded too. If the body in "a[...]b" evaluates to 5,
// the text becomes "a5b".
QString ZQControl::ExpandExpressions(const QString& text) const {
    QString out = text;
    try {
        for (;;) {
            const qsizetype open = out.indexOf(QLatin1Char('['));
            const qsizetype close = out.indexOf(QLatin1Char(']'));
            // A missing ']' gives close = -1, which is below open, so this test ends the loop in
            // that case too.
            if (open < 0 || close < open)
                break;
            const QString body = UnscrambleText(out.mid(open + 1, close - open - 1), true);
            const QString value = Conversions::toText(evaluator_.Value(body));
            out = out.left(open) + value + out.mid(close + 1);
        }
    } catch (const std::exception&) {
        RaiseProgramError(704, LangValue(QStringLiteral("ERROR"), QStringLiteral("704.C")));
    }
    // Literal brackets are written as codes and decoded after the loop, or they would be
    // evaluated. "%37" has to come last: "%3791" then ends as "%91" and not as "[".
    out.replace(QStringLiteral("%91"), QStringLiteral("["));
    out.replace(QStringLiteral("%93"), QStringLiteral("]"));
    out.replace(QStringLiteral("%37"), QStringLiteral("%"));
    return out;
}

// type_ stays, but all three inputs are parked; it takes a setMyType call, even with the same
// type, to bring one back into view.
void ZQControl::Clear() {
    LST->Clear();
    lkt->Clear();
    LR->setCaption(QString());
    TD->setText(QString());
    LST->setLeft(Parked);
    lkt->setLeft(Parked);
    Frame1->setLeft(Parked);
}

QString ZQControl::Values(int Nums) const {
    if (const ListBox* rows = list())
        return rows->List(Nums);
    return Nums == -1 ? LR->Caption() : TD->Text();
}

// A typed question ignores the index and empties its box, leaving the prompt. In a list, an index
// that does not exist is ignored.
void ZQControl::Removed(int Indexx) {
    if (ListBox* rows = list()) {
        if (hasRow(Indexx))
            rows->RemoveItem(Indexx);
    } else if (type_ == 3) {
        TD->setText(QString());
    }
}

int ZQControl::Listed() const {
    if (const ListBox* rows = list())
        return rows->ListIndex();
    return type_ == 3 ? -1 : 0;
}

// A typed question counts the characters in its box, not rows.
int ZQControl::Counted() const {
    if (const ListBox* rows = list())
        return rows->ListCount();
    return type_ == 3 ? static_cast<int>(TD->Text().size()) : 0;
}

// Writes the text on show: with stak_ on, expressions have already become their values. Rows are
// joined by '!'; a typed question gives its text, then "!>" and the prompt, which is the form that
// setCutIt takes apart.
QString ZQControl::CutIt() const {
    if (const ListBox* rows = list()) {
        QStringList parts;
        for (int i = 0; i < rows->ListCount(); ++i)
            parts << ScrambleText(rows->List(i), true);
        return parts.join(QLatin1Char('!'));
    }
    if (type_ == 3)
        return ScrambleText(TD->Text(), true) + QStringLiteral("!>") + ScrambleText(LR->Caption(), true);
    return QString();
}

void ZQControl::setCutIt(const QString& ST) {
    if (list()) {
        LST->Clear();
        lkt->Clear();
        QString rest = ST;
        for (qsizetype mark = rest.indexOf(QLatin1Char('!')); mark >= 0; mark = rest.indexOf(QLatin1Char('!'))) {
            Add(rest.left(mark));
            rest = rest.mid(mark + 1);
        }
        // One trailing '!' adds no empty row: "a!b!" gives two rows, while "a!!b" gives three.
        if (!rest.isEmpty())
            Add(rest);
    } else if (type_ == 3) {
        TD->setText(QString());
        LR->setCaption(QString());
        QString rest = ST;
        for (qsizetype mark = rest.indexOf(QLatin1Char('!')); mark >= 0; mark = rest.indexOf(QLatin1Char('!'))) {
            // In ">ab!" the mark is at 3, so mid(1, 2) takes "ab" without either sign, and place 0
            // sends it to the prompt.
            if (rest.startsWith(QLatin1Char('>')))
                Add(rest.mid(1, mark - 1), 0);
            else
                Add(rest.left(mark));
            rest = rest.mid(mark + 1);
        }
        if (rest.startsWith(QLatin1Char('>')))
            Add(rest.mid(1), 0);
        else
            Add(rest);
    }
}

// States come in pairs, off and on: 1 and 2 for LST, 3 and 4 for lkt, and 0 when the type has no
// rows. Tron takes the same codes.
std::uint8_t ZQControl::Trone(int Nums) const {
    switch (type_) {
    case 1: return LST->Selected(Nums) ? 2 : 1;
    case 2: return lkt->ListIndex() == Nums ? 4 : 3;
    default: return 0;
    }
}

void ZQControl::Tron(int Nums, std::uint8_t VVAL, const QString& Vals) {
    switch (type_) {
    case 1:
        if (hasRow(Nums))
            LST->setSelected(Nums, VVAL == 2);
        break;
    case 2:
        // A 3 is ignored: the choice in this list moves by choosing another row, not by switching
        // one off.
        if (VVAL == 4 && hasRow(Nums))
            lkt->setListIndex(Nums);
        break;
    case 3:
        TD->setText(Vals);
        break;
    default:
        break;
    }
}

QString ZQControl::Valke(int Ind) const {
    if (const ListBox* rows = list())
        return rows->List(Ind);
    return type_ == 3 ? TD->Text() : QString();
}

// The typed-answer box is never lower than its font needs, however small the control is
// made; it grows downwards, and upwards where the frame ends.
void ZQControl::fitTypedBox() {
    const double needed = platform::ui::toTwips(TD->widget()->sizeHint().height());
    if (TD->Height() >= needed)
        return;
    TD->setHeight(needed);
    // In a frame 2000 high, a box at 1500 that needs 600 would end at 2100, so it moves up to
    // 1400. The floor of 0 serves a frame lower than the box.
    if (TD->Top() + needed > Frame1->Height())
        TD->setTop(std::max(0.0, Frame1->Height() - needed));
}

// Without a type there is no input, and the call does nothing.
void ZQControl::focusInput() {
    Control* input = type_ == 3 ? static_cast<Control*>(TD) : list();
    if (input)
        platform::ignoreErrors([input] { input->SetFocus(); });
}

// Rebuilds the whole answer from the selection: rows 0 and 2 give "0;2", the form that GAnswer
// reads back, and no selection gives an empty answer.
void ZQControl::LST_Click() {
    QStringList checked;
    for (int i = 0; i < LST->ListCount(); ++i)
        if (LST->Selected(i))
            checked << QString::number(i);
    answer_ = checked.join(QLatin1Char(';'));
    Called();
    Click();
}

void ZQControl::lkt_Click() {
    // answer_ is updated before Called and Click go out, so their receivers find the new answer.
    answer_ = QString::number(lkt->ListIndex());
    Called();
    Click();
}

// Typing reports Called without Click; a click in the box is passed on by its own connection in
// the constructor.
void ZQControl::TD_Change() {
    answer_ = TD->Text();
    Called();
}

void ZQControl::UserControl_Resize() {
    // Both sizes are divisors below.
    if (Width() == 0 || Height() == 0)
        return;
    // The ratio is old size over new, hence the divisions: from 7320 to 3660 it is 2, and a left
    // of 120 becomes 60. Parked inputs scale as well, from -20000 to -10000, which is still out of
    // view.
    const double widthRatio = lastWidth_ / Width();
    const double heightRatio = lastHeight_ / Height();
    for (Control* child : std::initializer_list<Control*>{Frame1, TD, LR, lkt, LST, Label1})
        child->Move(child->Left() / widthRatio, child->Top() / heightRatio, child->Width() / widthRatio,
                    child->Height() / heightRatio);
    // Stored before the height changes below, so that a Resize raised by them scales from the size
    // just applied.
    lastWidth_ = Conversions::toLong(Width());
    lastHeight_ = Conversions::toLong(Height());
    fitTypedBox();
    ListBox* shown = list();
    if (!shown || std::abs(shown->Height() - Height()) <= ListSlack)
        return;
    shown->setHeight(Height());
    // The list may not have taken the height asked for. The control then follows the list: one
    // that settles at 3000 gives a control of 3200.
    if (std::abs(shown->Height() - Height()) > ListSlack)
        setHeight(shown->Height() + ListSlack);
}
