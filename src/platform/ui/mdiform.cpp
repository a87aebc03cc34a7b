#include "platform/ui/mdiform.h"

#include "platform/ui/colors.h"

#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace platform::ui {

namespace {

QMainWindow* makeWindow() {
    auto* window = new QMainWindow;
    auto* area = new QMdiArea;
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    window->setCentralWidget(area);
    return window;
}

}  // namespace

MdiForm::MdiForm(const QString& name) : Form(name, makeWindow()) {
    setBackColor(Colors::ApplicationWorkspace);
}

// A child deleted earlier has become null in its QPointer, and deleting null does nothing.
MdiForm::~MdiForm() {
    // The children's windows live in the area: the children go first.
    for (const QPointer<Form>& child : children_)
        delete child.data();
}

QMdiArea* MdiForm::mdiArea() const { return qobject_cast<QMdiArea*>(widget()); }

QList<Form*> MdiForm::children() const {
    QList<Form*> forms;
    for (const QPointer<Form>& child : children_)
        if (child && child->isLoaded())
            forms.append(child);
    return forms;
}

bool MdiForm::unload(int mode) {
    if (!isLoaded())
        return true;
    int cancel = 0;
    QueryUnload(cancel, mode);
    if (cancel != 0)
        return false;
    const QList<Form*> forms = children();
    for (Form* child : forms) {
        child->QueryUnload(cancel, UnloadMode::MdiForm);
        if (cancel != 0)
            return false;
    }
    for (Form* child : forms) {
        // The handlers of a child unloaded before this one may have unloaded it already.
        if (!child->isLoaded())
            continue;
        // A cancel at this stage stops midway: children already finished stay unloaded.
        child->Unload(cancel);
        if (cancel != 0)
            return false;
        child->finishUnload();
    }
    Unload(cancel);
    if (cancel != 0)
        return false;
    finishUnload();
    return true;
}

void MdiForm::focusCurrentChild() {
    QMdiArea* area = mdiArea();
    const QPointer<Form> waiting = focusWaiting_;
    focusWaiting_.clear();
    if (!area || window()->focusWidget())
        return;
    if (waiting && waiting->isLoaded()) {
        waiting->takeFocus();
        return;
    }
    for (Form* child : children())
        if (child->subWindow_ && child->subWindow_ == area->currentSubWindow())
            child->takeFocus();
}

void MdiForm::applyColors() {
    if (QMdiArea* area = mdiArea())
        area->setBackground(Colors::toQColor(BackColor()));
}

}  // namespace platform::ui
