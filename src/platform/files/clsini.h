#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

// An INI text held in memory as ordered sections of ordered keys, written back whole.
// Section and key names match without regard to case; the first match wins, and a key is
// looked up only in the first section of its name. A key that is absent reads as the missing
// value, a string of the one character NUL.
//
// The text is kept in the code page, as the file holds it; names and values are slices of
// one buffer, so a large file (a results log) costs little more memory than its size.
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
    // Stores the name, empties the model and loads the file (a missing file loads empty). A
    // file written in UTF-8 is read as such.
    void setFileName(const QString& vData);
    // The file loaded was written in UTF-8 rather than in the code page.
    bool readFromUtf8() const { return readFromUtf8_; }
    // What a reader tells the user of such a file.
    static QString readFromUtf8Fault();
    // The lines of the text last loaded or parsed that the model does not hold, apart from
    // blank lines and comments: lines that are neither a section nor a key line, and key
    // lines before the first section. A rewrite loses them.
    long unreadLines() const { return unreadLines_; }

    // The model from the bytes of a file, and the bytes that UpdateFile writes; for callers
    // that read, change and write a shared file under its lock.
    void parse(const QByteArray& bytes);
    QByteArray serialize() const;

private:
    // A name or a value: a slice of the buffer.
    struct Slice {
        std::int32_t start = 0;
        std::int32_t length = 0;
    };
    struct Key {
        Slice name;
        Slice value;
    };
    struct Section {
        Slice name;
        std::vector<Key> keys;
    };

    Slice store(const QString& text);
    QString text(Slice slice) const;
    QString upperName(Slice slice) const;
    // A name as the buffer would hold it, upper-cased: what stored names are compared with.
    static QString lookupName(const QString& name);
    // Whether a stored name is the wanted one, given as lookupName gives it.
    bool nameIs(Slice slice, const QString& wanted) const;
    std::optional<std::size_t> findSection(const QString& name) const;
    std::optional<std::size_t> findKey(const Section& section, const QString& name) const;
    Section& appendSection(const QString& name);
    void rebuildIndex();

    QString fileName_;
    bool readFromUtf8_ = false;
    long unreadLines_ = 0;
    QByteArray buffer_;
    std::vector<Section> sections_;
    // Upper-cased section name -> position of the first section of that name.
    QHash<QString, std::size_t> index_;
};
