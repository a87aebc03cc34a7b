#pragma once

#include "platform/ui/controlarray.h"

#include <QList>
#include <QObject>
#include <QString>

class ZQGrid;

namespace platform::ui {
class CommandButton;
class Form;
class Frame;
class Label;
class Menu;
class TextBox;
}  // namespace platform::ui

// Step 5 of the question editor: the files the student can open with the question (one grid
// row each: path, type, caption), the question's title and the preview button. Adding a file
// pops up the type menu cPril, whose items carry their open-file filters in their tags.
class AttachmentsStep {
public:
    AttachmentsStep(platform::ui::Form& window, platform::ui::Frame* panel);

    // The step's controls in the window's stored design order (after the panel itself).
    void appendStoredOrder(QList<QObject*>& items) const;
    // The type menu and its items in the window's stored menu order.
    void appendMenuOrder(QList<QObject*>& items) const;

    // The grid from state().QAttach.
    void fillAttachments();
    // The open-file filters of the four types from Sys.ini [ADDED] 0 to 3.
    void readFilters();
    // The stored list: per row the scrambled path, "$", the type digit, the scrambled caption
    // and ">"; empty when the grid's first cell is empty.
    QString AttachList() const;

    platform::ui::Frame* VFrame41;
    platform::ui::ControlArray<platform::ui::CommandButton> CommDob;
    platform::ui::Label* Label8;
    platform::ui::TextBox* tPril1;
    ZQGrid* Grid3;
    platform::ui::Label* Label9;
    platform::ui::TextBox* tTitle;
    platform::ui::CommandButton* ComTEST;
    platform::ui::Menu* cPril;
    platform::ui::ControlArray<platform::ui::Menu> cPR;

private:
    void CommDob_Click(int Index);
    void cPR_Click(int Index);
    void tPril1_Change();
    void shapeGrid(int rows);
    // The type digit of a row's type caption.
    int typeOf(const QString& caption) const;

    platform::ui::Form& window_;
};
