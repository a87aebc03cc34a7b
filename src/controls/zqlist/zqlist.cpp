/*
 * Keeps all names in items_ and rebuilds the list box from them in filter, which runs after a
 * change of the text, Add, AddAll and Refresh. Remove and setList alter items_ alone, so the box
 * shows their effect only after the next filtering. items_ ends in an empty string that Count
 * leaves out and that lets an empty text count as a match.
 */
#include "controls/zqlist/zqlist.h"

#include "platform/errors/error.h"
#include "platform/ui/listbox.h"
#include "platform/ui/textbox.h"

#include <QScopedValueRollback>

#include <algorithm>

using platform::Error;
using platform::ui::FontSpec;
using platform::ui::ListBox;
using platform::ui::TextBox;

namespace {

constexpr double BoxHeight = 360;
constexpr double ListTop = 480;
constexpr int MaxTextLength = 200;

FontSpec listFont() {
    FontSpec font;
    font.name = QStringLiteral("MS Sans Serif");
    font.size = 9.75;
    font.charset = 204;
    return font;
}

}  // namespace

zqList::zqList(platform::ui::Control* container, const QString& name)
    : UserControl(container, name), items_{QString()}, txt_(new TextBox(this, QStringLiteral("TXT"))),
      lst_(new ListBox(this, QStringLiteral("LST"), false, true)) {
    txt_->setMaxLength(MaxTextLength);
    txt_->setFont(listFont());
    lst_->setFont(listFont());
    widget()->setFocusProxy(txt_->widget());
    txt_->Change.connect([this] {
        if (!quiet_)
            filter();
    });
    // The text is copied out before setText, whose filtering clears the list and with it the
    // clicked row.
    lst_->Click.connect([this] {
        if (lst_->ListIndex() >= 0)
            setText(lst_->Text());
    });
    Resize.connect([this] { layout(); });
}

void zqList::layout() {
    txt_->Move(0, 0, Width(), BoxHeight);
    lst_->Move(0, ListTop, Width(), std::max(0.0, Height() - ListTop));
}

// Callers choose the last valid index: Add and List accept Count(), the sentinel's place, while
// Remove and setList stop one earlier to protect it. With no items that limit is -1, so both
// refuse every index.
void zqList::checkIndex(int index, int last) const {
    if (index < 0 || index > last)
        Error::raise(Error::IndexOutOfRange, objectName() + QStringLiteral(": ") + QString::number(index));
}

void zqList::filter() {
    const QString wanted = txt_->Text().toUpper();
    bool full = false;
    lst_->Clear();
    for (const QString& item : items_) {
        const QString upper = item.toUpper();
        if (upper.left(wanted.size()) == wanted)
            lst_->AddItem(item);
        if (upper == wanted)
            full = true;
    }
    // For an empty text the sentinel matches too, and sorting puts it in row 0.
    if (lst_->ListCount() > 0 && lst_->List(0).isEmpty())
        lst_->RemoveItem(0);
    Filtered(full);
}

void zqList::Add(const QString& What, int Index) {
    // With three items the sentinel is at 3, so -1 becomes 3 and the new name goes in just before
    // it.
    if (Index == -1)
        Index = Count();
    // A position past the sentinel would leave it amid the items.
    checkIndex(Index, Count());
    items_.insert(Index, What);
    filter();
}

void zqList::AddAll(const QStringList& What) {
    items_.removeLast();
    items_ += What;
    items_.append(QString());
    filter();
}

void zqList::Remove(int Index) {
    checkIndex(Index, Count() - 1);
    items_.removeAt(Index);
}

QString zqList::List(int Index) const {
    checkIndex(Index, Count());
    return items_.at(Index);
}

void zqList::setList(int Index, const QString& What) {
    checkIndex(Index, Count() - 1);
    items_[Index] = What;
}

QString zqList::Text() const { return txt_->Text(); }

void zqList::setText(const QString& text) { txt_->setText(text); }

int zqList::Count() const { return static_cast<int>(items_.size()) - 1; }

bool zqList::Wrong() const {
    const QString wanted = txt_->Text().toUpper();
    return std::any_of(items_.cbegin(), items_.cend(), [&](const QString& item) { return item.toUpper() == wanted; });
}

void zqList::Refresh() {
    {
        // Holds back the filtering by the Change handler, so that the call below is the only one.
        const QScopedValueRollback hold(quiet_, true);
        txt_->setText(QString());
    }
    filter();
}

void zqList::SelS() { txt_->setSelStart(static_cast<int>(txt_->Text().size())); }

void zqList::Clear() {
    // Reset before the box is emptied, because that change can filter again and must find no old
    // names.
    items_ = QStringList{QString()};
    lst_->Clear();
    txt_->setText(QString());
}

void zqList::BackedCol(std::uint32_t One, std::uint32_t Two) {
    setBackColor(One);
    txt_->setBackColor(Two);
    lst_->setBackColor(Two);
}
