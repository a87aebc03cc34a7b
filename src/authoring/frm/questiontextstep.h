#pragma once

#include "platform/ui/checkbox.h"
#include "platform/ui/commandbutton.h"
#include "platform/ui/controlarray.h"
#include "platform/ui/menu.h"
#include "platform/ui/optionbutton.h"

#include <QList>
#include <QObject>

namespace platform::rich {
class RichTextBox;
}
namespace platform::ui {
class ComboBox;
class CommonDialog;
class Form;
class Frame;
class ScrollBar;
class TextBox;
}  // namespace platform::ui

// The question text of the editor: the rich-text box RTB with its formatting bar, which
// follows the selection, its pop-up menu cSel, the clipboard commands and the import of an
// RTF file. Bracketed bodies are shown plain; the question file holds them scrambled.
class QuestionTextStep {
public:
    QuestionTextStep(platform::ui::Form& window, platform::ui::Frame* panel);

    // The controls of the panel, then (menuOrder) the menu cSel and its items, in the
    // window's stored order.
    void appendStoredOrder(QList<QObject*>& items) const;
    void appendMenuOrder(QList<QObject*>& items) const;

    // The window's load: the screen's fonts into cbFont and the font menu.
    void fillFonts();
    // A stored question text into the box, every bracketed body unscrambled; false when a
    // body is not scrambled text, and the box then shows the text as stored.
    bool showStoredText(const QString& storedText);

    void syncSelection();

    platform::rich::RichTextBox* RTB;
    platform::ui::CommonDialog* Dialog;
    platform::ui::Frame* FRRed;
    platform::ui::CommandButton* cWordPad;
    platform::ui::ComboBox* cbFont;
    platform::ui::Frame* FRIR1;
    platform::ui::ControlArray<platform::ui::OptionButton> OP;
    platform::ui::ControlArray<platform::ui::CheckBox> CK;
    platform::ui::ControlArray<platform::ui::CommandButton> CL;
    platform::ui::ScrollBar* VTS;
    platform::ui::TextBox* TS;

    platform::ui::Menu* cSel;
    platform::ui::Menu* cCut;
    platform::ui::Menu* cCOPY;
    platform::ui::Menu* cPaste;
    platform::ui::Menu* cDel;
    platform::ui::Menu* cLine2;
    platform::ui::Menu* ccFont;
    platform::ui::ControlArray<platform::ui::Menu> cCK;
    platform::ui::Menu* cLine1;
    platform::ui::Menu* cFont;
    platform::ui::ControlArray<platform::ui::Menu> cF;
    platform::ui::Menu* cAliment;
    platform::ui::ControlArray<platform::ui::Menu> cAli;

private:
    void buildBar(platform::ui::Frame* panel);
    void buildMenus();
    void connectEvents();

    void CK_Click(int index);
    void cCK_Click(int index);
    void CL_Click(int index);
    void OP_Click(int index);
    void cAli_Click(int index);
    void cF_Click(int index);
    void TS_Change();
    void VTS_Change();
    void cWordPad_Click();
    void RTB_MouseDown(int Button);
    void cutSelection();
    void copySelection();
    void pasteClipboard();
    void deleteSelection();

    // Sets the selection's property of check box or menu item index (bold ... bullet).
    void applyStyle(int index, bool on);
    void chooseColour();
    void chooseFont();
    void syncAlignmentMenu();

    platform::ui::Form& window_;
    // While the bar follows the selection its own changes apply nothing.
    bool syncing_ = false;
};
