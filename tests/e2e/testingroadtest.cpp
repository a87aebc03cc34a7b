// A student's whole road through the testing module on the shipped data: registration through
// the script-built form, sign-in, a sample test with every question type and attachment
// kind, a skipped question that comes back, the results view and the files it leaves.

#include "e2e/studentroad.h"

#include "app/mdi.h"
#include "controls/zqlink/zqlink.h"
#include "controls/zqlist/zqlist.h"
#include "controls/zqrich/zqrich.h"
#include "core/forms.h"
#include "core/product.h"
#include "core/state.h"
#include "platform/files/clsini.h"
#include "platform/files/programfolder.h"
#include "platform/media/mediaplayer.h"
#include "platform/rich/richtextbox.h"
#include "platform/text/conversions.h"
#include "platform/ui/combobox.h"
#include "platform/ui/frame.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "testing/bf/bf.h"
#include "testing/fadd/fadd.h"
#include "testing/gf/gf.h"
#include "testing/zqcentral/zqcentral.h"
#include "testing/zqnt/zqnt.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <set>

namespace {

QString s(const char* text) { return QString::fromUtf8(text); }

enum class Kind { Checklist, Choice, Typed };

struct SampleAttachment {
    QString caption;
    int type;  // 0 text, 1 picture, 2 audio, 3 video
};

// How the student answers one question of a sample test.
struct SampleAnswer {
    QString file;
    Kind kind;
    QList<int> rows;
    QString typed;
    std::optional<SampleAttachment> attachment;
};

struct Road {
    const char* name;
    QString skin;
    QString test;
    std::vector<SampleAnswer> answers;
    QString wrongFile;
    QString marks;  // the report's lines of the wrong answer: right and given marks, option
    QString grade;
    QStringList totals;  // r1 to r4 of the student record
    QStringList result;  // BL to SCPR of the result record
    QString summary;     // the end of the summary line
};

const std::vector<Road>& roads() {
    static const std::vector<Road> all = {
        {"SkyLook",
         QStringLiteral("Sky"),
         s("География"),
         {{"01.txt", Kind::Choice, {1}, {}, SampleAttachment{s("Рисунок «Строение Земли»"), 1}},
          {"02.txt", Kind::Checklist, {0, 1, 4}, {}, SampleAttachment{s("Видео «Смена дня и ночи»"), 3}},
          {"03.txt", Kind::Typed, {}, "40", std::nullopt},
          {"04.txt", Kind::Choice, {0}, {}, std::nullopt}},
         "04.txt",
         s("( )(X)Атлантический\r\n( )( )Индийский\r\n(X)( )Тихий\r\n( )( )Северный Ледовитый\r\n"),
         s("Анна Петрова, оценка «4»: 6 из 7 баллов (85,7 %).\r\nВерных ответов: 3 из 4."),
         {"r1=6", "r2=7", "r3=3", "r4=4"},
         {"BL=857", "RA=750", "SCIN=4", "SCAL=4", "SCPR=1000"},
         s(" Тест завершён. Баллы: 85,7%, верных ответов: 75%, отвечено вопросов: 100%.\r\n")},
        {"PlainLook",
         QString(),
         s("Русский язык"),
         // Under the fixture's clock the run of three takes the first three questions.
         {{"01.txt", Kind::Typed, {}, s("машина"), SampleAttachment{s("Правило «жи — ши, ча — ща, чу — щу»"), 0}},
          {"02.txt", Kind::Choice, {2}, {}, SampleAttachment{s("Запись «Хлопки по слогам»"), 2}},
          {"03.txt", Kind::Checklist, {0, 3}, {}, std::nullopt}},
         "03.txt",
         s("[V][V]дом\r\n[ ][ ]бежать\r\n[ ][ ]красивый\r\n[V][V]радость\r\n[ ][ ]быстро\r\n[V][ ]книга\r\n"),
         s("Анна Петрова, оценка «3». Верных ответов: 2 из 3 (66,7 %)."),
         {"r1=3", "r2=5", "r3=2", "r4=3"},
         {"BL=600", "RA=667", "SCIN=3", "SCAL=3", "SCPR=1000"},
         s(" Тест завершён. Баллы: 60%, верных ответов: 66,7%, отвечено вопросов: 100%.\r\n")},
    };
    return all;
}

void PrintTo(const Road& road, std::ostream* out) { *out << road.name; }

class TestingRoadTest : public StudentRoad, public testing::WithParamInterface<Road> {
protected:
    const SampleAnswer& answerFor(const QString& file) const {
        for (const SampleAnswer& a : GetParam().answers)
            if (a.file == file)
                return a;
        throw std::runtime_error("the run shows a question the road does not know: " + file.toStdString());
    }

