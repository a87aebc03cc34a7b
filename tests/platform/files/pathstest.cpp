/*
 * Checks how Paths turns a path written with any case and either separator into the real path on
 * disk, and how FileSystem creates entries through it. The fixture keeps two trees, the program
 * folder and one outside it, because relative paths start at the first while absolute ones may
 * lead anywhere. Components that exist take their spelling from disk, and those that do not keep
 * the spelling given. The last test covers the name helpers and uses no fixture.
 */
#include "platform/files/filesystem.h"
#include "platform/files/paths.h"
#include "support/tempprogramfolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using platform::files::FileSystem;
using platform::files::Paths;

namespace {

class PathsTest : public testing::Test {
protected:
    void SetUp() override {
        folder_.write(QStringLiteral("Zero/Sys.ini"), QStringLiteral("[Main]"));
        folder_.write(QStringLiteral("Data/Test/q1.txt"), QString());
        folder_.write(QStringLiteral("Data/Test/Pics/a.png"), QString());
        QDir().mkpath(outside_.path() + QStringLiteral("/Inner"));
        // Opening for writing creates the empty file, and it is closed when SetUp returns. Its
        // mixed spelling lets a test tell the name on disk from the name asked for.
        QFile file(outside_.path() + QStringLiteral("/Inner/File.TXT"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }

    // "<P>" stands for the program folder, "<O>" for a folder outside it.
    QString expand(const char* text) const {
        // Both temporary folders have paths known only at run time, so the case tables hold
        // markers instead. A text without a marker comes back unchanged, which is how relative
        // paths pass through.
        return QString::fromUtf8(text)
            .replace(QStringLiteral("<P>"), folder_.path())
            .replace(QStringLiteral("<O>"), outside_.path());
    }

    TempProgramFolder folder_;
    QTemporaryDir outside_;
};

TEST_F(PathsTest, ResolvesEachComponentWithoutRegardToCase) {
    struct Case {
        const char* written;
        const char* real;
    };
    // Matching goes folder by folder. In DATA\New\Pics\A.PNG the first part becomes Data, New is
    // not on disk, and the rest stays as written although Pics exists under Data/Test. Repeated
    // and trailing separators are dropped, two leading ones become a single root slash, and an
    // empty path gives the program folder itself.
    const Case cases[] = {
        {"Zero\\Sys.ini", "<P>/Zero/Sys.ini"},
        {"ZERO\\SYS.INI", "<P>/Zero/Sys.ini"},
        {"zero/sys.ini", "<P>/Zero/Sys.ini"},
        {"data\\TEST\\pics\\A.PNG", "<P>/Data/Test/Pics/a.png"},
        {"Zero\\\\Sys.ini\\", "<P>/Zero/Sys.ini"},
        {"\\\\NoSuchRoot//\\x.ini", "/NoSuchRoot/x.ini"},
        {"DATA\\New\\Pics\\A.PNG", "<P>/Data/New/Pics/A.PNG"},
        {"Data\\Test\\NEW.TXT", "<P>/Data/Test/NEW.TXT"},
        {"Data", "<P>/Data"},
        {"", "<P>"},
        {"<P>\\ZERO\\sys.ini", "<P>/Zero/Sys.ini"},
        {"<P>/data/test/Q1.TXT", "<P>/Data/Test/q1.txt"},
        {"<O>\\inner\\file.txt", "<O>/Inner/File.TXT"},
        {"<O>/INNER/missing/FILE.TXT", "<O>/Inner/missing/FILE.TXT"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Paths::resolve(expand(c.written)), expand(c.real)) << c.written;
}

TEST_F(PathsTest, ResolvesAnAbsolutePathElsewhereFromTheRoot) {
    // Upper-casing the whole path also changes the folders above the temporary one, so each level
    // from the root down has to be matched.
    const QString upper = outside_.path().toUpper() + QStringLiteral("\\INNER\\FILE.TXT");
    EXPECT_EQ(Paths::resolve(upper), outside_.path() + QStringLiteral("/Inner/File.TXT"));
}

TEST_F(PathsTest, CreatesNewFilesAndFoldersWithTheSpellingGiven) {
    // The calls build on each other: the last one must find Neu/SubFolder, made by the second,
    // under yet another spelling. If it failed to, a second tree would appear beside Neu and the
    // listing of Data below would show it.
    FileSystem::writeText(QStringLiteral("zero\\NewFile.TXT"), QStringLiteral("x"));
    FileSystem::makeFolders(QStringLiteral("DATA\\Neu\\SubFolder"));
    FileSystem::writeText(QStringLiteral("data\\NEU\\subfolder\\Q2.Txt"), QStringLiteral("y"));

    EXPECT_TRUE(folder_.exists(QStringLiteral("Zero/NewFile.TXT")));
    EXPECT_EQ(FileSystem::fileNames(QStringLiteral("Data/Neu/SubFolder")),
              QStringList{QStringLiteral("Q2.Txt")});
    EXPECT_EQ(FileSystem::folders(QStringLiteral("Data")),
              (QStringList{QStringLiteral("Neu"), QStringLiteral("Test")}));
}

TEST_F(PathsTest, OfEntriesThatDifferOnlyByCaseTheExactOneOrElseTheFirstInOrderWins) {
    for (const char* name : {"Data/test", "Data/TEST", "Data/tEST"})
        QDir().mkpath(folder_.file(QString::fromUtf8(name)));
    // On disk now: Test (from SetUp), test, TEST, tEST.
    EXPECT_EQ(Paths::resolve(QStringLiteral("Data\\test")),
              folder_.file(QStringLiteral("Data/test")));
    // No entry is spelled tesT, so the first in character order is taken: TEST comes before Test
    // because E sorts before e, and both come before the names starting with t.
    EXPECT_EQ(Paths::resolve(QStringLiteral("Data\\tesT")),
              folder_.file(QStringLiteral("Data/TEST")));
    // The choice of folder is final. Data/Test does hold q1.txt, but TEST was picked first and is
    // empty, so the file name stays as written.
    EXPECT_EQ(Paths::resolve(QStringLiteral("data\\TeSt\\Q1.txt")),
              folder_.file(QStringLiteral("Data/TEST/Q1.txt")));
}

TEST(PathNames, FileNameAndSafeNames) {
    EXPECT_EQ(Paths::fileName(QStringLiteral("Data\\Test\\q1.txt")), QStringLiteral("q1.txt"));
    // Both kinds of separator count in one path, and the name starts after the last of either.
    EXPECT_EQ(Paths::fileName(QStringLiteral("/opt/examiner\\Data/x.cfg")),
              QStringLiteral("x.cfg"));
    EXPECT_EQ(Paths::fileName(QStringLiteral("Sys.ini")), QStringLiteral("Sys.ini"));

    struct Case {
        QString name;
        bool safe;
    };
    // Dots are refused only when the whole name is one or two of them. Separators, a colon and
    // control characters, including 0x7F, make a name unsafe wherever they stand, and so does an
    // empty name.
    const Case cases[] = {
        {QStringLiteral("Иванов Пётр"), true},
        {QStringLiteral("Group 10-A.1"), true},
        {QStringLiteral(".hidden"), true},
        {QString(), false},
        {QStringLiteral("."), false},
        {QStringLiteral(".."), false},
        {QStringLiteral("a/b"), false},
        {QStringLiteral("a\\b"), false},
        {QStringLiteral("C:x"), false},
        {QStringLiteral("tab\there"), false},
        {QStringLiteral("line\r\n"), false},
        {QString(QChar(0x7F)), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Paths::isSafeName(c.name), c.safe) << c.name.toStdString();
}

}  // namespace
