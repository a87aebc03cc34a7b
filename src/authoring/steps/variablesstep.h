#pragma once

#include "platform/ui/controlarray.h"

#include <QList>
#include <QObject>
#include <QString>

namespace platform::ui {
class CommandButton;
class Form;
class Frame;
class Label;
class ListBox;
class ScrollBar;
class TextBox;
}  // namespace platform::ui

// Step 4 of the question editor: the question's count of variables and its list of formulas,
// each item "n=formula", evaluated in list order when the question is shown.
class VariablesStep {
public:
    VariablesStep(platform::ui::Form& window, platform::ui::Frame* panel);

    // The step's controls in the window's stored design order (after the panel itself).
    void appendStoredOrder(QList<QObject*>& items) const;

    // No variables: count 0, the list and the formula box empty.
    void reset();
    // The count and the list from state().QVars.
    void fillVariables();
    // The stored block: the count as three digits, "$" and each item with "#" for "=", "$".
    QString VarBlock() const;

    platform::ui::Frame* VFrame31;
    platform::ui::Label* Label4;
    platform::ui::TextBox* TPer11;
    platform::ui::Label* Label5;
    platform::ui::ScrollBar* VSPer;
    platform::ui::Label* Label6;
    platform::ui::TextBox* TPer12;
    platform::ui::ControlArray<platform::ui::CommandButton> ComP;
    platform::ui::ListBox* lstPer;

private:
    void TPer11_Change();
    void VSPer_Change();
    void ComP_Click(int Index);
    // The item of the chosen number and the formula box's text.
    QString newItem() const;
    // The selected item's index; a failure of the command when there is none.
    int selected() const;
};