    void give(const SampleAnswer& a) const {
        switch (a.kind) {
        case Kind::Checklist:
            for (int row : a.rows)
                tick(row);
            break;
        case Kind::Choice:
            choose(a.rows.value(0));
            break;
        case Kind::Typed:
            type(a.typed);
            break;
        }
    }

    // Opens the attachment, checks what the viewer shows and closes it again.
    void look(const SampleAttachment& attachment) const {
        fAdd& viewer = openAttachment(attachment.caption);
        EXPECT_TRUE(viewer.window()->isVisible());
        EXPECT_EQ(viewer.Caption(), ProductTitle() + language("Added", "1") + u'[' + attachment.caption + u']');
        EXPECT_FALSE(window().Enabled()) << "the test window waits while the viewer is open";
        const std::initializer_list<platform::ui::Control*> parts{viewer.RTB, viewer.Frame1, viewer.WMP};
        platform::ui::Control* shown = parts.begin()[std::min(attachment.type, 2)];
        for (platform::ui::Control* part : parts) {
            EXPECT_EQ(part->Left(), part == shown ? 0 : -20000) << part->objectName().toStdString();
            EXPECT_EQ(part->Enabled(), part == shown) << part->objectName().toStdString();
        }
        switch (attachment.type) {
        case 0:
            EXPECT_TRUE(viewer.RTB->Text().contains(s("жи"))) << viewer.RTB->Text().toStdString();
            break;
        case 1:
            EXPECT_GT(viewer.IMG->Width(), 0);
            EXPECT_FALSE(viewer.IMG->Picture().isNull());
            break;
        default:
            EXPECT_FALSE(viewer.WMP->FileName().isEmpty());
            EXPECT_NE(viewer.WMP->MediaStatus(), platform::media::MediaPlayer::Status::Failed) << viewer.WMP->ErrorMessage().toStdString();
            break;
        }
        closeViewer(viewer);
        EXPECT_FALSE(state().fAddOpen);
        EXPECT_TRUE(window().Enabled());
    }

    // In the skin every option row holds its whole text inside its middle piece.
    void expectOptionsFit() const {
        zqCentral& area = *window().LD;
        for (int i = 0; i < area.Counted(); ++i) {
            const zqLink& row = area.Link()(i);
            const auto* text = row.findChild<platform::ui::Label*>(QStringLiteral("LAB"));
            const auto* middle = row.findChild<platform::ui::Image*>(QStringLiteral("IM2"));
            ASSERT_TRUE(text && middle);
            EXPECT_GE(text->Left(), middle->Left()) << row.Caption().toStdString();
            EXPECT_LE(text->Left() + text->Width(), middle->Left() + middle->Width()) << row.Caption().toStdString();
        }
    }

    // The student's log lines of opening an attachment of that type.
    QStringList viewerSteps(int type) const {
        QStringList steps{"<SYS:GFF:APL>", "<SYS:FAD:B>"};
        if (type == 0)
            steps << "<SYS:FAD:TXT>";
        else if (type == 1)
            steps << "<SYS:FAD:IMG>";
        else
            steps << "<SYS:FAD:MEDIA:B>" << "<SYS:FAD:MEDIA:E>";
        steps << "<SYS:FAD:E>";
        // The plain button notes the menu once it is closed.
        if (!skinned())
            steps << "<SYS:GFF:APC>";
        return steps;
    }

    // A text of the report's titles: the language's, whatever the look.
    static QString reportText(const char* key) {
        return state().Lang().Value(QStringLiteral("RTW.S"), QString::fromLatin1(key));
    }

