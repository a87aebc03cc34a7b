#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

// An INI text held in memory as ordered sections of ordered keys, written back whole.
// Section and key names match without regard to case; the first match wins, and a key is
// looked up only in the first section of its name. A key that is absent reads as the missing
// value, a string of the one character NUL.
//
// The model holds strings; only the file is in the code page. Names and values read from a
// file, or written to it, are slices of its bytes, so a large file (a results log) costs little
// more memory than its size and a rewrite copies what did not change; what is set in memory is
// kept as given, also where the code page has no such character.
class ClsINI {
public:
    ClsINI() = default;

    // The missing value: one NUL character.
    static QString missing();

    bool RemoveSection(const QString& Section);
    bool SectionExists(const QString& Section) const;
    // False when the file name is empty; otherwise rewrites the file whole (atomically).
    bool UpdateFile();
    bool ValueExists(const QString& Section, const QString& ValueName) const;
    // The name of key number Index (from 1) of the first section of that name.
    QString ValueName(const QString& Section, long Index) const;
    bool RemoveValue(const QString& Section, const QString& ValueName);
    // Appends the key (and the section when there is none); false when the key exists.
    bool AddValue(const QString& Section, const QString& ValueName, const QString& lValue = QString());
    // The number of keys of the first section of that name; -1 when there is none.
    long ValuesCount(const QString& Section) const;
    QString Value(const QString& Section, const QString& ValueName) const;
    void setValue(const QString& Section, const QString& ValueName, const QString& vData);
    // The name of section number Index (from 1).
    QString SectionName(long Index) const;
    bool AddSection(const QString& Section);
    long SectionsCount() const { return static_cast<long>(sections_.size()); }
    QString FileName() const { return fileName_; }
    // Stores the name, empties the model and loads the file (a missing file loads empty).
    void setFileName(const QString& vData);
    // The file loaded began with UTF-8's byte-order mark and was read as UTF-8.
    bool readFromUtf8() const { return readFromUtf8_; }
    // What a reader tells the user of such a file.
    static QString readFromUtf8Fault();
    // The lines of the text last loaded or parsed that the model does not hold, apart from
    // blank lines and comments: lines that are neither a section nor a key line, and key
    // lines before the first section. A rewrite loses them.
    long unreadLines() const { return unreadLines_; }

    // The model from the bytes of a file, and the bytes that UpdateFile writes; for callers
    // that read, change and write a shared file under its lock. Bytes that begin with UTF-8's
    // byte-order mark are UTF-8; any others are the code page.
    void parse(const QByteArray& bytes);
    QByteArray serialize();

private:
    // A name or a value: a run of the file's bytes, or of the texts held in memory.
    struct Slice {
        std::uint32_t start = 0;
        std::uint32_t length : 31 = 0;
        std::uint32_t inMemory : 1 = 0;
    };
    struct Key {
        Slice name;
        Slice value;
    };
    struct Section {
        Slice name;
        std::uint64_t hash = 0;  // of the upper-cased name
        std::vector<Key> keys;
    };
    // A slot of the section index: the first section of a name, by the name's hash.
    struct Slot {
        std::uint64_t hash = 0;
        std::uint32_t position = 0;  // of the section, plus 1; 0 for an empty slot
    };
    class Name;

    template <typename Unit>
    void parseUnits(const Unit* data, std::uint32_t size, bool inMemory);
    Slice store(const QString& text);
    // A slice no longer in use; the texts held in memory are packed once most of them are such.
    void drop(Slice slice);
    void packTexts();
    QString text(Slice slice) const;
    std::uint64_t hashOf(Slice slice) const;
    bool nameIs(Slice slice, const Name& wanted) const;
    std::optional<std::size_t> findSection(const QString& name) const;
    std::optional<std::size_t> findSection(const Name& name) const;
    std::optional<std::size_t> findKey(const Section& section, const QString& name) const;
    Section& appendSection(const QString& name);
    // Indexes section number position (from 0) unless an earlier one has its name.
    void index(std::size_t position);
    void rebuildIndex();

    QString fileName_;
    bool readFromUtf8_ = false;
    long unreadLines_ = 0;
    QByteArray bytes_;
    QString texts_;
    // The characters of texts_ that no slice uses any more (values replaced, keys removed).
    qsizetype dropped_ = 0;
    std::vector<Section> sections_;
    // Open addressing over the hashes of upper-cased names; never more than half full.
    std::vector<Slot> index_;
    std::size_t indexed_ = 0;
};
