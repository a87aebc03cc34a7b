// The language files and Sys.ini as the build lays them out in the program folder.

#include "core/scramble.h"
#include "platform/files/clsini.h"
#include "platform/files/filesystem.h"
#include "platform/text/codepage.h"
#include "support/tempprogramfolder.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

#include <vector>

using platform::files::FileSystem;
using platform::text::CodePage;

namespace {

// How a window reads a text, and so which markers it turns into something else.
enum class Reader {
    Plain,       // as it stands
    LangText,    // "%st" becomes a line break, then "%5" a percent sign
    LineBreaks,  // "%st" becomes a line break
    Error,       // "%1" becomes a line break
};

// One key a window reads and what its value must satisfy. The tables fill it by position, so the
// order of the fields matters: {"001"} alone means plain reading, no placeholders and a value that
// is not empty.
struct Text {
    QString key;
    Reader reader = Reader::Plain;
    // Placeholders the reader replaces by values; the text must hold each.
    QStringList placeholders = {};
    // Present, but left empty on purpose.
    bool blank = false;
};

struct Section {
    QString name;
    std::vector<Text> texts;
};

constexpr Reader Plain = Reader::Plain;
constexpr Reader LangText = Reader::LangText;
constexpr Reader Error = Reader::Error;

// The question editor numbers its controls and menu items in its stored order. Its buttons,
// labels and frames take a caption and a tooltip, its menu items a caption.
const char* const editorControls[] = {
    "001", "003", "004", "007", "008", "009", "010", "011", "012", "017", "018", "019", "020",
    "021", "022", "023", "024", "025", "026", "028", "029", "030", "031", "032", "036", "037",
    "040", "043", "044", "045", "046", "047", "048", "051", "052", "055", "056", "057", "058",
    "059", "060", "061", "064", "065", "068", "069", "071", "076", "081"};
// The two frames whose caption line carries an option button instead.
const QStringList editorBlankCaptions = {QStringLiteral("040.CAP"), QStringLiteral("045.CAP")};
constexpr int firstEditorMenu = 84;
constexpr int lastEditorMenu = 117;
// The attachment types' menu items: saving a question finds the type by the caption.
const QStringList attachmentTypeCaptions = {QStringLiteral("114.CAP"), QStringLiteral("115.CAP"),
                                            QStringLiteral("116.CAP"), QStringLiteral("117.CAP")};
const QStringList editorSeparators = {QStringLiteral("092.CAP"), QStringLiteral("101.CAP")};

// Puts the RGF section together from a fixed list of 18 S texts and 132 generated keys: 49
// controls with a caption and a tooltip each, plus the 34 menu captions from 84 to 117, both ends
// included.
Section editorSection() {
    Section rgf{"RGF",
                {{"S.1"}, {"S.2"}, {"S.4"}, {"S.5"}, {"S.6", Reader::LineBreaks}, {"S.7"},
                 {"S.8"}, {"S.9"}, {"S.10"}, {"S.11"}, {"S.12"}, {"S.13"}, {"S.14"}, {"S.15"},
                 {"S.16"}, {"S.17"}, {"S.18"}, {"S.19"}}};
    QStringList keys;
    for (const char* stem : editorControls)
        keys << QLatin1String(stem) + QStringLiteral(".CAP")
             << QLatin1String(stem) + QStringLiteral(".TTT");
    // The padding matters because the keys are three digits wide: 84 becomes "084.CAP", 117 stays
    // "117.CAP".
    for (int n = firstEditorMenu; n <= lastEditorMenu; ++n)
        keys << QString::number(n).rightJustified(3, QLatin1Char('0')) + QStringLiteral(".CAP");
    // Only a key in editorBlankCaptions becomes blank, so "040.CAP" must be empty while its
    // tooltip "040.TTT" must still hold text.
    for (const QString& key : keys)
        rgf.texts.push_back({key, Plain, {}, editorBlankCaptions.contains(key)});
    return rgf;
}

// Every text the windows read, by section: the contract of the language files.
std::vector<Section> languageContract() {
    // Each entry lists key, reader, placeholders and blank in that order, so an entry with
    // placeholders has to spell out Plain to reach them, as ERROR 003 does. The reader decides
    // through foreignMarkers which markers a text may hold, so it has to change together with the
    // way a window reads the text.
    return {
        {"ERROR",
         {{"000", Error}, {"001"}, {"002"}, {"003", Plain, {"%bs", "%ra", "%sp"}}, {"700", Error},
          {"701", Error}, {"703", Error}, {"704", Error}, {"710", Error}}},
        {"GGF", {{"01"}, {"02"}, {"03"}, {"04"}, {"05", Error}, {"07"}, {"08"}}},
        {"BGF",
         {{"004.C"}, {"004.T"}, {"006.C"}, {"006.T"}, {"007.C"}, {"007.T"}, {"008.C"}, {"008.T"},
          {"009.C"}, {"009.T"},
          // The hidden administrator spot shows nothing.
          {"010.C", Plain, {}, true}, {"010.T", Plain, {}, true},
          {"S1", LangText}, {"S2", LangText, {"%Groupname", "%Username"}}, {"S3", LangText},
          {"S4", LangText}, {"S5", LangText, {"%Testname"}}}},
        {"NGF",
         {{"S4", LangText}, {"S5", LangText}, {"S6", LangText}, {"S7", LangText},
          {"S9", LangText}, {"S11", LangText}, {"S13", LangText}}},
        {"AGF",
         {{"S0", LangText}, {"S1", LangText}, {"S3"}, {"S4", LangText}, {"S5", LangText},
          {"S6", LangText}, {"S7", LangText}, {"S8", LangText}, {"S9", LangText},
          {"S10", LangText}, {"T0", LangText}, {"T1", LangText}, {"T2", LangText}}},
        {"FGF",
         {{"01"}, {"02"}, {"03"}, {"04"}, {"05"}, {"06"}, {"07"}, {"08"}, {"09"}, {"10"}, {"11"},
          {"12"}, {"13"}, {"14"}, {"15"}, {"16"}}},
        editorSection(),
        {"KGF",
         {{"S0", LangText}, {"S1", LangText}, {"S2", LangText}, {"S3", LangText},
          {"S4", LangText}, {"S5", LangText}, {"S6", LangText}, {"S7", LangText},
          {"S8", LangText}, {"S9", LangText}, {"S10", LangText}, {"S11", LangText},
          {"S20", LangText}, {"S21", LangText}, {"S30", LangText}, {"S31", LangText},
          {"S32", LangText}, {"S33", LangText}, {"S34", LangText}, {"S35", LangText},
          {"S50"}, {"S51", LangText}, {"S52", LangText}, {"Test"}}},
        {"SGF",
         {{"S0"}, {"S1", LangText}, {"S2", LangText}, {"S5", LangText}, {"S6", LangText},
          {"S7", LangText}, {"S8", LangText}, {"S9", LangText}, {"S10", LangText},
          {"S12", LangText}, {"S13", LangText}, {"S14", LangText}, {"S15", LangText},
          {"S16", LangText}, {"S17", LangText}, {"T0", LangText}, {"T1", LangText},
          {"T2", LangText}, {"T3", LangText}, {"T4", LangText}, {"T5", LangText},
          {"T6", LangText}, {"T7", LangText}, {"T8", LangText}, {"T9", LangText}}},
        {"MGF", {{"S0", LangText}}},
        {"Added", {{"1"}, {"2"}}},
    };
}

// Markers that would show as they stand, because the text's reader does not replace them.
QStringList foreignMarkers(Reader reader) {
    // The answer is the set of %st, %1 and %5 minus what the reader replaces. The test looks for a
    // marker anywhere in the text, so "%1" also catches "%10". A new reader needs a case of its
    // own, or its texts go unchecked with the empty list at the end.
    switch (reader) {
    case Reader::Plain:
        return {QStringLiteral("%st"), QStringLiteral("%1"), QStringLiteral("%5")};
    case Reader::LangText:
        return {QStringLiteral("%1")};
    case Reader::LineBreaks:
        return {QStringLiteral("%1"), QStringLiteral("%5")};
    case Reader::Error:
        return {QStringLiteral("%st"), QStringLiteral("%5")};
    }
    return {};
}

const QString languages[] = {QStringLiteral("Russian"), QStringLiteral("English")};

QString languageFile(const QString& language) {
    return QStringLiteral("Zero\\") + language + QStringLiteral("=LANG.TXT");
}

ClsINI load(const QString& path) {
    ClsINI ini;
    ini.setFileName(path);
    return ini;
}

std::string where(const QString& language, const Section& section, const Text& text) {
    return QStringList{language, section.name, text.key}.join(QLatin1Char(' ')).toStdString();
}

class ProgramFilesTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture object for each test, so each one starts with a program
    // folder of its own. No test names this member: they use paths relative to the program folder,
    // which therefore has to exist before the test body runs.
    TempProgramFolder folder_{TempProgramFolder::Content::ProgramData};
};

