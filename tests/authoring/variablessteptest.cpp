/*
 * Tests the variables step on its own window, without the rest of the editor. A count typed into
 * TPer11 enables the controls and sets the range of the number bar; number and formula then go
 * into the list as "number=formula" through the ComP buttons. VarBlock() turns count and list into
 * the stored form, and fillVariables() reads that form back from the shared QVars field, which has
 * to be set before the call. The same step object serves a whole test, so reset() separates one
 * block from the next.
 */
#include "authoring/steps/variablesstep.h"
#include "core/state.h"
#include "platform/files/clsini.h"
#include "platform/files/programfolder.h"
#include "platform/ui/commandbutton.h"
#include "platform/ui/form.h"
#include "platform/ui/frame.h"
#include "platform/ui/interaction.h"
#include "platform/ui/label.h"
#include "platform/ui/listbox.h"
#include "platform/ui/scrollbar.h"
#include "platform/ui/textbox.h"

#include "stepfixture.h"
#include "support/printers.h"
#include "support/programfixture.h"

#include <gtest/gtest.h>

using platform::files::ProgramFolder;
namespace MsgBox = platform::ui::MsgBox;

namespace {

// The expected text of the refusal, without the number that the program puts in front of it.
const QString NoSelection = QStringLiteral("Выберите строку в списке переменных (список не должен быть пустым).");

class VariablesStepTest : public StepFixture<VariablesStep> {
protected:
    QStringList items() const {
        QStringList list;
        for (int i = 0; i < step->lstPer->ListCount(); ++i)
            list << step->lstPer->List(i);
        return list;
    }

    // True only if the list, the formula box and all five buttons are enabled. A false result thus
    // means that at least one of them is disabled, not that all are.
    bool editable() const {
        bool all = step->lstPer->Enabled() && step->TPer12->Enabled();
        for (int i = 0; i < 5; ++i)
            all = all && step->ComP(i).Enabled();
        return all;
    }

