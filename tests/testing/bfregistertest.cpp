/*
 * Presses Register on the entry form and checks everything a registration leaves behind: the
 * message, the folders, the student's record and log, the trace log and the form's own lists. The
 * registration form is modal, so a test queues its answer first, with answerForm() or
 * answerReturn(), and then calls registerAndRead(), which queues the reply to the message and
 * clicks. Tests of a refusal compare userTree() before and after, which shows any folder or file
 * left over.
 */
#include "bffixture.h"

#include "core/log.h"
#include "core/scramble.h"
#include "platform/errors/error.h"
#include "platform/files/clsini.h"
#include "platform/files/filesystem.h"
#include "platform/runtime/clock.h"
#include "platform/ui/interaction.h"
#include "testing/nf/nf.h"
#include "testing/zqnt/zqnt.h"

#include <QDirIterator>

#include <gtest/gtest.h>

namespace MsgBox = platform::ui::MsgBox;
using platform::files::FileSystem;

namespace {

// Each test starts with the group 10A and its one student Ivan, so a group count of 1 after a
// refusal means that no group was added.
class BFRegisterTest : public BFFixture {
protected:
    void SetUp() override { makeFolders({"User/10A/Ivan"}); }
    // The hook belongs to FileSystem, not to the fixture, and would last into the next test. A
    // test's hook may also refer to its local variables, which are gone by then.
    void TearDown() override { FileSystem::setBeforeCommitHook({}); }

