#pragma once

#include "platform/ui/controlarray.h"
#include "platform/ui/form.h"

class SkinPreview;
class zqList;

namespace platform::ui {
class CheckBox;
class CommandButton;
class Frame;
class Label;
class MdiForm;
class ScrollBar;
class TextBox;
}  // namespace platform::ui

// The administrator's window inside the main window, with two faces: the password prompt
// FR1 while the password is pending, and the settings page FR2 (skin, interface language,
// administrator password) once the administrator works. Writing AFSK with the admin token
// turns the prompt into the settings page.
class KF : public platform::ui::Form {
    Q_OBJECT
public:
    explicit KF(platform::ui::MdiForm* main);
    ~KF() override;

    // "ADMIN" while the administrator works, "<NONE>" otherwise.
    QString AFSK() const;
    // The admin token opens the administrator's work; any other value re-centres the prompt.
    void setAFSK(const QString& value);

    platform::ui::Frame* FR1;
    platform::ui::TextBox* TIn;
    platform::ui::CheckBox* Check1;
    platform::ui::CommandButton* Com2;
    platform::ui::CommandButton* Com1;
    platform::ui::Frame* FR2;
    platform::ui::Label* Label1;
    platform::ui::Frame* FRS;
    zqList* List1;
    platform::ui::Frame* FRL;
    zqList* List2;
    platform::ui::ControlArray<platform::ui::Label> LABL;
    platform::ui::Frame* FRP;
    platform::ui::ControlArray<platform::ui::Label> LABP;
    platform::ui::TextBox* TPO;
    platform::ui::TextBox* TP1;
    platform::ui::TextBox* TP2;
    platform::ui::CheckBox* Check2;
    platform::ui::ControlArray<platform::ui::CommandButton> COMS;
    platform::ui::ScrollBar* VS;
    // LABS, IMS(0) .. IMS(6) and FreeIMG.
    SkinPreview* Preview;

private:
    void buildPrompt();
    void buildSettings();
    void Form_Load();
    void Form_Resize();
    void Form_Unload();
    void Com2_Click();
    void COMS_Click(int Index);
    void Check1_Click();
    void Check2_Click();
    void List1_Filtered(bool FULL);
    void List2_Filtered(bool FULL);
    // The samples take the height their text needs, one under the other; the language frame
    // and the password frame below it make room for them.
    void placeLanguageSamples();
    void Passwords_Change();
    void VS_Change();
    void startAdminWork();
    // COMS(Index) becomes the default button while it and the settings page are enabled.
    void offerDefault(int Index);
};
