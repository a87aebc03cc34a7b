/*
 * Runs the static FileSystem functions on a temporary program folder and checks the result on
 * disk. Paths go in with backslashes and often in another case than the real name, while folder_
 * looks at the disk with forward slashes and the real spelling, so a wrongly matched name shows up
 * as a missing or extra file. The fixture lays out the same small tree before each test, and
 * lengths, listings and error cases depend on exactly that tree. Failures are expected as
 * exceptions: an Error with a number and a message that names the path, or the caller's own
 * exception passed through.
 */
#include "platform/errors/error.h"
#include "platform/files/filesystem.h"
#include "support/tempprogramfolder.h"

#include <QDir>

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

using platform::Error;
using platform::files::FileSystem;

namespace {

class FileSystemTest : public testing::Test {
protected:
    void SetUp() override {
        // These are 8 bytes, which the length test counts on. Several tests compare against this
        // text to show that a failed operation changed nothing.
        folder_.write(QStringLiteral("Zero/Sys.ini"), QStringLiteral("[Main]\r\n"));
        // A second file serves as the occupied target of a rename and as a neighbour in listings.
        folder_.write(QStringLiteral("Zero/Other.cfg"), QStringLiteral("other"));
        // An empty folder, used where a file operation is given a folder.
        QDir().mkpath(folder_.file(QStringLiteral("Data/Test")));
    }

