/*
 * Builds menus from a QAction, which stands for the entry, and a QMenu for the items below it,
 * made when first needed. Setters keep a value and pass it to the action, and triggering the
 * action raises Click through the Dispatcher. An item adds its action to the pop-up of its parent
 * menu, while a top-level menu has the form sync its menu bar when its visibility changes.
 */
#include "platform/ui/menu.h"

#include "platform/ui/dispatcher.h"
#include "platform/ui/form.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace platform::ui {

// The parent menu, or else the form, becomes the QObject parent: it deletes this menu with itself,
// and items() finds the items among its children.
Menu::Menu(Form* form, const QString& name, Menu* parentMenu)
    : QObject(parentMenu ? static_cast<QObject*>(parentMenu) : static_cast<QObject*>(form)),
      form_(form), parentMenu_(parentMenu), action_(new QAction) {
    setObjectName(name);
    action_->setObjectName(name);
    connect(action_, &QAction::triggered, this, [this] { Dispatcher::run([this] { Click(); }); });
    if (parentMenu_)
        parentMenu_->popup()->addAction(action_);
}

Menu::~Menu() {
    // Neither the pop-up nor the action was given a parent, so both are deleted here; a pop-up
    // that was never made is null.
    delete popup_.data();
    delete action_;
}

void Menu::setCaption(const QString& caption) {
    caption_ = caption;
    action_->setSeparator(caption == QStringLiteral("-"));
    action_->setText(caption);
}

void Menu::setChecked(bool value) {
    checked_ = value;
    // An action must be checkable before it can be checked. The first check turns this on, and it
    // stays on afterwards.
    action_->setCheckable(value || action_->isCheckable());
    action_->setChecked(value);
}

void Menu::setEnabled(bool value) {
    enabled_ = value;
    action_->setEnabled(value);
}

void Menu::setVisible(bool value) {
    visible_ = value;
    action_->setVisible(value);
    if (!parentMenu_ && form_)
        form_->syncMenuBar();
}

void Menu::setShortcut(const QKeySequence& shortcut) {
    action_->setShortcut(shortcut);
    action_->setShortcutContext(Qt::WindowShortcut);
    // Qt finds a shortcut through the widgets its action was added to; adding it to the window
    // means it does not depend on a menu alone.
    if (form_ && form_->window())
        form_->window()->addAction(action_);
}

QList<Menu*> Menu::items() const {
    QList<Menu*> list;
    for (QObject* child : children())
        if (auto* item = qobject_cast<Menu*>(child))
            list.append(item);
    return list;
}

QMenu* Menu::popup() {
    if (!popup_) {
        popup_ = new QMenu;
        popup_->setObjectName(objectName() + QStringLiteral("Popup"));
        action_->setMenu(popup_);
    }
    return popup_;
}

void Menu::copyFrom(const Menu& templateMenu) {
    setCaption(templateMenu.caption_);
    setChecked(templateMenu.checked_);
    setEnabled(templateMenu.enabled_);
    setVisible(false);
    // Stand after the last element of the same array.
    if (parentMenu_) {
        QMenu* menu = parentMenu_->popup();
        // The constructor has already appended this action. It is taken out so that the search
        // below meets only the other elements, which share its object name.
        menu->removeAction(action_);
        QAction* after = nullptr;
        for (QAction* a : menu->actions())
            if (a->objectName() == objectName())
                after = a;
        const QList<QAction*> actions = menu->actions();
        // With Open, Recent, Recent, Exit the last match is at 2, so next is 3 and the action goes
        // before Exit. At the end of the list the null makes insertAction append.
        const qsizetype next = after ? actions.indexOf(after) + 1 : actions.size();
        menu->insertAction(next < actions.size() ? actions.at(next) : nullptr, action_);
    }
}

}  // namespace platform::ui
