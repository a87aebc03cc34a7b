// The INI text as ClsINI reads and rewrites it.

#include "platform/files/clsini.h"
#include "platform/files/filesystem.h"
#include "platform/text/codepage.h"
#include "support/tempprogramfolder.h"

#include <gtest/gtest.h>

using platform::files::FileSystem;
using platform::text::CodePage;

namespace {

// Writes INI bytes into a temporary program folder, lets ClsINI parse them, and checks its
// lookups, its counts and the text it saves. Most tests go through load, which puts the bytes on
// disk and points the fixture's ini_ at them; rewritten then saves over the same file and decodes
// it, so what it returns is the parsed content and no longer the loaded bytes. Expected texts are
// UTF-8 literals with plain line feeds, and crlf gives them the line ends of a saved file.
QString crlf(const char* text) { return CodePage::toCrLf(QString::fromUtf8(text)); }

class ClsIniReadingTest : public testing::Test {
protected:
    // Loads the bytes as the file Zero\Case.ini.
    void load(const QByteArray& bytes) {
        FileSystem::makeFolders(QStringLiteral("Zero"));
        FileSystem::writeBytes(QStringLiteral("Zero\\Case.ini"), bytes);
        // This call does the reading, so the file must be written first. Tests load many times
        // into the same ini_: a repeated call with an unchanged name has to read again and drop
        // the sections of the text before.
        ini_.setFileName(QStringLiteral("Zero\\Case.ini"));
    }
    // The text passes through the code page, so it may hold only characters of that page; UTF-8
    // input needs the overload taking bytes.
    void load(const QString& text) { load(CodePage::encode(text)); }

    // What UpdateFile writes back, decoded.
    QString rewritten() {
        // EXPECT_TRUE, because googletest's fatal ASSERT macros need a function that returns void.
        // After a failed update the caller therefore still compares whatever the file holds.
        EXPECT_TRUE(ini_.UpdateFile());
        return FileSystem::readText(QStringLiteral("Zero\\Case.ini"));
    }

