/*
 * Checks how a student's record file becomes the text block and the photo beside the tables. The
 * tests write records into a temporary program folder, through the fixture's writers or by hand,
 * and read them back from disk. A caller first asks for a label width and then for the lines
 * padded to it, so the two are tested separately, and the photo is tested on its own.
 */
#include "sffixture.h"

#include "admin/sf/studentfieldblock.h"
#include "admin/sf/studentrows.h"

#include <gtest/gtest.h>

namespace {

class SFFieldBlockTest : public SFFixture {
protected:
    // The group is fixed to А-1, so a student has to be put under that group to be found. The
    // record is read anew on every call.
    static StudentFieldBlock block(const QString& student) {
        return StudentFieldBlock::read(StudentRows::recordPath(QStringLiteral("А-1"), student));
    }
};

TEST_F(SFFieldBlockTest, LinesPadTheLabelsAndLeaveOutNameGroupAndThePhoto) {
    const QString photo = writePhoto(QStringLiteral("photos/ivanov.png"));
    registerStudent(QStringLiteral("А-1"), QStringLiteral("Иванов"),
                    {{"Город", "Тверь"}, {"Фото", "&F:" + photo}, {"name", "Ваня"}, {"Group", "А"}, {"Адрес", "ул. Мира%stд. 5%stкв. 7"}});
    const StudentFieldBlock fields = block(QStringLiteral("Иванов"));
    // NAME and GROUP, which registerStudent() adds, plus the five given here: the count includes
    // the fields that lines() leaves out.
    EXPECT_EQ(fields.fieldCount(), 7);
    EXPECT_EQ(fields.photoPath(), photo);

    // Only the upper-case keys NAME and GROUP are hidden; "name" and "Group" stay. Each %st starts
    // a new line, indented by the width plus three for " : ", so by 8 at width 5 and by 16 at
    // width 13.
    struct Case {
        int width;
        QStringList lines;
    } cases[] = {
        {5,
         {"Город : Тверь", "name  : Ваня", "Group : А", "Адрес : ул. Мира\r\n        д. 5\r\n        кв. 7"}},
        {13,
         {"Город         : Тверь", "name          : Ваня", "Group         : А",
          "Адрес         : ул. Мира\r\n                д. 5\r\n                кв. 7"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        EXPECT_EQ(fields.lines(c.width), c.lines);
    }
}

TEST_F(SFFieldBlockTest, TheWidthGrowsToTheLongestLabelAndNeverShrinks) {
    registerStudent(QStringLiteral("А-1"), QStringLiteral("Иванов"), {{"Дата рождения", "1.1.2010"}});
    registerStudent(QStringLiteral("А-1"), QStringLiteral("Петров"));
    folder.write(QStringLiteral("User/А-1/Гость/W--W.cfg"), QStringLiteral("[Inf]\r\n1=x\r\n"));
    folder.write(QStringLiteral("User/А-1/Пустой/W--W.cfg"), QStringLiteral("[RE]\r\n"));
    // Key 0 is measured like the others: its 21 characters beat both the one of "A" and the given
    // width of 2.
    folder.write(QStringLiteral("User/А-1/Ключ0/W--W.cfg"), QStringLiteral("[RE]\r\n0=Самая длинная подпись\r\n1=A\r\n"));

    struct Case {
        QString student;
        int width;
        int minimum;
        int widened;
    } cases[] = {
        {"Иванов", 0, 0, 13},
        {"Иванов", 20, 0, 20},
        {"Петров", 0, 0, 5},    // GROUP
        {"Петров", 0, 13, 13},
        // No [RE]: nothing to measure.
        {"Гость", 0, 0, 0},
        // [RE] without keys: the absent key 0 counts as one character.
        {"Пустой", 0, 0, 1},
        {"Ключ0", 2, 0, 21},
        {"Нет такого", 3, 0, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.student.toStdString());
        EXPECT_EQ(block(c.student).widened(c.width, c.minimum), c.widened);
    }
    // A value without its label.
    EXPECT_EQ(block(QStringLiteral("Гость")).lines(2), QStringList({"   : x"}));
    EXPECT_TRUE(block(QStringLiteral("Нет такого")).lines(5).isEmpty());
}

TEST_F(SFFieldBlockTest, ThePhotoIsTheLastPhotoFieldWhoseFileExists) {
    const QString first = writePhoto(QStringLiteral("photos/a.png"));
    const QString second = writePhoto(QStringLiteral("photos/b.png"));
    registerStudent(QStringLiteral("А-1"), QStringLiteral("Оба"), {{"Фото", "&F:" + first}, {"Ещё", "&F:" + second}});
    registerStudent(QStringLiteral("А-1"), QStringLiteral("Удалено"), {{"Фото", "&F:" + first}, {"Ещё", "&F:" + folder.file("gone.png")}});
    // A photo mark without a path gives no photo, and the field still does not show up as a text
    // line.
    registerStudent(QStringLiteral("А-1"), QStringLiteral("Нет"), {{"Фото", QStringLiteral("&F:")}, {"Город", "Тверь"}});
    EXPECT_EQ(block(QStringLiteral("Оба")).photoPath(), second);
    // The later field names a file that is not there, so the earlier one wins.
    EXPECT_EQ(block(QStringLiteral("Удалено")).photoPath(), first);
    EXPECT_EQ(block(QStringLiteral("Нет")).photoPath(), QString());
    EXPECT_EQ(block(QStringLiteral("Нет")).lines(5), QStringList({"Город : Тверь"}));
}

}  // namespace
