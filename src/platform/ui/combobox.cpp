/*
 * Wraps a QComboBox whose style decides whether its text can be typed. The user's choices and
 * typing arrive as Qt signals and are raised as Click and Change through the Dispatcher. Changes
 * made by code run with the combo's signals blocked, and the methods then raise the event
 * themselves where one is due, so that it comes once.
 */
#include "platform/ui/combobox.h"

#include "platform/errors/error.h"
#include "platform/ui/dispatcher.h"

#include <QComboBox>
#include <QLineEdit>

namespace platform::ui {

ComboBox::ComboBox(Control* container, const QString& name, int style, bool sorted)
    : Control(container, new QComboBox, name), style_(style), sorted_(sorted) {
    setBackColor(0x80000005);
    combo()->setEditable(style_ != 2);
    // Without this, Enter in the edit field would add the typed text to the list.
    combo()->setInsertPolicy(QComboBox::NoInsert);
    if (QLineEdit* edit = combo()->lineEdit()) {
        watch(edit);
        // textEdited reports only the user's typing; setText raises Change itself.
        connect(edit, &QLineEdit::textEdited, this, [this] { Dispatcher::run([this] { Change(); }); });
    }
    connect(combo(), &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 0)
            Dispatcher::run([this] { Click(); });
    });
}

QComboBox* ComboBox::combo() const { return static_cast<QComboBox*>(widget()); }

void ComboBox::AddItem(const QString& item, int index) {
    const QSignalBlocker block(combo());
    // Qt selects the first item put into an empty combo and shows its text, so the typed text is
    // saved here and put back at the end.
    const QString text = style_ != 2 ? combo()->currentText() : QString();
    int row = index < 0 ? combo()->count() : index;
    if (sorted_) {
        const QString key = item.toUpper();
        row = 0;
        // A sorted list ignores index. Equal keys go after those already there: "Banana" added to
        // "apple", "Pear" passes APPLE, stops at PEAR and gets row 1.
        while (row < combo()->count() && combo()->itemText(row).toUpper() <= key)
            ++row;
    } else if (row > combo()->count()) {
        Error::raise(Error::InvalidArgument, objectName());
    }
    const int current = combo()->currentIndex();
    combo()->insertItem(row, item);
    // Adding an item changes neither the choice nor the typed text.
    combo()->setCurrentIndex(current < 0 ? -1 : (row <= current ? current + 1 : current));
    if (style_ != 2)
        combo()->setEditText(text);
}

void ComboBox::RemoveItem(int index) {
    if (index < 0 || index >= combo()->count())
        Error::raise(Error::InvalidArgument, objectName());
    const QSignalBlocker block(combo());
    combo()->removeItem(index);
}

void ComboBox::Clear() {
    const QSignalBlocker block(combo());
    combo()->clear();
    if (style_ != 2)
        combo()->setEditText(QString());
}

QString ComboBox::List(int index) const {
    if (index < 0 || index >= combo()->count())
        return QString();
    return combo()->itemText(index);
}

int ComboBox::ListCount() const { return combo()->count(); }

int ComboBox::ListIndex() const {
    // Qt keeps the current index while the user types, so text that no longer matches that item
    // counts as no choice.
    if (style_ != 2 && combo()->currentIndex() >= 0 &&
        combo()->currentText() != combo()->itemText(combo()->currentIndex()))
        return -1;
    return combo()->currentIndex();
}

void ComboBox::setListIndex(int index) {
    if (index < -1 || index >= combo()->count())
        Error::raise(Error::InvalidPropertyValue, objectName());
    if (index == combo()->currentIndex())
        return;
    {
        const QSignalBlocker block(combo());
        combo()->setCurrentIndex(index);
    }
    Click();
}

QString ComboBox::Text() const {
    if (style_ == 2 && combo()->currentIndex() < 0)
        return QString();
    return combo()->currentText();
}

void ComboBox::setText(const QString& text) {
    if (style_ != 2) {
        if (text == combo()->currentText())
            return;
        {
            const QSignalBlocker block(combo());
            combo()->setEditText(text);
        }
        Change();
        return;
    }
    // The first match ignoring case is chosen through setListIndex, so this path raises Click, not
    // Change.
    for (int i = 0; i < combo()->count(); ++i) {
        if (combo()->itemText(i).compare(text, Qt::CaseInsensitive) == 0) {
            setListIndex(i);
            return;
        }
    }
    Error::raise(Error::TextReadOnly, objectName());
}

}  // namespace platform::ui
