#pragma once

#include "platform/ui/controlarray.h"
#include "platform/ui/form.h"
#include "platform/ui/frame.h"
#include "platform/ui/menu.h"

#include <QList>

#include <memory>

class AnswerStep;
class AttachmentsStep;
class GradingStep;
class QuestionTextStep;
class SaveReview;
class VariablesStep;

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

    // Writes the question file (the preview copy with Testt), or the test's parameter files in
    // the all-parameters mode. A file that cannot be written is reported, naming it; the
    // shared question fields then stay as they were.
    void cSaved(bool Testt = false);
    void cSavEx_Click();
    void cSav_Click();
    // The formulas of the question on show that fail, one per line, with where they stand;
    // empty when none does (and in the all-parameters mode).
    QString formulaFaults() const;
    void cEx_Click();
    void cW_Click(int index);
    // The preview of the question as a student sees it (also Ctrl+F8).
    void ComTEST_Click();
    void InitMe(bool OnlyMessage = false, int Filez = 0);
    void CreateType(int RRR = 0);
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
    std::unique_ptr<GradingStep> grading;
    std::unique_ptr<VariablesStep> variables;
    std::unique_ptr<AttachmentsStep> attachments;

private:
    void Form_Load();
    void Form_KeyDown(int& KeyCode, int Shift);
    void Form_Unload(int& Cancel);
    // The save of cSaved; false when a file could not be written or the question not stored.
    bool save(bool Testt);
    bool saveQuestion(bool Testt);
    void showQuestion();
    void reportUnreadableParts(const QStringList& faults);
    QString listCaption() const;

    QString gFold_;
    bool messageMode_ = false;
    // The file of the question on show. A preview reads its copy of the question and leaves
    // the shared QFile naming that copy; the editor's saves still go to the question's file.
    QString questionFile_;
    // What is looked at before the teacher's save.
    std::unique_ptr<SaveReview> review_;
};
