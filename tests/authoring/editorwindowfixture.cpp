/*
 * Signs the administrator in, shows the question list and runs a test's work inside the modal
 * showing of the editor. The work is registered before the click that opens the editor, because
 * that click returns only once the editor has closed. Checks placed after edit or editParameters
 * therefore see the finished result.
 */
#include "editorwindowfixture.h"

#include "admin/kf/kf.h"
#include "app/mdi.h"
#include "authoring/ff/ff.h"
#include "controls/zqgrid/zqgrid.h"
#include "core/forms.h"
#include "core/scramble.h"
#include "core/state.h"
#include "core/viewswitch.h"
#include "platform/ui/commandbutton.h"
#include "platform/ui/textbox.h"

#include "support/userinput.h"

#include <gtest/gtest.h>

EditorWindowFixture::EditorWindowFixture() : user(*editor) {
    // The start of the administration module, as Main makes it, and the sign-in at the prompt.
    state().RunMode = State::PasswordPending;
    forms::MDI().setEnabled(true);
    forms::MDI().Show();
    UserInput::click(forms::KF().TIn->widget());
    UserInput::type(forms::KF().TIn->widget(), QStringLiteral("admin"));
    UserInput::click(forms::KF().Com2->widget());
    folder.write(QStringLiteral("Data/Demo/msg.cfg"),
                 QStringLiteral("100200") + ScrambleText(QStringLiteral("Итог"), true) + QStringLiteral(">\r\n"));
    folder.write(QStringLiteral("Data/Demo/Alls.cfg"),
                 QStringLiteral("[Inf]\r\nAlled=") + ScrambleText(QStringLiteral("0"), true) + QStringLiteral("\r\n"));
    // gFold() ends with a backslash, and the list takes the folder without it.
    forms::FF().InitMe(gFold().chopped(1));
    forms::viewSwitch().setWHO(4);
}

void EditorWindowFixture::writeQuestion(const QString& fileName, const QuestionParts& parts) {
    QuestionFile::write(gFold() + fileName, parts);
    forms::FF().Dia();
}

int EditorWindowFixture::listRow(const QString& fileName) const {
    const ZQGrid& grid = *forms::FF().Grid;
    // ToY() is the last row's index, hence the <=. Column 2 holds the full path, and the backslash
    // put before the name keeps "1.txt" from matching "11.txt".
    for (int row = 0; row <= grid.ToY(); ++row)
        if (grid.Value(2, row).endsWith(u'\\' + fileName))
            return row;
    return -1;
}

void EditorWindowFixture::edit(const QString& fileName, const Work& work) {
    const int row = listRow(fileName);
    // A failed assertion leaves this method alone: the work never runs, and the calling test goes
    // on.
    ASSERT_GE(row, 0) << fileName.toStdString() << " is not listed";
    whenShownAgain(work);
    EditorUser::doubleCell(*forms::FF().Grid, 0, row);
}

void EditorWindowFixture::editParameters(const Work& work) {
    whenShownAgain(work);
    UserInput::click(forms::FF().cRIG->widget());
}

void EditorWindowFixture::whenShownAgain(const Work& work) {
    // The work is copied into the handler, which may run after the caller's object is gone. Locals
    // that the work captured by reference must still be alive then.
    script->onModal(QStringLiteral("frm"), [this, work](platform::ui::Form&) { work(user); });
}

QuestionParts EditorWindowFixture::readBack(const QString& fileName) {
    return QuestionFile::parts(QuestionFile::readFields(gFold() + fileName));
}
