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

    QList<QPointer<Form>> children_;
};

}  // namespace platform::ui
