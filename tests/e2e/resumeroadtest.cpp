// A run that the program's death interrupts, taken up again at the next sign-in: the resume
// question, the question on screen with the values of its random variables, the answers
// given before, and the records written once at the end.

#include "e2e/studentroad.h"

#include "app/mdi.h"
#include "controls/zqlist/zqlist.h"
#include "controls/zqrich/zqrich.h"
#include "core/forms.h"
#include "core/product.h"
#include "core/state.h"
#include "platform/text/conversions.h"
#include "platform/ui/interaction.h"
#include "testing/bf/bf.h"
#include "testing/gf/gf.h"
#include "testing/zqnt/zqnt.h"

#include <gtest/gtest.h>

#include <map>

namespace {

QString s(const char* text) { return QString::fromUtf8(text); }

using platform::text::Conversions;

class ResumeRoadTest : public StudentRoad {
protected:
    const QString test = s("Математика");
    const Registration student{s("Павел Сидоров"), s("7В"), {}, {}, false, {}};

    // The right answer to the sample question on screen, given; its points.
    int answerRight() const {
        const QString file = shownFile();
        const std::vector<double>& values = state().VarValues;
        if (file == "01.txt") {
            type(Conversions::toText(values.at(1) * values.at(2)));
            return 2;
        }
        if (file == "02.txt") {
            tick(0);
            tick(2);
            return 3;
        }
        if (file == "03.txt") {
            type("314");
            return 4;
        }
        EXPECT_EQ(file, "04.txt");
        choose(1);
        return 1;
    }

    QString record(const char* file) const { return studentFile(student.group, student.name, QString::fromLatin1(file)); }
};

TEST_F(ResumeRoadTest, AnInterruptedRunGoesOnAtTheQuestionOnScreenWithItsValuesAndAnswers) {
    useSkin(QStringLiteral("Sky"));
    startMoment = startMoment.addSecs(1);
    startProgram([&](BF& bf) {
        registerStudent(bf, student);
        chooseTest(bf, test);
        enter(bf);
    });
    ASSERT_TRUE(state().GFOpen);
    ASSERT_EQ(engine().run().lastIndex(), 2);

    // The first question is skipped, the second answered; the program dies on the third.
    const QString firstFile = shownFile();
    const QString firstText = questionText();
    skip();
    int points = answerRight();
    answer();
    const QString thirdFile = shownFile();
    const QString thirdText = questionText();
    const std::vector<double> thirdValues = state().VarValues;
    const RunData left = engine().run();
    ASSERT_EQ(left.CurrentIndex, 2);
    // Under this clock both the skipped question and the one on screen draw random values.
    const QStringList drawing{"01.txt", "02.txt", "04.txt"};
    ASSERT_TRUE(drawing.contains(firstFile)) << firstFile.toStdString();
    ASSERT_TRUE(drawing.contains(thirdFile)) << thirdFile.toStdString();
    die();

    // Nothing is recorded yet; the run state is kept for the next sign-in.
    EXPECT_GT(folder.readBytes(record("S--S.cfg")).size(), 6);
    EXPECT_FALSE(folder.exists("Zero/SN.cfg"));
    EXPECT_FALSE(folder.exists("Zero/Logistic.Log"));
    EXPECT_EQ(records(record("W--W.cfg"), {"Inf", "RE"}).mid(0, 5), (QStringList{"[ART]", "r1=0", "r2=0", "r3=0", "r4=0"}));

    // A new start an hour later, whose random draws differ: the student signs in again and
    // takes the saved run up.
    startMoment = startMoment.addSecs(3600);
    startProgram([&](BF& bf) {
        EXPECT_EQ(bf.ltG->Count(), 1);
        signIn(bf, student.group, student.name);
        chooseTest(bf, test);
        script->answerMessage(platform::ui::MsgBox::Yes);
        enter(bf);
    });
    ASSERT_TRUE(state().GFOpen);
    EXPECT_EQ(script->texts("message").last(), language("ERROR", "000"));
    EXPECT_EQ(forms::MDI().Caption(), ProductTitle() + u'[' + student.name + s(" (") + student.group + s(") - ") + test + u']');
    EXPECT_TRUE(window().skinned());
    EXPECT_EQ(engine().run().QuestionFiles, left.QuestionFiles);
    EXPECT_EQ(engine().run().Answers, left.Answers);
    EXPECT_EQ(engine().run().Counters, left.Counters);
    EXPECT_EQ(engine().run().CurrentIndex, 2);
    EXPECT_EQ(shownFile(), thirdFile);
    EXPECT_EQ(questionText(), thirdText);
    EXPECT_EQ(state().VarValues, thirdValues);

    points += answerRight();
    answer();
    // The skipped question comes back as it was first shown.
    EXPECT_EQ(shownFile(), firstFile);
    EXPECT_EQ(questionText(), firstText);
    points += answerRight();
    answer();
    ASSERT_EQ(state().RunMode, State::RunFinished);

    const QString total = QString::number(points);
    const QString grade = student.name + s(", оценка «5»! Баллов: ") + total + s(" из ") + total + s(" (100 %).\r\nЗа все тесты: ") +
                          total + s(" из ") + total + s(" (100 %).");
    EXPECT_TRUE(window().RTW->Text().startsWith(QStringLiteral("\r\n") + grade)) << window().RTW->Text().toStdString();
    EXPECT_EQ(records(record("W--W.cfg"), {"Inf", "RE"}).mid(0, 5),
              (QStringList{"[ART]", "r1=" + total, "r2=" + total, "r3=3", "r4=3"}));
    const QString date = Conversions::shortDate(startMoment.date());
    const QString time = Conversions::timeOfDay(startMoment.time());
    EXPECT_EQ(records("Zero/SN.cfg"),
              (QStringList{"[1]", "WHOS=" + student.name, "GRDE=" + student.group, "WHAT=" + test, "WHEN=" + date, "WHNN=" + time,
                           s("PRE= Тест завершён."), "BL=1000", "RA=1000", "SCIN=3", "SCAL=3", "SCPR=1000", "", ""}));
    EXPECT_EQ(folder.read("Zero/Logistic.Log"),
              date + u' ' + time + s(" :  [") + student.name + s(" (") + student.group + s(") - ") + test +
                  s("] Тест завершён. Баллы: 100%, верных ответов: 100%, отвечено вопросов: 100%.\r\n"));
    EXPECT_EQ(folder.readBytes(record("S--S.cfg")), QByteArray("\r\n"));
    const QStringList log = studentLog(student.group, student.name);
    EXPECT_EQ(log.count(QString(59, u'=')), 2) << "two starts";
    EXPECT_TRUE(holdsInOrder(log, {s("<SYS:RTS:NTLB>Пользователь загружает незавершенный тест."),
                                   s("<SYS:RTS:NTLE>Незавершенный тест загружен."), "<SYS:CRK:T>",
                                   s("<USER.ON EXIT> ") + QString(grade).replace("\r\n", "\\\\"), "<SYS:CRK:END>"}));

    closeResults();
    EXPECT_FALSE(state().MDIOpen);
    EXPECT_FALSE(state().ZQNTOpen);
}

}  // namespace
