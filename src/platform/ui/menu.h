#pragma once

#include "platform/ui/event.h"

#include <QKeySequence>
#include <QObject>
#include <QPointer>
#include <QString>

class QAction;
class QMenu;

namespace platform::ui {

class Form;

// A menu or menu item of a form. A menu without a parent menu stands in the form's menu bar
// while it is visible; hidden, it can still be popped up. A caption of "-" makes a separator.
class Menu : public QObject {
    Q_OBJECT
public:
    Menu(Form* form, const QString& name, Menu* parentMenu = nullptr);
    ~Menu() override;

    Form* form() const { return form_; }
    Menu* parentMenu() const { return parentMenu_; }
    QString Name() const { return objectName(); }
    int Index() const { return index_; }
    void setIndex(int index) { index_ = index; }

    QString Caption() const { return caption_; }
    void setCaption(const QString& caption);
    bool Checked() const { return checked_; }
    void setChecked(bool value);
    bool Enabled() const { return enabled_; }
    void setEnabled(bool value);
    bool Visible() const { return visible_; }
    void setVisible(bool value);
    QString Tag() const { return tag_; }
    void setTag(const QString& value) { tag_ = value; }
    void setShortcut(const QKeySequence& shortcut);

    // The items of this menu, in their order.
    QList<Menu*> items() const;
    QAction* action() const { return action_; }
    // The pop-up of this menu's items, made on first use.
    QMenu* popup();

    // For a new element of a menu array: the template's caption, check and enabled state; the
    // element stands after the array's last element and stays hidden.
    void copyFrom(const Menu& templateMenu);

    Event<> Click;

private:
    Form* form_;
    Menu* parentMenu_;
    QAction* action_;
    QPointer<QMenu> popup_;
    int index_ = -1;
    QString caption_;
    bool checked_ = false;
    bool enabled_ = true;
    bool visible_ = true;
    QString tag_;
};

}  // namespace platform::ui
