/*
 * Checks how FileSystem lists the files and subfolders of one folder: order, hidden entries, name
 * patterns, and the result when there is no such folder. Google Test builds a new fixture for each
 * test, so each starts from the same Data/Test tree and none sees another's changes. The tests
 * name that tree by relative paths with varying case and separators, so path resolution runs
 * before each listing. Expected lists are compared element by element, so order counts as much as
 * content.
 */
#include "platform/files/filesystem.h"
#include "support/tempprogramfolder.h"

#include <QDir>

#include <gtest/gtest.h>

using platform::files::FileSystem;

namespace {

class ListingTest : public testing::Test {
protected:
    void SetUp() override {
        // The pair x.txt and X.txt needs a case-sensitive file system, otherwise the second write
        // lands on the first file.
        for (const char* name :
             {"b.txt", "A.TXT", "c.Txt", "x.txt", "X.txt", "notes.doc",
              "Информация о студентах.txt", "яблоко.cfg", "Арбуз.cfg", ".hidden.txt", "noext"})
            folder_.write(QStringLiteral("Data/Test/") + QString::fromUtf8(name), QString());
        // Sub.txt is a folder with a file's extension: it must show up among folders and never
        // among files, even for the pattern *.txt.
        for (const char* name : {"Pics", "audio", "Sub.txt", ".git"})
            QDir().mkpath(folder_.file(QStringLiteral("Data/Test/") + QString::fromUtf8(name)));
    }

    static QStringList names(std::initializer_list<const char*> list) {
        QStringList result;
        for (const char* name : list)
            result << QString::fromUtf8(name);
        return result;
    }

    TempProgramFolder folder_;
};

TEST_F(ListingTest, FilesAreSortedWithoutRegardToCaseAndHiddenOnesAreLeftOut) {
    // Names equal but for case fall back to plain character order, so X.txt comes before x.txt.
    EXPECT_EQ(FileSystem::fileNames(QStringLiteral("DATA\\test")),
              names({"A.TXT", "b.txt", "c.Txt", "noext", "notes.doc", "X.txt", "x.txt", "Арбуз.cfg",
                     "Информация о студентах.txt", "яблоко.cfg"}));
    EXPECT_EQ(FileSystem::folders(QStringLiteral("Data\\Test")),
              names({"audio", "Pics", "Sub.txt"}));
}

TEST_F(ListingTest, PatternsMatchWithoutRegardToCase) {
    struct Case {
        const char* pattern;
        QStringList files;
    };
    // The pattern ?.txt takes exactly one character before the dot, so the long Cyrillic name
    // drops out. The letter in *о* is Cyrillic, so noext and notes.doc, with their Latin o, do not
    // match.
    const Case cases[] = {
        {"*.txt",
         names({"A.TXT", "b.txt", "c.Txt", "X.txt", "x.txt", "Информация о студентах.txt"})},
        {"*.TXT",
         names({"A.TXT", "b.txt", "c.Txt", "X.txt", "x.txt", "Информация о студентах.txt"})},
        {"?.txt", names({"A.TXT", "b.txt", "c.Txt", "X.txt", "x.txt"})},
        {"*.CFG", names({"Арбуз.cfg", "яблоко.cfg"})},
        {"ИНФ*", names({"Информация о студентах.txt"})},
        {"n*", names({"noext", "notes.doc"})},
        {"*о*", names({"Информация о студентах.txt", "яблоко.cfg"})},
        {"b.txt", names({"b.txt"})},
        {"*.ini", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FileSystem::fileNames(QStringLiteral("Data\\Test"), QString::fromUtf8(c.pattern)),
                  c.files)
            << c.pattern;
    EXPECT_EQ(FileSystem::folders(QStringLiteral("Data\\Test"), QStringLiteral("*.TXT")),
              names({"Sub.txt"}));
}

TEST_F(ListingTest, AMissingFolderListsNothing) {
    EXPECT_TRUE(FileSystem::fileNames(QStringLiteral("Data\\Missing")).isEmpty());
    EXPECT_TRUE(FileSystem::folders(QStringLiteral("Data\\Missing")).isEmpty());
    // A path that names a file gives an empty list of folders, just as a missing path does.
    EXPECT_TRUE(FileSystem::folders(QStringLiteral("Data\\Test\\b.txt")).isEmpty());
}

}  // namespace
