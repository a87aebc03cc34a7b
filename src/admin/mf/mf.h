#pragma once

#include "core/viewswitch.h"
#include "platform/ui/controlarray.h"
#include "platform/ui/form.h"

#include <cstdint>

namespace platform::ui {
class Image;
class Label;
class MdiForm;
class Menu;
}  // namespace platform::ui

// The administrator's toolbar across the top of the main window: the pictures of the views
// and of the exit, the about menu and the function keys. It owns the view switch WHO, which
// shows one administration window, hides the others and writes the main window's caption.
class MF : public platform::ui::Form, public ViewSwitch {
    Q_OBJECT
public:
    explicit MF(platform::ui::MdiForm* main);

    // The view on show: 0 settings, 1 statistics, 2 tests, 4 the questions of a test (the
    // toolbar hidden), 5 the preview of the edited question, 6 its end (back to the editor);
    // any other hides the settings, statistics and tests.
    std::uint8_t WHO() const { return who_; }
    void setWHO(std::uint8_t vWHO) override;

    // The folder of the test whose edited question the preview shows.
    QString TestFdN() const { return testFdN_; }
    void setTestFdN(const QString& folder) override { testFdN_ = folder; }

    // Copies source to destination unless a file of that name exists; false then, and on any
    // failure of the copy.
    static bool CopyIfAbsent(const QString& source, const QString& destination);

    // The administration shortcuts: F2 to F5 switch views, F6 the about box, F8 leaves.
    void Form_KeyDown(int KeyCode, int Shift) override;
    // Index 0 to 2 switch views, 3 leaves the program.
    void IMG_Click(int Index);

    platform::ui::ControlArray<platform::ui::Image> IMG;
    platform::ui::Image* IM;
    platform::ui::Label* Label1;
    platform::ui::Menu* cMEN;
    platform::ui::Menu* cAB;

private:
    void Form_Load();
    void Form_Resize();
    void Form_Unload();
    void showAbout();
    void showAboutMenu();

    std::uint8_t who_ = 0;
    QString testFdN_;
};
