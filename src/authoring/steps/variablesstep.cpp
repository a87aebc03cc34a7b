/*
 * Builds the panel for a question's variable count and formula list, and converts both between
 * controls and the stored text block. The count box leads: its Change handler bounds the number,
 * then enables or disables the buttons, the list and the formula box and sets the bar's range. The
 * buttons join the bar's number and the formula text into a list item, or take an item apart
 * again. fillVariables reads the block from the shared state, while VarBlock only returns a new
 * one and leaves storing it to the caller.
 */
#include "authoring/steps/variablesstep.h"

#include "authoring/steps/numberbox.h"
#include "core/langtext.h"
#include "core/product.h"
#include "core/state.h"
#include "platform/errors/error.h"
#include "platform/text/conversions.h"
#include "platform/ui/commandbutton.h"
#include "platform/ui/fontspec.h"
#include "platform/ui/frame.h"
#include "platform/ui/interaction.h"
#include "platform/ui/label.h"
#include "platform/ui/listbox.h"
#include "platform/ui/scrollbar.h"
#include "platform/ui/textbox.h"

using platform::Error;
using platform::ignoreErrors;
using platform::text::Conversions;
using platform::ui::CommandButton;
using platform::ui::FontSpec;
using platform::ui::Frame;
using platform::ui::Label;
using platform::ui::ListBox;
using platform::ui::ScrollBar;
using platform::ui::TextBox;
namespace MsgBox = platform::ui::MsgBox;

namespace {

QString text(long n) { return LangText(QStringLiteral("RGF"), QStringLiteral("S."), n); }

FontSpec fixedPitch() { return FontSpec::of(QStringLiteral("Courier New"), 10); }

}  // namespace

// The first lambda reads VFrame31 when a button is created, not here, so the frame must exist
// before the loop that calls ComP.create.
VariablesStep::VariablesStep(platform::ui::Form&, Frame* panel)
    : ComP([this](int) { return new CommandButton(VFrame31, QStringLiteral("ComP")); },
           [this](CommandButton& button, int index) { button.Click.connect([this, index] { ComP_Click(index); }); }) {
    VFrame31 = new Frame(panel, QStringLiteral("VFrame31"));
    VFrame31->Move(120, 0, 4695, 6255);
    Label4 = new Label(VFrame31, QStringLiteral("Label4"));
    Label4->Move(120, 360, 3255, 255);
    TPer11 = new TextBox(VFrame31, QStringLiteral("TPer11"));
    TPer11->setFont(fixedPitch());
    TPer11->setAlignment(1);
    TPer11->Move(3720, 360, 855, 285);
    Label5 = new Label(VFrame31, QStringLiteral("Label5"));
    Label5->Move(120, 960, 2895, 255);
    VSPer = new ScrollBar(VFrame31, QStringLiteral("VSPer"), Qt::Horizontal);
    VSPer->setMin(1);
    VSPer->setMax(255);
    VSPer->Move(3000, 960, 1575, 255);
    Label6 = new Label(VFrame31, QStringLiteral("Label6"));
    Label6->Move(120, 1320, 615, 255);
    TPer12 = new TextBox(VFrame31, QStringLiteral("TPer12"));
    TPer12->setFont(fixedPitch());
    TPer12->Move(840, 1320, 3735, 285);
    const char* captions[] = {"+", "R", "+", "-", ">"};
    for (int i = 0; i < 5; ++i) {
        CommandButton& button = ComP.create(i);
        // The buttons stand 480 apart: button 0 starts at 2280 and button 4 at 4200, which ends at
        // 4575, the right edge of the boxes above.
        button.Move(2280 + 480 * i, 1680, 375, 375);
        button.setCaption(QLatin1String(captions[i]));
    }
    ComP(2).setFontUnderline(true);
    lstPer = new ListBox(VFrame31, QStringLiteral("lstPer"));
    lstPer->setFont(fixedPitch());
    lstPer->Move(120, 2160, 4455, 3900);
    VSPer->Change.connect([this] { VSPer_Change(); });
    TPer11->Change.connect([this] { TPer11_Change(); });
    // Called directly so that Label5 gets its caption even if reset leaves the bar's value as it
    // is.
    VSPer_Change();
    // Must follow the connections: reset relies on TPer11's Change to disable the controls for a
    // count of 0.
    reset();
}

void VariablesStep::appendStoredOrder(QList<QObject*>& items) const {
    // This is not the order of creation: the buttons run from 4 down to 0 and the labels come
    // last. A control added to the step needs its place here too.
    items << VFrame31 << TPer11 << VSPer << TPer12 << lstPer << &ComP(4) << &ComP(3) << &ComP(2) << &ComP(1) << &ComP(0)
          << Label4 << Label5 << Label6;
}