    const Registration student{s("Анна Петрова"),
                               s("8Б"),
                               s("Мария Ивановна"),
                               {s("Люблю географию"), s("и книги.")},
                               true,
                               QString()};
};

TEST_P(TestingRoadTest, ANewStudentRegistersSignsInTakesASampleTestAndFinishes) {
    const Road& road = GetParam();
    useSkin(road.skin);
    QTemporaryDir photos(QDir::tempPath() + QStringLiteral("/photos-XXXXXX"));
    Registration withPhoto = student;
    withPhoto.photo = photos.path() + QStringLiteral("/anna.png");

    startProgram([&](BF& bf) {
        EXPECT_EQ(bf.Caption(), ProductTitle() + s(" Регистрация."));
        EXPECT_EQ(bf.ltG->Count(), 0);
        ASSERT_EQ(bf.cbT->ListCount(), 3);
        registerStudent(bf, withPhoto);
        EXPECT_EQ(script->texts("message").value(0),
                  s("Регистрация завершена.\r\nГруппа: ") + student.group + s("\r\nИмя: ") + student.name);
        // The new student can enter at once.
        EXPECT_EQ(bf.ltG->Text(), student.group);
        EXPECT_EQ(bf.ltN->Text(), student.name);
        chooseTest(bf, road.test);
        EXPECT_EQ(bf.cbT->Text(), road.test);
        enter(bf);
    });
    ASSERT_TRUE(state().GFOpen) << script->texts("message").join(u'|').toStdString();
    EXPECT_FALSE(state().BFOpen);
    EXPECT_EQ(forms::MDI().Caption(), ProductTitle() + u'[' + student.name + u' ' + student.group + s(" - ") + road.test + u']');
    EXPECT_EQ(window().skinned(), !road.skin.isEmpty());

    // The first question is skipped; it comes back once every other one is answered.
    const QString skipped = shownFile();
    const QString skippedText = questionText();
    skip();
    QStringList shown{skipped};
    std::set<Kind> kinds;
    QStringList runLog;  // the student's log lines of the answers, in the run's order
    while (state().RunMode == State::Testing && shown.size() <= 2 * static_cast<int>(road.answers.size())) {
        shown << shownFile();
        const SampleAnswer& a = answerFor(shownFile());
        kinds.insert(a.kind);
        if (a.attachment) {
            look(*a.attachment);
            runLog << viewerSteps(a.attachment->type);
        }
        runLog << "<SYS:GFF:ANSWER>";
        if (a.file == road.wrongFile)
            runLog << s("<USER.ANSWER>Пользователь ответил НЕВЕРНО(") + questionText().left(20) + "...)";
        if (skinned() && a.kind != Kind::Typed)
            expectOptionsFit();
        if (a.file == skipped) {
            EXPECT_EQ(questionText(), skippedText);
        }
        give(a);
        answer();
    }
    ASSERT_EQ(state().RunMode, State::RunFinished) << shown.join(u' ').toStdString();
    EXPECT_EQ(shown.size(), static_cast<int>(road.answers.size()) + 1);
    EXPECT_EQ(shown.last(), skipped);
    EXPECT_EQ(kinds.size(), 3u) << "every question type";

    // The results view: the title, the grade message above the report of the wrong answer.
    EXPECT_TRUE(window().FR3->Visible());
    EXPECT_EQ(window().FR3->Left(), 0);
    EXPECT_FALSE(window().LD->Visible());
    EXPECT_EQ(window().PLab->Caption(), reportText("S0") + QStringLiteral("\r\n") + reportText("S1"));
    const QString report = window().RTW->Text();
    EXPECT_TRUE(report.startsWith(QStringLiteral("\r\n") + road.grade)) << report.toStdString();
    const auto& files = engine().run().QuestionFiles;
    const auto wrong = std::find_if(files.begin(), files.end(), [&](const QString& f) { return f.endsWith(road.wrongFile); });
    ASSERT_NE(wrong, files.end());
    EXPECT_TRUE(report.contains(s("Неверно (0).\r\n") + road.marks)) << report.toStdString();
    const QString wrongHeader = reportText("S3");
    for (std::size_t i = 0; i < files.size(); ++i)
        EXPECT_EQ(report.contains(QString(wrongHeader).replace("%ii", QString::number(i + 1))), files.begin() + i == wrong)
            << i << "\n" << report.toStdString();

    // The student's record: the totals of the run and the registration data as typed.
    const QString record = studentFile(student.group, student.name, "W--W.cfg");
    EXPECT_EQ(records(record, {"Inf", "RE"}),
              (QStringList{"[ART]", road.totals[0], road.totals[1], road.totals[2], road.totals[3], "",
                           "[Inf]", "1=" + student.name, "2=" + student.group, "3=" + student.teacher,
                           "4=" + student.note.join("%st"), s("5=Да"), "6=&F:" + withPhoto.photo, "",
                           "[RE]", "1=NAME", "2=GROUP", s("3=Классный руководитель"), s("4=О себе"),
                           s("5=Фото в статистике"), s("6=Фотография"), "", ""}));
    // The result record and the summary line.
    const QString date = platform::text::Conversions::shortDate(startMoment.date());
    const QString time = platform::text::Conversions::timeOfDay(startMoment.time());
    EXPECT_EQ(records("Zero/SN.cfg"),
              (QStringList{"[1]", "WHOS=" + student.name, "GRDE=" + student.group, "WHAT=" + road.test, "WHEN=" + date,
                           "WHNN=" + time, s("PRE= Тест завершён.")} +
               road.result + QStringList{"", ""}));
    EXPECT_EQ(folder.read("Zero/Logistic.Log"),
              date + u' ' + time + s(" :  [") + student.name + u' ' + student.group + s(" - ") + road.test + u']' + road.summary);
    // The run state is emptied, so the next sign-in asks nothing.
    EXPECT_EQ(folder.readBytes(studentFile(student.group, student.name, "S--S.cfg")), QByteArray("\r\n"));

    // The student's log from the registration to the end of the run.
    QStringList expectedLog{s("<SYS.Create> Пользоветель зарегистрирован."), QString(59, u'='),
                            s("<SYS:KAT:BN>Начало теста для ") + student.name + u'(' + student.group + u')',
                            "<SYS:GFF:LOADB>", "<SYS:GFF:LOADE>", s("<SYS:KAT:EL>Загрузка завершена"), "<SYS:GFF:LOOSE>"};
    expectedLog << runLog << "<SYS:CRK:T>" << "<SYS:CRK:B>"
                << s("<USER.ON EXIT> ") + QString(road.grade).replace("\r\n", "\\\\") << "<SYS:CRK:END>" << "<SYS:CRK:E>";
    const QStringList log = studentLog(student.group, student.name);
    EXPECT_TRUE(holdsInOrder(log, expectedLog));
    EXPECT_EQ(log.filter(s("Пользователь ответил НЕВЕРНО")).size(), 1);

    // The trace log: the entry form's load, the registration, the start of the test.
    EXPECT_TRUE(holdsInOrder(traceLog(),
                             {s("<SUB.LOAD>              Программа запущена."), s("<ENTER.LOAD.Skin>       Скины трансляции : ") + road.skin,
                              QString(45, u'='), s("<ENTER.LOAD:LOAD>       Загрузка модуля тестирования."),
                              s("<ENTER.LOAD.Tests Alls> Всего тестов загружено : 3"),
                              s("<ENTER.LOAD:Comlpete>   Загузка модуля тестирования завершена."),
                              s("<ENTER.REG:YES>         Регистрация : [") + student.group + " : " + student.name + "]",
                              s("<ENTER.TRY TO TEST>     Проба загрузки теста."), s("<ENTER.LOAD TEST>       Загружаем."),
                              s("<ENTER.EXIT:>          Модуль тестирования разгружен.")}));

    // Closing the results view ends the program: every window and the engine are gone.
    closeResults();
    EXPECT_FALSE(state().GFOpen);
    EXPECT_FALSE(state().MDIOpen);
    EXPECT_FALSE(state().ZQNTOpen);
    EXPECT_FALSE(state().hasLang());
}

INSTANTIATE_TEST_SUITE_P(Looks, TestingRoadTest, testing::ValuesIn(roads()),
                         [](const testing::TestParamInfo<Road>& road) { return road.param.name; });

}  // namespace
