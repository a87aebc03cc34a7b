#pragma once

#include "core/ex.h"
#include "platform/ui/event.h"
#include "platform/ui/usercontrol.h"

#include <cstdint>
#include <functional>

namespace platform::ui {
class Frame;
class Label;
class ListBox;
class TextBox;
}  // namespace platform::ui

// The answer input of a question: a check-box list (type 1), a single-choice list (type 2) or
// a prompt above a text box (type 3). Option texts arrive and leave scrambled and are shown
// plain; Answer follows the input, for the user's actions and for the control's own changes.
// Rows count from 0. A row that does not exist, named in a restored answer or to Tron,
// Removed, Values or Valke, changes nothing and reads as the empty text.
class ZQControl : public platform::ui::UserControl {
    Q_OBJECT
public:
    ZQControl(platform::ui::Control* container, const QString& name);

    // When set, every text that Add puts in has its bracketed expressions replaced by values.
    bool STAK() const { return stak_; }
    void setSTAK(bool value) { stak_ = value; }
    // 1 check-box list, 2 single-choice list, 3 typed answer; any other value shows no input.
    std::uint8_t MyType() const { return type_; }
    void setMyType(std::uint8_t vType);
    // Type 1: the checked rows ascending, joined by ";"; type 2: the chosen row; type 3: the
    // typed text. Setting it changes no input.
    QString Answer() const { return answer_; }
    void setAnswer(const QString& vAns) { answer_ = vAns; }
    // Puts a stored answer back into the input; only with MakeMe and a non-empty answer.
    void GAnswer(const QString& vAns, bool MakeMe = false);
    // Lists: inserts the unscrambled text as row Nums (-1 or past the end appends). Type 3:
    // Nums -1 sets the typed text, any other the prompt.
    void Add(const QString& ST, int Nums = -1);
    // Empties every input and parks them; the type, STAK and a list's answer stay.
    void Clear();
    // Lists: the text of row Nums. Otherwise the prompt for -1, the typed text for any other.
    QString Values(int Nums) const;
    void Removed(int Indexx);
    int Listed() const;
    // Rows of a list, length of the typed text, 0 for an unknown type.
    int Counted() const;
    // The options as an option list: scrambled rows joined by "!", or for type 3 the scrambled
    // typed text, "!>" and the scrambled prompt.
    QString CutIt() const;
    void setCutIt(const QString& ST);
    // The state of row Nums: 1 check box off, 2 on, 3 option off, 4 on; 0 for type 3.
    std::uint8_t Trone(int Nums) const;
    void Tron(int Nums, std::uint8_t VVAL, const QString& Vals = QString());
    QString Valke(int Ind = -1) const;
    // Gives the keyboard to the input of the type on show.
    void focusInput();

    // The answer was recomputed from an input.
    platform::ui::Event<> Called;
    // A click on a list or on the text box; hides the surface's own Click.
    platform::ui::Event<> Click;
    platform::ui::Event<> DbClick;
    // A double click on the prompt.
    platform::ui::Event<> BlinClick;

private:
    // The list that shows the current type; null for the others.
    platform::ui::ListBox* list() const;
    bool hasRow(int row) const;
    // Hands the text to put, expanded when STAK is set; a failed expansion still hands over
    // the text as it came and then raises.
    void place(const QString& text, const std::function<void(const QString&)>& put);
    QString ExpandExpressions(const QString& text) const;

    void LST_Click();
    void lkt_Click();
    void TD_Change();
    void UserControl_Resize();
    void fitTypedBox();

    platform::ui::Frame* Frame1;
    platform::ui::TextBox* TD;
    platform::ui::Label* LR;
    platform::ui::ListBox* lkt;
    platform::ui::ListBox* LST;
    platform::ui::Label* Label1;

    bool stak_ = false;
    std::uint8_t type_ = 0;
    QString answer_;
    double lastWidth_;
    double lastHeight_;
    EX evaluator_;
};