    // The student fills the shipped registration form in and presses Done.
    void answerForm(const QString& name, const QString& group) {
        // The handler runs later, when the form is shown, so it holds copies of the name and
        // group.
        script->onModal(QStringLiteral("NF"), [=](platform::ui::Form& form) {
            auto& nf = static_cast<NF&>(form);
            typeInto(nf.INP(1), name);
            typeInto(nf.INP(2), group);
            click(*nf.Com1);
        });
    }
    // A registration script of its own returns this.
    void answerReturn(const QString& scriptReturn) {
        script->onModal(QStringLiteral("NF"), [=](platform::ui::Form& form) {
            // The reply is set before the form unloads, because the entry form goes on as soon as
            // the modal form is gone. It has the form "NAME:Petr_GROUP:10A_" and passes by the
            // shipped form's boxes, so a test can also send a reply with no group in it.
            state().ScriptReturn = scriptReturn;
            form.unload();
        });
    }
    // Does for a plain text box what the fixture's type() does for a zqList.
    static void typeInto(platform::ui::Control& box, const QString& text) {
        for (const QChar c : text)
            QTest::sendKeyEvent(QTest::Click, box.widget(), Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
    // Presses Register and answers the one message it shows.
    QString registerAndRead(BF& bf) {
        // Messages of earlier calls stay in the script's record; the count separates them from the
        // one shown now.
        const qsizetype before = script->texts(QStringLiteral("message")).size();
        script->answerMessage(MsgBox::Ok);
        click(*bf.Com2);
        const QStringList shownNow = script->texts(QStringLiteral("message")).mid(before);
        EXPECT_EQ(shownNow.size(), 1) << shownNow.join(QStringLiteral(" | ")).toStdString();
        // Without a message this gives an empty string, so the failure is reported and the test
        // can go on.
        return shownNow.value(0);
    }
    // Every folder and file under User.
    QStringList userTree() const {
        QStringList entries;
        QDirIterator it(folder.file(QStringLiteral("User")), QDir::AllEntries | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        // Cutting off the program folder's path leaves a leading slash, as in "/User/10A/Ivan".
        while (it.hasNext())
            entries << it.next().mid(folder.path().size());
        // QDirIterator promises no order, and the trees are compared as lists.
        entries.sort();
        return entries;
    }
    static ClsINI record(const QString& path) {
        ClsINI ini;
        ini.setFileName(path);
        return ini;
    }
};

TEST_F(BFRegisterTest, ANewStudentInANewGroupGetsAFolderALogAndARecord) {
    // Logging is turned off before the form loads, so the load writes no trace log either and its
    // absence can be checked below.
    state().LogsOn = false;
    const QDateTime moment(QDate(2024, 9, 2), QTime(8, 30, 5));
    // With the clock fixed, the LogStamp() taken for the comparison equals the stamp written at
    // registration.
    platform::runtime::Clock::setFixed(moment);
    copySampleTest(QStringLiteral("Математика"));
    BF& bf = open();
    answerForm(QStringLiteral("Анна Иванова"), QStringLiteral("11Б"));
    const QString done = registerAndRead(bf);

    EXPECT_EQ(done, QStringLiteral("Регистрация завершена.\r\nГруппа: 11Б\r\nИмя: Анна Иванова"));
    const QString student = QStringLiteral("User/11Б/Анна Иванова");
    ASSERT_TRUE(folder.exists(student));
    // The student's own log begins although the trace log is off.
    EXPECT_EQ(folder.read(student + QStringLiteral("/SYS.log")), LogStamp() + QStringLiteral("<SYS.Create> Пользоветель зарегистрирован.\r\n"));
    EXPECT_FALSE(folder.exists(QStringLiteral("Zero/SYS.log")));

    const ClsINI ini = record(folder.file(student + QStringLiteral("/W--W.cfg")));
    ASSERT_EQ(ini.SectionsCount(), 3);
    EXPECT_EQ(ini.SectionName(1), QStringLiteral("ART"));
    EXPECT_EQ(ini.SectionName(2), QStringLiteral("Inf"));
    EXPECT_EQ(ini.SectionName(3), QStringLiteral("RE"));
    for (const char* key : {"r1", "r2", "r3", "r4"}) {
        const QString value = ini.Value(QStringLiteral("ART"), QLatin1String(key));
        // The "0" is stored scrambled, as four characters, and reads as "0" again only through
        // UnscrambleText().
        EXPECT_EQ(value.size(), 4) << key;
        EXPECT_EQ(UnscrambleText(value), QStringLiteral("0")) << key;
    }
    // RE holds the titles of the fields and Inf the answers, under the same numbers: 5 is "Фото в
    // статистике" in RE and "Нет" in Inf. The form was given only a name and a group, so the other
    // four values are what it returns for fields left alone.
    const QStringList fields = {"NAME", "GROUP", "Классный руководитель", "О себе", "Фото в статистике", "Фотография"};
    const QStringList values = {"Анна Иванова", "11Б", "", "", "Нет", "&F:"};
    ASSERT_EQ(ini.ValuesCount(QStringLiteral("RE")), fields.size());
    // The keys in the record count from 1, the lists here from 0.
    for (int n = 1; n <= fields.size(); ++n) {
        EXPECT_EQ(ini.Value(QStringLiteral("RE"), QString::number(n)), fields[n - 1]);
        EXPECT_EQ(ini.Value(QStringLiteral("Inf"), QString::number(n)), values[n - 1]);
    }

    // The lists hold the new group and name, so that Enter can follow at once.
    EXPECT_EQ(bf.ltG->Text(), QStringLiteral("11Б"));
    EXPECT_EQ(bf.ltG->Count(), 2);
    // Despite its name, Wrong() is expected to be true here, where the text of the box is an entry
    // of its list.
    EXPECT_TRUE(bf.ltG->Wrong());
    EXPECT_EQ(bf.ltN->Text(), QStringLiteral("Анна Иванова"));
    EXPECT_TRUE(bf.ltN->Wrong());
    bf.cbT->setText(QStringLiteral("Математика"));
    click(*bf.Com3);
    EXPECT_FALSE(state().BFOpen);
    // The test window opens for the new student at once, without the entry form being loaded
    // again.
    EXPECT_EQ(state().TestEngine().run().UserFolder,
              platform::files::ProgramFolder::path() + QStringLiteral("\\User\\11Б\\Анна Иванова"));
}

// The name is cleaned for the folder and the message, but the record keeps it as it was entered:
// "12 Petr" gives the folder Petr and the Inf value "12 Petr". The group "10a" finds the folder
// 10A, so no second group folder appears.
TEST_F(BFRegisterTest, TheStudentFolderTakesTheNameAsTheNameBoxCleansIt) {
    BF& bf = open();
    answerForm(QStringLiteral("12 Petr"), QStringLiteral("10a"));
    EXPECT_EQ(registerAndRead(bf), QStringLiteral("Регистрация завершена.\r\nГруппа: 10a\r\nИмя: Petr"));
    EXPECT_EQ(userTree(), (QStringList{"/User/10A", "/User/10A/Ivan", "/User/10A/Petr", "/User/10A/Petr/SYS.log",
                                       "/User/10A/Petr/W--W.cfg"}));
    EXPECT_EQ(record(folder.file(QStringLiteral("User/10A/Petr/W--W.cfg"))).Value(QStringLiteral("Inf"), QStringLiteral("1")),
              QStringLiteral("12 Petr"));
    EXPECT_EQ(items(*bf.ltN), (QStringList{"Ivan", "Petr"}));
    // The log line has the group as entered and the name as cleaned.
    EXPECT_EQ(traceTags().last(), QStringLiteral("<ENTER.REG:YES>         Регистрация : [10a : Petr]"));
}

TEST_F(BFRegisterTest, ANameThatExistsInTheGroupInAnyCaseIsRefusedWithNothingCreated) {
    BF& bf = open();
    const QStringList before = userTree();
    // The pairs differ from the existing student in the case of the name, then of the group as
    // well; each must count as the same student.
    for (const auto& [name, group] : {std::pair{"Ivan", "10A"}, {"IVAN", "10A"}, {"ivan", "10a"}}) {
        SCOPED_TRACE(name);
        answerForm(QLatin1String(name), QLatin1String(group));
        EXPECT_EQ(registerAndRead(bf), language(1));
        // A refusal leaves "NONE" in place of the reply, so the refused name and group do not stay
        // in the state.
        EXPECT_EQ(state().ScriptReturn, QStringLiteral("NONE"));
        EXPECT_EQ(userTree(), before);
        EXPECT_EQ(traceTags().last(), QStringLiteral("<ENTER.REG:NONE>        Регисрация не удалась."));
    }
}

TEST_F(BFRegisterTest, AGroupOrNameThatCannotBeAFolderNameIsRefusedWithNothingCreated) {
    // The replies are set directly, to reach the check with values such as a tab or an absent
    // group. The message shows the tab as "?". "1 Admin" is refused because cleaning makes it
    // "Admin", yet the message quotes it as entered. "C:10A" shows that a colon inside a value is
    // still part of it.
    const struct {
        const char* what;
        QString returned;
        QString says;
    } cases[] = {
        {"an empty group", "NAME:Petr_GROUP:_", "не указана группа"},
        {"no group at all", "NAME:Petr_", "не указана группа"},
        {"a slash in the name", "NAME:Pe/tr_GROUP:10A_", "имя «Pe/tr» не может быть именем папки"},
        {"a backslash in the group", "NAME:Petr_GROUP:10\\A_", "группы «10\\A» не может быть именем папки"},
        {"a colon in the group", "NAME:Petr_GROUP:C:10A_", "группы «C:10A» не может быть именем папки"},
        {"a control character in the name", "NAME:Pe\ttr_GROUP:10A_", "имя «Pe?tr» не может быть именем папки"},
        {"the group .", "NAME:Petr_GROUP:._", "группы «.» не может быть именем папки"},
        {"the group ..", "NAME:Petr_GROUP:.._", "группы «..» не может быть именем папки"},
        {"the name ADMIN", "NAME:ADMIN_GROUP:10A_", "имя «ADMIN» занято администратором"},
        {"admin in a new group", "NAME:admin_GROUP:12В_", "имя «admin» занято администратором"},
        {"a name the box cleans to Admin", "NAME:1 Admin_GROUP:10A_", "имя «1 Admin» занято администратором"},
    };
    BF& bf = open();
    // One form serves all the cases, so each also shows that the refusal before it left the form
    // usable.
    const QStringList before = userTree();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        answerReturn(c.returned);
        const QString message = registerAndRead(bf);
        EXPECT_TRUE(message.startsWith(QStringLiteral("Регистрация не удалась: "))) << message.toStdString();
        EXPECT_TRUE(message.contains(c.says)) << message.toStdString();
        EXPECT_EQ(state().ScriptReturn, QStringLiteral("NONE"));
        EXPECT_EQ(userTree(), before);
        // The reserved name in a reply must not start the administrator's entry, as typing it into
        // the name box would.
        EXPECT_EQ(state().RunMode, 0);
        EXPECT_TRUE(state().BFOpen);
        EXPECT_EQ(bf.ltG->Count(), 1);
        EXPECT_EQ(traceTags().last(), QStringLiteral("<ENTER.REG:NONE>        Регисрация не удалась."));
    }
}

TEST_F(BFRegisterTest, AStudentFolderThatExistsWithoutBeingListedIsLeftAloneAndAGroupFolderIsUsed) {
    BF& bf = open();
    // Typing the group makes the form read its names now, before the folders below appear on the
    // disk.
    type(*bf.ltG, QStringLiteral("10A"));
    // Another station registered the name after the names were read; a one-letter folder is
    // never listed.
    folder.write(QStringLiteral("User/10A/Petr/W--W.cfg"), QStringLiteral("[ART]\r\nr1=other\r\n"));
    makeFolders({"User/10A/Я"});
    const QStringList before = userTree();
    for (const QString name : {"Petr", "Я"}) {
        SCOPED_TRACE(name.toStdString());
        answerReturn(QStringLiteral("NAME:") + name + QStringLiteral("_GROUP:10A_"));
        // The form's list knows neither name, so the refusal has to come from the folder itself;
        // the message gives its path.
        EXPECT_EQ(registerAndRead(bf),
                  QStringLiteral("Регистрация не удалась: папка %1 уже существует.").arg(folder.file(QStringLiteral("User/10A/") + name)));
        EXPECT_EQ(userTree(), before);
        EXPECT_EQ(state().ScriptReturn, QStringLiteral("NONE"));
    }
    // The other station's record must come through unchanged, and its name does not enter the
    // list.
    EXPECT_EQ(folder.read(QStringLiteral("User/10A/Petr/W--W.cfg")), QStringLiteral("[ART]\r\nr1=other\r\n"));
    EXPECT_EQ(items(*bf.ltN), QStringList{"Ivan"});

    // A group folder made since the groups were read takes the student.
    makeFolders({"User/13Г"});
    // An existing folder stops a student but not a group: 13Г is used as it stands and joins the
    // group list.
    answerForm(QStringLiteral("Petr"), QStringLiteral("13Г"));
    EXPECT_TRUE(registerAndRead(bf).startsWith(QStringLiteral("Регистрация завершена.")));
    EXPECT_TRUE(folder.exists(QStringLiteral("User/13Г/Petr/W--W.cfg")));
    EXPECT_EQ(items(*bf.ltG), (QStringList{"10A", "13Г"}));
}

TEST_F(BFRegisterTest, AFolderOrFileThatCannotBeMadeLeavesNoHalfMadeStudent) {
    // A file stands where the group folder would go.
    folder.write(QStringLiteral("User/11Б"), QStringLiteral("not a folder"));
    // The file 11Б is no folder, so the form lists no such group, and creating one under that name
    // fails.
    BF& bf = open();
    answerReturn(QStringLiteral("NAME:Petr_GROUP:11Б_"));
    QString message = registerAndRead(bf);
    EXPECT_TRUE(message.startsWith(QStringLiteral("Регистрация не удалась: не удалось создать папку группы ") +
                                   folder.file(QStringLiteral("User/11Б"))))
        << message.toStdString();
    EXPECT_EQ(bf.ltG->Count(), 1);

    // The record cannot be written: the group folder, made first, stays; the student's does not.
    int writes = 0;
    // Only the second commit fails. The first has gone through by then, so the registration is
    // already under way and has something to take back. The test for equality lets any later
    // commit pass.
    FileSystem::setBeforeCommitHook([&] {
        if (++writes == 2)
            platform::Error::raise(platform::Error::AccessError, QStringLiteral("W--W.cfg"));
    });
    answerReturn(QStringLiteral("NAME:Petr_GROUP:12В_"));
    message = registerAndRead(bf);
    EXPECT_TRUE(message.startsWith(QStringLiteral("Регистрация не удалась: не удалось создать папку ученика ") +
                                   folder.file(QStringLiteral("User/12В/Petr"))))
        << message.toStdString();
    EXPECT_TRUE(folder.exists(QStringLiteral("User/12В")));
    EXPECT_FALSE(folder.exists(QStringLiteral("User/12В/Petr")));
    // The failed student must not be offered in the name list, where Enter could pick him.
    EXPECT_EQ(bf.ltN->Count(), 0);
    EXPECT_EQ(state().ScriptReturn, QStringLiteral("NONE"));

    // The form goes on: the same registration succeeds once the record can be written.
    FileSystem::setBeforeCommitHook({});
    // The group folder 12В left by the failed attempt does not stand in the way of this one.
    answerForm(QStringLiteral("Petr"), QStringLiteral("12В"));
    EXPECT_TRUE(registerAndRead(bf).startsWith(QStringLiteral("Регистрация завершена.")));
    EXPECT_TRUE(folder.exists(QStringLiteral("User/12В/Petr/W--W.cfg")));
    EXPECT_EQ(shown(*bf.ltN), QStringList{"Petr"});
}

TEST_F(BFRegisterTest, QuittingTheRegistrationFormChangesNothing) {
    BF& bf = open();
    const QStringList before = userTree();
    // Com2 of the registration form asks before it quits. The answer Yes is queued before the
    // click on Register, since that click returns only when both are over.
    script->onModal(QStringLiteral("NF"), [](platform::ui::Form& form) {
        static_cast<NF&>(form).Com2->press();
    });
    script->answerMessage(MsgBox::Yes);
    click(*bf.Com2);
    // Quitting leaves "QUITS", not the "NONE" of a refusal.
    EXPECT_EQ(state().ScriptReturn, QStringLiteral("QUITS"));
    EXPECT_EQ(userTree(), before);
    // The one message is the question about quitting; the entry form adds none of its own.
    EXPECT_EQ(script->texts(QStringLiteral("message")).size(), 1);
    EXPECT_TRUE(state().BFOpen);
}

// A name with no letter gives the message that the name cannot be registered, before anything
// is made, even for a new group.
TEST_F(BFRegisterTest, ANameWithoutALetterIsRefusedWithMessageS1AndNothingCreated) {
    // Cleaning leaves nothing of "12345" or of "-- !", so both end like the empty name.
    const struct {
        const char* what;
        QString returned;
    } cases[] = {
        {"digits only", "NAME:12345_GROUP:10A_"},
        {"signs only, in a new group", "NAME:-- !_GROUP:12В_"},
        {"an empty name in a new group", "NAME:_GROUP:12В_"},
    };
    BF& bf = open();
    const QStringList before = userTree();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        answerReturn(c.returned);
        // The message is the same one that a name already in the group gets.
        EXPECT_EQ(registerAndRead(bf), language(1));
        EXPECT_EQ(state().ScriptReturn, QStringLiteral("NONE"));
        EXPECT_EQ(userTree(), before);
        // The new group 12В must not reach the list either, since the name is checked before the
        // group is made.
        EXPECT_EQ(bf.ltG->Count(), 1);
        EXPECT_EQ(traceTags().last(), QStringLiteral("<ENTER.REG:NONE>        Регисрация не удалась."));
    }
}

// Ё and ё stay in a name; a folder made before without them is still listed and taken.
TEST_F(BFRegisterTest, ANameWithYoKeepsItAndAFolderMadeBeforeStillWorks) {
    // The folder is named as if the ё had been dropped from "Пётр", while the Ё of the surname
    // stands.
    makeFolders({"User/10A/Птр Ёлкин"});
    makeTest(QStringLiteral("Физика"), {QStringLiteral("q1.txt")});
    BF& bf = open();
    answerForm(QStringLiteral("Пётр Ёлкин"), QStringLiteral("10A"));
    EXPECT_EQ(registerAndRead(bf), QStringLiteral("Регистрация завершена.\r\nГруппа: 10A\r\nИмя: Пётр Ёлкин"));
    EXPECT_TRUE(folder.exists(QStringLiteral("User/10A/Пётр Ёлкин/W--W.cfg")));
    EXPECT_EQ(record(folder.file(QStringLiteral("User/10A/Пётр Ёлкин/W--W.cfg"))).Value(QStringLiteral("Inf"), QStringLiteral("1")),
              QStringLiteral("Пётр Ёлкин"));
    // The two spellings are different names: registering "Пётр Ёлкин" is not refused because of
    // "Птр Ёлкин", and both are listed.
    EXPECT_EQ(items(*bf.ltN), (QStringList{"Ivan", "Птр Ёлкин", "Пётр Ёлкин"}));

    // The older folder: typed as it is named, it is taken.
    retype(*bf.ltN, QStringLiteral("Птр Ёлкин"));
    EXPECT_EQ(bf.ltN->Text(), QStringLiteral("Птр Ёлкин"));
    // As above, true means that the typed name was found in the list.
    EXPECT_TRUE(bf.ltN->Wrong());
}

}  // namespace
