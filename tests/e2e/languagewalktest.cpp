// Every window of the program under each shipped language: a student registers, takes a
// sample test, opens its materials and reads the results; the administrator signs in at the
// prompt, reads the statistics and the about box, and opens a test and a question in the
// editor. Nothing the program itself shows is in the other language, names and data aside,
// and every window carries the program's own icon.

#include "e2e/studentroad.h"
#include "support/showntexts.h"

#include "admin/kf/kf.h"
#include "admin/mf/mf.h"
#include "admin/sf/sf.h"
#include "app/mdi.h"
#include "app/startup.h"
#include "authoring/af/af.h"
#include "authoring/ff/ff.h"
#include "authoring/frm/frm.h"
#include "controls/zqgrid/zqgrid.h"
#include "controls/zqrich/zqrich.h"
#include "core/forms.h"
#include "core/langtext.h"
#include "core/questionfile.h"
#include "core/state.h"
#include "platform/files/clsini.h"
#include "platform/files/filesystem.h"
#include "platform/files/programfolder.h"
#include "platform/ui/commandbutton.h"
#include "platform/ui/interaction.h"
#include "platform/ui/textbox.h"
#include "testing/bf/bf.h"
#include "testing/fadd/fadd.h"
#include "testing/gf/gf.h"
#include "testing/nf/nf.h"

#include "support/userinput.h"

#include <QIcon>
#include <QImage>

#include <gtest/gtest.h>

namespace MsgBox = platform::ui::MsgBox;
using platform::files::FileSystem;
using platform::files::ProgramFolder;

namespace {

class LanguageWalkTest : public StudentRoad, public testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        ClsINI sysIni;
        sysIni.setFileName(ProgramFolder::path() + QStringLiteral("\\Zero\\Sys.ini"));
        sysIni.setValue(QStringLiteral("Advance"), QStringLiteral("ILang"), QLatin1String(GetParam()));
        sysIni.UpdateFile();
        names << student.name << student.group << QStringLiteral("Sky") << QStringLiteral("Russian")
              << QStringLiteral("English");
        for (const QString& test : FileSystem::folders(ProgramFolder::path() + QStringLiteral("\\Data")))
            names << test;
    }
    bool english() const { return QLatin1String(GetParam()) == QLatin1String("English"); }

    // The window's texts join those of the walk; it carries the program's icon.
    void look(const platform::ui::Form& form) {
        seen << ShownTexts::of(form);
        looked << form.objectName();
        const QImage icon = form.window()->windowIcon().pixmap(64, 64).toImage();
        EXPECT_FALSE(icon.isNull()) << form.objectName().toStdString();
        EXPECT_EQ(icon, programIcon) << form.objectName().toStdString();
    }

    // Every text of the walk in the language, the prompts included.
    void expectNoForeignText() const {
        EXPECT_GT(seen.size(), 250);
        EXPECT_EQ(ShownTexts::foreign(seen, english(), names), QStringList());
        EXPECT_EQ(ShownTexts::foreign(script->texts(QStringLiteral("message")), english(), names), QStringList());
        EXPECT_FALSE(script->texts(QStringLiteral("message")).isEmpty());
    }

    // Answers whatever question is shown, after a look at its first material.
    void answerTheQuestion() {
        const std::vector<Attachment> materials = QuestionFile::splitAttachments(state().QAttach);
        for (const Attachment& material : materials)
            names << material.caption;
        if (!materials.empty()) {
            fAdd& viewer = openAttachment(materials.front().caption);
            look(viewer);
            closeViewer(viewer);
        }
        if (state().QType == QLatin1String("3"))
            type(QStringLiteral("1"));
        else if (state().QType == QLatin1String("1"))
            tick(0);
        else
            choose(0);
        answer();
    }

    const Registration student{
        QStringLiteral("Anna Smith"), QStringLiteral("7B"), QStringLiteral("Mr Brown"), {}, true, {}};
    // The icon installed with the program, as a window draws it.
    const QImage programIcon = QIcon(folder.file(QStringLiteral("Zero/examiner.png"))).pixmap(64, 64).toImage();
    QList<ShownTexts::Text> seen;
    QStringList looked;
    QStringList names;
};

TEST_P(LanguageWalkTest, NoWindowShowsTextOfTheOtherLanguageAndEachCarriesTheProgramsIcon) {
    ASSERT_FALSE(programIcon.isNull());
    // The student's road.
    startProgram([this](BF& bf) {
        look(bf);
        script->onModal(QStringLiteral("NF"), [this](platform::ui::Form& form) {
            look(form);
            fill(static_cast<NF&>(form), student);
        });
        UserInput::click(bf.Com2->widget());
        chooseTest(bf, names.last());
        enter(bf);
    });
    ASSERT_TRUE(state().GFOpen) << script->texts(QStringLiteral("message")).join(u'|').toStdString();
    look(window());
    look(forms::MDI());
    for (int shown = 0; state().RunMode == State::Testing && shown < 50; ++shown)
        answerTheQuestion();
    ASSERT_EQ(state().RunMode, State::RunFinished);
    look(window());
    // The report's own lines speak the language too.
    const QString report = window().RTW->Text();
    EXPECT_EQ(report.contains(QStringLiteral("Неверно (")), !english()) << report.toStdString();
    EXPECT_EQ(report.contains(QStringLiteral("Wrong (")), english()) << report.toStdString();
    closeResults();
    die();

    // The administrator's road: the prompt, a wrong password, the settings and every view.
    Main(QStringLiteral("ADMIN:wrong;"));
    KF& prompt = forms::KF();
    look(prompt);
    script->answerMessage(MsgBox::Ok);
    UserInput::click(prompt.TIn->widget());
    UserInput::type(prompt.TIn->widget(), QStringLiteral("x"));
    UserInput::key(prompt.TIn->widget(), Qt::Key_Return);
    prompt.TIn->setText(QString());
    UserInput::type(prompt.TIn->widget(), QStringLiteral("admin"));
    UserInput::key(prompt.TIn->widget(), Qt::Key_Return);
    ASSERT_EQ(state().RunMode, State::AdminAtWork);
    look(prompt);
    look(forms::MF());
    look(forms::MDI());
    script->answerMessage(MsgBox::Ok);
    UserInput::key(prompt.widget(), Qt::Key_F6);
    UserInput::key(prompt.widget(), Qt::Key_F3);
    look(forms::SF());
    UserInput::key(forms::SF().widget(), Qt::Key_F4);
    look(forms::SF());
    look(forms::MDI());
    UserInput::key(forms::SF().widget(), Qt::Key_F5);
    AF& tests = forms::AF();
    look(tests);
    tests.GRID->setSelLine(0);
    UserInput::click(tests.cED->widget());
    ASSERT_TRUE(state().FFOpen);
    FF& questions = forms::FF();
    look(questions);
    questions.Grid->setSelLine(0);
    script->onModal(QStringLiteral("frm"), [this](platform::ui::Form& editor) {
        names << state().QTitle;
        look(editor);
        editor.Hide();
    });
    questions.Com2_Click();

    for (const char* window : {"BF", "NF", "GF", "fAdd", "MDI", "KF", "MF", "SF", "AF", "FF", "frm"})
        EXPECT_TRUE(looked.contains(QLatin1String(window))) << window << ": " << looked.join(u' ').toStdString();
    expectNoForeignText();
}

INSTANTIATE_TEST_SUITE_P(Languages, LanguageWalkTest, testing::Values("Russian", "English"));

}  // namespace
