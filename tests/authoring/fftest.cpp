/*
 * Drives the question list of a test over real files: what it shows, and how its commands copy,
 * delete, create and edit questions or lead back to the test list. A typical test writes bare
 * question files, opens the list, clicks a row and runs a command on it. Results are read from the
 * grid and from the folder, so a list that no longer agrees with the disk is caught. Messages,
 * popups and modal windows block the program, so the script is given their answers or handlers
 * before the action that raises them.
 */
#include "admin/kffixture.h"

#include "admin/mf/mf.h"
#include "authoring/af/af.h"
#include "authoring/ff/ff.h"
#include "authoring/frm/frm.h"
#include "authoring/steps/attachmentsstep.h"
#include "authoring/steps/gradingstep.h"
#include "controls/zqgrid/zqgrid.h"
#include "core/product.h"
#include "core/questionfile.h"
#include "core/scramble.h"
#include "platform/ui/colors.h"
#include "platform/ui/commandbutton.h"
#include "platform/ui/label.h"
#include "platform/ui/menu.h"
#include "platform/ui/scrollbar.h"
#include "platform/ui/textbox.h"

#include <QDir>

#include <gtest/gtest.h>

#include "support/gridclicks.h"

namespace MsgBox = platform::ui::MsgBox;

namespace {

// The question list of the test Algebra on show, after the administrator's sign-in.
class FFTest : public KFFixture {
protected:
    FFTest() {
        // Clears away the tests that come with the program folder, so that Algebra is the only
        // one. The Escape test relies on this when it picks row 0 of the test list.
        QDir(folder.file(QStringLiteral("Data"))).removeRecursively();
        QDir().mkpath(folder.file(QStringLiteral("Data/Algebra")));
        signIn(QStringLiteral("admin"));
    }
    // A question file with a title and a type, and nothing else.
    void question(const QString& name, const QString& title, const QString& type = QStringLiteral("1")) const {
        // Writing over an existing name replaces the file, which lets tests change a question
        // while it is listed. The type follows "@w" and the title "@o", both scrambled.
        folder.write(QStringLiteral("Data/Algebra/") + name,
                     QStringLiteral("@w") + ScrambleText(type, true) + QStringLiteral("@o") + ScrambleText(title, true) +
                         QStringLiteral("\r\n"));
    }
    // Opens the list as the test list's EDIT does.
    FF& openList() const {
        FF& list = forms::FF();
        // path() of an empty name ends with a backslash, which is cut off because the list takes
        // the folder without it.
        list.InitMe(path(QString()).chopped(1));
        forms::MF().setWHO(4);
        return list;
    }
    static FF& ff() { return forms::FF(); }
    static QString path(const QString& name) {
        return platform::files::ProgramFolder::path() + QStringLiteral("\\Data\\Algebra\\") + name;
    }
    // ToY() is the last row's index, so even an emptied list gives one entry, an empty text.
    QStringList column(int c) const {
        QStringList texts;
        for (int r = 0; r <= ff().Grid->ToY(); ++r)
            texts << ff().Grid->Value(c, r);
        return texts;
    }
    // Sorted by name, so expected lists can be written down without regard to the order in which
    // the files were made.
    QStringList filesOnDisk() const { return QDir(folder.file(QStringLiteral("Data/Algebra"))).entryList(QDir::Files, QDir::Name); }
    void clickCell(int c, int r, Qt::MouseButton button = Qt::LeftButton) const {
        GridClicks::cell(*ff().Grid, c, r, button);
    }
    static QString fgf(const char* key) { return state().Lang().Value(QStringLiteral("FGF"), QLatin1String(key)); }
    void key(Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) const { QTest::keyClick(ff().Grid->widget(), k, modifiers); }
    // The row showing a file.
    int rowOf(const QString& name) const { return static_cast<int>(column(2).indexOf(path(name))); }
};

TEST_F(FFTest, TheListShowsEveryQuestionFileWithItsTitleAndType) {
    question(QStringLiteral("2.txt"), QStringLiteral("Сложение"), QStringLiteral("2"));
    question(QStringLiteral("10.txt"), QStringLiteral("Дроби"), QStringLiteral("1"));
    question(QStringLiteral("b.TXT"), QStringLiteral("Корни"), QStringLiteral("3"));
    question(QStringLiteral("c.txt"), QStringLiteral("Чужой тип"), QStringLiteral("7"));
    folder.write(QStringLiteral("Data/Algebra/msg.cfg"), QStringLiteral("x"));
    FF& list = openList();
    // Names are ordered as text, so "10.txt" comes before "2.txt". "b.TXT" is listed in spite of
    // its capitals, and msg.cfg is left out.
    EXPECT_EQ(column(0), QStringList({"Дроби", "Сложение", "Корни", "Чужой тип"}));
    // Types 1, 2 and 3 show the texts 08, 09 and 10. Type 7 has no text, so its cell is empty, but
    // the question is still listed.
    EXPECT_EQ(column(1), QStringList({fgf("08"), fgf("09"), fgf("10"), ""}));
    EXPECT_EQ(column(2), QStringList({path("10.txt"), path("2.txt"), path("b.TXT"), path("c.txt")}));
    // Loading reads the files one after another into the same shared fields, so these are left
    // with the last file, c.txt.
    EXPECT_EQ(state().QFile, path("c.txt"));
    EXPECT_EQ(state().QTitle, QStringLiteral("Чужой тип"));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(list.Grid->CapS(i), fgf(i == 0 ? "11" : i == 1 ? "12" : "13"));
    EXPECT_EQ(list.Grid->ColWidth(0), 4500);
    EXPECT_EQ(list.Grid->ColWidth(1), 600);
    EXPECT_EQ(list.Grid->ColWidth(2), 10000);
    EXPECT_EQ(list.Caption(), ProductTitle() + fgf("14") + QStringLiteral(" - [Algebra]"));
    EXPECT_EQ(list.cMEN->Caption(), fgf("01"));
    EXPECT_EQ(list.cNew->Caption(), fgf("02"));
    EXPECT_EQ(list.cRIG->Caption(), fgf("03"));
    EXPECT_EQ(list.CEx->Caption(), fgf("04"));
    EXPECT_EQ(list.Com2->Caption(), fgf("05"));
    EXPECT_EQ(list.cCOPY->Caption(), fgf("06"));
    EXPECT_EQ(list.cDel->Caption(), fgf("07"));
    EXPECT_DOUBLE_EQ(list.Grid->Width(), list.Width());
    EXPECT_DOUBLE_EQ(list.Grid->Height(), list.Height() - 600);

    const QStringList logged = tags();
    const QString cuts = QStringLiteral("<FGF.Cuts.B:") + path("b.TXT") + u'>';
    EXPECT_LT(logged.indexOf(QStringLiteral("<FGF.Init=1>")), logged.indexOf(cuts));
    // The end entry must come directly after the start entry, so nothing else is logged while
    // b.TXT is read.
    EXPECT_EQ(logged.indexOf(cuts) + 1, logged.indexOf(QStringLiteral("<FGF.Cuts.E:") + path("b.TXT") + u'>'));
    EXPECT_LT(logged.indexOf(cuts), logged.indexOf(QStringLiteral("<FGF.Init=2>")));
    EXPECT_LT(logged.indexOf(QStringLiteral("<FGF.Load=E>")), logged.indexOf(QStringLiteral("<FGF.Init=0>")));
}

TEST_F(FFTest, AFileThatCannotBeReadIsNamedAndTheOthersAreListed) {
    question(QStringLiteral("1.txt"), QStringLiteral("Первый"));
    // The unreadable file stands between two good ones, so the test shows that loading goes on
    // after the failure.
    folder.write(QStringLiteral("Data/Algebra/2.txt"), QStringLiteral("@wxyz@oqq\r\n"));
    question(QStringLiteral("3.txt"), QStringLiteral("Третий"));
    script->answerMessage(MsgBox::Ok);
    openList();
    ASSERT_EQ(messages().size(), 1);
    // The file is named by its real path, written with one kind of separator.
    EXPECT_TRUE(messages().first().contains(folder.file(QStringLiteral("Data/Algebra/2.txt"))))
        << messages().first().toStdString();
    EXPECT_FALSE(messages().first().contains(u'\\')) << messages().first().toStdString();
    // The unreadable file keeps its row with an empty title. Its path is still in column 2, and
    // that is what lets the delete below find it.
    EXPECT_EQ(column(0), QStringList({"Первый", "", "Третий"}));
    EXPECT_EQ(column(2), QStringList({path("1.txt"), path("2.txt"), path("3.txt")}));
    EXPECT_EQ(state().QFile, path("3.txt"));

    // The unreadable file can still be copied and deleted.
    clickCell(2, 1);
    ff().cDel_Click();
    EXPECT_EQ(filesOnDisk(), QStringList({"1.txt", "3.txt"}));
}

TEST_F(FFTest, ACopyIsNamedAfterTheLeadingNumberOfTheFileName) {
    // The leading digits are raised by one until the name is free: 3NQ.txt tries 4NQ.txt, which is
    // taken, and then 5NQ.txt. A name without leading digits gets -1 in front and, if that is
    // taken, 0. A minus sign does not count as part of a number, so -1a.txt is kept whole behind
    // the new prefix and gives -1-1a.txt or 0-1a.txt.
    struct Case {
        QStringList files;
        const char* copied;
        const char* made;
    } cases[] = {
        {{"3NQ.txt", "4NQ.txt"}, "3NQ.txt", "5NQ.txt"},
        {{"7.txt"}, "7.txt", "8.txt"},
        {{"a.txt"}, "a.txt", "-1a.txt"},
        {{"-1a.txt"}, "-1a.txt", "-1-1a.txt"},
        {{"-1a.txt", "-1-1a.txt"}, "-1a.txt", "0-1a.txt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.copied);
        // Files left by the case before would occupy numbers and change the name of the copy.
        QDir(folder.file(QStringLiteral("Data/Algebra"))).removeRecursively();
        for (const QString& file : c.files)
            question(file, file);
        FF& list = openList();
        clickCell(0, rowOf(QLatin1String(c.copied)));
        list.cCOPY_Click();
        // The copy must have the same content as its source, the title included.
        EXPECT_EQ(folder.read(QStringLiteral("Data/Algebra/") + QLatin1String(c.made)),
                  folder.read(QStringLiteral("Data/Algebra/") + QLatin1String(c.copied)));
        EXPECT_EQ(filesOnDisk().size(), c.files.size() + 1);
        EXPECT_GE(rowOf(QLatin1String(c.made)), 0);
        // The rows moved: no row stays selected, so a second command does nothing.
        EXPECT_EQ(list.Grid->SelLine(), -1);
        list.cCOPY_Click();
        list.cDel_Click();
        EXPECT_EQ(filesOnDisk().size(), c.files.size() + 1);
        // The list is one shared object, so it is unloaded here for the next case to open it
        // afresh on a new set of files.
        list.unload();
    }
}

TEST_F(FFTest, DeleteRemovesTheHighlightedRowsFileAfterASort) {
    question(QStringLiteral("1.txt"), QStringLiteral("В"));
    question(QStringLiteral("2.txt"), QStringLiteral("А"));
    question(QStringLiteral("3.txt"), QStringLiteral("Б"));
    FF& list = openList();
    // No row is selected after opening, so this delete must leave all three files.
    list.cDel_Click();
    EXPECT_EQ(filesOnDisk().size(), 3);
    // The sort turns the order of files into 2, 3, 1. Row 0 is now 2.txt, while it was 1.txt at
    // loading, so a delete that went by the loading order would remove the wrong file.
    GridClicks::header(*list.Grid, 0);
    ASSERT_EQ(column(0), QStringList({"А", "Б", "В"}));
    clickCell(1, 0);
    list.cDel_Click();
    EXPECT_EQ(filesOnDisk(), QStringList({"1.txt", "3.txt"}));

    // A file removed behind the list's back is named, and the list is rebuilt.
    clickCell(0, 0);
    QFile::remove(folder.file(QStringLiteral("Data/Algebra/1.txt")));
    script->answerMessage(MsgBox::Ok);
    list.cDel_Click();
    ASSERT_EQ(messages().size(), 1);
    EXPECT_TRUE(messages().first().contains(QStringLiteral("1.txt")));
    // 1.txt was already gone and 2.txt was deleted before, so the rebuilt list has 3.txt alone.
    EXPECT_EQ(column(2), QStringList({path("3.txt")}));

    // The only question: one row with empty cells, on which the commands do nothing.
    clickCell(0, 0);
    list.cDel_Click();
    EXPECT_TRUE(filesOnDisk().isEmpty());
    EXPECT_EQ(list.Grid->ToY(), 0);
    EXPECT_EQ(column(0), QStringList({""}));
    EXPECT_EQ(column(2), QStringList({""}));
    EXPECT_EQ(list.Grid->CapS(0), fgf("11"));
    clickCell(0, 0);
    list.cCOPY_Click();
    list.cDel_Click();
    // The single row has no path to read again, and the call must neither fail nor create a file.
    list.ReBresh();
    EXPECT_TRUE(filesOnDisk().isEmpty());
}

TEST_F(FFTest, ReBreshRereadsTheSelectedRow) {
    question(QStringLiteral("1.txt"), QStringLiteral("Старый"), QStringLiteral("2"));
    question(QStringLiteral("2.txt"), QStringLiteral("Другой"));
    FF& list = openList();
    clickCell(0, 0);
    // Rewrites the file behind the list's back. The grid keeps the old texts until ReBresh reads
    // the selected row again.
    question(QStringLiteral("1.txt"), QStringLiteral("Новый"), QStringLiteral("3"));
    list.ReBresh();
    EXPECT_EQ(column(0), QStringList({"Новый", "Другой"}));
    EXPECT_EQ(column(1), QStringList({fgf("10"), fgf("08")}));
    // The reread also fills the shared question fields, so the title there follows the file and
    // not just the cell.
    EXPECT_EQ(state().QTitle, QStringLiteral("Новый"));
    // A type outside 1 to 3 leaves the type cell as it was.
    question(QStringLiteral("1.txt"), QStringLiteral("Пятый"), QStringLiteral("5"));
    list.ReBresh();
    EXPECT_EQ(column(0), QStringList({"Пятый", "Другой"}));
    EXPECT_EQ(column(1), QStringList({fgf("10"), fgf("08")}));
}

TEST_F(FFTest, TheMenuPopsUpFromTheButtonTheKeysAndTitleCells) {
    question(QStringLiteral("1.txt"), QStringLiteral("Один"));
    question(QStringLiteral("2.txt"), QStringLiteral("Два"));
    FF& list = openList();
    script->answerPopup(QString());
    QTest::mouseClick(list.cMEN->widget(), Qt::LeftButton);
    script->answerPopup(QString());
    key(Qt::Key_S, Qt::ControlModifier);
    key(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    clickCell(1, 1, Qt::RightButton);
    // Four gestures make two popups: the button and Ctrl+S open the menu, while Ctrl+Shift+S and a
    // right click in the type column do not.
    EXPECT_EQ(script->texts(QStringLiteral("popup")).size(), 2);

    script->answerPopup(fgf("06"));
    // The right click also selects the row it lands on, so the chosen command works on 2.txt and
    // makes 3.txt. The next one deletes 1.txt from row 0 in the same way.
    clickCell(0, 1, Qt::RightButton);
    EXPECT_EQ(filesOnDisk(), QStringList({"1.txt", "2.txt", "3.txt"}));
    script->answerPopup(fgf("07"));
    clickCell(0, 0, Qt::RightButton);
    EXPECT_EQ(filesOnDisk(), QStringList({"2.txt", "3.txt"}));

    // The menu items' own shortcuts.
    clickCell(0, 0);
    // Row 0 is now 2.txt. Its copy would be 3.txt, which exists, so 4.txt is made; it lands in row
    // 2, the row that the delete shortcut then removes.
    key(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(filesOnDisk(), QStringList({"2.txt", "3.txt", "4.txt"}));
    clickCell(0, 2);
    key(Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(filesOnDisk(), QStringList({"2.txt", "3.txt"}));
}

TEST_F(FFTest, EscapeGoesBackToTheTestList) {
    question(QStringLiteral("1.txt"), QStringLiteral("Один"));
    // The value 2 is set before the list opens so that the check after Escape can tell whether it
    // has been put back.
    forms::MF().setWHO(2);
    forms::AF().Init();
    GridClicks::cell(*forms::AF().GRID, 0, 0);
    // Opens the question list through the test list's own button, not through openList(), so that
    // there is a test list to go back to.
    QTest::mouseClick(forms::AF().cED->widget(), Qt::LeftButton);
    ASSERT_TRUE(state().FFOpen);
    // Escape with Ctrl must leave the list open, while Escape with Shift closes it.
    key(Qt::Key_Escape, Qt::ControlModifier);
    EXPECT_TRUE(state().FFOpen);
    key(Qt::Key_Escape, Qt::ShiftModifier);
    EXPECT_FALSE(state().FFOpen);
    EXPECT_EQ(forms::MF().WHO(), 2);
    EXPECT_TRUE(forms::MF().window()->isVisible());
    EXPECT_TRUE(forms::AF().window()->isVisible());
    EXPECT_EQ(forms::MDI().BackColor(), platform::ui::Colors::ButtonFace);
    const QStringList logged = tags();
    EXPECT_LT(logged.lastIndexOf(QStringLiteral("<FGF.UnLoad=0>")), logged.lastIndexOf(QStringLiteral("<FGF.UnLoad=3>")));
}

TEST_F(FFTest, NewWritesAQuestionOfTwoOptionsUnderTheNextFreeNumber) {
    question(QStringLiteral("0NQ.txt"), QStringLiteral("Первый"));
    question(QStringLiteral("1NQ.txt"), QStringLiteral("Второй"));
    FF& list = openList();
    // Opening the list also loads the editor, but keeps it hidden until a question is edited.
    EXPECT_TRUE(state().frmOpen);
    EXPECT_FALSE(forms::frm().window()->isVisible());
    QTest::mouseClick(list.cNew->widget(), Qt::LeftButton);
    // 0 and 1 are taken, so the new question gets number 2.
    EXPECT_EQ(filesOnDisk(), QStringList({"0NQ.txt", "1NQ.txt", "2NQ.txt"}));
    const QuestionParts made = QuestionFile::parts(QuestionFile::readFields(path(QStringLiteral("2NQ.txt"))));
    EXPECT_EQ(made.type, 1);
    EXPECT_EQ(made.title, fgf("15"));
    EXPECT_EQ(made.options, QStringList({fgf("16") + u'1', fgf("16") + u'2'}));
    EXPECT_EQ(made.right, QStringLiteral("0"));
    EXPECT_EQ(made.score, (ScoreBlock{u'0', {0, 0}}));
    EXPECT_EQ(column(0), QStringList({"Первый", "Второй", fgf("15")}));

    // The number stays raised while the list is open: 2 is tried first, then 3.
    key(Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(filesOnDisk(), QStringList({"0NQ.txt", "1NQ.txt", "2NQ.txt", "3NQ.txt"}));
    // New writes its file without showing the editor, so no modal window has been recorded.
    EXPECT_EQ(script->texts(QStringLiteral("modal")).size(), 0);

    list.CEx_Click();
    // Closing the list unloads the editor that was loaded with it.
    EXPECT_FALSE(state().frmOpen);
}

TEST_F(FFTest, EditOpensTheEditorOnTheHighlightedRowsQuestion) {
    question(QStringLiteral("1.txt"), QStringLiteral("В"));
    question(QStringLiteral("2.txt"), QStringLiteral("А"), QStringLiteral("2"));
    question(QStringLiteral("3.txt"), QStringLiteral("Б"));
    FF& list = openList();
    QStringList opened;
    // Registers a handler for one showing of the editor, so it is called again before each
    // opening. The handler notes the file name after the last backslash with the title, and hides
    // the window, which ends the modal show without a save.
    const auto expectQuestion = [this, &opened] {
        script->onModal(QStringLiteral("frm"), [&opened](platform::ui::Form& window) {
            auto& editor = static_cast<::frm&>(window);
            EXPECT_FALSE(editor.MessageMode());
            EXPECT_EQ(editor.gFold(), path(QString()));
            opened << state().QFile.mid(state().QFile.lastIndexOf(u'\\') + 1) + u' ' + state().QTitle;
            editor.Hide();
        });
    };
    // With no row selected the command does nothing: no handler is waiting, and no entry for it
    // appears in the list of opened questions.
    list.Com2_Click();
    GridClicks::header(*list.Grid, 0);
    ASSERT_EQ(column(0), QStringList({"А", "Б", "В"}));
    clickCell(1, 0);
    expectQuestion();
    list.Com2_Click();
    clickCell(0, 2);
    expectQuestion();
    // The question is opened in three ways, by the command, by Ctrl+R and by a double click, with
    // a different row highlighted for each.
    key(Qt::Key_R, Qt::ControlModifier);
    expectQuestion();
    clickCell(2, 1);
    GridClicks::doubleCell(*list.Grid, 2, 1);
    // After the sort, rows 0, 1 and 2 are 2.txt, 3.txt and 1.txt. They are opened in the order 0,
    // 2, 1, and the titles show that the right file was read each time.
    EXPECT_EQ(opened, QStringList({"2.txt А", "1.txt В", "3.txt Б"}));

    // A file that cannot be read is named, and the editor stays closed: it would save the
    // question read before into that file.
    folder.write(QStringLiteral("Data/Algebra/3.txt"), QStringLiteral("@wxyz\r\n"));
    script->answerMessage(MsgBox::Ok);
    // Row 1 is still highlighted after the double click, and that row is 3.txt, the file just made
    // unreadable.
    list.Com2_Click();
    ASSERT_EQ(messages().size(), 1);
    EXPECT_TRUE(messages().first().contains(folder.file(QStringLiteral("Data/Algebra/3.txt"))))
        << messages().first().toStdString();
    EXPECT_FALSE(messages().first().contains(u'\\')) << messages().first().toStdString();
    // Still the three openings from before, so the editor did not come up for the unreadable file.
    EXPECT_EQ(opened.size(), 3);
}

TEST_F(FFTest, ASaveInTheEditorShowsInTheEditedRow) {
    question(QStringLiteral("1.txt"), QStringLiteral("Старый"), QStringLiteral("2"));
    question(QStringLiteral("2.txt"), QStringLiteral("Другой"));
    FF& list = openList();
    clickCell(0, 0);
    // The question has no options: the save says that no right answer is marked.
    script->onModal(QStringLiteral("frm"), [this](platform::ui::Form& window) {
        auto& editor = static_cast<::frm&>(window);
        // The editor's caption continues that of the list it was opened from.
        EXPECT_TRUE(editor.Caption().startsWith(forms::FF().Caption()));
        editor.attachments->tTitle->setText(QStringLiteral("Новый"));
        script->answerMessage(MsgBox::Yes);
        editor.cSavEx_Click();
    });
    list.Com2_Click();
    // The command returns after the editor has closed, so the row must show the saved title by now
    // without a call to ReBresh. The type is still 2, hence the text 09.
    EXPECT_EQ(column(0), QStringList({"Новый", "Другой"}));
    EXPECT_EQ(column(1), QStringList({fgf("09"), fgf("08")}));
    EXPECT_EQ(QuestionFile::readFields(path(QStringLiteral("1.txt"))).QTitle, QStringLiteral("Новый"));
}

TEST_F(FFTest, AllParametersOpenTheEditorOnTheTestsGradesAndRunLength) {
    for (const char* name : {"1.txt", "2.txt", "3.txt"})
        question(QLatin1String(name), QLatin1String(name));
    // A test made from the blank test: its run length, no grade messages yet.
    folder.write(QStringLiteral("Data/Algebra/Alls.cfg"), folder.read(QStringLiteral("Zero/Free/Alls.cfg")));
    FF& list = openList();
    int runLengthMax = 0;
    script->answerMessage(MsgBox::Ok);
    script->onModal(QStringLiteral("frm"), [&runLengthMax](platform::ui::Form& window) {
        auto& editor = static_cast<::frm&>(window);
        // This flag tells the two uses of the editor apart: it is set when the editor opens on the
        // test's parameters and clear when it opens on a question.
        EXPECT_TRUE(editor.MessageMode());
        EXPECT_EQ(editor.gFold(), path(QString()));
        // Taken while the window is up, as the handler closes it in the next statement.
        runLengthMax = editor.grading->VSAll->Max();
        editor.cSavEx_Click();
    });
    key(Qt::Key_A, Qt::ControlModifier);
    // The run length can be set up to the number of questions in the test, which is 3 here.
    EXPECT_EQ(runLengthMax, 3);
    // This file did not exist before, so the save has created it.
    EXPECT_TRUE(QFile::exists(folder.file(QStringLiteral("Data/Algebra/msg.cfg"))));
    EXPECT_TRUE(QFile::exists(folder.file(QStringLiteral("Data/Algebra/Alls.cfg"))));
    script->onModal(QStringLiteral("frm"), [](platform::ui::Form& window) { window.Hide(); });
    QTest::mouseClick(list.cRIG->widget(), Qt::LeftButton);
    // Two showings in all, one from Ctrl+A and one from the button, so both lead to the same
    // editor.
    EXPECT_EQ(script->texts(QStringLiteral("modal")).size(), 2);
}

}  // namespace
