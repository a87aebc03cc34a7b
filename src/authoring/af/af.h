#pragma once

#include "platform/ui/form.h"

class ZQGrid;

namespace platform::ui {
class CommandButton;
class MdiForm;
}  // namespace platform::ui

// The administrator's list of tests inside the main window: one row per folder under \Data
// with the number of its question files. NEW makes a test from the blank test \Zero\Free,
// COPY copies the selected test under a new name, EDIT opens the selected test's questions.
class AF : public platform::ui::Form {
    Q_OBJECT
public:
    explicit AF(platform::ui::MdiForm* main);

    // Fills the table from \Data. The selection goes with the old rows, so that no command
    // acts on a test that has moved into the highlighted row's place.
    void Init();

    void cNew_Click();
    void cCOPY_Click();
    void cED_Click();
    // Ctrl+N, Ctrl+C and Ctrl+E run the commands; every key then goes on to the toolbar.
    void Form_KeyDown(int KeyCode, int Shift);

    platform::ui::CommandButton* cNew;
    platform::ui::CommandButton* cCOPY;
    platform::ui::CommandButton* cED;
    ZQGrid* GRID;

private:
    void Form_Load();
    void Form_Resize();
    void Form_Unload();
    // The test name in column 0 of the selected row; empty when no row names one.
    QString selectedTest() const;
    // Copies a test folder to \Data\<target> (the typed name without the spaces around it);
    // shows failureKey's text and the reason when the copy is refused or fails.
    void copyTest(const QString& source, const QString& target, long failureKey);
};
