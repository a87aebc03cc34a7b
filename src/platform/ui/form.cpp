/*
 * Ties a form to its outer window, which is either a subwindow in an MDI parent's area or a main
 * window around the form's widget, and picks between the two through window(). Showing runs load()
 * once, places the window on its first show, builds the menu bar and, for a modal form, waits in
 * the Interaction. A close request from the window system comes in through the event filter and
 * goes to unload(), where handlers can cancel; otherwise finishUnload() hides the window and
 * queues the deletion. Sizes that the user changes return through the same filter to the stored
 * twips.
 */
#include "platform/ui/form.h"

#include "platform/ui/commandbutton.h"
#include "platform/ui/dispatcher.h"
#include "platform/ui/interaction.h"
#include "platform/ui/keys.h"
#include "platform/ui/mdiform.h"
#include "platform/ui/menu.h"
#include "platform/ui/pressable.h"
#include "platform/ui/twips.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QGuiApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>

#include <initializer_list>

namespace platform::ui {

namespace {

// The button takes a key when it shows and can be used.
Pressable* usable(Control* button) {
    // A null button fails the cast, so an unset default or cancel button ends here before it is
    // dereferenced. isVisible() also counts the parents: a button on a hidden container takes no
    // key.
    auto* pressable = dynamic_cast<Pressable*>(button);
    if (!pressable || !button->widget()->isEnabled() || !button->widget()->isVisible())
        return nullptr;
    return pressable;
}

}  // namespace

Form::Form(const QString& name, MdiForm* mdiParent)
    : Control(nullptr, new QWidget, name), mdiParent_(mdiParent) {
    if (mdiParent_) {
        subWindow_ = mdiParent_->mdiArea()->addSubWindow(widget());
        subWindow_->setObjectName(name + QStringLiteral("Window"));
        // Closing must not delete the subwindow, since unload() decides whether the form goes and
        // the destructor deletes it.
        subWindow_->setAttribute(Qt::WA_DeleteOnClose, false);
        subWindow_->installEventFilter(this);
        subWindow_->hide();
        mdiParent_->addChild(this);
    } else {
        mainWindow_ = new QMainWindow;
        mainWindow_->setObjectName(name + QStringLiteral("Window"));
        mainWindow_->setCentralWidget(widget());
        mainWindow_->installEventFilter(this);
    }
    setBackColor(BackColor());
    applyWindowFlags();
}

// Adopts a main window that already has its central widget, which becomes the form's widget. The
// form owns the window from here on: its destructor deletes it.
Form::Form(const QString& name, QMainWindow* window)
    : Control(nullptr, window->centralWidget(), name), mainWindow_(window) {
    mainWindow_->setObjectName(name + QStringLiteral("Window"));
    mainWindow_->installEventFilter(this);
    applyWindowFlags();
}

Form::~Form() {
    // The events that the window and the form's widget send while they are destroyed are no
    // longer the form's: its filter would look at a window that is half gone. Either may be
    // gone already, with the main window that held it.
    for (QWidget* watched : {window(), widget()})
        if (watched)
            watched->removeEventFilter(this);
    if (subWindow_) {
        if (mdiParent_ && mdiParent_->mdiArea())
            mdiParent_->mdiArea()->removeSubWindow(subWindow_);
        delete subWindow_.data();
    }
    // The central widget is destroyed with the main window; the base's guarded widget_ is null by
    // the time the base destructor runs.
    delete mainWindow_.data();
}

// Null once the outer window has been destroyed, which is why the destructor, Show() and
// takeFocus() test the result.
QWidget* Form::window() const {
    if (subWindow_)
        return subWindow_;
    return mainWindow_;
}

void Form::setCaption(const QString& caption) {
    caption_ = caption;
    window()->setWindowTitle(caption);
}

void Form::setBorderStyle(int style) {
    borderStyle_ = style;
    applyWindowFlags();
}

void Form::setControlBox(bool value) {
    controlBox_ = value;
    applyWindowFlags();
}

void Form::setMinButton(bool value) {
    minButton_ = value;
    applyWindowFlags();
}

void Form::setMaxButton(bool value) {
    maxButton_ = value;
    applyWindowFlags();
}

void Form::setShowInTaskbar(bool value) { showInTaskbar_ = value; }

void Form::applyWindowFlags() {
    QWidget* w = window();
    const bool wasVisible = w->isVisible();
    Qt::WindowFlags flags = subWindow_ ? Qt::SubWindow : Qt::Window;
    if (borderStyle_ == 0) {
        flags |= Qt::FramelessWindowHint;
    } else {
        // CustomizeWindowHint switches the default decorations off, so only the ones added below
        // appear. Style 2 with the control box can have all buttons; style 3 gets the system menu
        // and close button, but never minimize or maximize.
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
        if (borderStyle_ == 3)
            flags |= Qt::Dialog;
        if (borderStyle_ >= 4)
            flags |= Qt::Tool;
        if (controlBox_) {
            flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
            if (minButton_ && borderStyle_ != 3 && borderStyle_ < 4)
                flags |= Qt::WindowMinimizeButtonHint;
            if (maxButton_ && borderStyle_ != 3 && borderStyle_ < 4)
                flags |= Qt::WindowMaximizeButtonHint;
        }
    }
    // setWindowFlags() hides a visible window, so the visibility was read beforehand and the
    // window is shown again.
    w->setWindowFlags(flags);
    if (wasVisible)
        w->show();
}

int Form::WindowState() const {
    const Qt::WindowStates state = window()->windowState();
    // Qt can hold the minimized and maximized flags together; a maximized window that is then
    // minimized reports 1.
    if (state & Qt::WindowMinimized)
        return 1;
    if (state & Qt::WindowMaximized)
        return 2;
    return 0;
}

void Form::setWindowState(int state) {
    QWidget* w = window();
    switch (state) {
    case 1: w->setWindowState(Qt::WindowMinimized); break;
    case 2: w->setWindowState(Qt::WindowMaximized); break;
    default: w->setWindowState(Qt::WindowNoState); break;
    }
}

// For an MDI child, Width and Height are the outer size of the subwindow, frame included. For a
// main window they are the client area, and the menu bar comes on top: a client of 400 by 300
// pixels with a bar of 20 gives a window of 400 by 320.
void Form::applyGeometry() {
    const bool fixed = borderStyle_ == 1 || borderStyle_ == 3 || borderStyle_ == 4;
    const QSize client(toPixels(Width()), toPixels(Height()));
    if (subWindow_) {
        subWindow_->setGeometry(toPixels(Left()), toPixels(Top()), client.width(), client.height());
        return;
    }
    // The bar counts while it is not hidden, also before the window is shown: the window's
    // layout gives it its height above the client area at every show.
    const QWidget* bar = mainWindow_->menuWidget();
    const int menuHeight = !bar || bar->isHidden()            ? 0
                           : bar->hasHeightForWidth() ? bar->heightForWidth(client.width())
                                                      : bar->sizeHint().height();
    const QSize outer(client.width(), client.height() + menuHeight);
    if (fixed)
        mainWindow_->setFixedSize(outer);
    else
        mainWindow_->resize(outer);
    mainWindow_->move(toPixels(Left()), toPixels(Top()));
    // The widget has its client size at once, without waiting for the window's layout to run.
    widget()->resize(client);
}

double Form::ScaleWidth() const {
    // A visible MDI child measures its widget, because Width() includes the frame there. Before it
    // is shown the layout has not settled, so the stored size stands in.
    return subWindow_ && subWindow_->isVisible() ? toTwips(widget()->width()) : Width();
}

double Form::ScaleHeight() const {
    return subWindow_ && subWindow_->isVisible() ? toTwips(widget()->height()) : Height();
}

void Form::applyVisible(bool visible) {
    if (visible)
        Show();
    else
        Hide();
}

void Form::applyEnabled(bool enabled) {
    Control::applyEnabled(enabled);
    // The title bar and its buttons lie outside widget(), so the subwindow is disabled too.
    if (subWindow_)
        subWindow_->setEnabled(enabled);
}

void Form::load() {
    if (loaded_)
        return;
    // Set before the event is raised, so that a Load handler that shows the form does not start
    // Load again.
    loaded_ = true;
    Load();
}

void Form::showWindow() {
    if (mdiParent_ && !mdiParent_->window()->isVisible())
        mdiParent_->Show();
    QWidget* w = window();
    if (!everShown_) {
        // Set before syncMenuBar(), which does nothing until then.
        everShown_ = true;
        if (startUpPosition_ == 1 || startUpPosition_ == 2) {
            const QScreen* screen = QGuiApplication::primaryScreen();
            const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 800, 600);
            // Centres on the first show only: in an area of 1920 by 1040 at the origin, a form of
            // 400 by 300 pixels goes to 760, 370.
            setLeft(toTwips((area.width() - toPixels(Width())) / 2 + area.left()));
            setTop(toTwips((area.height() - toPixels(Height())) / 2 + area.top()));
        }
    }
    syncMenuBar();
    w->show();
    widget()->show();
    w->raise();
    if (auto* main = qobject_cast<MdiForm*>(this))
        main->focusCurrentChild();
}

