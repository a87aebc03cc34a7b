// The members of ClsINI: reading, changing and writing the model.

#include "platform/errors/error.h"
#include "platform/files/clsini.h"
#include "platform/files/filesystem.h"
#include "platform/text/codepage.h"
#include "support/tempprogramfolder.h"

#include <QFile>

#include <gtest/gtest.h>

using platform::Error;
using platform::files::FileSystem;
using platform::text::CodePage;

namespace {

// Literals in this file are UTF-8 with "\n" line ends. This decodes them and gives the CRLF form
// the files on disk hold, so input and expected output can be written the same way.
QString crlf(const char* text) { return CodePage::toCrLf(QString::fromUtf8(text)); }
QString s(const char* text) { return QString::fromUtf8(text); }

// Every test runs on a new fixture object, so a change to the model or the folder never reaches
// the next test.
class ClsIniTest : public testing::Test {
protected:
    void SetUp() override {
        // The section name A occurs twice, differing only in case, and both sections have a k1
        // with different values, so a test can tell which one a lookup found. C has no keys. There
        // are no blank lines here, while UpdateFile puts one after each section, so written text
        // differs from this text even without a change.
        folder_.write(QStringLiteral("Zero/Sys.ini"),
                      crlf("[A]\nk1=1\nk2=2\nk3=3\n[B]\nb=x\n[a]\nk1=second\n[C]\n"));
        ini_.setFileName(QStringLiteral("Zero\\Sys.ini"));
    }

    // What UpdateFile writes, decoded.
    QString written() {
        // EXPECT and not ASSERT, because a function that returns a value cannot use the fatal
        // ASSERT macros. The model has to be written before the file is read back.
        EXPECT_TRUE(ini_.UpdateFile());
        return folder_.read(QStringLiteral("Zero/Sys.ini"));
    }