    // Declared before ini_, so the folder is made first and outlives the object that works in it.
    TempProgramFolder folder_;
    ClsINI ini_;
};

// Each text is read and written back: the rewrite shows every section, key and value in order.
TEST_F(ClsIniReadingTest, TheRewriteShowsWhatWasRead) {
    struct Case {
        const char* what;
        const char* text;
        const char* written;
    };
    // A line that opens with "[" is not tried as a key line: in the fifth case "[C=5" vanishes
    // instead of becoming key "[C" with value "5", and d=4 after the unclosed "[B" still lands in
    // [A].
    const Case cases[] = {
        {"a semicolon in the first column is a comment, after spaces it starts a key",
         "[A]\n;k=1\n  ;k=2\n", "[A]\n;k=2\n\n"},
        {"spaces around a line are trimmed, tabs are not", "   [A]   \n  k=v  \n\tt=1\t\n",
         "[A]\nk=v\n\tt=1\t\n\n"},
        {"text after the closing bracket is ignored", "[A] first ] note\nk=v\n", "[A]\nk=v\n\n"},
        {"the name is not trimmed and may hold an opening bracket", "[ [A ]\n", "[ [A ]\n\n"},
        {"\"[]\" and \"[\" without \"]\" are skipped; their keys stay in the section before",
         "[A]\na=1\n[]\nb=2\n[]B\nc=3\n[B\nd=4\n[C=5\n", "[A]\na=1\nb=2\nc=3\nd=4\n\n"},
        {"the same name twice gives two sections", "[A]\nk=1\n[a]\nk=2\n",
         "[A]\nk=1\n\n[a]\nk=2\n\n"},
        {"duplicate keys stay in their order", "[A]\nk=1\nK=2\nk=3\n", "[A]\nk=1\nK=2\nk=3\n\n"},
        {"key and value are not trimmed", "[A]\nk = v\n", "[A]\nk = v\n\n"},
        {"a value may hold \"=\"", "[A]\nk==v=\n", "[A]\nk==v=\n\n"},
        {"a line ending in \"=\" holds an empty value", "[A]\nk=\n", "[A]\nk=\n\n"},
        {"a line without \"=\" or starting with it is skipped", "[A]\nno value\n=v\n  =w\nk=v\n",
         "[A]\nk=v\n\n"},
        {"key lines before the first section are ignored", "k=0\n;c\n[A]\nk=1\n", "[A]\nk=1\n\n"},
        {"comments and blank lines are dropped, every section ends with one empty line",
         "\n;head\n[A]\n\n   \nk=v\n\n\n;x\n[B]\n[C]\nc=1", "[A]\nk=v\n\n[B]\n\n[C]\nc=1\n\n"},
        {"Cyrillic names and values", "[Раздел]\nКлюч=Значение ё\n", "[Раздел]\nКлюч=Значение ё\n\n"},
        {"an empty text", "", ""},
        {"only comments and key lines", ";c\nk=v\n", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        load(crlf(c.text));
        EXPECT_EQ(rewritten(), crlf(c.written));
    }
}

TEST_F(ClsIniReadingTest, EveryLineEndReads) {
    // The last text mixes the line ends. Its "\n\r" may count as one end or as two, since an extra
    // blank line changes nothing in the result.
    const char* texts[] = {
        "[A]\r\nk=1\r\n\r\n[B]\r\nk=2\r\n",
        "[A]\nk=1\n\n[B]\nk=2",
        "[A]\rk=1\r\r[B]\rk=2\r",
        "[A]\r\nk=1\n\r[B]\rk=2\r\n",
    };
    for (const char* text : texts) {
        SCOPED_TRACE(QByteArray(text).toHex(' ').toStdString());
        // The explicit QByteArray picks the overload that leaves the bytes alone, so each line end
        // reaches the file as written here.
        load(QByteArray(text));
        EXPECT_EQ(ini_.SectionsCount(), 2);
        EXPECT_EQ(ini_.Value(QStringLiteral("A"), QStringLiteral("k")), QStringLiteral("1"));
        EXPECT_EQ(ini_.Value(QStringLiteral("B"), QStringLiteral("k")), QStringLiteral("2"));
        EXPECT_EQ(rewritten(), crlf("[A]\nk=1\n\n[B]\nk=2\n\n"));
    }
}

TEST_F(ClsIniReadingTest, LookupsFindTheFirstMatchWithoutRegardToCase) {
    load(crlf("[Main]\nDoVe=bird\nk = v\nempty=\neq==v=\ndup=1\nDUP=2\n[main]\nother=x\n"
              "[Группа]\nИмя=Ёж\n"));
    struct Case {
        const char* section;
        const char* key;
        QString value;
    };
    // "k = v" is stored as key "k " with value " v", so the key is found with its trailing space
    // and missing without it.
    const Case cases[] = {
        {"MAIN", "dove", QStringLiteral("bird")},
        {"main", "k ", QStringLiteral(" v")},
        {"Main", "k", ClsINI::missing()},
        {"Main", "empty", QString()},
        {"Main", "eq", QStringLiteral("=v=")},  // the first "=" divides key and value
        {"Main", "eq=", ClsINI::missing()},
        {"Main", "dup", QStringLiteral("1")},
        {"Main", "other", ClsINI::missing()},  // only the first [Main] is searched
        {"группа", "ИМЯ", QStringLiteral("Ёж")},
        {"ГРУППА", "имя", QStringLiteral("Ёж")},
        {"Missing", "dove", ClsINI::missing()},
    };
    for (const Case& c : cases) {
        const QString section = QString::fromUtf8(c.section);
        const QString key = QString::fromUtf8(c.key);
        SCOPED_TRACE(section.toStdString() + " / " + key.toStdString());
        EXPECT_EQ(ini_.Value(section, key), c.value);
        // A key with an empty value exists: "empty" gives a text of length 0, which differs from
        // missing().
        EXPECT_EQ(ini_.ValueExists(section, key), c.value != ClsINI::missing());
    }
    EXPECT_EQ(ini_.SectionsCount(), 3);
    // The six are DoVe, "k ", empty, eq, dup and DUP: duplicates count separately, and the second
    // [main] adds nothing.
    EXPECT_EQ(ini_.ValuesCount(QStringLiteral("MAIN")), 6);
    EXPECT_EQ(ini_.ValuesCount(QStringLiteral("Missing")), -1);
    // Sections and keys are numbered from 1, so 2 is the second [main] here and "k " below.
    EXPECT_EQ(ini_.SectionName(2), QStringLiteral("main"));
    EXPECT_EQ(ini_.ValueName(QStringLiteral("Main"), 2), QStringLiteral("k "));
}

// A capital letter of the code page followed by one of its signs forms a UTF-8 sequence (D0 B9
// is "й" in UTF-8); such a file is still in the code page. Only the byte-order mark makes
// UTF-8, and a rewrite is in the code page either way.
TEST_F(ClsIniReadingTest, OnlyAByteOrderMarkMakesAFileUtf8) {
    const char* texts[] = {"Р№", "ТЁ", "Дё", "Ы«", "Я»", "Ж—", "Э–", "Р№ТЁ Ы«Я»"};
    for (const char* text : texts) {
        const QString value = QString::fromUtf8(text);
        // Already in the form a rewrite takes, with CRLF and one empty line closing the section,
        // so the saved bytes can be compared whole.
        const QString file = crlf("[Group]\n2=") + value + crlf("\nName") + value + QStringLiteral("=x\r\n\r\n");
        const QByteArray codePage = CodePage::encode(file);
        SCOPED_TRACE(codePage.toHex(' ').toStdString());
        for (const bool mark : {false, true}) {
            SCOPED_TRACE(mark ? "with the byte-order mark" : "without it");
            load(mark ? QByteArrayLiteral("\xef\xbb\xbf") + file.toUtf8() : codePage);
            // Marked and unmarked files alternate on the same object, so the flag must also fall
            // back to false on the next load.
            EXPECT_EQ(ini_.readFromUtf8(), mark);
            EXPECT_EQ(ini_.Value(QStringLiteral("GROUP"), QStringLiteral("2")), value);
            EXPECT_EQ(ini_.ValueName(QStringLiteral("group"), 2), QStringLiteral("Name") + value);
            // Fatal, because without a rewrite the unmarked file still holds the loaded bytes, and
            // the comparison below would pass for nothing.
            ASSERT_TRUE(ini_.UpdateFile());
            EXPECT_EQ(FileSystem::readBytes(QStringLiteral("Zero\\Case.ini")).toHex(' '), codePage.toHex(' '));
        }
    }
}

// Names set in memory, and names read from a file (all but the characters that make a line
// something else).
TEST_F(ClsIniReadingTest, NamesMatchWhenTheirUpperCaseIsEqualForEveryCharacterOfTheCodePage) {
    for (const bool fromFile : {false, true}) {
        SCOPED_TRACE(fromFile ? "read from a file" : "set in memory");
        for (int a = 0; a < 256; ++a) {
            const QString name(CodePage::character(a));
            // These characters cannot stand as a whole name in a file: a space is trimmed away,
            // "]" would give "[]]", which reads as an empty name, and ";" would start a comment.
            // They still take part as the other name below.
            if (fromFile && QStringLiteral(" \r\n[]=;").contains(name))
                continue;
            ClsINI ini;
            if (fromFile)
                load(QStringLiteral("[%1]\r\n%1=x\r\n").arg(name));
            else
                ini.setValue(name, name, QStringLiteral("x"));
            const ClsINI& names = fromFile ? ini_ : ini;
            for (int b = 0; b < 256; ++b) {
                const QString other(CodePage::character(b));
                // For example, codes B8 "ё" and A8 "Ё" share the upper case "Ё" and must find each
                // other.
                const bool same = name.toUpper() == other.toUpper();
                // Reports only mismatches, as the loops compare over 130,000 pairs. The message
                // tells what the lookup did, not what was expected.
                if (names.SectionExists(other) != same || names.ValueExists(name, other) != same)
                    ADD_FAILURE() << "codes " << a << " and " << b << (same ? " do not match" : " match");
            }
        }
    }
}

TEST_F(ClsIniReadingTest, TheMissingValueIsOneNulCharacter) {
    const ClsINI empty;
    const QString value = empty.Value(QStringLiteral("A"), QStringLiteral("k"));
    // The length tells a missing value from an empty one, which has no characters.
    EXPECT_EQ(value.size(), 1);
    EXPECT_EQ(value.at(0), QChar(0));
    EXPECT_EQ(value, ClsINI::missing());
    EXPECT_EQ(empty.ValuesCount(QStringLiteral("A")), -1);
    EXPECT_EQ(empty.SectionsCount(), 0);
    EXPECT_TRUE(empty.FileName().isEmpty());
}

TEST_F(ClsIniReadingTest, AWrittenFileHoldsTheCodePageWithCrLf) {
    // The file does not exist yet; the name only says where UpdateFile will write what is set in
    // memory.
    ini_.setFileName(QStringLiteral("Zero\\Case.ini"));
    ini_.setValue(QStringLiteral("Тест"), QStringLiteral("Имя"), QStringLiteral("Ёж №1"));
    ini_.setValue(QStringLiteral("Тест"), QStringLiteral("k"), QString());
    ini_.AddSection(QStringLiteral("Пусто"));
    FileSystem::makeFolders(QStringLiteral("Zero"));
    ASSERT_TRUE(ini_.UpdateFile());
    // The literal is split after \xB9 because a hex escape takes in every hex digit that follows,
    // and the "1" would become part of it.
    EXPECT_EQ(folder_.readBytes(QStringLiteral("Zero/Case.ini")).toHex(' '),
              QByteArray("[\xD2\xE5\xF1\xF2]\r\n"
                         "\xC8\xEC\xFF=\xA8\xE6 \xB9" "1\r\n"
                         "k=\r\n"
                         "\r\n"
                         "[\xCF\xF3\xF1\xF2\xEE]\r\n"
                         "\r\n")
                  .toHex(' '));
}

}  // namespace
