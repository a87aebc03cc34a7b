/*
 * Moves captions and tooltips between a window's items and the language texts, in either
 * direction. Both apply and store take their numbers from the same function, so a text stored for
 * an item is found again as long as the item order is the same. An item without a caption still
 * uses up a number: a frame, a text box and a button get the keys 001 and 003, and 002 stays
 * unused.
 */
#include "authoring/frm/captionwalk.h"

#include "core/langtext.h"
#include "platform/files/clsini.h"
#include "platform/ui/commandbutton.h"
#include "platform/ui/frame.h"
#include "platform/ui/label.h"
#include "platform/ui/menu.h"

using platform::ui::CommandButton;
using platform::ui::Control;
using platform::ui::Frame;
using platform::ui::Label;
using platform::ui::Menu;

namespace {

// The name is compared in upper case, so "cF" matches.
bool skipped(const QObject* item) { return item->objectName().toUpper() == QLatin1String("CF"); }

// Call this only for items that captioned accepts: the last line takes whatever is left to be a
// menu item and does not test the cast.
QString captionOf(const QObject* item) {
    if (const auto* button = qobject_cast<const CommandButton*>(item))
        return button->Caption();
    if (const auto* label = qobject_cast<const Label*>(item))
        return label->Caption();
    if (const auto* frame = qobject_cast<const Frame*>(item))
        return frame->Caption();
    return qobject_cast<const Menu*>(item)->Caption();
}

void setCaptionOf(QObject* item, const QString& caption) {
    if (auto* button = qobject_cast<CommandButton*>(item))
        button->setCaption(caption);
    else if (auto* label = qobject_cast<Label*>(item))
        label->setCaption(caption);
    else if (auto* frame = qobject_cast<Frame*>(item))
        frame->setCaption(caption);
    else
        qobject_cast<Menu*>(item)->setCaption(caption);
}

// The controls that carry a tooltip as well as a caption.
Control* withTooltip(QObject* item) {
    if (qobject_cast<CommandButton*>(item) || qobject_cast<Label*>(item) || qobject_cast<Frame*>(item))
        return static_cast<Control*>(item);
    return nullptr;
}

bool captioned(QObject* item) { return withTooltip(item) || qobject_cast<Menu*>(item); }

}  // namespace

// Adding 1000 and dropping the first digit pads with zeros: 7 becomes "1007" and then "007". This
// holds for numbers from 0 to 999.
QString CaptionWalk::stem(int number) { return QString::number(number + 1000).mid(1); }

QList<int> CaptionWalk::numbers(const QList<QObject*>& items) {
    QList<int> result;
    int counter = 0;
    // Counting starts at 1, which leaves 0 free to mark a skipped item: a button, a cF item and a
    // label give 1, 0, 2.
    for (const QObject* item : items)
        result << (skipped(item) ? 0 : ++counter);
    return result;
}

void CaptionWalk::apply(const QList<QObject*>& items, const QString& section) {
    const QList<int> numbered = numbers(items);
    for (qsizetype i = 0; i < items.size(); ++i) {
        QObject* item = items.at(i);
        if (numbered.at(i) == 0 || !captioned(item))
            continue;
        const QString key = stem(numbered.at(i));
        setCaptionOf(item, LangValue(section, key + QStringLiteral(".CAP")));
        // Menu items give null here and so have no ".TTT" key.
        if (Control* control = withTooltip(item))
            control->setToolTipText(LangValue(section, key + QStringLiteral(".TTT")));
    }
}

void CaptionWalk::store(const QList<QObject*>& items, ClsINI& lang, const QString& section) {
    const QList<int> numbered = numbers(items);
    for (qsizetype i = 0; i < items.size(); ++i) {
        QObject* item = items.at(i);
        if (numbered.at(i) == 0 || !captioned(item))
            continue;
        const QString key = stem(numbered.at(i));
        lang.setValue(section, key + QStringLiteral(".CAP"), captionOf(item));
        if (Control* control = withTooltip(item))
            lang.setValue(section, key + QStringLiteral(".TTT"), control->ToolTipText());
    }
}