TEST_F(ProgramFilesTest, AreLaidOutInTheCodePageWithCrLfLineEnds) {
    QStringList files = {QStringLiteral("Zero\\Sys.ini")};
    for (const QString& language : languages)
        files << languageFile(language);
    for (const QString& file : files) {
        SCOPED_TRACE(file.toStdString());
        ASSERT_TRUE(FileSystem::isFile(file));
        const QByteArray bytes = FileSystem::readBytes(file);
        // An empty file would pass the counts below with zero on every side, so it is ruled out
        // first.
        ASSERT_FALSE(bytes.isEmpty());
        EXPECT_TRUE(bytes.endsWith("\r\n"));
        // Each CR LF pair adds one to all three counts, so equal counts mean that no CR or LF
        // stands alone: "a\r\nb\n" has one pair but two LF and fails.
        EXPECT_EQ(bytes.count("\r\n"), bytes.count('\n'));
        EXPECT_EQ(bytes.count("\r\n"), bytes.count('\r'));
        // The repo's UTF-8 text in the code page, without a byte-order mark (whether its bytes
        // also form UTF-8 says nothing).
        EXPECT_FALSE(CodePage::isUtf8(bytes));
        // The program path becomes a source path by turning its backslashes: Zero\Sys.ini is read
        // from data/Zero/Sys.ini. The copy is needed because replace changes the string in place
        // and file is const.
        QFile source(QStringLiteral(EXAMINER_SOURCE_DIR "/data/") + QString(file).replace(u'\\', u'/'));
        ASSERT_TRUE(source.open(QIODevice::ReadOnly));
        // Compares text and not bytes, because the two files differ in encoding; toCrLf evens out
        // the line ends of the source first. A character lost or changed on the way into the code
        // page shows up here as a difference.
        EXPECT_EQ(CodePage::decode(bytes), CodePage::toCrLf(QString::fromUtf8(source.readAll())));
    }
}

