#pragma once

#include "platform/ui/form.h"

class ZQGrid;

namespace platform::ui {
class CommandButton;
class MdiForm;
class Menu;
}  // namespace platform::ui

// The questions of one test inside the main window: one row per question file with its title,
// its type and its path. From here questions are made, copied, deleted and opened in the
// question editor, and the editor opens on the test's grade messages and run length.
class FF : public platform::ui::Form {
    Q_OBJECT
public:
    explicit FF(platform::ui::MdiForm* main);

    // Opens the test in kFold (without a trailing "\"): caption, list and captions.
    void InitMe(const QString& kFold);
    void Grid_DbClicked(int IndX, int IndY);
    // Reads the selected row's file again into that row.
    void ReBresh();
    // Rebuilds the list from the test folder; no row stays selected.
    void Dia();
    void Translate();

    // The test folder with a trailing "\".
    QString Folder() const { return folder_; }

    // A new question of two options from the question read last, written by the editor
    // without showing it.
    void cNew_Click();
    // The editor on the test's grade messages and run length.
    void cRIG_Click();
    void CEx_Click();
    // The editor on the selected row's question.
    void Com2_Click();
    void cCOPY_Click();
    void cDel_Click();
    void Form_KeyDown(int KeyCode, int Shift);

    platform::ui::CommandButton* cNew;
    platform::ui::CommandButton* cMEN;
    platform::ui::CommandButton* cRIG;
    platform::ui::CommandButton* CEx;
    ZQGrid* Grid;
    platform::ui::Menu* cSel;
    platform::ui::Menu* Com2;
    platform::ui::Menu* cCOPY;
    platform::ui::Menu* cDel;

private:
    void Form_Load();
    void Form_Resize();
    void Form_Unload();
    void cMEN_Click();
    void Grid_RBClicked(int IndX, int IndY, double X, double Y);
    // Reads a question file into the shared question fields; false (the fault told) when it
    // cannot be read.
    bool readQuestion(const QString& path, QStringList& faults) const;
    void fillRow(int row, bool keepUnknownType);
    // The path in the selected row; empty when no row is selected or the row names no file.
    QString selectedFile() const;
    static QString typeName(const QString& type);
    static QString text(int n);

    QString folder_;
    int newNumber_ = 0;
};
