// A student who answers some questions, skips some and leaves before the end, in the shipped
// skin, every step a click or a key on the real windows: the question left open lowers the
// grade, and the report, the student's record, the result record and the summary line tell
// the same figures.

#include "e2e/studentroad.h"

#include "controls/zqcaps/zqcaps.h"
#include "controls/zqlink/zqlink.h"
#include "controls/zqrich/zqrich.h"
#include "core/forms.h"
#include "core/state.h"
#include "platform/files/clsini.h"
#include "platform/files/programfolder.h"
#include "platform/rich/richtextbox.h"
#include "platform/text/conversions.h"
#include "platform/ui/interaction.h"
#include "testing/bf/bf.h"
#include "testing/gf/gf.h"
#include "testing/zqcentral/zqcentral.h"
#include "testing/zqnt/zqnt.h"

#include "support/userinput.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

QString s(const char* text) { return QString::fromUtf8(text); }

using platform::text::Conversions;

class LeavingRoadTest : public StudentRoad {
protected:
    const QString test = s("Математика");
    const Registration student{s("Олег Смирнов"), s("6А"), {}, {}, false, {}};

    void press(zqCaps* button) const { UserInput::click(button->widget()); }
    void clickRow(int row) const { UserInput::click(window().LD->Link()(row).widget()); }
    void typeAnswer(const QString& text) const {
        QWidget* box = window().LD->RTB()->RTB()->widget();
        UserInput::click(box);
        UserInput::key(box, Qt::Key_A, Qt::ControlModifier);
        UserInput::type(box, text);
    }

    // The most each sample question can earn.
    static int most(const QString& file) {
        return file == "01.txt" ? 2 : file == "02.txt" ? 3 : file == "03.txt" ? 4 : 1;
    }
    // The question on screen answered right or wrong; the points the answer earns.
    int give(bool right) const {
        const QString file = shownFile();
        const std::vector<double>& values = state().VarValues;
        if (file == "01.txt") {
            typeAnswer(right ? Conversions::toText(values.at(1) * values.at(2)) : QStringLiteral("1"));
            return right ? 2 : 0;
        }
        if (file == "02.txt") {
            for (const int row : right ? std::vector<int>{0, 2} : std::vector<int>{1})
                clickRow(row);
            return right ? 3 : -1;
        }
        if (file == "03.txt") {
            typeAnswer(right ? QStringLiteral("314") : QStringLiteral("100"));
            return right ? 4 : 0;
        }
        EXPECT_EQ(file, "04.txt");
        clickRow(right ? 1 : 0);
        return right ? 1 : 0;
    }

    QString header(int number) const {
        ClsINI styles;
        styles.setFileName(platform::files::ProgramFolder::path() + QStringLiteral("\\Face\\Sky=RTW.cfg"));
        return styles.Value(QStringLiteral("RTW.S"), QStringLiteral("S2")).replace(QStringLiteral("%ii"), QString::number(number));
    }
};

TEST_F(LeavingRoadTest, AStudentAnswersSomeQuestionsSkipsSomeAndLeaves) {
    useSkin(QStringLiteral("Sky"));
    startProgram([&](BF& bf) {
        registerStudent(bf, student);
        chooseTest(bf, test);
        enter(bf);
    });
    ASSERT_TRUE(state().GFOpen);
    ASSERT_TRUE(window().skinned());
    ASSERT_EQ(engine().run().lastIndex(), 2);
    // The first question answered right, the second skipped, the third answered wrong.
    const QString first = shownFile();
    int score = give(true);
    press(window().Cap2);
    const QString skipped = shownFile();
    const int skippedSlot = engine().run().CurrentIndex;
    const QString skippedText = questionText();
    press(window().Cap1);
    const QString third = shownFile();
    score += give(false);
    press(window().Cap2);
    // The skipped question comes back; the student leaves it open.
    ASSERT_EQ(shownFile(), skipped);
    ASSERT_EQ(state().RunMode, State::Testing);
    script->answerMessage(platform::ui::MsgBox::Yes);
    press(window().Cap3);
    ASSERT_EQ(state().RunMode, State::RunFinished);
    EXPECT_EQ(script->texts("message").last(), language("GGF", "05"));
    const int maximum = most(first) + most(skipped) + most(third);
    // Under the fixture's clock and seed: 01 right, 02 skipped, 03 wrong.
    EXPECT_EQ(first + skipped + third, "01.txt02.txt03.txt");
    EXPECT_EQ(score, 2);
    EXPECT_EQ(maximum, 9);

    // The grade message, as the student's log holds it, stands at the top of the report and
    // tells the points against the maximum with the question left open.
    const QStringList log = studentLog(student.group, student.name);
    const QStringList onExit = log.filter(s("<USER.ON EXIT> "));
    ASSERT_EQ(onExit.size(), 1) << log.join(u'\n').toStdString();
    const QString grade = onExit[0].mid(s("<USER.ON EXIT> ").size()).replace(QStringLiteral("\\\\"), QStringLiteral("\r\n"));
    EXPECT_TRUE(grade.contains(QString::number(score) + s(" из ") + QString::number(maximum))) << grade.toStdString();
    EXPECT_TRUE(grade.contains(s("оценка «2»"))) << grade.toStdString();
    const QString report = window().RTW->Text();
    EXPECT_TRUE(report.startsWith(QStringLiteral("\r\n") + grade)) << report.toStdString();
    // The question left open is listed with the text it showed.
    QString shownSkipped = skippedText;
    while (shownSkipped.endsWith(u'\n') || shownSkipped.endsWith(u'\r'))
        shownSkipped.chop(1);
    EXPECT_TRUE(report.contains(header(skippedSlot + 1) + QStringLiteral("\r\n") + shownSkipped +
                                s("\r\nНет ответа (0 из ") + QString::number(most(skipped)) + QStringLiteral(").\r\n")))
        << report.toStdString();
    EXPECT_TRUE(holdsInOrder(log, {"<SYS:CRK:T>", "<SYS:CRK:B>", onExit[0], "<SYS:CRK:END>", "<SYS:CRK:E>"}));

    // The student's totals, the result record and the summary line: 2 of 9 points (22,2 %),
    // 1 right of 2 answered, 2 of 3 questions answered.
    EXPECT_EQ(records(studentFile(student.group, student.name, "W--W.cfg"), {"Inf", "RE"}).mid(0, 5),
              (QStringList{"[ART]", "r1=" + QString::number(score), "r2=" + QString::number(maximum), "r3=1", "r4=2"}));
    const QString date = Conversions::shortDate(startMoment.date());
    const QString time = Conversions::timeOfDay(startMoment.time());
    EXPECT_EQ(records("Zero/SN.cfg"),
              (QStringList{"[1]", "WHOS=" + student.name, "GRDE=" + student.group, "WHAT=" + test, "WHEN=" + date, "WHNN=" + time,
                           s("PRE= Тест завершён."), "BL=222", "RA=500", "SCIN=2", "SCAL=3", "SCPR=667", "", ""}));
    EXPECT_EQ(folder.read("Zero/Logistic.Log"),
              date + u' ' + time + s(" :  [") + student.name + u' ' + student.group + s(" - ") + test +
                  s("] Тест завершён. Баллы: 22,2%, верных ответов: 50%, отвечено вопросов: 66,7%.\r\n"));
    EXPECT_EQ(folder.readBytes(studentFile(student.group, student.name, "S--S.cfg")), QByteArray("\r\n"));

    press(window().pCap);
    EXPECT_FALSE(state().MDIOpen);
    EXPECT_FALSE(state().ZQNTOpen);
}

}  // namespace
