#pragma once

#include "platform/ui/commandbutton.h"
#include "platform/ui/controlarray.h"

#include <QList>
#include <QObject>

class ZQControl;
namespace platform::ui {
class ComboBox;
class Frame;
class Label;
class TextBox;
}  // namespace platform::ui

// The answer of the editor: the question type, the options entered into the answer control
// LD (without expression expansion) and the right answer: the marked options of types 1 and
// 2, the text of tTN for type 3. LD holds option texts with their bracketed bodies plain.
class AnswerStep {
public:
    explicit AnswerStep(platform::ui::Frame* panel);

    void appendStoredOrder(QList<QObject*>& items) const;

    // The window's load: the three type names.
    void fillTypes();
    // A stored question into the controls: type, options and right answer, every bracketed
    // body unscrambled; false when a body is not scrambled text, which then stays as stored.
    bool showStored(int type, const QString& options, const QString& right);
    // The type-3 controls (Label10, tTN, ComTT(5)) are shown exactly for type 3.
    void showTypeControls(bool typed);

    // The options taken from LD, every text plain: types 1 and 2 the option texts; type 3
    // the answer box's text and the prompt.
    QStringList optionTexts() const;
    std::pair<QString, QString> answerBox() const;
    // The right answer as the window shows it: the ticked rows of a check list, the chosen row
    // of a single-choice list (empty when none is marked), the text of tTN for type 3.
    QString rightAnswer() const;

    void ComTT_Click(int index);

    platform::ui::ComboBox* cbTT;
    platform::ui::Frame* Frame1;
    platform::ui::TextBox* tTT;
    platform::ui::ControlArray<platform::ui::CommandButton> ComTT;
    platform::ui::Label* Label10;
    platform::ui::TextBox* tTN;
    ZQControl* LD;

private:
    void cbTT_Click();
    // After add, take back, insert and prompt: the input empty of selection, with the focus.
    void backToInput();
    void takeBack();
    void removeOption(int row);
    // The input's text into LD (scrambled, as LD takes it); false when the code page cannot
    // hold it, which the user is told.
    bool addToLD(int position);
    // The rows of a list marked right (ticked or chosen), ascending.
    QList<int> markedRows() const;
    // The text with its bodies plain; as it stands when a body is not scrambled.
    static QString plain(const QString& text, bool& intact);
};