void VariablesStep::TPer11_Change() {
    const QString kept = KeptInRange(TPer11->Text(), 0, 255);
    // A corrected text is written back and the handler leaves; the Change raised by the new text
    // does the rest. Typing 300 puts 255 in the box, and the second pass finds nothing to correct
    // and sets the bar's range.
    if (kept != TPer11->Text()) {
        ignoreErrors([&] { TPer11->setText(kept); });
        return;
    }
    const double count = Conversions::toDouble(kept);
    const bool any = count > 0;
    for (int i = 0; i < 5; ++i)
        ComP(i).setEnabled(any);
    lstPer->setEnabled(any);
    TPer12->setEnabled(any);
    // With no variables the bar is held at 0..0; with a count of 5 it runs over 1..5.
    ignoreErrors([&] { VSPer->setMin(any ? 1 : 0); });
    ignoreErrors([&] { VSPer->setMax(Conversions::toLong(count)); });
}

void VariablesStep::VSPer_Change() { Label5->setCaption(text(13) + QString::number(VSPer->Value())); }

void VariablesStep::reset() {
    // Writing "0" over "0" is no change and cannot be relied on to raise Change, so the handler is
    // then called directly.
    if (TPer11->Text() == QStringLiteral("0"))
        TPer11_Change();
    else
        TPer11->setText(QStringLiteral("0"));
    lstPer->Clear();
    TPer12->setText(QString());
    // Comes after the count is reset, because the handler has by then lowered Min to 0.
    VSPer->setValue(VSPer->Min());
}

void VariablesStep::fillVariables() {
    const QString vars = state().QVars;
    // The first three characters are the count. If they do not convert, the box keeps its text and
    // the list is still filled.
    ignoreErrors([&] { TPer11->setText(QString::number(Conversions::toInteger(vars.left(3)))); });
    lstPer->Clear();
    // Position 4 skips the count and its "$". From "002$1#a$2#b$" the split gives "1#a", "2#b" and
    // an empty part behind the last "$", which is dropped. An empty QVars gives just that one
    // empty part, so the list stays empty.
    QStringList parts = vars.mid(4).split(u'$');
    parts.removeLast();
    for (QString part : parts)
        lstPer->AddItem(part.replace(u'#', u'='));
}

// Counterpart of fillVariables: a count of 2 with the items "1=a" and "2=b" gives "002$1#a$2#b$",
// and a count of 0 with an empty list gives "000$". The closing "$" is required, since the reader
// drops whatever follows it.
QString VariablesStep::VarBlock() const {
    QString block = ThreeDigits(WholeInRange(TPer11->Text(), 0, 255), 0);
    for (int i = 0; i < lstPer->ListCount(); ++i)
        block += u'$' + QString(lstPer->List(i)).replace(u'=', u'#');
    return block + u'$';
}

QString VariablesStep::newItem() const { return QString::number(VSPer->Value()) + u'=' + TPer12->Text(); }

int VariablesStep::selected() const {
    // The index is negative without a selection. ComP_Click catches the error, and its callers ask
    // for the index before they change anything.
    const int index = lstPer->ListIndex();
    if (index < 0)
        Error::raise(Error::InvalidPropertyArrayIndex, QStringLiteral("lstPer"));
    return index;
}

void VariablesStep::ComP_Click(int Index) {
    try {
        switch (Index) {
        case 0:
            lstPer->AddItem(newItem());
            TPer12->setText(QString());
            break;
        case 1: {
            // The formula goes back into its box and the bar to the item's number, so that
            // adding it again gives the same item.
            const int index = selected();
            const QString item = lstPer->List(index);
            // The first "=" separates number and formula, so a formula may hold more of them:
            // "2=a=b" splits into 2 and "a=b".
            const qsizetype mark = item.indexOf(u'=');
            TPer12->setText(item.mid(mark + 1));
            // A number the bar does not take is passed over; the formula is still moved to its box
            // and the item removed.
            ignoreErrors([&] { VSPer->setValue(Conversions::toInteger(item.left(mark))); });
            lstPer->RemoveItem(index);
            break;
        }
        // Like button 0, but the formula stays in its box, ready to be added again under another
        // number.
        case 2:
            lstPer->AddItem(newItem());
            break;
        case 3:
            lstPer->RemoveItem(selected());
            break;
        case 4:
            // The new item goes in at the selected place, or at the top when nothing is selected.
            // The place matters because the formulas are evaluated in list order.
            if (lstPer->ListIndex() < 0)
                lstPer->setListIndex(0);
            lstPer->AddItem(newItem(), lstPer->ListIndex());
            TPer12->setText(QString());
            break;
        default:
            break;
        }
    } catch (const Error&) {
        platform::ui::Interaction::current().messageBox(
            QStringLiteral("790,") + QString::number(Index) + QStringLiteral("\r\n") + text(2), MsgBox::Critical, ProductTitle());
    }
}
