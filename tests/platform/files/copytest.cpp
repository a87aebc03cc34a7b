/*
 * Copies files and folders through FileSystem in a program folder filled afresh for each test,
 * then checks what is on disk. The calls under test get backslash paths, often in another letter
 * case, while the fixture's folder is read back with forward slashes and the spelling expected on
 * disk. Refused copies are caught and reduced to an error number, which is compared with the
 * constants of Error.
 */
#include "platform/errors/error.h"
#include "platform/files/filesystem.h"
#include "support/tempprogramfolder.h"

#include <QDir>

#include <gtest/gtest.h>

#include <functional>

using platform::Error;
using platform::files::FileSystem;

namespace {

QString p(const char* text) { return QString::fromUtf8(text); }

// Gives 0 when the operation throws nothing, so a copy that wrongly succeeds shows up as a
// mismatch with the expected number. Other exception types pass through and fail the test.
int errorOf(const std::function<void()>& operation) {
    try {
        operation();
    } catch (const Error& e) {
        return e.number();
    }
    return 0;
}

class CopyTest : public testing::Test {
protected:
    void SetUp() override {
        folder_.write(p("Zero/Free/msg.cfg"), p("grades"));
        folder_.write(p("Zero/Free/Alls.cfg"), p("all"));
        folder_.write(p("Zero/Free/Pics/a.png"), p("picture"));
        folder_.write(p("Zero/Free/.hidden"), p("hidden"));
        // Writing files cannot leave an empty folder behind, so it is made directly; the folder
        // copies must carry it over too.
        QDir().mkpath(folder_.file(p("Zero/Free/Empty")));
        QDir().mkpath(folder_.file(p("Data")));
    }