void Form::Show(int modal) {
    load();
    if (!loaded_)
        return;  // the form unloaded itself while loading
    if (modal == 0) {
        showWindow();
        return;
    }
    // Modality takes effect when a window is shown, so it is set first and reset after the wait,
    // or a later plain Show would block the other windows.
    window()->setWindowModality(Qt::ApplicationModal);
    showWindow();
    // A form unloaded while it is shown may be gone once the wait returns.
    const QPointer<Form> self(this);
    Interaction::current().runModal(*this);
    if (self && window())
        window()->setWindowModality(Qt::NonModal);
}

void Form::takeFocus() {
    QWidget* w = window();
    if (!w || w->isHidden())
        return;
    if (subWindow_ && mdiParent_ && mdiParent_->mdiArea())
        mdiParent_->mdiArea()->setActiveSubWindow(subWindow_);
    if (w->window()->isVisible())
        w->activateWindow();
    // An MDI child shares this top-level window with its siblings, so the focus widget counts only
    // if it lies in this form. In that case the user's place is kept.
    QWidget* focus = w->window()->focusWidget();
    if (focus && (focus == widget() || widget()->isAncestorOf(focus)) && focus->isEnabled() && !focus->isHidden())
        return;
    // A main window that is not shown or not enabled yet gives the focus once it is shown.
    if (mdiParent_ && (!widget()->isVisible() || !widget()->isEnabled()))
        mdiParent_->focusWaiting_ = this;
    widget()->setFocus(Qt::ActiveWindowFocusReason);
}

