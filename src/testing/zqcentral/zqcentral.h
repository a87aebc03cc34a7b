#pragma once

#include "platform/ui/controlarray.h"
#include "platform/ui/usercontrol.h"

#include <cstdint>

class ZQControl;
class zqLink;
class zqRich;
class zqScroll;

namespace platform::ui {
class Frame;
class Label;
}  // namespace platform::ui

// The answer area of the test window. It wraps one answer input ZQC, to which every member
// delegates. In the plain look the input is what the student sees; with the skin switched on
// (FaceTrue) the input is hidden and its content drawn in the skin: one answer row per option
// in FR1, scrolled by VD, or the framed box RTB under the prompt LAB in FR2 for a typed
// answer. The student's clicks and typing there go back into the input, so the input always
// holds the answer.
class zqCentral : public platform::ui::UserControl {
    Q_OBJECT
public:
    zqCentral(platform::ui::Control* container, const QString& name);

    void FaceTrue(bool FaceVal);
    void Add(const QString& ST, int Nums = -1);
    QString CutIt() const;
    void setCutIt(const QString& vCut);
    // The get refreshes the cached type from the input.
    std::uint8_t MyType();
    void setMyType(std::uint8_t vType);
    bool STAK() const;
    void setSTAK(bool vSTAK);
    QString Answer() const;
    void setAnswer(const QString& vAns);
    void GAnswer(const QString& vAns, bool MakeMe = false);
    // Empties the input and its answer; no redraw.
    void Clear();
    // Redraws the skinned view from the input; ReOnly lays out the rows there are.
    void ReKate(bool ReOnly = false);
    void Lose();
    int Counted() const;
    QString Valke(int Ind = -1) const;
    // Gives the keyboard to where the student answers: the input, the first row or the box.
    void focusAnswer();

    ZQControl* ZQC() const { return zqc_; }
    zqScroll* VD() const { return vd_; }
    platform::ui::Frame* FR1() const { return fr1_; }
    platform::ui::Frame* FR2() const { return fr2_; }
    zqRich* RTB() const { return rtb_; }
    platform::ui::Label* LAB() const { return lab_; }
    platform::ui::ControlArray<zqLink>& Link() { return link_; }
    // The highest row that exists.
    int lastRow() const { return lastRow_; }

    // After every mouse move over an answer row, once the scroll bar shows its normal look.
    platform::ui::Event<> Losed;

private:
    void layout();
    void redrawRows(bool ReOnly);
    void redrawTyped();
    void parkSkinnedView();
    void placeScrollBar();
    void Link_Change(int Index);
    void scrollToRow(int Index);
    void VD_Change();

    ZQControl* zqc_;
    zqScroll* vd_;
    platform::ui::Frame* fr2_;
    zqRich* rtb_;
    platform::ui::Label* lab_;
    platform::ui::Frame* fr1_;
    platform::ui::ControlArray<zqLink> link_;
    bool skin_ = false;
    std::uint8_t cachedType_ = 0;
    int lastRow_ = 0;
};
