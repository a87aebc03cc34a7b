#pragma once

#include "platform/ui/controlarray.h"

#include <QList>
#include <QObject>
#include <QString>

#include <functional>

class ZQGrid;

namespace platform::ui {
class CommandButton;
class Form;
class Frame;
class Label;
class OptionButton;
class ScrollBar;
class TextBox;
}  // namespace platform::ui

// Step 3 of the question editor. In the question mode: how the question is scored, the whole
// answer (points for right, points taken for wrong) or answer by answer (the points grid). In
// the all-parameters mode: the test's grade messages (msg.cfg) and its run length (Alls.cfg).
class GradingStep {
public:
    // The answer step's current type and number of options, which shape the points grid.
    struct AnswerShape {
        int type = 0;
        int options = 0;
    };

    GradingStep(platform::ui::Form& window, platform::ui::Frame* panel);

    // The step's controls in the window's stored design order (after the panel itself).
    void appendStoredOrder(QList<QObject*>& items) const;

    // The scoring controls from state().QScore, the grid shaped by the answer.
    void fillScores();
    // The grade messages grid from the test folder's msg.cfg (gFold ends with "\").
    void fillGradeMessages(const QString& gFold);
    // The stored scoring block for a question of that type; empty cells of the grid become 0.
    QString ScoreBlock(int type);
    // Writes msg.cfg from the grade messages grid and the run length into Alls.cfg. A file that
    // cannot be written is reported, naming it; false then.
    bool saveParameters(const QString& gFold);
    // Selects the whole-answer mode (0) or the answer-by-answer mode (any other).
    void showScoreMode(int mode);
    // The run-length bar for a test whose last question has the index Filez, set from Alls.cfg.
    void loadRunLength(const QString& gFold, int Filez);
    // The all-parameters frames (on) or the scoring frame (off).
    void setMessageMode(bool on);
    // The grid's add and delete buttons, shown for typed answers only.
    void showTypeButtons(bool typed);

    // Where the grid takes the answer's shape from; by default the shared question fields.
    std::function<AnswerShape()> currentAnswer;

    platform::ui::Frame* VFrame21;
    platform::ui::ControlArray<platform::ui::OptionButton> Op2;
    platform::ui::ControlArray<platform::ui::Frame> FR21;
    platform::ui::ControlArray<platform::ui::TextBox> TOp21;
    platform::ui::Label* Label1;
    platform::ui::Label* Label2;
    platform::ui::ControlArray<platform::ui::CommandButton> ComClearGrid;
    platform::ui::TextBox* TOp22;
    ZQGrid* Grid;
    platform::ui::Label* Label3;

    platform::ui::Frame* VFrame22;
    platform::ui::ControlArray<platform::ui::CommandButton> ComClearGrid2;
    platform::ui::ScrollBar* VSProc;
    platform::ui::TextBox* TOp23;
    ZQGrid* Grid2;
    platform::ui::Label* Label7;

    platform::ui::Frame* VFrame23;
    platform::ui::ScrollBar* VSAll;
    platform::ui::Label* Label11;

private:
    void buildScoring();
    void buildGradeMessages();
    void buildRunLength();
    void Op2_Click(int Index);
    void TOp21_Change(int Index);
    void TOp22_Change();
    void Grid_Clicked(int IndX, int IndY);
    void ComClearGrid_Click(int Index);
    void ComClearGrid2_Click(int Index);
    void VSProc_Change();
    void TOp23_Change();
    void Grid2_Clicked(int IndX, int IndY);
    void VSAll_Change();
    void shapeGrid(const AnswerShape& shape);
    void shapeGrid2(int lastRow);

    platform::ui::Frame* panel_;
    // The grade messages file shown held records that could not be read: it is kept beside
    // itself before it is replaced.
    bool gradeFileDamaged_ = false;
};
