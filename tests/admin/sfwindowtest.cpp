/*
 * Drives the statistics window inside the main window, over a temporary copy of the program
 * folder. A test first writes students and runs, then calls open(), whose load fills the student
 * table and the results-log table from the files and writes the text report; files changed after
 * that do not show in the tables by themselves. Answers to message boxes are queued on the script
 * before the action that raises them. Results are checked in the controls, in the files on disk
 * and in the tags of the program's log, which show the order of the steps.
 */
#include "sfwindowfixture.h"

#include "admin/sf/studentinforeport.h"
#include "app/startup.h"
#include "core/product.h"
#include "platform/text/conversions.h"
#include "platform/ui/commandbutton.h"
#include "platform/ui/frame.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/scrollbar.h"
#include "platform/ui/textbox.h"

#include "support/showntexts.h"

#include <QDir>
#include <QFontMetrics>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace MsgBox = platform::ui::MsgBox;

namespace {

// The path is relative to the program folder, and the name is the same under each language.
const QString ReportName = QStringLiteral("Информация о студентах.txt");

class SFWindowTest : public SFWindowFixture {
protected:
    // Two groups of students, a photo, and two runs in the results log.
    void registerClass() {
        // The picture is written first because its absolute path goes into the student's field,
        // after the mark "&F:".
        photo = writePhoto(QStringLiteral("photos/ivanov.png"));
        registerStudent("А-1", "Иванов", {{"Город", "Тверь"}, {"Фото", "&F:" + photo}}, {2, 3, 1, 4});
        registerStudent("А-1", "Петров", {{"Место жительства", "ул. Мира%stд. 5"}}, {0, 0, 0, 0});
        registerStudent("Б-2", "Сидоров", {{"Класс", "5"}}, {7, 10, 3, 3});
        // The runs are recorded in another order than the students are listed: Иванов is row 0 of
        // the student table but row 1 of the results log. A mix-up of the two tables' row numbers
        // would show the wrong student.
        recordRun("Сидоров", "Б-2", 755, 1000, 9, 10, 900);
        recordRun("Иванов", "А-1", 667, 250, 2, 3, 667);
    }
    QString photo;
};

TEST_F(SFWindowTest, TheLoadBuildsBothTablesWritesTheReportAndShowsTheResultsLog) {
    registerClass();
    open();
    EXPECT_TRUE(state().SFOpen);
    EXPECT_EQ(sf().Caption(), lang("S0") + QStringLiteral(" Экзаменатор"));
    EXPECT_EQ(sf().FRD->Caption(), lang("S7"));
    EXPECT_EQ(sf().Label1->Caption(), lang("S8"));
    EXPECT_EQ(sf().OP(0).Caption(), lang("S9"));
    EXPECT_EQ(sf().OP(1).ToolTipText(), lang("T7"));
    EXPECT_EQ(sf().ComDLog->ToolTipText(), lang("T8"));

    ZQGrid& students = *sf().Grid;
    EXPECT_EQ(students.Tag(), QStringLiteral("READY"));
    EXPECT_EQ(captions(students), QStringList({"Ученик", "Группа", "№1", "№2", "№3", "№4", "%1", "%2"}));
    EXPECT_EQ(students.Tools(2), lang("T0"));
    EXPECT_EQ(students.Tools(7), lang("T5"));
    // ToY() is the index of the last row, so three students give 2 and the two runs below give 1.
    ASSERT_EQ(students.ToY(), 2);
    EXPECT_EQ(row(students, 0), QStringList({"Иванов", "А-1", "2", "3", "1", "4", "66,667", "25"}));
    EXPECT_EQ(row(students, 1), QStringList({"Петров", "А-1", "0", "0", "0", "0", "0", "0"}));
    EXPECT_EQ(row(students, 2), QStringList({"Сидоров", "Б-2", "7", "10", "3", "3", "70", "100"}));

    ZQGrid& results = *sf().Grid2;
    EXPECT_EQ(results.Tag(), QStringLiteral("READY"));
    EXPECT_EQ(captions(results), QStringList({lang("S1"), lang("S2"), lang("S13"), lang("S12"), lang("S14"), lang("S15"), lang("S17")}));
    EXPECT_EQ(results.Tools(3), lang("T6"));
    EXPECT_EQ(results.Tools(6), lang("T9"));
    ASSERT_EQ(results.ToY(), 1);
    EXPECT_EQ(row(results, 0), QStringList({"Сидоров", "Б-2", "Алгебра", "05.03.2026 - 10:15:00", "75,5", "100", "9/10(90)"}));
    EXPECT_EQ(row(results, 1)[4], QStringLiteral("66,7"));

    // The widths are the columns' shares of the table's width where their texts need no more.
    using platform::text::Conversions;
    EXPECT_EQ(results.Width(), students.Width());
    // Column 5 of the results log has a tenth of the table's width and the group column of the
    // student table 7 percent; toLong turns the product into a whole number, as the window does.
    EXPECT_EQ(results.ColWidth(5), Conversions::toLong(0.1 * results.Width()));
    EXPECT_EQ(students.ColWidth(1), Conversions::toLong(0.07 * students.Width()));

    // The results-log view.
    EXPECT_TRUE(sf().OP(1).Value());
    EXPECT_TRUE(results.Visible());
    EXPECT_EQ(results.Left(), 120);
    EXPECT_FALSE(students.Visible());
    EXPECT_TRUE(sf().ComDLog->Visible());
    EXPECT_EQ(sf().FRD->Left(), sf().Frame1->Width() + 240);

    // The colon stands after 17 characters: "Имя" and 14 spaces, "Группа" and 11. No label of this
    // student is that long; the width comes from "Место жительства" of the student before, 16
    // characters and a space, and is kept for the blocks that follow.
    EXPECT_TRUE(folder.read(ReportName)
                    .contains(QStringLiteral("Информация о студенте №3\r\nИмя") + QString(14, u' ') +
                              QStringLiteral(": Сидоров\r\nГруппа") + QString(11, u' ') +
                              QStringLiteral(": Б-2\r\nКласс")));
    const QStringList log = tags();
    EXPECT_TRUE(log.contains(QStringLiteral("<SGF.LOAD.B>")));
    // The SetINF steps must run between T-07 and T-08 of the load.
    EXPECT_LT(log.indexOf(QStringLiteral("<SGF.LOAD.T-07>")), log.indexOf(QStringLiteral("<SGF.SetINF.T-00>")));
    EXPECT_LT(log.indexOf(QStringLiteral("<SGF.SetINF.T-03>")), log.indexOf(QStringLiteral("<SGF.LOAD.T-08>")));
    EXPECT_LT(log.indexOf(QStringLiteral("<SGF.LOAD.T-08>")), log.indexOf(QStringLiteral("<SGF.LOAD.E>")));
    EXPECT_TRUE(messages().isEmpty());
}

// Under each language the window's captions, tips and headers are that language's, and the
// report, which is written in its own fixed words, names the student of each block.
TEST_F(SFWindowTest, UnderEachLanguageTheWindowSpeaksItAndTheReportNamesEachStudent) {
    registerClass();
    for (const QString& language : {QStringLiteral("Russian"), QStringLiteral("English")}) {
        SCOPED_TRACE(language.toStdString());
        open(language);
        // The reference is taken again after each open(), since open() discards the earlier
        // windows and their tables with them.
        ZQGrid& students = *sf().Grid;
        EXPECT_EQ(captions(students),
                  QStringList({lang("S1"), lang("S2"), lang("S5") + "1", lang("S5") + "2", lang("S5") + "3",
                               lang("S5") + "4", lang("S6") + "1", lang("S6") + "2"}));
        EXPECT_EQ(captions(*sf().Grid2), QStringList({lang("S1"), lang("S2"), lang("S13"), lang("S12"), lang("S14"),
                                                      lang("S15"), lang("S17")}));
        EXPECT_EQ(sf().OP(1).Caption(), lang("S10"));
        EXPECT_EQ(forms::MDI().Caption(), ProductTitle() + lang("S0"));
        // Clicking a student fills the panel with the student's data.
        students.setSelLine(0);
        sf().Op_Click(0);
        EXPECT_TRUE(sf().T1->Text().contains(QStringLiteral("Тверь")));
        // These words come from the registered data and stay Russian under English too, so the
        // check for foreign texts is told about them.
        const QStringList names = {"Иванов", "Петров",   "Сидоров", "А-1",   "Б-2",
                                   "Тверь",  "ул. Мира", "Класс",   "Город", "Место жительства"};
        EXPECT_EQ(ShownTexts::foreign(ShownTexts::of(sf()), language == QStringLiteral("English"), names),
                  QStringList());
        EXPECT_EQ(ShownTexts::foreign(ShownTexts::of(forms::MDI()), language == QStringLiteral("English"), names),
                  QStringList());

        // Block k begins with the number line, then the name and the group of row k - 1.
        const QStringList report = folder.read(ReportName).split(QStringLiteral("\r\n"));
        ASSERT_EQ(students.ToY(), 2);
        for (int r = 0; r <= students.ToY(); ++r) {
            SCOPED_TRACE(r);
            const qsizetype at = report.indexOf(QStringLiteral("Информация о студенте №") + QString::number(r + 1));
            ASSERT_GE(at, 0);
            // The cell text is escaped because it is data and may hold characters with a meaning
            // in a pattern; the anchors make the whole line match, not a part of it.
            const QRegularExpression name(QStringLiteral("^Имя +: ") +
                                          QRegularExpression::escape(students.Value(0, r)) + u'$');
            const QRegularExpression group(QStringLiteral("^Группа +: ") +
                                           QRegularExpression::escape(students.Value(1, r)) + u'$');
            EXPECT_TRUE(name.match(report.value(at + 1)).hasMatch()) << report.value(at + 1).toStdString();
            EXPECT_TRUE(group.match(report.value(at + 2)).hasMatch()) << report.value(at + 2).toStdString();
            // The colons stand under those of the block's other lines.
            EXPECT_EQ(report.value(at + 1).indexOf(u':'), report.value(at + 3).indexOf(u':'));
            EXPECT_EQ(report.value(at + 2).indexOf(u':'), report.value(at + 3).indexOf(u':'));
        }
    }
}

TEST_F(SFWindowTest, WithoutStudentsTheTablesStayEmptyAndAnEarlierReportIsKept) {
    folder.write(ReportName, QStringLiteral("прежний отчёт"));
    open();
    // The empty student table keeps one blank row of eight cells, so its last index is 0, while
    // the empty results log has no row and gives -1. An index of 0 therefore does not prove that a
    // student is there.
    EXPECT_EQ(sf().Grid->ToY(), 0);
    EXPECT_EQ(row(*sf().Grid, 0), QStringList(8, QString()));
    EXPECT_EQ(sf().Grid2->ToY(), -1);
    EXPECT_EQ(folder.read(ReportName), QStringLiteral("прежний отчёт"));
    const QStringList log = tags();
    // With no students nothing is logged between the start of SetINF and the next step of the
    // load, and the report file is left alone.
    EXPECT_EQ(log.indexOf(QStringLiteral("<SGF.SetINF.T-00>")) + 1, log.indexOf(QStringLiteral("<SGF.LOAD.T-08>")));
}

TEST_F(SFWindowTest, ARowClickShowsTheStudentsFieldsAndPhotoWithAWidthThatOnlyGrows) {
    registerClass();
    open();
    ZQGrid& students = *sf().Grid;
    clickOption(0);
    ASSERT_TRUE(students.Visible());

    // Any cell selects its row: this click is in column 3 and still shows the student. The photo
    // field appears as the picture and not as a line of text.
    clickCell(students, 3, 0);
    EXPECT_EQ(sf().T1->Text(), QStringLiteral("Город : Тверь\r\n"));
    EXPECT_FALSE(sf().IMG->Picture().isNull());

    // A longer label widens the panel; a value with "%st" continues under its first character.
    clickCell(students, 0, 1);
    // The value starts after the 16 characters of the label and the 3 of " : ", so its second line
    // is indented by 19 spaces.
    EXPECT_EQ(sf().T1->Text(), QStringLiteral("Место жительства : ул. Мира\r\n                   д. 5\r\n"));
    EXPECT_TRUE(sf().IMG->Picture().isNull());
    clickCell(students, 0, 2);
    // "Класс" has 5 characters and is padded to the 17 reached by the row before; the width does
    // not shrink for a shorter label.
    EXPECT_EQ(sf().T1->Text(), QStringLiteral("Класс            : 5\r\n"));

    // The results-log table keeps a width of its own.
    clickOption(1);
    clickCell(*sf().Grid2, 0, 1);
    // Row 1 of the results log is Иванов. The label is not padded to 17 here, although the student
    // table had already reached that width.
    EXPECT_EQ(sf().T1->Text(), QStringLiteral("Город : Тверь\r\n"));
    EXPECT_FALSE(sf().IMG->Picture().isNull());
    const QStringList log = tags();
    // A click in the results log writes one tag of its own and then the same C1 to C3 tags as the
    // student table.
    EXPECT_EQ(log.mid(log.size() - 4),
              QStringList({"<SGF.Grid2.C0>", "<SGF.Grid.C1>", "<SGF.Grid.C2>", "<SGF.Grid.C3>"}));
}

TEST_F(SFWindowTest, TheViewSwitchShowsOneTableAndTheSelectedStudentAgain) {
    registerClass();
    open();
    ZQGrid& students = *sf().Grid;
    ZQGrid& results = *sf().Grid2;

    clickOption(0);
    EXPECT_TRUE(sf().OP(0).Value());
    EXPECT_TRUE(students.Visible());
    EXPECT_EQ(students.Left(), 120);
    EXPECT_FALSE(results.Visible());
    // The hidden table is also moved far to the left, and the shown one stands at 120.
    EXPECT_EQ(results.Left(), -20000);
    EXPECT_FALSE(sf().ComDLog->Visible());
    // No row selected: the panel stays empty.
    EXPECT_TRUE(sf().T1->Text().isEmpty());

    clickCell(students, 1, 0);
    ASSERT_FALSE(sf().T1->Text().isEmpty());
    sf().Op_Click(1);
    // No row of the results log is selected, so switching to it empties the panel and the photo.
    // The student table keeps its selected row, and switching back shows that student again.
    EXPECT_TRUE(sf().T1->Text().isEmpty());
    EXPECT_TRUE(sf().IMG->Picture().isNull());
    EXPECT_TRUE(sf().ComDLog->Visible());
    EXPECT_TRUE(results.Visible());
    EXPECT_FALSE(students.Visible());

    sf().Op_Click(0);
    EXPECT_EQ(sf().T1->Text(), QStringLiteral("Город : Тверь\r\n"));
    EXPECT_FALSE(sf().IMG->Picture().isNull());
    EXPECT_TRUE(sf().OP(0).Value());
}

TEST_F(SFWindowTest, TheEraseEmptiesTheResultsLogAndItsTableOnlyAfterYes) {
    registerClass();
    open();
    clickCell(*sf().Grid2, 0, 0);
    const QString shown = sf().T1->Text();
    ASSERT_FALSE(shown.isEmpty());
    // The student's record is kept for comparison, because erasing the results log must not touch
    // the counters in the students' own files.
    const QByteArray record = folder.readBytes(QStringLiteral("User/Б-2/Сидоров/W--W.cfg"));
    ZQGrid& students = *sf().Grid;
    ZQGrid& results = *sf().Grid2;
    const QStringList studentCaptions = captions(students);
    const QStringList resultCaptions = captions(results);

    script->answerMessage(MsgBox::No);
    UserInput::click(sf().ComDLog->widget());
    EXPECT_EQ(messages(), QStringList({lang("S16")}));
    // "No" is the default button, so that Enter does not erase.
    EXPECT_EQ(script->prompts().last().style, MsgBox::YesNo | MsgBox::Question | MsgBox::DefaultButton2);
    EXPECT_GT(folder.readBytes(QStringLiteral("Zero/SN.cfg")).size(), 0);
    EXPECT_EQ(results.ToY(), 1);

    script->answerMessage(MsgBox::Yes);
    UserInput::click(sf().ComDLog->widget());
    EXPECT_TRUE(folder.exists(QStringLiteral("Zero/SN.cfg")));
    // The file is emptied and not removed: it still exists, with a size of 0.
    EXPECT_EQ(folder.readBytes(QStringLiteral("Zero/SN.cfg")).size(), 0);
    // The results-log table has no rows left and keeps its captions; the student table stays.
    EXPECT_EQ(results.ToY(), -1);
    // Row 0 was selected before the erase, so the selection has to be reset along with the rows;
    // the panel's text stays as it was.
    EXPECT_EQ(results.SelLine(), -1);
    EXPECT_EQ(captions(results), resultCaptions);
    EXPECT_EQ(captions(students), studentCaptions);
    ASSERT_EQ(students.ToY(), 2);
    EXPECT_EQ(row(students, 2), QStringList({"Сидоров", "Б-2", "7", "10", "3", "3", "70", "100"}));
    EXPECT_EQ(sf().T1->Text(), shown);
    EXPECT_EQ(folder.readBytes(QStringLiteral("User/Б-2/Сидоров/W--W.cfg")), record);
    clickOption(0);
    clickCell(students, 0, 1);
    EXPECT_TRUE(sf().T1->Text().startsWith(QStringLiteral("Место жительства")));
    // The next run is numbered 1 again.
    recordRun("Петров", "А-1", 0, 0, 0, 1, 0);
    // The number continues from the sections in the file, so an emptied log starts again at [1].
    EXPECT_TRUE(folder.read(QStringLiteral("Zero/SN.cfg")).startsWith(QStringLiteral("[1]")));
}

TEST_F(SFWindowTest, AnEraseThatCannotWriteIsToldAndKeepsTheTables) {
    registerClass();
    open();
    platform::files::FileSystem::remove(ResultLog::resultsPath());
    // A folder with the log's name makes the write fail. It is put there after open(), so the
    // tables were already filled from the real log.
    platform::files::FileSystem::makeFolder(ResultLog::resultsPath());
    script->answerMessage(MsgBox::Yes);
    // Two boxes follow one click, the question and then the failure message, so two answers are
    // queued in that order. The rows stay, since the log was not erased.
    script->answerMessage(MsgBox::Ok);
    UserInput::click(sf().ComDLog->widget());
    ASSERT_EQ(messages().size(), 2);
    EXPECT_TRUE(messages()[1].contains(folder.file(QStringLiteral("Zero/SN.cfg")))) << messages()[1].toStdString();
    EXPECT_EQ(sf().Grid2->ToY(), 1);
    EXPECT_EQ(sf().Grid->Value(0, 0), QStringLiteral("Иванов"));
}

TEST_F(SFWindowTest, AResizeSetsTheColumnWidthsFromTheirSharesWidenedToShowTheirTextsWhole) {
    registerClass();
    // This run adds the long text "10/10(100)" to the last column, which has the small share of
    // 0.06 and may have to grow beyond it.
    recordRun("Петров", "А-1", 1000, 1000, 10, 10, 1000);
    open();
    using platform::text::Conversions;
    // Each table's shares add up to less than 1: 0.96 for the students and 0.97 for the results
    // log. The results log has seven columns, so the eighth value of its row is 0 and is never
    // used.
    const double shares[2][8] = {{0.5, 0.07, 0.065, 0.065, 0.065, 0.065, 0.065, 0.065}, {0.38, 0.09, 0.12, 0.12, 0.1, 0.1, 0.06}};
    // The size the window takes at the load (the screen's), and two more.
    for (const double width : {sf().Width(), 12000.0, 30000.0}) {
        SCOPED_TRACE(width);
        sf().Move(0, 0, width, 8000);
        EXPECT_EQ(sf().FRD->Width(), width - 240 - sf().Frame1->Width());
        EXPECT_EQ(sf().T1->Width(), sf().FRD->Width() - 2280 - 120);
        for (int t = 0; t < 2; ++t) {
            const ZQGrid& table = t == 0 ? *sf().Grid : *sf().Grid2;
            SCOPED_TRACE(table.Name().toStdString());
            EXPECT_EQ(table.Width(), width - 240);
            EXPECT_EQ(table.Height(), 8000 - 2400 - 240);
            for (int x = 0; x <= table.ToX(); ++x) {
                SCOPED_TRACE(x);
                // Texts are measured in the font of the column's first cell and compared with the
                // width of the widget, so both sides are in pixels and not in the units of Move.
                const QFontMetrics cells(table.COL(x).CL(0).Font().toQFont());
                int widest = 0;
                for (int y = 0; y <= table.ToY(); ++y)
                    widest = std::max(widest, cells.horizontalAdvance(table.Value(x, y)));
                EXPECT_GE(table.COL(x).widget()->width(), widest) << table.Value(x, 0).toStdString();
                QWidget* header = table.Cap(x).widget();
                EXPECT_GE(header->width(), header->fontMetrics().horizontalAdvance(table.CapS(x)));
            }
            // The texts fit the table: nothing to scroll sideways.
            EXPECT_FALSE(table.HS().Enabled());
        }
        // A column whose texts need no more than its share keeps it; the name gives up room.
        EXPECT_EQ(sf().Grid2->ColWidth(5), Conversions::toLong(shares[1][5] * (width - 240)));
        // Other columns may take more than their share, and the name column makes up for it, so
        // its share is an upper limit.
        EXPECT_LE(sf().Grid2->ColWidth(0), Conversions::toLong(shares[1][0] * (width - 240)));
    }
    // The window is still 30000 wide from the last turn. There the name column of the student
    // table has its full share again, 0.5 * 29760 = 14880.
    EXPECT_EQ(sf().Grid->ColWidth(0), Conversions::toLong(shares[0][0] * (30000 - 240)));
    EXPECT_EQ(sf().Grid2->ColWidth(3), Conversions::toLong(shares[1][3] * (30000 - 240)));
    const QStringList log = tags();
    EXPECT_EQ(log.mid(log.size() - 3), QStringList({"<SGF.Resize=0>", "<SGF.Resize=1a>", "<SGF.Resize=1>"}));
}

TEST_F(SFWindowTest, FaultsOfTheLoadAreToldOnceAndTheWindowGoesOn) {
    registerClass();
    // Plain digits are damage as well: the counters are stored scrambled, so 9999 is no more
    // readable than abc. The missing r3 and r4 read 0, which gives the two zeros and the final "0"
    // percentage expected below.
    folder.write(QStringLiteral("User/А-1/Иванов/W--W.cfg"), QStringLiteral("[ART]\r\nr1=abc\r\nr2=9999\r\n"));
    folder.write(QStringLiteral("User/А-1/Петров/W--W.cfg"), QStringLiteral("[ART]\r\nr1=xyz\r\n"));
    ClsINI log;
    log.setFileName(ResultLog::resultsPath());
    // Section 1 is the run of Сидоров and loses its score, cell 4 of row 0; section 2 is that of
    // Иванов and loses cell 5 of row 1.
    log.setValue(QStringLiteral("1"), QStringLiteral("BL"), QStringLiteral("x"));
    log.setValue(QStringLiteral("2"), QStringLiteral("RA"), QStringLiteral("x"));
    log.UpdateFile();
    // A folder in the report's place makes writing the report fail, the fourth fault of this load.
    platform::files::FileSystem::makeFolder(StudentInfoReport::path());

    script->answerMessage(MsgBox::Ok);
    open();
    // Four faulty files give a single message that names them all, and one queued answer is
    // enough.
    ASSERT_EQ(messages().size(), 1);
    const QString message = messages().first();
    for (const QString& named : {folder.file("User/А-1/Иванов/W--W.cfg"), folder.file("User/А-1/Петров/W--W.cfg"),
                                 folder.file("Zero/SN.cfg"), folder.file(ReportName)})
        EXPECT_TRUE(message.contains(named)) << named.toStdString() << "\n" << message.toStdString();
    EXPECT_EQ(row(*sf().Grid, 0), QStringList({"Иванов", "А-1", "", "", "0", "0", "", "0"}));
    EXPECT_EQ(row(*sf().Grid2, 0)[4], QString());
    EXPECT_EQ(row(*sf().Grid2, 1)[5], QString());
    EXPECT_TRUE(tags().contains(QStringLiteral("<SGF.LOAD.E>")));
}

TEST_F(SFWindowTest, AMissingUserFolderIsToldAndLeavesTheStudentTableEmpty) {
    QDir(folder.file(QStringLiteral("User"))).removeRecursively();
    script->answerMessage(MsgBox::Ok);
    open();
    ASSERT_EQ(messages().size(), 1);
    EXPECT_TRUE(messages().first().contains(folder.file(QStringLiteral("User"))));
    // The table looks the same as with no students, one blank row; the message tells the two cases
    // apart. No report is written.
    EXPECT_EQ(sf().Grid->ToY(), 0);
    EXPECT_FALSE(folder.exists(ReportName));
}

TEST_F(SFWindowTest, APhotoThatIsNoPictureIsToldAndStaysBlank) {
    folder.write(QStringLiteral("photos/broken.png"), QStringLiteral("no picture"));
    registerStudent("А-1", "Иванов", {{"Фото", "&F:" + folder.file("photos/broken.png")}});
    open();
    clickOption(0);
    // The answer is queued after open(), because the picture is read when the row is clicked and
    // the load does not report it.
    script->answerMessage(MsgBox::Ok);
    clickCell(*sf().Grid, 0, 0);
    ASSERT_EQ(messages().size(), 1);
    EXPECT_TRUE(messages().first().contains(QStringLiteral("broken.png"))) << messages().first().toStdString();
    EXPECT_TRUE(sf().IMG->Picture().isNull());
}

TEST_F(SFWindowTest, AResultRowOfARemovedOrOddlyNamedStudentShowsAnEmptyPanel) {
    registerStudent("А-1", "Иванов", {{"Город", "Тверь"}});
    folder.write(QStringLiteral("User/Секрет/W--W.cfg"), QStringLiteral("[RE]\r\n1=Пароль\r\n[Inf]\r\n1=12345\r\n"));
    // The rows of the results log come from the log alone, so a run is listed even when no such
    // student is registered.
    recordRun("Удалённый", "А-1", 0, 0, 0, 1, 0);
    recordRun("..", "Секрет", 0, 0, 0, 1, 0);
    recordRun("Иванов", "А-1", 0, 0, 0, 1, 0);
    open();
    for (int r : {0, 1}) {
        // Row 2 belongs to a registered student and fills the panel first, so an empty panel
        // afterwards is the work of the second click and not left over from the start.
        clickCell(*sf().Grid2, 0, 2);
        ASSERT_FALSE(sf().T1->Text().isEmpty());
        clickCell(*sf().Grid2, 0, r);
        EXPECT_TRUE(sf().T1->Text().isEmpty()) << r;
    }
}

TEST_F(SFWindowTest, CloseAllUnloadsTheWindow) {
    open();
    CloseAll();
    EXPECT_FALSE(state().SFOpen);
    // peekSF() returns a pointer and can tell that the window is gone, which sf(), returning a
    // reference, cannot.
    EXPECT_EQ(forms::peekSF(), nullptr);
    EXPECT_TRUE(tags().contains(QStringLiteral("<SGF.Unload>")));
}

}  // namespace