    TempProgramFolder folder_;
};

TEST_F(CopyTest, CopyFileOverwritesOnlyWhenAsked) {
    FileSystem::copyFile(p("zero\\free\\MSG.CFG"), p("Zero\\Free\\002.txt"), false);
    EXPECT_EQ(folder_.read(p("Zero/Free/002.txt")), p("grades"));

    // The target differs from 002.txt only in letter case, yet it counts as the same file and is
    // refused.
    EXPECT_EQ(errorOf([] {
                  FileSystem::copyFile(p("Zero\\Free\\Alls.cfg"), p("ZERO\\FREE\\002.TXT"), false);
              }),
              Error::FileAlreadyExists);
    EXPECT_EQ(folder_.read(p("Zero/Free/002.txt")), p("grades"));

    FileSystem::copyFile(p("Zero\\Free\\Alls.cfg"), p("ZERO\\FREE\\002.TXT"), true);
    EXPECT_EQ(folder_.read(p("Zero/Free/002.txt")), p("all"));
    // An overwrite keeps the spelling already on disk. A second file named 002.TXT would mean that
    // the existing one was not matched.
    EXPECT_FALSE(folder_.exists(p("Zero/Free/002.TXT")));

    EXPECT_EQ(
        errorOf([] { FileSystem::copyFile(p("Zero\\Free\\Missing.cfg"), p("Zero\\x.cfg"), true); }),
        Error::FileNotFound);
    // A folder given as the source of a file copy is reported like a missing file.
    EXPECT_EQ(errorOf([] { FileSystem::copyFile(p("Zero\\Free\\Pics"), p("Zero\\x"), true); }),
              Error::FileNotFound);
    EXPECT_EQ(errorOf([] {
                  FileSystem::copyFile(p("Zero\\Free\\msg.cfg"), p("Zero\\Nope\\msg.cfg"), true);
              }),
              Error::PathNotFound);
}

TEST_F(CopyTest, CopyFolderCreatesTheDestinationWithEverythingButHiddenEntries) {
    FileSystem::copyFolder(p("ZERO\\FREE"), p("Data\\Алгебра"), true);
    EXPECT_EQ(FileSystem::fileNames(p("Data\\Алгебра")),
              (QStringList{p("Alls.cfg"), p("msg.cfg")}));
    EXPECT_EQ(FileSystem::folders(p("Data\\Алгебра")), (QStringList{p("Empty"), p("Pics")}));
    EXPECT_EQ(folder_.read(p("Data/Алгебра/Pics/a.png")), p("picture"));
    EXPECT_FALSE(folder_.exists(p("Data/Алгебра/.hidden")));
}

TEST_F(CopyTest, CopyFolderOverAnExistingOneReplacesAndKeeps) {
    // The target already holds two of the source's names in another spelling, so the copy must
    // merge into MSG.cfg and pics and not put msg.cfg and Pics beside them.
    folder_.write(p("Data/T/MSG.cfg"), p("old grades"));
    folder_.write(p("Data/T/pics/b.png"), p("own picture"));
    folder_.write(p("Data/T/001.txt"), p("own question"));

    FileSystem::copyFolder(p("Zero\\Free"), p("data\\t"), true);

    EXPECT_EQ(folder_.read(p("Data/T/MSG.cfg")), p("grades"));
    EXPECT_EQ(folder_.read(p("Data/T/001.txt")), p("own question"));
    EXPECT_EQ(FileSystem::fileNames(p("Data\\T\\pics")), (QStringList{p("a.png"), p("b.png")}));
    EXPECT_EQ(FileSystem::folders(p("Data\\T")), (QStringList{p("Empty"), p("pics")}));
}

TEST_F(CopyTest, CopyFolderWithoutOverwriteStopsBeforeCopyingOnAClash) {
    // The clash lies one level down and differs in case. Copying file by file would already have
    // placed Alls.cfg and msg.cfg before meeting it, so the empty file list below shows that
    // clashes are looked for first.
    folder_.write(p("Data/T/Pics/A.PNG"), p("own picture"));

    EXPECT_EQ(errorOf([] { FileSystem::copyFolder(p("Zero\\Free"), p("Data\\T"), false); }),
              Error::FileAlreadyExists);
    EXPECT_EQ(folder_.read(p("Data/T/Pics/A.PNG")), p("own picture"));
    EXPECT_EQ(FileSystem::fileNames(p("Data\\T")), QStringList());

    FileSystem::copyFolder(p("Zero\\Free"), p("Data\\U"), false);
    EXPECT_EQ(folder_.read(p("Data/U/msg.cfg")), p("grades"));
}

TEST_F(CopyTest, CopyFolderFailures) {
    folder_.write(p("Data/file"), p("x"));
    folder_.write(p("Data/V/Pics"), p("a file where a folder goes"));
    EXPECT_EQ(errorOf([] { FileSystem::copyFolder(p("Zero\\Missing"), p("Data\\W"), true); }),
              Error::PathNotFound);
    EXPECT_EQ(errorOf([] { FileSystem::copyFolder(p("Zero\\Free\\msg.cfg"), p("Data\\W"), true); }),
              Error::PathNotFound);
    EXPECT_EQ(errorOf([] { FileSystem::copyFolder(p("Zero\\Free"), p("Data\\file"), true); }),
              Error::FileAlreadyExists);
    // Even with overwriting allowed, a folder does not replace a file of the same name, and
    // nothing else reaches the target.
    EXPECT_EQ(errorOf([] { FileSystem::copyFolder(p("Zero\\Free"), p("Data\\V"), true); }),
              Error::FileAlreadyExists);
    EXPECT_EQ(FileSystem::fileNames(p("Data\\V")), QStringList{p("Pics")});
    EXPECT_FALSE(folder_.exists(p("Data/W")));
}

TEST_F(CopyTest, CopyFolderIntoItselfCopiesOnce) {
    // The target lies inside the source. A copy that listed folders while writing could meet its
    // own output and go on into Copy/Copy.
    FileSystem::copyFolder(p("Zero\\Free"), p("Zero\\Free\\Copy"), true);
    EXPECT_EQ(folder_.read(p("Zero/Free/Copy/Pics/a.png")), p("picture"));
    EXPECT_FALSE(folder_.exists(p("Zero/Free/Copy/Copy")));
}

}  // namespace