TEST_F(ProgramFilesTest, LanguageFilesHoldEveryTextTheWindowsRead) {
    for (const QString& language : languages) {
        const ClsINI ini = load(languageFile(language));
        for (const Section& section : languageContract()) {
            for (const Text& text : section.texts) {
                SCOPED_TRACE(where(language, section, text));
                ASSERT_TRUE(ini.ValueExists(section.name, text.key));
                // Works both ways: an ordinary text must not be empty, and a blank one such as BGF
                // 010.C must not have gained any text.
                EXPECT_EQ(ini.Value(section.name, text.key).isEmpty(), text.blank)
                    << ini.Value(section.name, text.key).toStdString();
            }
        }
    }
}

TEST_F(ProgramFilesTest, LanguageTextsHoldTheirPlaceholdersAndNoMarkerTheirReaderKeeps) {
    for (const QString& language : languages) {
        const ClsINI ini = load(languageFile(language));
        for (const Section& section : languageContract()) {
            for (const Text& text : section.texts) {
                const QString value = ini.Value(section.name, text.key);
                SCOPED_TRACE(where(language, section, text) + ": " + value.toStdString());
                for (const QString& marker : foreignMarkers(text.reader))
                    EXPECT_FALSE(value.contains(marker)) << marker.toStdString();
                // Tests that each name is there, not how often or where: BGF S2 needs both
                // %Groupname and %Username, in either order.
                for (const QString& placeholder : text.placeholders)
                    EXPECT_TRUE(value.contains(placeholder)) << placeholder.toStdString();
            }
        }
    }
}