    TempProgramFolder folder_;
    ClsINI ini_;
};

TEST_F(ClsIniTest, RemoveSectionRemovesTheFirstOfThatNameAndMovesTheRestUp) {
    // The lookup ignores case: "b" removes [B], and [a] moves from position 3 to position 2.
    EXPECT_TRUE(ini_.RemoveSection(s("b")));
    EXPECT_EQ(ini_.SectionsCount(), 3);
    EXPECT_EQ(ini_.SectionName(2), s("a"));
    EXPECT_FALSE(ini_.SectionExists(s("B")));

    // The second section of a name takes the place of the first.
    EXPECT_TRUE(ini_.RemoveSection(s("A")));
    EXPECT_TRUE(ini_.SectionExists(s("A")));
    EXPECT_EQ(ini_.Value(s("A"), s("k1")), s("second"));
    // The first A had three keys and [a] has one, so a count of 1 shows that the right section
    // went.
    EXPECT_EQ(ini_.ValuesCount(s("a")), 1);

    EXPECT_FALSE(ini_.RemoveSection(s("Missing")));
    // Each section ends with a blank line, also one without keys such as [C].
    EXPECT_EQ(written(), crlf("[a]\nk1=second\n\n[C]\n\n"));
}

TEST_F(ClsIniTest, SectionNameAndValueNameCountFromOne) {
    struct Case {
        long index;
        QString section;
        QString key;
    };
    // Index 3 is valid for both columns, but index 4 is a section with no fourth key beside it, so
    // the two answers part there. Zero, negative numbers and numbers past the end all give
    // missing() instead of failing.
    const Case cases[] = {
        {0, ClsINI::missing(), ClsINI::missing()},
        {1, s("A"), s("k1")},
        {3, s("a"), s("k3")},
        {4, s("C"), ClsINI::missing()},
        {5, ClsINI::missing(), ClsINI::missing()},
        {-1, ClsINI::missing(), ClsINI::missing()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(ini_.SectionName(c.index), c.section);
        // "a" leads to the first section of that name, [A] with three keys. Had it led to [a],
        // index 3 would give missing().
        EXPECT_EQ(ini_.ValueName(s("a"), c.index), c.key);
    }
    EXPECT_EQ(ini_.ValueName(s("Missing"), 1), ClsINI::missing());
    // A section without keys answers just like a section that does not exist.
    EXPECT_EQ(ini_.ValueName(s("C"), 1), ClsINI::missing());
}

TEST_F(ClsIniTest, RemoveValueRemovesTheFirstMatchingKeyOfTheFirstSection) {
    EXPECT_TRUE(ini_.RemoveValue(s("a"), s("K2")));
    EXPECT_EQ(ini_.ValuesCount(s("A")), 2);
    // The keys after the removed one move up: k3 was third and is now second.
    EXPECT_EQ(ini_.ValueName(s("A"), 2), s("k3"));
    EXPECT_FALSE(ini_.ValueExists(s("A"), s("k2")));
    EXPECT_FALSE(ini_.RemoveValue(s("A"), s("k2")));
    EXPECT_FALSE(ini_.RemoveValue(s("Missing"), s("k1")));
    // The key b exists, but in [B]. The search does not leave the named section.
    EXPECT_FALSE(ini_.RemoveValue(s("A"), s("b")));
    // The k1 of the second section, [a], is still there, since only the first section was changed.
    EXPECT_EQ(written(), crlf("[A]\nk1=1\nk3=3\n\n[B]\nb=x\n\n[a]\nk1=second\n\n[C]\n\n"));
}

// Loading keeps both k and K although they match each other. Lookups find the first, so the second
// shows only once the first is removed.
TEST_F(ClsIniTest, RemoveValueUncoversADuplicateKey) {
    folder_.write(QStringLiteral("Zero/Dup.ini"), crlf("[A]\nk=1\nK=2\n"));
    ini_.setFileName(QStringLiteral("Zero\\Dup.ini"));
    EXPECT_TRUE(ini_.RemoveValue(s("A"), s("k")));
    EXPECT_EQ(ini_.Value(s("A"), s("k")), s("2"));
    EXPECT_EQ(ini_.ValueName(s("A"), 1), s("K"));
}

TEST_F(ClsIniTest, AddValueAppendsOnlyAnAbsentKey) {
    // K1 matches the existing k1, so nothing is added, and the old value is not overwritten
    // either.
    EXPECT_FALSE(ini_.AddValue(s("a"), s("K1"), s("new")));
    EXPECT_EQ(ini_.Value(s("A"), s("k1")), s("1"));
    EXPECT_TRUE(ini_.AddValue(s("A"), s("Key"), s("v")));
    // Without a third argument the key gets an empty value, which is written as "empty=".
    EXPECT_TRUE(ini_.AddValue(s("C"), s("empty")));
    EXPECT_EQ(ini_.Value(s("C"), s("empty")), QString());
    // A missing section is created along with its first key. The next call shows that case is
    // ignored for Cyrillic names too.
    EXPECT_TRUE(ini_.AddValue(s("Новый"), s("Ключ"), s("да")));
    EXPECT_FALSE(ini_.AddValue(s("НОВЫЙ"), s("ключ"), s("нет")));
    EXPECT_EQ(written(), crlf("[A]\nk1=1\nk2=2\nk3=3\nKey=v\n\n[B]\nb=x\n\n[a]\nk1=second\n\n"
                              "[C]\nempty=\n\n[Новый]\nКлюч=да\n\n"));
}

TEST_F(ClsIniTest, SetValueReplacesKeepingTheKeyAsWritten) {
    folder_.write(QStringLiteral("Zero/Dove.ini"), crlf("[Birds]\nDoVe=white\n"));
    ini_.setFileName(QStringLiteral("Zero\\Dove.ini"));
    // Only the value changes. The key keeps the spelling DoVe from the file, not the one passed
    // here.
    ini_.setValue(s("birds"), s("dove"), s("grey"));
    ini_.setValue(s("BIRDS"), s("Crow"), s("black"));
    ini_.setValue(s("Fish"), s("Pike"), s("green"));
    // An empty value does not remove the key: it stays and is written as "Pike=".
    ini_.setValue(s("fish"), s("pike"), QString());
    EXPECT_EQ(ini_.Value(s("Birds"), s("DOVE")), s("grey"));
    EXPECT_EQ(ini_.ValuesCount(s("Birds")), 2);
    // setValue works in memory only. The file keeps its old text until UpdateFile is called.
    EXPECT_EQ(folder_.read(QStringLiteral("Zero/Dove.ini")), crlf("[Birds]\nDoVe=white\n"));
    EXPECT_TRUE(ini_.UpdateFile());
    EXPECT_EQ(folder_.read(QStringLiteral("Zero/Dove.ini")),
              crlf("[Birds]\nDoVe=grey\nCrow=black\n\n[Fish]\nPike=\n\n"));
}

// Values set again and again, and keys and sections removed, leave every other text as it was.
TEST_F(ClsIniTest, ManyChangesKeepEveryTextThatStays) {
    // This model has no file name, so everything below happens in memory.
    ClsINI ini;
    for (int i = 0; i < 300; ++i) {
        // The value is longer in each round, from "0" up to 2990 letters and "299", so the new
        // text never has the length of the one it replaces.
        ini.setValue(s("Run"), s("report"), QString(i * 10, QLatin1Char('r')) + QString::number(i));
        ini.AddValue(QString::number(i), s("Ans"), s("ответ ") + QString::number(i));
        // Every third round removes one section: round 0 removes "0", round 3 removes "1", and
        // round 297 removes "99". Each of them was added in the same or an earlier round.
        if (i % 3 == 0)
            ini.RemoveSection(QString::number(i / 3));
        ini.setValue(s("Run"), s("r%1").arg(i % 8), QString(100, QLatin1Char('x')) + QString::number(i));
    }
    EXPECT_EQ(ini.Value(s("Run"), s("report")), QString(2990, QLatin1Char('r')) + s("299"));
    // The keys r0 to r7 are reused in turn. 299 % 8 is 3, so the last round wrote r3.
    EXPECT_EQ(ini.Value(s("Run"), s("r3")), QString(100, QLatin1Char('x')) + s("299"));
    EXPECT_EQ(ini.Value(s("299"), s("ANS")), s("ответ 299"));
    EXPECT_FALSE(ini.SectionExists(s("99")));
    EXPECT_EQ(ini.Value(s("100"), s("Ans")), s("ответ 100"));
    // Run, plus 300 numbered sections, less the 100 removed ones, makes 201.
    EXPECT_EQ(ini.SectionsCount(), 1 + 300 - 100);
    // Run was created first and stays at 1. With "0" to "99" gone, "100" follows it directly.
    EXPECT_EQ(ini.SectionName(2), s("100"));
}

TEST_F(ClsIniTest, AddSectionAppendsOnlyAnAbsentName) {
    EXPECT_FALSE(ini_.AddSection(s("b")));
    EXPECT_TRUE(ini_.AddSection(s("Д")));
    EXPECT_FALSE(ini_.AddSection(s("д")));
    EXPECT_EQ(ini_.SectionsCount(), 5);
    EXPECT_EQ(ini_.SectionName(5), s("Д"));
    EXPECT_EQ(ini_.ValuesCount(s("Д")), 0);
    // A section that never got a key is still written, as its header and a blank line.
    EXPECT_EQ(written(), crlf("[A]\nk1=1\nk2=2\nk3=3\n\n[B]\nb=x\n\n[a]\nk1=second\n\n[C]\n\n[Д]\n\n"));
}

TEST_F(ClsIniTest, NamesOutsideTheCodePageAreFoundAsTheyAreStored) {
    ini_.setValue(s("Ω"), s("Ωk"), s("1"));
    // The second call has to find the entry made by the first. If names were compared in their "?"
    // form on one side only, a second key would appear and the count below would be 2.
    ini_.setValue(s("Ω"), s("Ωk"), s("2"));
    EXPECT_EQ(ini_.Value(s("Ω"), s("Ωk")), s("2"));
    EXPECT_EQ(ini_.ValuesCount(s("Ω")), 1);
    EXPECT_FALSE(ini_.AddValue(s("Ω"), s("Ωk")));
    // Removing a section in front of Ω shifts its position, and it must still be found by name
    // afterwards.
    EXPECT_TRUE(ini_.RemoveSection(s("B")));
    EXPECT_TRUE(ini_.SectionExists(s("Ω")));
    EXPECT_FALSE(ini_.AddSection(s("Ω")));
    // The file holds what the code page can, and that is what it reads back.
    EXPECT_TRUE(ini_.UpdateFile());
    // Setting the same name again drops the model and loads the file, so from here on the names
    // are the ones the code page could hold.
    ini_.setFileName(QStringLiteral("Zero\\Sys.ini"));
    EXPECT_EQ(ini_.Value(s("?"), s("?k")), s("2"));
    EXPECT_FALSE(ini_.SectionExists(s("Ω")));
    // With B removed the order is A, a, C and then the section that was Ω, now "?".
    EXPECT_EQ(ini_.SectionName(4), s("?"));
}

// The model holds strings: what is set reads back from the same object as it was set, names
// outside the code page are told apart and found without regard to case, and only the file
// holds "?" for what the code page cannot.
TEST_F(ClsIniTest, TextsOutsideTheCodePageReadBackAsTheyWereSet) {
    struct Case {
        const char* section;
        const char* key;
        const char* value;
        const char* lookup;  // the section and key as another caller writes them
        const char* written;
    };
    const Case cases[] = {
        {"A", "k1", "café", "a", "[A]\nk1=caf?\n"},
        {"A", "Ωk", "1", "A", "[A]\n?k=1\n"},
        {"Ωmega", "k", "Ψ", "ωMEGA", "[?mega]\nk=?\n"},
        {"Zoë", "Straße", "ß", "ZOË", "[Zo?]\nStra?e=?\n"},
        {"9А", "😀", "😀 — «»", "9а", "[9А]\n?" "?=?" "? — «»\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.section + std::string(" / ") + c.key);
        // Without this, setFileName would load what the previous row wrote, and SectionName(1)
        // could be that row's section.
        QFile::remove(folder_.file(QStringLiteral("Zero/New.ini")));
        ClsINI ini;
        ini.setFileName(QStringLiteral("Zero\\New.ini"));
        ini.setValue(s(c.section), s(c.key), s(c.value));
        const QString lookupKey = s(c.key).toLower();
        EXPECT_EQ(ini.Value(s(c.section), s(c.key)), s(c.value));
        EXPECT_EQ(ini.Value(s(c.lookup), lookupKey), s(c.value));
        EXPECT_EQ(ini.SectionName(1), s(c.section));
        EXPECT_EQ(ini.ValueName(s(c.lookup), 1), s(c.key));
        EXPECT_TRUE(ini.ValueExists(s(c.lookup), lookupKey));
        // Setting through the other spelling must replace the value, not add a second key. The
        // doubled value shows that the call reached the same entry.
        ini.setValue(s(c.lookup), lookupKey, s(c.value) + s(c.value));
        EXPECT_EQ(ini.ValuesCount(s(c.section)), 1);
        EXPECT_EQ(ini.Value(s(c.section), s(c.key)), s(c.value) + s(c.value));
        // The first value is put back because the expected file text of the row is made from it.
        ini.setValue(s(c.section), s(c.key), s(c.value));
        EXPECT_TRUE(ini.UpdateFile());
        // The extra line end is the blank line that closes the section.
        EXPECT_EQ(folder_.read(QStringLiteral("Zero/New.ini")), crlf(c.written) + QStringLiteral("\r\n"));
    }
    // Names that the code page writes alike are different names.
    ClsINI ini;
    ini.setValue(s("Ω"), s("Ωk"), s("1"));
    ini.setValue(s("Σ"), s("Σk"), s("2"));
    // In the file both keys would be "?k", but in memory Σk is absent from section Ω, so it is
    // added.
    EXPECT_TRUE(ini.AddValue(s("Ω"), s("Σk"), s("3")));
    EXPECT_EQ(ini.SectionsCount(), 2);
    EXPECT_EQ(ini.Value(s("Ω"), s("Ωk")), s("1"));
    EXPECT_EQ(ini.Value(s("σ"), s("σK")), s("2"));
    EXPECT_EQ(ini.Value(s("Ω"), s("Σk")), s("3"));
    EXPECT_FALSE(ini.ValueExists(s("Σ"), s("Ωk")));
}

// A model that was written holds the bytes it wrote: it reads as before, a later change
// replaces only its own value, and texts outside the code page stay as they were set.
TEST_F(ClsIniTest, AModelWrittenReadsAndWritesAgainAsBefore) {
    // One entry comes from disk and the others are set below, so the model mixes both kinds of
    // text.
    folder_.write(QStringLiteral("Zero/New.ini"), crlf("[Файл]\nпрочитано=да\n"));
    ClsINI ini;
    ini.setFileName(QStringLiteral("Zero\\New.ini"));
    ini.setValue(s("Файл"), s("café"), s("Ψ"));
    // Thirty keys are set a hundred times each. Key n ends with the value of round 2970 + n, so
    // key 6 holds 2976.
    for (int i = 0; i < 3000; ++i)
        ini.setValue(s("Отчёт"), QString::number(i % 30), s("значение ") + QString::number(i));
    ASSERT_TRUE(ini.UpdateFile());
    const QString first = folder_.read(QStringLiteral("Zero/New.ini"));
    // Writing an unchanged model a second time must give the same text.
    ASSERT_TRUE(ini.UpdateFile());
    EXPECT_EQ(folder_.read(QStringLiteral("Zero/New.ini")), first);

    ini.setValue(s("отчёт"), s("7"), s("новое"));
    ini.AddValue(s("Ещё"), s("ключ"), s("Ω"));
    ASSERT_TRUE(ini.UpdateFile());
    EXPECT_EQ(ini.Value(s("Файл"), s("ПРОЧИТАНО")), s("да"));
    // The file has "caf?" by now, yet the object still finds the key under its real name.
    EXPECT_EQ(ini.Value(s("Файл"), s("CAFÉ")), s("Ψ"));
    EXPECT_EQ(ini.Value(s("Отчёт"), s("6")), s("значение 2976"));
    EXPECT_EQ(ini.Value(s("Отчёт"), s("7")), s("новое"));
    EXPECT_EQ(ini.Value(s("Ещё"), s("ключ")), s("Ω"));
    QString expected = first;
    // The number in the value makes the match unique: keys 17 and 27 also end in 7 but hold 2987
    // and 2997.
    expected.replace(s("7=значение 2977\r\n"), s("7=новое\r\n"));
    expected += s("[Ещё]\r\nключ=?\r\n\r\n");
    EXPECT_EQ(folder_.read(QStringLiteral("Zero/New.ini")), expected);
}

TEST_F(ClsIniTest, SettingTheFileNameLoadsTheFileAnew) {
    EXPECT_EQ(ini_.FileName(), s("Zero\\Sys.ini"));
    EXPECT_EQ(ini_.SectionsCount(), 4);

    folder_.write(QStringLiteral("Zero/Other.ini"), crlf("[X]\nx=1\n"));
    ini_.setFileName(QStringLiteral("ZERO\\other.INI"));
    // FileName returns the spelling it was given, not the one found on disk.
    EXPECT_EQ(ini_.FileName(), s("ZERO\\other.INI"));
    EXPECT_EQ(ini_.SectionsCount(), 1);
    EXPECT_FALSE(ini_.SectionExists(s("A")));

    // The file is read again: a change in memory is gone.
    ini_.setValue(s("X"), s("x"), s("2"));
    ini_.setFileName(QStringLiteral("Zero\\Other.ini"));
    EXPECT_EQ(ini_.Value(s("X"), s("x")), s("1"));

    // Writing goes to the file found without regard to case.
    ini_.setValue(s("X"), s("y"), s("3"));
    EXPECT_TRUE(ini_.UpdateFile());
    EXPECT_EQ(FileSystem::fileNames(QStringLiteral("Zero")), (QStringList{s("Other.ini"), s("Sys.ini")}));
    EXPECT_EQ(folder_.read(QStringLiteral("Zero/Other.ini")), crlf("[X]\nx=1\ny=3\n\n"));
}

TEST_F(ClsIniTest, AMissingFileLoadsEmptyAndUpdateFileCreatesIt) {
    // Loading a missing file is no error and does not create it. Only UpdateFile does.
    ini_.setFileName(QStringLiteral("Zero\\New.ini"));
    EXPECT_EQ(ini_.SectionsCount(), 0);
    EXPECT_FALSE(folder_.exists(QStringLiteral("Zero/New.ini")));
    EXPECT_TRUE(ini_.UpdateFile());
    EXPECT_TRUE(folder_.exists(QStringLiteral("Zero/New.ini")));
    // A model without sections is written as zero bytes, without even a blank line.
    EXPECT_TRUE(folder_.readBytes(QStringLiteral("Zero/New.ini")).isEmpty());
}

TEST_F(ClsIniTest, UpdateFileWithoutAFileNameWritesNothing) {
    ClsINI fresh;
    fresh.setValue(s("A"), s("k"), s("v"));
    // With no file name the answer is false and no exception, unlike a write that fails.
    EXPECT_FALSE(fresh.UpdateFile());
    EXPECT_EQ(FileSystem::fileNames(QStringLiteral("Zero")), QStringList{s("Sys.ini")});
}

TEST_F(ClsIniTest, UpdateFileReplacesTheFileAtomically) {
    const QByteArray before = folder_.readBytes(QStringLiteral("Zero/Sys.ini"));
    ini_.setValue(s("A"), s("k1"), s("changed"));
    QByteArray onDisk;
    // The hook runs when the new content is ready but not yet in place, and records what a reader
    // would see at that moment.
    FileSystem::setBeforeCommitHook([&] { onDisk = folder_.readBytes(QStringLiteral("Zero/Sys.ini")); });
    const bool updated = ini_.UpdateFile();
    // The hook refers to local variables, so it is cleared before they go out of scope and before
    // other tests write files.
    FileSystem::setBeforeCommitHook({});
    EXPECT_TRUE(updated);
    // Until the new content is complete the old file stays whole.
    EXPECT_EQ(onDisk, before);
    EXPECT_EQ(folder_.readBytes(QStringLiteral("Zero/Sys.ini")),
              QByteArray("[A]\r\nk1=changed\r\nk2=2\r\nk3=3\r\n\r\n[B]\r\nb=x\r\n\r\n"
                         "[a]\r\nk1=second\r\n\r\n[C]\r\n\r\n"));
    // No temporary file is left beside the target.
    EXPECT_EQ(FileSystem::fileNames(QStringLiteral("Zero")), QStringList{s("Sys.ini")});
}

TEST_F(ClsIniTest, AFailedWriteReachesTheCallerAndKeepsTheModel) {
    // The missing folder does not matter when loading. It shows only when UpdateFile tries to
    // write.
    ini_.setFileName(QStringLiteral("Nope\\Sys.ini"));
    ini_.setValue(s("A"), s("k"), s("v"));
    try {
        ini_.UpdateFile();
        ADD_FAILURE() << "no error";
    } catch (const Error& e) {
        EXPECT_EQ(e.number(), Error::PathNotFound) << e.what();
    }
    FileSystem::makeFolders(QStringLiteral("Nope"));
    // The value is not set again after the failure, so the text checked below comes from the model
    // that survived it.
    EXPECT_TRUE(ini_.UpdateFile());
    EXPECT_EQ(folder_.read(QStringLiteral("Nope/Sys.ini")), crlf("[A]\nk=v\n\n"));
}

TEST_F(ClsIniTest, AFileThatCannotBeReadLeavesAnEmptyModel) {
    // Reading this file's first byte fails although it is a file.
    const QString unreadable = QStringLiteral("/proc/self/mem");
    // The path exists only on systems with a proc file system. Elsewhere the test is skipped
    // rather than failed.
    if (!FileSystem::isFile(unreadable))
        GTEST_SKIP() << "no unreadable file here";
    EXPECT_THROW(ini_.setFileName(unreadable), Error);
    // After the failed load the new name stays and the four sections of the old file are gone, so
    // the old content cannot be written under the new name.
    EXPECT_EQ(ini_.FileName(), unreadable);
    EXPECT_EQ(ini_.SectionsCount(), 0);
}

}  // namespace
