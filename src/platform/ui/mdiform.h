#pragma once

#include "platform/ui/form.h"

#include <QList>
#include <QPointer>

class QMdiArea;

namespace platform::ui {

// The main window: a top-level window whose client area holds the child forms.
class MdiForm : public Form {
    Q_OBJECT
public:
    explicit MdiForm(const QString& name);
    ~MdiForm() override;

    QMdiArea* mdiArea() const;
    // The child forms that are loaded, in the order they were made.
    QList<Form*> children() const;

    // Asks the main window and then every child (QueryUnload with mode 4), unloads the children
    // and then the main window.
    bool unload(int mode = UnloadMode::Code) override;

protected:
    void applyColors() override;

private:
    friend class Form;
    void addChild(Form* child) { children_.append(child); }
    // Once shown, the main window gives the keyboard to the child that asked for it while the
    // main window could not take it, or else to its current child, unless a widget of it has
    // the focus already.
    void focusCurrentChild();

    QList<QPointer<Form>> children_;
    QPointer<Form> focusWaiting_;
};

}  // namespace platform::ui
