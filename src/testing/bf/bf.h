#pragma once

#include "platform/ui/controlarray.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "testing/bf/adminspot.h"
#include "testing/bf/scriptitems.h"

#include <QStringList>

class zqList;

namespace platform::ui {
class ComboBox;
class CommandButton;
class Frame;
}  // namespace platform::ui

// The entry form of the testing module: a student picks a group, a name and a test and
// enters, registers through the registration form, or leaves. Typing ADMIN as the name, or
// pressing the hidden spot three times, opens the administrator's password prompt.
class BF : public platform::ui::Form {
    Q_OBJECT
public:
    BF();

    // Exit, Register, Enter.
    void Com1_Click();
    void Com2_Click();
    void Com3_Click();

    platform::ui::Frame* FZ;
    zqList* ltN;
    zqList* ltG;
    platform::ui::CommandButton* Com2;
    platform::ui::ComboBox* cbT;
    platform::ui::CommandButton* Com1;
    platform::ui::CommandButton* Com3;
    platform::ui::ControlArray<platform::ui::Label> L1;
    platform::ui::Label* Label1;

private:
    void Form_Load();
    void Form_Unload(int& Cancel);
    void ltG_Filtered(bool FULL);
    void ltN_Filtered(bool FULL);
    void Label1_Press();

    void showCaptions();
    void enterAdministration();
    void registerStudent(const QString& group, const QString& name, const QList<ScriptItem>& items);
    // Why a returned group and name cannot be registered; empty when they can.
    QString refusal(const QString& group, const QString& name) const;
    void refuseRegistration(const QString& message);
    void message(const QString& text);

    AdminSpot spot_;
};