// The form stays loaded, so the next Show does not raise Load again.
void Form::Hide() {
    window()->hide();
    emit closed();
}

// Returns false when a handler sets cancel and the form stays. QueryUnload comes first, and Unload
// is raised only if it did not cancel. A form that is not loaded raises neither.
bool Form::unload(int mode) {
    if (!loaded_)
        return true;
    int cancel = 0;
    QueryUnload(cancel, mode);
    if (cancel != 0)
        return false;
    Unload(cancel);
    if (cancel != 0)
        return false;
    finishUnload();
    return true;
}

void Form::finishUnload() {
    loaded_ = false;
    window()->hide();
    emit closed();
    emit unloaded();
    // Deferred because the form's own event filter or handlers may still be on the call stack.
    deleteLater();
    // The program ends when its last window is gone.
    QMetaObject::invokeMethod(
        qApp,
        [] {
            // Runs from the event loop, so a form shown right after this one is unloaded still
            // counts. Hidden windows do not keep the program running, nor do open popup menus.
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->isVisible() && w->isWindow() && !qobject_cast<QMenu*>(w))
                    return;
            QCoreApplication::quit();
        },
        Qt::QueuedConnection);
}

void Form::PopupMenu(Menu& menu, std::optional<double> x, std::optional<double> y) {
    QPoint global = QCursor::pos();
    // Both coordinates are needed; with either one missing the menu opens at the mouse pointer.
    if (x && y)
        global = widget()->mapToGlobal(QPoint(toPixels(*x), toPixels(*y)));
    Interaction::current().popupMenu(menu, global);
}

void Form::setDefaultButton(Control* button) { defaultButton_ = button; }
void Form::setCancelButton(Control* button) { cancelButton_ = button; }

bool Form::handleDialogKey(Control* source, int keyCode) {
    Pressable* target = nullptr;
    if (keyCode == Keys::Return) {
        if (source->acceptsReturn())
            return false;
        // Enter on a button presses that button, not the default one; if it cannot be used, the
        // key is left alone.
        target = dynamic_cast<Pressable*>(source) ? usable(source) : usable(defaultButton_);
    } else if (keyCode == Keys::Escape) {
        target = usable(cancelButton_);
    }
    if (!target)
        return false;
    Dispatcher::run([target] { target->press(); });
    return true;
}

void Form::syncMenuBar() {
    if (!mainWindow_ || !everShown_)
        return;
    QList<QAction*> shown;
    for (QObject* child : QObject::children())
        if (auto* menu = qobject_cast<Menu*>(child); menu && !menu->parentMenu() && menu->Visible())
            shown.append(menu->action());
    // Checked through menuWidget() because menuBar() creates a bar when there is none.
    if (shown.isEmpty() && !mainWindow_->menuWidget())
        return;
    QMenuBar* bar = mainWindow_->menuBar();
    bar->clear();
    bar->addActions(shown);
    bar->setVisible(!shown.isEmpty());
    // The bar's height may have changed; the window is sized again so that the client area keeps
    // its size.
    applyGeometry();
}

bool Form::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window() && event->type() != QEvent::Resize) {
        switch (event->type()) {
        case QEvent::Close:
            // Qt must not close the window by itself: the event is refused and swallowed, and
            // unload() hides the window if no handler cancels.
            event->ignore();
            Dispatcher::run([this] { unload(UnloadMode::ControlMenu); });
            return true;
        case QEvent::WindowActivate:
            Dispatcher::run([this] { Activate(); });
            return false;
        default:
            return false;
        }
    }
    if (event->type() == QEvent::Resize) {
        // A child of the main window is measured by its outer window, a top-level form by its
        // client area.
        if (subWindow_ && watched == subWindow_)
            takeSize(subWindow_->size());
        else if (!subWindow_ && watched == widget())
            takeSize(widget()->size());
    }
    // Only events of other watched widgets reach the base class; the outer window's mouse and key
    // events are not the form's.
    if (watched == window())
        return false;
    return Control::eventFilter(watched, event);
}

}  // namespace platform::ui