// The English file says everything the Russian one does, with the same placeholders: no text
// of it falls back to Russian.
TEST_F(ProgramFilesTest, TheEnglishFileHoldsEveryTextOfTheRussianOneWithItsPlaceholders) {
    const ClsINI russian = load(languageFile(QStringLiteral("Russian")));
    const ClsINI english = load(languageFile(QStringLiteral("English")));
    // The alternatives are tried from left to right, so %st has to come first: in "%stwrong" it is
    // cut off as the line break, where %[A-Za-z]+ would swallow the whole word. Digits count one
    // at a time, so "%10" gives "%1".
    static const QRegularExpression placeholder(QStringLiteral("%st|%[A-Za-z]+|%[0-9]"));
    const auto placeholders = [](const QString& text) {
        QStringList found;
        auto matches = placeholder.globalMatch(text);
        while (matches.hasNext())
            found << matches.next().captured();
        // Sorting lets a translation move its placeholders about. Repeats stay in the list, so a
        // text with %file twice differs from one that has it once.
        found.sort();
        return found;
    };
    long texts = 0;
    for (long s = 1; s <= russian.SectionsCount(); ++s) {
        const QString section = russian.SectionName(s);
        // The inner loop walks the Russian keys, so a key only the English file has would show up
        // just in this count.
        EXPECT_EQ(english.ValuesCount(section), russian.ValuesCount(section)) << section.toStdString();
        for (long k = 1; k <= russian.ValuesCount(section); ++k) {
            const QString key = russian.ValueName(section, k);
            SCOPED_TRACE((section + u' ' + key).toStdString());
            ++texts;
            ASSERT_TRUE(english.ValueExists(section, key));
            // The sample names its own language.
            if (section == QStringLiteral("KGF") && key == QStringLiteral("Test"))
                continue;
            EXPECT_EQ(placeholders(english.Value(section, key)), placeholders(russian.Value(section, key)))
                << english.Value(section, key).toStdString();
        }
    }
    EXPECT_EQ(english.SectionsCount(), russian.SectionsCount());
    // Had the Russian file come back empty, the loops would have checked nothing and passed; the
    // floor on the total rules that out.
    EXPECT_GT(texts, 400);
}

TEST_F(ProgramFilesTest, LanguageFilesNameEachSectionAndKeyOnce) {
    // Of two equal names only the first is ever read.
    for (const QString& language : languages) {
        SCOPED_TRACE(language.toStdString());
        const ClsINI ini = load(languageFile(language));
        QSet<QString> sections;
        for (long s = 1; s <= ini.SectionsCount(); ++s) {
            const QString section = ini.SectionName(s);
            // Upper case on both sides makes two names equal when they differ only in case, so
            // "Kgf" next to "KGF" is a repeat.
            EXPECT_FALSE(sections.contains(section.toUpper())) << section.toStdString();
            sections.insert(section.toUpper());
            // Starts empty for each section, because the same key may stand in several: S0 is in
            // AGF, KGF, SGF and MGF.
            QSet<QString> keys;
            for (long k = 1; k <= ini.ValuesCount(section); ++k) {
                const QString key = ini.ValueName(section, k);
                EXPECT_FALSE(keys.contains(key.toUpper()))
                    << section.toStdString() << ' ' << key.toStdString();
                keys.insert(key.toUpper());
            }
        }
    }
}

TEST_F(ProgramFilesTest, EditorMenusKeepTheirSeparatorsAndTellTheAttachmentTypesApart) {
    for (const QString& language : languages) {
        SCOPED_TRACE(language.toStdString());
        const ClsINI ini = load(languageFile(language));
        QStringList captions;
        for (const QString& key : attachmentTypeCaptions)
            captions << ini.Value(QStringLiteral("RGF"), key);
        // A set drops repeats, so four captions of which two are alike give 3 against 4. Equal
        // captions would make the lookup by caption ambiguous when a question is saved.
        EXPECT_EQ(QSet<QString>(captions.begin(), captions.end()).size(), captions.size())
            << captions.join(QStringLiteral(", ")).toStdString();
        // This calls for an exact "-", where the contract test is content with anything that is
        // not empty.
        for (const QString& key : editorSeparators)
            EXPECT_EQ(ini.Value(QStringLiteral("RGF"), key), QStringLiteral("-"))
                << key.toStdString();
    }
}

