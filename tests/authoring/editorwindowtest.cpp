// The question editor as a teacher meets it: opened from the question list with a double
// click, worked with clicks and keys on its real window, left with its menu.

#include "editorwindowfixture.h"

#include "authoring/ff/ff.h"
#include "authoring/frm/answerstep.h"
#include "controls/zqgrid/zqgrid.h"
#include "core/forms.h"
#include "core/state.h"
#include "authoring/steps/attachmentsstep.h"
#include "platform/files/filesystem.h"
#include "platform/files/programfolder.h"
#include "platform/ui/commandbutton.h"
#include "platform/ui/interaction.h"
#include "platform/ui/textbox.h"
#include "testing/gf/gf.h"

#include "support/printers.h"
#include "support/userinput.h"

#include <QMainWindow>

#include <gtest/gtest.h>

using platform::files::FileSystem;
using platform::files::ProgramFolder;
namespace MsgBox = platform::ui::MsgBox;

namespace {

class EditorWindowTest : public EditorWindowFixture {
protected:
    EditorWindowTest() {
        QuestionParts parts = question(2, {QStringLiteral("A"), QStringLiteral("B")});
        parts.right = QStringLiteral("1");
        parts.title = QStringLiteral("Старое название");
        writeQuestion(QStringLiteral("q1.txt"), parts);
    }
};

TEST_F(EditorWindowTest, TheEditorHasItsSizeAtEveryOpen) {
    QList<QSize> clients;
    QList<std::pair<double, double>> sizes;
    for (int open = 0; open < 5; ++open) {
        edit(QStringLiteral("q1.txt"), [&](EditorUser& teacher) {
            clients << editor->widget()->size();
            sizes.append({editor->Width(), editor->Height()});
            teacher.menu(*editor->cSavEx);
        });
        ASSERT_FALSE(editor->window()->isVisible()) << "open " << open;
    }
    ASSERT_EQ(clients.size(), 5);
    for (int open = 0; open < 5; ++open) {
        EXPECT_EQ(clients[open], QSize(594, 423)) << "open " << open;
        EXPECT_EQ(sizes[open], std::make_pair(8910.0, 6345.0)) << "open " << open;
    }
    // The preview button at the bottom of step 5 stays inside the window.
    edit(QStringLiteral("q1.txt"), [&](EditorUser& teacher) {
        teacher.step(4);
        QWidget* button = editor->attachments->ComTEST->widget();
        EXPECT_TRUE(editor->widget()->rect().contains(QRect(button->mapTo(editor->widget(), QPoint()), button->size())));
        teacher.menu(*editor->cSavEx);
    });
}

}  // namespace
