#pragma once

#include "platform/ui/controlarray.h"
#include "platform/ui/form.h"
#include "platform/ui/frame.h"
#include "platform/ui/menu.h"

#include <QList>

#include <memory>

class AnswerStep;
class QuestionTextStep;

// The question editor: a modal window over the main window in which one question of a test
// is edited in five steps on the panels Fon(0) to Fon(4), or, in the all-parameters mode, the
// test's grade messages and run length. The question list fills the shared question fields,
// sets gFold, calls InitMe and shows the window modally.
class frm : public platform::ui::Form {
    Q_OBJECT
public:
    frm();
    ~frm() override;

    // The test folder with a trailing backslash.
    QString gFold() const { return gFold_; }
    void setgFold(const QString& folder) { gFold_ = folder; }
    bool MessageMode() const { return messageMode_; }

    void cEx_Click();
    void cW_Click(int index);
    void Trans();
    void UnTrans();

    // Step k (0 to 4) on show: its panel at Left 0 and enabled, the others parked and disabled.
    void showStep(int k);
    // Moves the window back inside the main window (on every mouse move over it).
    void keepInsideMainWindow();
    // Every control and menu item in the window's stored design order.
    QList<QObject*> storedOrder() const;

    platform::ui::ControlArray<platform::ui::Frame> Fon;
    platform::ui::Menu* cEx;
    platform::ui::Menu* cSavEx;
    platform::ui::Menu* cSav;
    platform::ui::Menu* cWin;
    platform::ui::ControlArray<platform::ui::Menu> cW;

    std::unique_ptr<QuestionTextStep> questionText;
    std::unique_ptr<AnswerStep> answer;

private:
    void Form_Load();
    void Form_KeyDown(int& KeyCode, int Shift);
    void Form_Unload(int& Cancel);

    QString gFold_;
    bool messageMode_ = false;
};
