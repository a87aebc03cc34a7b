#pragma once

#include "platform/ui/controlarray.h"
#include "platform/ui/form.h"

#include <QStringList>

class ZQGrid;

namespace platform::ui {
class CommandButton;
class Frame;
class Image;
class Label;
class MdiForm;
class OptionButton;
class TextBox;
}  // namespace platform::ui

// The administrator's statistics window inside the main window: the student table Grid (one
// row per student record, with the cumulative counters and percentages) or the results-log
// table Grid2 (one row per finished run), chosen by OP(0) and OP(1); a click on a row shows
// the student's registration fields in T1 and the photo in IMG. ComDLog empties the results
// log. The load builds both tables and writes the student information report.
class SF : public platform::ui::Form {
    Q_OBJECT
public:
    explicit SF(platform::ui::MdiForm* main);

    // Writes the student information report from the student table.
    void SetINF();
    // Shows the student table (0) or the results-log table (1).
    void Op_Click(int Index);

    platform::ui::Frame* Frame1;
    platform::ui::ControlArray<platform::ui::OptionButton> OP;
    platform::ui::CommandButton* ComDLog;
    platform::ui::Frame* FRD;
    platform::ui::TextBox* T1;
    platform::ui::Label* Label1;
    platform::ui::Image* IMG;
    platform::ui::Image* IMGFree;
    ZQGrid* Grid;
    ZQGrid* Grid2;

private:
    void Form_Load();
    void Form_Resize();
    void Form_Unload();
    void ComDLog_Click();
    // The row click of either table; each keeps its own label width.
    void Grid_Clicked(ZQGrid& table, int& labelWidth, const QString& tag);
    void fillStudentTable();
    void fillResultTable();
    void blankPanel();
    static bool isEmpty(const ZQGrid& table);

    int gridLabelWidth_ = 0;
    int grid2LabelWidth_ = 0;
    // What the load could not read, told once at its end.
    QStringList loadFaults_;
};
