#pragma once

#include "platform/ui/checkbox.h"
#include "platform/ui/commandbutton.h"
#include "platform/ui/controlarray.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/textbox.h"
#include "testing/nf/controlkind.h"
#include "testing/nf/donecheck.h"

#include <array>
#include <cstdint>
#include <vector>

namespace platform::ui {
class CommonDialog;
class Frame;
class ScrollBar;
}  // namespace platform::ui

// The registration form: a modal dialog whose fields a registration script builds at run time.
// Done checks the fields against the script's rules and hands the filled return template over
// in ScriptReturn; Quit (or a close request) hands over "QUITS".
class NF : public platform::ui::Form {
    Q_OBJECT
public:
    NF();

    // Builds the form from the script file; Whos is shown in the caption ([NGF] S3 when empty).
    void Init(const QString& FileName, const QString& Whos = QString());

    void Com1_Click();
    void Com2_Click();
    void CMD_Click(int Index);
    void VS_Change();

    // The next control of a kind, made visible (used while the script is read).
    platform::ui::Control& createControl(ControlKind kind);
    // The control of that kind created last; there must be one.
    platform::ui::Control& newestControl(ControlKind kind);
    // The number of controls of a kind created so far.
    int count(ControlKind kind) const { return counts_[static_cast<std::size_t>(kind)]; }
    // The back colour of the canvas, the viewport, the window and both buttons.
    void setScriptBackColor(std::uint32_t colour);

    platform::ui::CommandButton* Com1;
    platform::ui::CommandButton* Com2;
    platform::ui::Frame* FR;
    platform::ui::Frame* Canvas;
    platform::ui::ScrollBar* VS;
    platform::ui::CommonDialog* Dialog;
    // Each set holds its hidden template as element 0.
    platform::ui::ControlArray<platform::ui::Label> LBL;
    platform::ui::ControlArray<platform::ui::TextBox> TXT;
    platform::ui::ControlArray<platform::ui::TextBox> INP;
    platform::ui::ControlArray<platform::ui::CheckBox> CH;
    platform::ui::ControlArray<platform::ui::CommandButton> CMD;

private:
    void Form_Load();
    void Form_QueryUnload(int& Cancel, int UnloadMode);
    void Form_Unload(int& Cancel);
    void makeTemplates();
    // Text boxes, input boxes, file buttons and check boxes, the order in which Done checks them.
    std::vector<DoneCheck::Field> fields() const;
    // Tab runs through the fields in the order they were made, then Done and Quit; the focus
    // starts in the first field.
    void orderTabs();

    std::array<int, 6> counts_{};
    // The created controls that take the focus, in script order.
    std::vector<platform::ui::Control*> created_;
};