    TempProgramFolder folder_;
};

TEST_F(FileSystemTest, TextIsReadAndWrittenInTheCodePage) {
    FileSystem::writeText(QStringLiteral("Zero\\Name.txt"), QStringLiteral("Тест ё\r\n"));
    // Comparing raw bytes checks the encoding itself. A round trip through readText alone would
    // also pass if both directions were wrong in the same way.
    EXPECT_EQ(folder_.readBytes(QStringLiteral("Zero/Name.txt")),
              QByteArray("\xD2\xE5\xF1\xF2 \xB8\r\n"));
    EXPECT_EQ(FileSystem::readText(QStringLiteral("ZERO\\NAME.TXT")), QStringLiteral("Тест ё\r\n"));
    // Each character takes one byte: four letters, a space, one more letter and CR LF make 8.
    EXPECT_EQ(FileSystem::length(QStringLiteral("zero\\name.txt")), 8);
}

TEST_F(FileSystemTest, AWriteReplacesTheWholeFile) {
    // Two bytes replace eight, so any remainder of the old content would show.
    FileSystem::writeBytes(QStringLiteral("Zero\\Sys.ini"), QByteArray("ab"));
    EXPECT_EQ(folder_.readBytes(QStringLiteral("Zero/Sys.ini")), QByteArray("ab"));
    // Writing nothing empties the file but does not remove it.
    FileSystem::writeBytes(QStringLiteral("Zero\\Sys.ini"), QByteArray());
    EXPECT_TRUE(folder_.exists(QStringLiteral("Zero/Sys.ini")));
    EXPECT_EQ(FileSystem::length(QStringLiteral("Zero\\Sys.ini")), 0);
}

TEST_F(FileSystemTest, ExistsFileFolderAndLength) {
    EXPECT_TRUE(FileSystem::exists(QStringLiteral("zero\\sys.INI")));
    EXPECT_TRUE(FileSystem::isFile(QStringLiteral("zero\\sys.INI")));
    EXPECT_FALSE(FileSystem::isFolder(QStringLiteral("zero\\sys.INI")));
    EXPECT_TRUE(FileSystem::exists(QStringLiteral("DATA\\test")));
    EXPECT_TRUE(FileSystem::isFolder(QStringLiteral("DATA\\test")));
    EXPECT_FALSE(FileSystem::isFile(QStringLiteral("DATA\\test")));
    EXPECT_FALSE(FileSystem::exists(QStringLiteral("Zero\\Missing.ini")));
    EXPECT_EQ(FileSystem::length(QStringLiteral("Zero\\Sys.ini")), 8);
    // A missing file and a folder both give 0 instead of an error, so a length of 0 does not tell
    // whether a file exists.
    EXPECT_EQ(FileSystem::length(QStringLiteral("Zero\\Missing.ini")), 0);
    EXPECT_EQ(FileSystem::length(QStringLiteral("Data\\Test")), 0);
}

TEST_F(FileSystemTest, AppendAddsToTheEndAndCreatesAMissingFile) {
    FileSystem::appendText(QStringLiteral("Zero\\SYS.log"), QStringLiteral("один\r\n"));
    // The other spelling finds the file made by the first append, whose name SYS.log stays as it
    // was.
    FileSystem::appendText(QStringLiteral("ZERO\\sys.LOG"), QStringLiteral("два\r\n"));
    EXPECT_EQ(folder_.read(QStringLiteral("Zero/SYS.log")), QStringLiteral("один\r\nдва\r\n"));
    // The order ignores case: Sys.ini comes before SYS.log because "i" precedes "l". Ordering by
    // character code would put the capital Y first.
    EXPECT_EQ(FileSystem::fileNames(QStringLiteral("Zero")),
              (QStringList{QStringLiteral("Other.cfg"), QStringLiteral("Sys.ini"),
                           QStringLiteral("SYS.log")}));
}

// An append remembers where its path led and how the file ended; what others did to the file
// in between is seen all the same.
TEST_F(FileSystemTest, AppendsSeeWhatHappenedToTheFileSinceTheLastOne) {
    // The same path is used for each append, so anything remembered about it is put to use again.
    const QString log = QStringLiteral("Zero\\SYS.log");
    FileSystem::appendText(log, QStringLiteral("1\r\n"));
    // Another program tore a line onto it.
    folder_.writeBytes(QStringLiteral("Zero/SYS.log"), folder_.readBytes(QStringLiteral("Zero/SYS.log")) + "torn");
    // The file now ends in the middle of a line, so a line end goes in before the new text and "2"
    // starts a line of its own.
    FileSystem::appendText(log, QStringLiteral("2\r\n"));
    EXPECT_EQ(folder_.read(QStringLiteral("Zero/SYS.log")), QStringLiteral("1\r\ntorn\r\n2\r\n"));
    // It was removed, and its folder made again under another spelling.
    QDir(folder_.file(QStringLiteral("Zero"))).removeRecursively();
    QDir().mkpath(folder_.file(QStringLiteral("ZERO")));
    // The path still says Zero while the folder is now ZERO. The file has to be created there, not
    // at the place remembered from before.
    FileSystem::appendText(log, QStringLiteral("3\r\n"));
    EXPECT_EQ(folder_.read(QStringLiteral("ZERO/SYS.log")), QStringLiteral("3\r\n"));
    // Another program folder has a log of its own.
    const TempProgramFolder other;
    QDir().mkpath(other.file(QStringLiteral("Zero")));
    // Creating the second TempProgramFolder makes it the current one, so the same relative path
    // now leads into it.
    FileSystem::appendText(log, QStringLiteral("4\r\n"));
    EXPECT_EQ(other.read(QStringLiteral("Zero/SYS.log")), QStringLiteral("4\r\n"));
    EXPECT_EQ(folder_.read(QStringLiteral("ZERO/SYS.log")), QStringLiteral("3\r\n"));
}

TEST_F(FileSystemTest, ModifyChangesTheCurrentContent) {
    // A missing file is handed to the function as empty text and is created from what the function
    // returns.
    FileSystem::modifyText(QStringLiteral("Zero\\SN.cfg"), [](const QString& text) {
        EXPECT_TRUE(text.isEmpty());
        return QStringLiteral("1\r\n");
    });
    FileSystem::modifyText(QStringLiteral("zero\\sn.cfg"),
                           [](const QString& text) { return text + QStringLiteral("2\r\n"); });
    EXPECT_EQ(folder_.read(QStringLiteral("Zero/SN.cfg")), QStringLiteral("1\r\n2\r\n"));
}

TEST_F(FileSystemTest, AFailedChangeWritesNothingAndReleasesTheLock) {
    // The return type is spelled out because a body that only throws would be deduced as void.
    const auto failing = [](const QByteArray&) -> QByteArray { throw std::runtime_error("no"); };
    EXPECT_THROW(FileSystem::modifyBytes(QStringLiteral("Zero\\Sys.ini"), failing),
                 std::runtime_error);
    EXPECT_EQ(folder_.read(QStringLiteral("Zero/Sys.ini")), QStringLiteral("[Main]\r\n"));
    // The lock is a hidden file next to the target. It must be gone even when the change function
    // throws.
    EXPECT_FALSE(folder_.exists(QStringLiteral("Zero/.Sys.ini.lock")));
    // A later change to the same file goes through and adds to the old content.
    FileSystem::appendBytes(QStringLiteral("Zero\\Sys.ini"), QByteArray("x"));
    EXPECT_EQ(folder_.readBytes(QStringLiteral("Zero/Sys.ini")), QByteArray("[Main]\r\nx"));
}

TEST_F(FileSystemTest, FoldersAreMadeRemovedAndRenamed) {
    FileSystem::makeFolder(QStringLiteral("data\\Новый"));
    // The first two folders are found in spite of their case, and only A and B are new.
    // makeFolders accepts a folder that already exists, while makeFolder raises an error for it.
    FileSystem::makeFolders(QStringLiteral("DATA\\новый\\A\\B"));
    FileSystem::makeFolders(QStringLiteral("Data\\Новый\\a"));  // exists: nothing to do
    EXPECT_TRUE(QDir(folder_.file(QStringLiteral("Data/Новый/A/B"))).exists());

    // A folder is renamed together with what is in it, as the check for A/B shows.
    FileSystem::rename(QStringLiteral("data\\новый"), QStringLiteral("Data\\Готовый"));
    FileSystem::rename(QStringLiteral("zero\\sys.ini"), QStringLiteral("Data\\Готовый\\SYS.INI"));
    EXPECT_TRUE(folder_.exists(QStringLiteral("Data/Готовый/A/B")));
    EXPECT_EQ(folder_.read(QStringLiteral("Data/Готовый/SYS.INI")), QStringLiteral("[Main]\r\n"));

    // The target matches the source itself when case is ignored. This must count as a change of
    // spelling and not as a name already taken.
    FileSystem::rename(QStringLiteral("Data\\Готовый\\sys.ini"),
                       QStringLiteral("Data\\Готовый\\Sys.Ini"));
    EXPECT_EQ(FileSystem::fileNames(QStringLiteral("Data\\Готовый")),
              QStringList{QStringLiteral("Sys.Ini")});

    FileSystem::remove(QStringLiteral("DATA\\ГОТОВЫЙ\\SYS.INI"));
    EXPECT_TRUE(FileSystem::fileNames(QStringLiteral("Data\\Готовый")).isEmpty());
}

TEST_F(FileSystemTest, FailuresRaiseThePlatformNumbersAndNameTheFile) {
    const auto p = [](const char* text) { return QString::fromUtf8(text); };
    const auto same = [](const QString& text) { return text; };
    const auto sameBytes = [](const QByteArray& bytes) { return bytes; };
    struct Case {
        int number;
        // Part of the path as the message shows it: with forward slashes, and with the real
        // spelling where the folder exists, so "data\\test" is reported as Data/Test.
        const char* named;
        // Each call is wrapped so that it runs inside the try block below and not while the table
        // is built.
        std::function<void()> operation;
    };
    // Reading gives 53 even when the folder is missing too, while writing into a missing folder
    // gives 76. 75 stands for a path of the wrong kind or a folder already there, and 58 for a
    // rename onto another existing file.
    const Case cases[] = {
        {53, "Missing.ini", [&] { FileSystem::readBytes(p("Zero\\Missing.ini")); }},
        {53, "Nope/Sys.ini", [&] { FileSystem::readText(p("Nope\\Sys.ini")); }},
        {75, "Data/Test", [&] { FileSystem::readBytes(p("Data\\Test")); }},
        {76, "Nope/a.txt", [&] { FileSystem::writeText(p("Nope\\a.txt"), p("x")); }},
        {75, "Data/Test", [&] { FileSystem::writeBytes(p("data\\test"), "x"); }},
        {76, "Nope/a.log", [&] { FileSystem::appendText(p("Nope\\a.log"), p("x")); }},
        {75, "Data/Test", [&] { FileSystem::appendBytes(p("Data\\Test"), "x"); }},
        {76, "Nope/a.log", [&] { FileSystem::modifyText(p("Nope\\a.log"), same); }},
        {75, "Data/Test", [&] { FileSystem::modifyBytes(p("Data\\Test"), sameBytes); }},
        {53, "Missing.ini", [&] { FileSystem::remove(p("Zero\\Missing.ini")); }},
        {75, "Data/Test", [&] { FileSystem::remove(p("Data\\Test")); }},
        {75, "Data/Test", [&] { FileSystem::makeFolder(p("DATA\\TEST")); }},
        {75, "Zero/Sys.ini", [&] { FileSystem::makeFolder(p("Zero\\Sys.ini")); }},
        {76, "Nope/Sub", [&] { FileSystem::makeFolder(p("Nope\\Sub")); }},
        {75, "Sys.ini/Sub", [&] { FileSystem::makeFolders(p("Zero\\Sys.ini\\Sub")); }},
        {53, "Missing.ini", [&] { FileSystem::rename(p("Zero\\Missing.ini"), p("Zero\\b.ini")); }},
        {58, "Other.cfg", [&] { FileSystem::rename(p("Zero\\Sys.ini"), p("zero\\other.CFG")); }},
        {76, "Nope/Sys.ini", [&] { FileSystem::rename(p("Zero\\Sys.ini"), p("Nope\\Sys.ini")); }},
    };
    for (const Case& c : cases) {
        try {
            c.operation();
            // Reached only when the operation did not throw. The loop goes on, so one run reports
            // every wrong row.
            ADD_FAILURE() << c.named << ": no error";
        } catch (const Error& e) {
            EXPECT_EQ(e.number(), c.number) << e.what();
            EXPECT_TRUE(e.message().contains(p(c.named))) << e.what();
        }
    }
    // Sys.ini was the source of two failed renames and still has its name and content.
    EXPECT_EQ(folder_.read(QStringLiteral("Zero/Sys.ini")), QStringLiteral("[Main]\r\n"));
    // None of the failed calls left a Nope folder behind.
    EXPECT_EQ(FileSystem::folders(QString()),
              (QStringList{QStringLiteral("Data"), QStringLiteral("Zero")}));
}

}  // namespace