TEST_F(ProgramFilesTest, SysIniSwitchesTheLogOnWithTheShippedSkinAndAnInstalledLanguage) {
    const ClsINI sys = load(QStringLiteral("Zero\\Sys.ini"));
    EXPECT_EQ(sys.Value(QStringLiteral("Advance"), QStringLiteral("Logs")), QStringLiteral("1"));
    const QString skin = sys.Value(QStringLiteral("Advance"), QStringLiteral("Skin"));
    EXPECT_EQ(skin, QStringLiteral("Sky"));
    // The skin's name is also the name of its folder: with "Sky" the file is Face\Sky\Main.ini.
    // The setting and the folder have to be changed together.
    EXPECT_TRUE(FileSystem::isFile(QStringLiteral("Face\\") + skin + QStringLiteral("\\Main.ini")));
    const QString language = sys.Value(QStringLiteral("Advance"), QStringLiteral("ILang"));
    EXPECT_EQ(language, QStringLiteral("Russian"));
    EXPECT_TRUE(FileSystem::isFile(languageFile(language)));
}

TEST_F(ProgramFilesTest, SysIniStoresTheDefaultPasswordBetweenTwoPads) {
    const ClsINI sys = load(QStringLiteral("Zero\\Sys.ini"));
    const QString dove = sys.Value(QStringLiteral("Main"), QStringLiteral("DoVe"));
    // Each stored character takes up four characters of scrambled text: one pad, five of the
    // password and one more pad make 7, so 28 in all.
    ASSERT_EQ(dove.size(), 4 * 7) << dove.toStdString();
    const QString stored = UnscrambleText(dove, true);
    // The length must hold before the slices below: front and back need a string that is not
    // empty, and mid(1, 5) leaves out exactly one pad on each side.
    ASSERT_EQ(stored.size(), 7) << stored.toStdString();
    EXPECT_EQ(stored.mid(1, 5), QStringLiteral("admin"));
    for (const QChar pad : {stored.front(), stored.back()}) {
        EXPECT_GE(pad.unicode(), 60);
        EXPECT_LE(pad.unicode(), 79);
    }
}

TEST_F(ProgramFilesTest, SysIniHoldsAFileFilterForEveryAttachmentTypeAndThePhoto) {
    struct Filter {
        const char* key;
        const char* patterns;
    };
    const Filter filters[] = {
        {"0", "*.rtf"},
        {"1", "*.bmp;*.jpg;*.jpeg;*.gif;*.png"},
        {"2", "*.wav;*.mp3;*.ogg"},
        {"3", "*.mp4;*.webm;*.avi"},
        {"PHOTO", "*.bmp;*.jpg;*.jpeg;*.gif;*.png"},
    };
    const ClsINI sys = load(QStringLiteral("Zero\\Sys.ini"));
    for (const Filter& filter : filters) {
        const QString value = sys.Value(QStringLiteral("Added"), QLatin1String(filter.key));
        SCOPED_TRACE(std::string(filter.key) + ": " + value.toStdString());
        // Pairs of a description and its patterns: the type's first, all files last.
        const QStringList parts = value.split(QLatin1Char('|'));
        // Splitting keeps empty parts, so a missing description still counts and is caught by its
        // own check below; a trailing bar would make five parts. The four indexes below rely on
        // this size.
        ASSERT_EQ(parts.size(), 4);
        EXPECT_FALSE(parts[0].isEmpty());
        EXPECT_EQ(parts[1], QLatin1String(filter.patterns));
        EXPECT_FALSE(parts[2].isEmpty());
        EXPECT_EQ(parts[3], QStringLiteral("*.*"));
    }
}

}  // namespace
