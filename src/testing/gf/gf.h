#pragma once

#include "platform/ui/controlarray.h"
#include "platform/ui/form.h"

#include <QPointer>

class zqCaps;
class zqCentral;
class zqRich;

namespace platform::ui {
class CommandButton;
class Frame;
class Label;
class MdiForm;
class Menu;
}  // namespace platform::ui

// The test window, a borderless child of the main window: the question text RTB, the answer
// area LD and a row of four buttons (Answer, Skip, Attachments, Exit), plain (Frame1) or
// skinned (Frame2); once the run is over, the results view FR3 with the report RTW, its title
// PLab and a close button. The engine fills it and switches its views; the window hands the
// student's actions back to the engine.
class GF : public platform::ui::Form {
    Q_OBJECT
public:
    explicit GF(platform::ui::MdiForm* main);

    void Form_Load();
    void Com3_Click();

    // The skinned button row and close button are in use.
    bool skinned() const { return skinned_; }
    // Falls back to the plain buttons (the skin cannot be read).
    void usePlainLook();
    // Puts the keyboard where the student answers: the option list, its first row or the
    // typed-answer box.
    void focusAnswer();
    // The attachment viewer has closed: the window takes input again, the focus where it was.
    void viewerClosed();

    zqRich* RTB;
    zqCentral* LD;
    platform::ui::Frame* Frame1;
    platform::ui::CommandButton* Com1;
    platform::ui::CommandButton* Com2;
    platform::ui::CommandButton* Com3;
    platform::ui::CommandButton* Com4;
    platform::ui::Frame* Frame2;
    zqCaps* Cap1;
    zqCaps* Cap2;
    zqCaps* Cap3;
    zqCaps* Cap4;
    platform::ui::Frame* FR3;
    platform::ui::CommandButton* PCom;
    zqRich* RTW;
    zqCaps* pCap;
    platform::ui::Label* PLab;
    platform::ui::Menu* cPril;
    platform::ui::ControlArray<platform::ui::Menu> cPR;

private:
    void Form_Resize();
    void Form_Unload();
    void Answer_Click();
    void Skip_Click();
    void Com4_Click();
    void Cap4_Click();
    void Close_Click();
    // Attachment item Index (from 1) opens the viewer.
    void cPR_Click(int Index);
    // Hover relays of the skinned look.
    void loseButtons(zqCaps* except = nullptr);

    bool skinned_ = false;
    QPointer<QWidget> focusBeforeViewer_;
};
