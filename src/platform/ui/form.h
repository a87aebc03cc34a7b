#pragma once

#include "platform/ui/control.h"

#include <QPointer>

#include <optional>

class QMainWindow;
class QMdiSubWindow;
class QMenuBar;

namespace platform::ui {

class CommandButton;
class MdiForm;
class Menu;

// Why a form is being unloaded, with the original's values.
namespace UnloadMode {
inline constexpr int ControlMenu = 0;  // the user's close box or control menu
inline constexpr int Code = 1;
inline constexpr int AppWindows = 2;   // the session ends
inline constexpr int TaskManager = 3;
inline constexpr int MdiForm = 4;      // the main window is closing
inline constexpr int Owner = 5;
}  // namespace UnloadMode

// A window of the original's form model: top-level (shown normally or modally) or a child of
// the main window. Width and Height are the client area's size for a top-level form and the
// outer size, frame included, for a child of the main window. The form is loaded once
// (Load), shown and hidden, and unloaded (QueryUnload, Unload), after which it is destroyed.
class Form : public Control {
    Q_OBJECT
public:
    explicit Form(const QString& name, MdiForm* mdiParent = nullptr);
    ~Form() override;

    MdiForm* mdiParent() const { return mdiParent_; }
    // The outer window: the top-level window or the child window in the main window.
    QWidget* window() const;

    QString Caption() const { return caption_; }
    void setCaption(const QString& caption);
    // 0 none, 1 fixed single, 2 sizable, 3 fixed dialog, 4 fixed tool window, 5 sizable tool window.
    int BorderStyle() const { return borderStyle_; }
    void setBorderStyle(int style);
    bool ControlBox() const { return controlBox_; }
    void setControlBox(bool value);
    bool MinButton() const { return minButton_; }
    void setMinButton(bool value);
    bool MaxButton() const { return maxButton_; }
    void setMaxButton(bool value);
    bool ShowInTaskbar() const { return showInTaskbar_; }
    void setShowInTaskbar(bool value);
    // 0 manual, 1 centred on the owner, 2 centred on the screen, 3 the window system's choice.
    int StartUpPosition() const { return startUpPosition_; }
    void setStartUpPosition(int value) { startUpPosition_ = value; }
    // 0 normal, 1 minimised, 2 maximised.
    int WindowState() const;
    void setWindowState(int state);
    bool KeyPreview() const { return keyPreview_; }
    void setKeyPreview(bool value) { keyPreview_ = value; }
    // The client area; for a child of the main window Width and Height include its frame.
    double ScaleWidth() const;
    double ScaleHeight() const;

    bool isLoaded() const { return loaded_; }
    // Raises Load the first time; later calls do nothing.
    void load();
    // Shows the form; with modal 1 returns once it is hidden or unloaded.
    void Show(int modal = 0);
    void Hide();
    // Makes a shown form the active window (of its main window, for a child) and gives it the
    // keyboard: a control of the form that has the focus keeps it; otherwise the form itself
    // takes it, so that the form's key handlers see every key at once.
    void takeFocus();
    // Asks QueryUnload and Unload; true when the form was unloaded (it is destroyed later).
    virtual bool unload(int mode = UnloadMode::Code);
    // Pops a menu up at a point of the form (twips), by default under the mouse.
    void PopupMenu(Menu& menu, std::optional<double> x = {}, std::optional<double> y = {});

    // The default button (Enter) and the cancel button (Escape): a Pressable control, or none.
    void setDefaultButton(Control* button);
    void setCancelButton(Control* button);
    // Enter and Escape that no control took; true when a button answered. Enter presses the
    // button that has the focus, else the default button.
    bool handleDialogKey(Control* source, int keyCode);

    // Puts the visible menus without a parent menu into the menu bar of a top-level form that
    // has been shown; the bar is made only when such a menu exists.
    void syncMenuBar();

    Event<> Load;
    Event<> Activate;
    Event<int&, int> QueryUnload;  // Cancel, UnloadMode
    Event<int&> Unload;            // Cancel

signals:
    // The form was hidden or unloaded (a modal show returns).
    void closed();
    void unloaded();

protected:
    // For the main window, which brings its own window.
    Form(const QString& name, QMainWindow* window);
    void applyGeometry() override;
    void applyVisible(bool visible) override;
    // A disabled child of the main window cannot be brought to the front by a click either.
    void applyEnabled(bool enabled) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Marks the form unloaded, hides it and destroys it later.
    void finishUnload();

private:
    friend class MdiForm;
    void applyWindowFlags();
    void showWindow();

    MdiForm* mdiParent_ = nullptr;
    QPointer<QMainWindow> mainWindow_;
    QPointer<QMdiSubWindow> subWindow_;
    QPointer<Control> defaultButton_;
    QPointer<Control> cancelButton_;
    QString caption_;
    int borderStyle_ = 2;
    bool controlBox_ = true;
    bool minButton_ = true;
    bool maxButton_ = true;
    bool showInTaskbar_ = true;
    int startUpPosition_ = 3;
    bool keyPreview_ = false;
    bool loaded_ = false;
    bool everShown_ = false;
};

}  // namespace platform::ui
