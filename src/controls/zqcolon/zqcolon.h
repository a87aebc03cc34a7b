#pragma once

#include "platform/ui/controlarray.h"
#include "platform/ui/usercontrol.h"

namespace platform::ui {
class Frame;
class Label;
}  // namespace platform::ui

// One column of a grid: a stack of text cells CL(0) to CL(MyY) in the inner frame FR, one row
// pitch (1.05 x the cell height) apart. A cell added later copies CL(0) as it is at that
// moment. A left click highlights a cell and raises Selected, then Clicked; a right-button
// release does the same and then raises RBClicked with the cell's bottom-left corner.
class ZQColon : public platform::ui::UserControl {
    Q_OBJECT
public:
    ZQColon(platform::ui::Control* container, const QString& name);

    // The last row; -1 keeps CL(0) in place with a content height of 0.
    int MyY() const { return myY_; }
    void setMyY(int value);
    // A cell's text; a write sets the tooltip too, and right-aligns a text made only of
    // digits and the signs -+,./\()% (the empty text included).
    QString Value(int Ind) const;
    void setValue(int Ind, const QString& text);
    // Empties every text; tooltips and alignment stay.
    void Clear();
    // The height of the content in twips.
    int Hits() const;
    // Whitens every cell but Ind; Ind then takes the inactive selection colour, or with Yets is
    // clicked (active colour, Selected and Clicked). Ind -1 whitens the whole column.
    void Crash(int Ind, bool Yets = false);

    platform::ui::Label& CL(int index) const { return cells_(index); }

    platform::ui::Event<int> Selected;
    platform::ui::Event<int> Clicked;
    platform::ui::Event<int> DbClicked;
    platform::ui::Event<int, int, int> RBClicked;  // Ind, X, Y

private:
    void wire(platform::ui::Label& cell, int index);
    void click(int index);
    void whitenAllBut(int index);
    double pitch() const;
    void layout();

    platform::ui::Frame* FR;
    platform::ui::ControlArray<platform::ui::Label> cells_;
    int myY_ = 0;
    // The button that went down last on a cell: only a left click selects.
    int pressedButton_ = 0;
};