    // Enters a variable as a user would: number, formula, then the button. Button 0 adds and
    // empties the formula box, 2 adds and keeps the formula, and 4 inserts before the selected
    // row.
    void add(int number, const QString& formula, int button = 0) {
        step->VSPer->setValue(number);
        step->TPer12->setText(formula);
        step->ComP(button).press();
    }
};

TEST_F(VariablesStepTest, CountBoxKeepsItsRangeAndSetsTheNumberBar) {
    struct Case {
        const char* typed;
        const char* kept;
        int min, max;
        bool editable;
    };
    // The upper end of the bar is the count itself, and its lower end is 1 as soon as there is a
    // variable, otherwise 0. So 300 is cut to 255, while x, -4 and an empty box count as 0 and
    // disable editing. 2,5 stays in the box as typed but counts as 2.
    const Case cases[] = {{"3", "3", 1, 3, true},      {"0", "0", 0, 0, false}, {"300", "255", 1, 255, true},
                          {"x", "0", 0, 0, false},     {"-4", "0", 0, 0, false}, {"2,5", "2,5", 1, 2, true},
                          {"", "0", 0, 0, false}};
    for (const Case& c : cases) {
        step->TPer11->setText(QString::fromLatin1(c.typed));
        EXPECT_EQ(step->TPer11->Text(), QString::fromLatin1(c.kept)) << c.typed;
        EXPECT_EQ(step->VSPer->Min(), c.min) << c.typed;
        EXPECT_EQ(step->VSPer->Max(), c.max) << c.typed;
        EXPECT_EQ(editable(), c.editable) << c.typed;
    }
    step->TPer11->setText(QStringLiteral("3"));
    step->VSPer->setValue(2);
    // The space before the number is a non-breaking one, so an ordinary space in the expected text
    // would not match.
    EXPECT_EQ(step->Label5->Caption(), QStringLiteral("Переменная №\u00A02"));
}

TEST_F(VariablesStepTest, CommandsEditTheList) {
    step->TPer11->setText(QStringLiteral("3"));
    add(2, QStringLiteral("get(1)*2"));
    EXPECT_EQ(step->TPer12->Text(), QString());
    add(1, QStringLiteral("5"), 2);  // add and keep
    EXPECT_EQ(step->TPer12->Text(), QStringLiteral("5"));
    // The list keeps the order of entry and does not sort by number.
    EXPECT_EQ(items(), (QStringList{"2=get(1)*2", "1=5"}));
    step->lstPer->setListIndex(1);
    add(3, QStringLiteral("rnd(10)"), 4);  // insert before the selected item
    EXPECT_EQ(items(), (QStringList{"2=get(1)*2", "3=rnd(10)", "1=5"}));
    // The block opens with the count in three digits; each row follows in list order as number, #,
    // formula, with a $ closing each part.
    EXPECT_EQ(step->VarBlock(), QStringLiteral("003$2#get(1)*2$3#rnd(10)$1#5$"));

    step->lstPer->setListIndex(0);
    step->ComP(1).press();  // take back: the formula alone, the bar on its number
    EXPECT_EQ(step->TPer12->Text(), QStringLiteral("get(1)*2"));
    EXPECT_EQ(step->VSPer->Value(), 2);
    EXPECT_EQ(items(), (QStringList{"3=rnd(10)", "1=5"}));
    step->lstPer->setListIndex(1);
    step->ComP(3).press();
    EXPECT_EQ(items(), (QStringList{"3=rnd(10)"}));
    // An index of -1 means that no row is selected. As long as the list has rows, Insert then puts
    // the new one first; with an empty list it is refused, as the next test shows.
    step->lstPer->setListIndex(-1);
    add(1, QStringLiteral("7"), 4);  // nothing selected: before the first
    EXPECT_EQ(items(), (QStringList{"1=7", "3=rnd(10)"}));
}

TEST_F(VariablesStepTest, CommandsWithoutASelectionShowTheirNumber) {
    step->TPer11->setText(QStringLiteral("2"));
    // Take back, Delete and Insert are the buttons that need a row. With the list empty, each must
    // refuse and leave the typed formula in place.
    for (int button : {1, 3, 4}) {
        script->answerMessage(MsgBox::Ok);
        step->lstPer->setListIndex(-1);
        step->TPer12->setText(QStringLiteral("kept"));
        step->ComP(button).press();
        EXPECT_EQ(step->TPer12->Text(), QStringLiteral("kept"));
        EXPECT_TRUE(items().isEmpty());
        // The button's index is part of the message, after 790 and a comma, so the three refusals
        // can be told apart.
        EXPECT_EQ(script->prompts().last().text, QStringLiteral("790,%1\r\n").arg(button) + NoSelection);
        EXPECT_EQ(script->prompts().last().style, MsgBox::Critical);
    }
}

TEST_F(VariablesStepTest, StoredBlocksOpenAndSaveUnchanged) {
    // The third block is uneven on purpose: it counts three variables but lists two, uses number 1
    // twice, and has a # inside the formula a#b. It must come back unchanged, so the count is not
    // worked out from the rows and only the first # ends the number.
    const char* blocks[] = {"002$1#5$2#get(1)*2$", "000$", "003$1#a#b$1#2$"};
    for (const char* block : blocks) {
        step->reset();
        state().QVars = QString::fromLatin1(block);
        step->fillVariables();
        EXPECT_EQ(step->VarBlock(), QString::fromLatin1(block));
    }
    step->reset();
    state().QVars = QStringLiteral("002$1#5$2#get(1)*2$");
    step->fillVariables();
    EXPECT_EQ(step->TPer11->Text(), QStringLiteral("2"));
    EXPECT_EQ(items(), (QStringList{"1=5", "2=get(1)*2"}));
    EXPECT_TRUE(editable());
    // Opening again shows the stored list once.
    step->fillVariables();
    EXPECT_EQ(items().size(), 2);
}

TEST_F(VariablesStepTest, ResetAndMissingBlocksGiveNoVariables) {
    // Fills the count, the list and the formula box first, so that reset() has something to clear
    // in each.
    state().QVars = QStringLiteral("002$1#5$");
    step->fillVariables();
    step->TPer12->setText(QStringLiteral("x"));
    step->reset();
    EXPECT_EQ(step->TPer11->Text(), QStringLiteral("0"));
    EXPECT_TRUE(items().isEmpty());
    EXPECT_EQ(step->TPer12->Text(), QString());
    EXPECT_EQ(step->VSPer->Value(), 0);
    EXPECT_FALSE(editable());
    EXPECT_EQ(step->VarBlock(), QStringLiteral("000$"));
    // An empty block and one that is not in the stored form both open as no variables, and saving
    // then gives a well-formed block.
    for (const char* vars : {"", "zz"}) {
        step->reset();
        state().QVars = QString::fromLatin1(vars);
        step->fillVariables();
        EXPECT_EQ(step->VarBlock(), QStringLiteral("000$")) << vars;
    }
}

TEST_F(VariablesStepTest, StoredOrder) {
    QList<QObject*> items;
    step->appendStoredOrder(items);
    QStringList names;
    for (QObject* item : items)
        names << item->objectName();
    // The order of the controls is fixed here by name. The ComP buttons share one name, so the
    // list alone cannot show which is which.
    EXPECT_EQ(names, (QStringList{"VFrame31", "TPer11", "VSPer", "TPer12", "lstPer", "ComP", "ComP", "ComP", "ComP", "ComP",
                                  "Label4", "Label5", "Label6"}));
    // Comparing addresses settles the order within the five buttons: it runs backwards, from
    // ComP(4) at place 5 to ComP(0) at place 9.
    EXPECT_EQ(items[5], &step->ComP(4));
    EXPECT_EQ(items[9], &step->ComP(0));
}

}  // namespace
