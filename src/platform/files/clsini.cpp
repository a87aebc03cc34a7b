/*
 * Parses INI text into sections and keys whose names and values are offsets into one of two
 * buffers, and writes the text back from them. parse() fills bytes_ (code page) or texts_ (UTF-8),
 * which parseUnits() cuts into slices; the setters append to texts_ through store(). A lookup
 * wraps the wanted name in a Name, then probes the hash index for a section and scans that
 * section's keys in order. Sections and index_ must change together, and a setter that gives up a
 * slice reports it to drop() before packTexts(). serialize() builds the new file text and moves
 * the slices onto it where it can.
 */
#include "platform/files/clsini.h"

#include "platform/files/filesystem.h"
#include "platform/text/codepage.h"
#include "platform/text/uitexts.h"

#include <QStringView>

#include <algorithm>
#include <bit>
#include <cstring>

using platform::files::FileSystem;
using platform::text::CodePage;

namespace {

const QByteArray Utf8Mark = QByteArrayLiteral("\xef\xbb\xbf");

// A string's UTF-16 units, read in place (utf16() would copy a literal's static text).
const char16_t* units(const QString& text) { return reinterpret_cast<const char16_t*>(text.constData()); }

// Leaves units outside a to z as they are, so it may be applied to any unit without a check first.
char16_t upperAscii(char16_t c) { return c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - u'a' + u'A') : c; }

template <typename Unit>
bool allAscii(const Unit* units, std::uint32_t length) {
    // The unsigned cast matters where char is signed: byte 0xC0 would be -64 there and pass as
    // ASCII. An empty run counts as ASCII.
    return std::all_of(units, units + length, [](Unit c) { return static_cast<std::make_unsigned_t<Unit>>(c) < 0x80; });
}

// FNV-1a over UTF-16 units; an ASCII name and its upper case in full give the same hash.
class NameHash {
public:
    void add(char16_t unit) { value_ = (value_ ^ unit) * 1099511628211ull; }
    std::uint64_t value() const { return value_; }

private:
    // Also the hash of an empty name, since no unit is then added.
    std::uint64_t value_ = 14695981039346656037ull;
};

// Only for runs that allAscii() accepted: beyond ASCII, a signed char would widen to a wrong unit.
// "ab" adds A and B, just as hashUpper() does for "AB".
template <typename Unit>
std::uint64_t hashAscii(const Unit* units, std::uint32_t length) {
    NameHash hash;
    for (std::uint32_t i = 0; i < length; ++i)
        hash.add(upperAscii(static_cast<char16_t>(units[i])));
    return hash.value();
}

// Does no folding itself; the caller passes text already in upper case.
std::uint64_t hashUpper(QStringView upper) {
    NameHash hash;
    for (const QChar c : upper)
        hash.add(c.unicode());
    return hash.value();
}

}  // namespace

// A name looked up: an ASCII name as given, any other by its upper case; no copy for ASCII.
class ClsINI::Name {
public:
    // Not copyable, because text_ may view this object's own upper_. For an ASCII name it views
    // the caller's string instead, which must therefore outlive the Name.
    Name(const Name&) = delete;
    Name& operator=(const Name&) = delete;
    explicit Name(const QString& name) : ascii_(allAscii(units(name), static_cast<std::uint32_t>(name.size()))) {
        if (ascii_) {
            text_ = name;
            hash_ = hashAscii(units(name), static_cast<std::uint32_t>(name.size()));
        } else {
            upper_ = name.toUpper();
            text_ = upper_;
            hash_ = hashUpper(upper_);
        }
    }
    bool ascii() const { return ascii_; }
    // The name (ASCII) or its upper case.
    QStringView text() const { return text_; }
    std::uint64_t hash() const { return hash_; }
    // Whether a name's upper case is this name's.
    bool matchesUpper(QStringView upper) const {
        // Both sides are full upper case here. An ASCII name was kept as given, so below its
        // letters are folded during the comparison.
        if (!ascii_)
            return upper == text_;
        if (upper.size() != text_.size())
            return false;
        for (qsizetype i = 0; i < upper.size(); ++i)
            if (upper[i].unicode() != upperAscii(text_[i].unicode()))
                return false;
        return true;
    }

private:
    bool ascii_;
    QString upper_;
    QStringView text_;
    std::uint64_t hash_ = 0;
};

// Has length 1, which keeps it apart from the empty value that a line "a=" gives.
QString ClsINI::missing() { return QString(QChar(0)); }

QString ClsINI::readFromUtf8Fault() {
    return platform::text::UiTexts::text(QStringLiteral("SYS"), QStringLiteral("WrittenInUtf8"),
                                         QStringLiteral("the file is written in UTF-8, not in the Windows-1251 code "
                                                        "page; it was read as UTF-8"));
}

// The start is taken before the append, so it is the old end of texts_. The append may move the
// buffer: slices stay valid as they are offsets, but a pointer from units(texts_) does not.
// Nothing here touches sections_, so references to sections survive.
ClsINI::Slice ClsINI::store(const QString& value) {
    Slice slice;
    slice.start = static_cast<std::uint32_t>(texts_.size());
    slice.length = static_cast<std::uint32_t>(value.size());
    slice.inMemory = 1;
    texts_.append(value);
    return slice;
}

// Only counts; the characters stay in texts_ until packTexts(). Slices of the file's bytes need no
// count, since bytes_ is replaced whole by parse() and serialize().
void ClsINI::drop(Slice slice) {
    if (slice.inMemory)
        dropped_ += slice.length;
}

// Replaced values would otherwise pile up: a value set again and again (a run's report at every
// answer) would keep every earlier text.
void ClsINI::packTexts() {
    // Packs only when at least 4096 characters are dropped and they make up half of texts_ or
    // more: 5000 of 12000 waits, 6000 of 12000 packs. So a pack never copies more than about what
    // it frees, and small models are left alone.
    if (dropped_ < 4096 || dropped_ * 2 < texts_.size())
        return;
    QString kept;
    // An upper bound: after a UTF-8 load texts_ also holds brackets and line breaks, which no
    // slice uses and dropped_ does not count.
    kept.reserve(texts_.size() - dropped_);
    const auto keep = [this, &kept](Slice& slice) {
        if (!slice.inMemory)
            return;
        const auto start = static_cast<std::uint32_t>(kept.size());
        kept.append(QStringView(texts_).sliced(slice.start, slice.length));
        slice.start = start;
    };
    // Each slice in the model has to pass through keep(), by reference. One left out would keep an
    // offset into the old buffer and read other text after the swap.
    for (Section& section : sections_) {
        keep(section.name);
        for (Key& key : section.keys) {
            keep(key.name);
            keep(key.value);
        }
    }
    texts_ = std::move(kept);
    dropped_ = 0;
}

// Returns a string of its own, so the result stays valid when texts_ or bytes_ changes later.
QString ClsINI::text(Slice slice) const {
    if (slice.inMemory)
        return texts_.mid(slice.start, slice.length);
    return CodePage::decode(QByteArrayView(bytes_.constData() + slice.start, slice.length));
}

// The same name must hash alike whether it lies in bytes_ or texts_, because the index compares
// hashes before names. The ASCII path gets there without decoding or making a string.
std::uint64_t ClsINI::hashOf(Slice slice) const {
    if (slice.inMemory) {
        const char16_t* stored = units(texts_) + slice.start;
        return allAscii(stored, slice.length) ? hashAscii(stored, slice.length) : hashUpper(text(slice).toUpper());
    }
    const char* units = bytes_.constData() + slice.start;
    return allAscii(units, slice.length) ? hashAscii(units, slice.length) : hashUpper(text(slice).toUpper());
}

bool ClsINI::nameIs(Slice slice, const Name& wanted) const {
    if (!wanted.ascii())
        return wanted.matchesUpper(text(slice).toUpper());
    const QStringView name = wanted.text();
    if (!slice.inMemory) {
        // No character of the code page beyond ASCII has an upper case in ASCII: a name of the
        // file matches an ASCII name only letter for letter.
        if (slice.length != name.size())
            return false;
        const char* stored = bytes_.constData() + slice.start;
        for (qsizetype i = 0; i < name.size(); ++i)
            if (upperAscii(static_cast<unsigned char>(stored[i])) != upperAscii(name[i].unicode()))
                return false;
        return true;
    }
    // A text set in memory may hold any character ("ß" is "SS" in upper case): letter by
    // letter while it is ASCII, by its upper case from its first other character on.
    const char16_t* stored = units(texts_) + slice.start;
    // Lengths cannot be compared up front: a stored "ß" has one unit, yet matches the wanted "ss".
    // Its first unit is beyond ASCII, so the full upper case "SS" decides.
    const auto common = std::min(static_cast<qsizetype>(slice.length), name.size());
    for (qsizetype i = 0; i < common; ++i) {
        if (stored[i] >= 0x80)
            return wanted.matchesUpper(text(slice).toUpper());
        if (upperAscii(stored[i]) != upperAscii(name[i].unicode()))
            return false;
    }
    // The shared part matched; a longer stored name may still hold a character beyond ASCII, and
    // then its full upper case decides. Otherwise only equal lengths are a match.
    for (qsizetype i = common; i < slice.length; ++i)
        if (stored[i] >= 0x80)
            return wanted.matchesUpper(text(slice).toUpper());
    return slice.length == name.size();
}

namespace {

// The slot of a hash in an index of 2 to the power bits slots.
std::size_t slotOf(std::uint64_t hash, int bits) {
    // Takes the top bits of the product: with 16 slots, bits is 4 and the shift by 60 gives 0 to
    // 15. bits must be at least 1, since a shift by 64 is undefined.
    return static_cast<std::size_t>((hash * 0x9E3779B97F4A7C15ull) >> (64 - bits));
}

// Exact for powers of two only: 16 has a bit width of 5, which gives 4. index() keeps to such
// sizes by starting at 16 and doubling.
int bitsOf(std::size_t size) { return static_cast<int>(std::bit_width(size)) - 1; }

}  // namespace

std::optional<std::size_t> ClsINI::findSection(const QString& name) const { return findSection(Name(name)); }

std::optional<std::size_t> ClsINI::findSection(const Name& wanted) const {
    // An empty index has no slot to probe, and bitsOf(0) would be -1.
    if (index_.empty())
        return std::nullopt;
    const std::size_t mask = index_.size() - 1;
    // Linear probing, wrapping round by the mask. It ends at the first empty slot, and there is
    // one because the index is at most half full.
    for (std::size_t i = slotOf(wanted.hash(), bitsOf(index_.size())); index_[i].position != 0; i = (i + 1) & mask) {
        const Slot& slot = index_[i];
        if (slot.hash == wanted.hash() && nameIs(sections_[slot.position - 1].name, wanted))
            return slot.position - 1;
    }
    return std::nullopt;
}

// A plain scan, so its cost grows with the number of keys. Repeated keys from a file all stay in
// the model, but only the first is found by name; removing it brings the next into reach.
std::optional<std::size_t> ClsINI::findKey(const Section& section, const QString& name) const {
    const Name wanted(name);
    for (std::size_t i = 0; i < section.keys.size(); ++i)
        if (nameIs(section.keys[i].name, wanted))
            return i;
    return std::nullopt;
}

// Reads sections_[position], so the section must be in the vector, with its hash set, before this
// call.
void ClsINI::index(std::size_t position) {
    // With 16 slots the ninth name triggers the doubling to 32, as (8 + 1) * 2 exceeds 16. An
    // empty index gets its first 16 slots here too.
    if ((indexed_ + 1) * 2 > index_.size()) {
        std::vector<Slot> old = std::move(index_);
        index_.assign(std::max<std::size_t>(16, old.size() * 2), Slot{});
        const std::size_t mask = index_.size() - 1;
        const int bits = bitsOf(index_.size());
        for (const Slot& slot : old) {
            if (slot.position == 0)
                continue;
            // Slots move by their stored hash without comparing names, since the names already
            // indexed all differ.
            std::size_t i = slotOf(slot.hash, bits);
            while (index_[i].position != 0)
                i = (i + 1) & mask;
            index_[i] = slot;
        }
    }
    const Section& section = sections_[position];
    const std::size_t mask = index_.size() - 1;
    std::size_t i = slotOf(section.hash, bitsOf(index_.size()));
    for (; index_[i].position != 0; i = (i + 1) & mask) {
        const Slot& slot = index_[i];
        // A repeated section gets no slot but stays in sections_: it is still counted, reached by
        // number and written back. The temporary string and the Name that views it both live until
        // the whole condition is evaluated.
        if (slot.hash == section.hash && nameIs(sections_[slot.position - 1].name, Name(text(section.name))))
            return;  // an earlier section has the name
    }
    index_[i] = Slot{section.hash, static_cast<std::uint32_t>(position + 1)};
    ++indexed_;
}

// Removing a section shifts the positions of those after it and may bring a repeated name into
// reach, so the slots are built anew. Ascending order lets the first section of a name win.
void ClsINI::rebuildIndex() {
    index_.clear();
    indexed_ = 0;
    for (std::size_t i = 0; i < sections_.size(); ++i)
        index(i);
}

// The returned reference holds only until sections_ next changes size. The hash is read from the
// stored text, so store() comes first.
ClsINI::Section& ClsINI::appendSection(const QString& name) {
    Section section;
    section.name = store(name);
    section.hash = hashOf(section.name);
    sections_.push_back(std::move(section));
    index(sections_.size() - 1);
    return sections_.back();
}

bool ClsINI::RemoveSection(const QString& name) {
    const auto position = findSection(name);
    if (!position)
        return false;
    const Section& removed = sections_[*position];
    // removed refers into sections_, so its slices are counted before the erase; packTexts() runs
    // after it and no longer meets them.
    drop(removed.name);
    for (const Key& key : removed.keys) {
        drop(key.name);
        drop(key.value);
    }
    sections_.erase(sections_.begin() + static_cast<std::ptrdiff_t>(*position));
    rebuildIndex();
    packTexts();
    return true;
}

bool ClsINI::SectionExists(const QString& name) const { return findSection(name).has_value(); }

bool ClsINI::UpdateFile() {
    if (fileName_.isEmpty())
        return false;
    // serialize() has already moved the model onto the new bytes when the write begins.
    FileSystem::writeBytes(fileName_, serialize());
    return true;
}

bool ClsINI::ValueExists(const QString& section, const QString& key) const {
    const auto position = findSection(section);
    return position && findKey(sections_[*position], key).has_value();
}

QString ClsINI::ValueName(const QString& section, long index) const {
    const auto position = findSection(section);
    // Zero, negative and too large numbers all give the missing value; the cast keeps the
    // comparison signed.
    if (!position || index < 1 || index > static_cast<long>(sections_[*position].keys.size()))
        return missing();
    return text(sections_[*position].keys[static_cast<std::size_t>(index - 1)].name);
}

bool ClsINI::RemoveValue(const QString& section, const QString& key) {
    const auto position = findSection(section);
    if (!position)
        return false;
    Section& s = sections_[*position];
    const auto k = findKey(s, key);
    if (!k)
        return false;
    drop(s.keys[*k].name);
    drop(s.keys[*k].value);
    s.keys.erase(s.keys.begin() + static_cast<std::ptrdiff_t>(*k));
    packTexts();
    return true;
}

bool ClsINI::AddValue(const QString& section, const QString& key, const QString& value) {
    const auto position = findSection(section);
    // The section is created before the key is looked for; a new one has no keys, so false is
    // returned only for a section that was already there.
    Section* s = position ? &sections_[*position] : &appendSection(section);
    if (findKey(*s, key))
        return false;
    const Slice name = store(key);
    s->keys.push_back(Key{name, store(value)});
    return true;
}

long ClsINI::ValuesCount(const QString& section) const {
    const auto position = findSection(section);
    return position ? static_cast<long>(sections_[*position].keys.size()) : -1;
}

QString ClsINI::Value(const QString& section, const QString& key) const {
    const auto position = findSection(section);
    if (!position)
        return missing();
    const Section& s = sections_[*position];
    const auto k = findKey(s, key);
    return k ? text(s.keys[*k].value) : missing();
}

void ClsINI::setValue(const QString& section, const QString& key, const QString& value) {
    const auto position = findSection(section);
    Section* s = position ? &sections_[*position] : &appendSection(section);
    // An existing key keeps its place and the spelling of its name; only the value changes. The
    // new slice is in place before packTexts(), which must see it to carry it over.
    if (const auto k = findKey(*s, key)) {
        drop(s->keys[*k].value);
        s->keys[*k].value = store(value);
        packTexts();
        return;
    }
    const Slice name = store(key);
    s->keys.push_back(Key{name, store(value)});
}

QString ClsINI::SectionName(long index) const {
    // Numbers count repeated sections too, so looking up the name returned here may lead to an
    // earlier section.
    if (index < 1 || index > SectionsCount())
        return missing();
    return text(sections_[static_cast<std::size_t>(index - 1)].name);
}

bool ClsINI::AddSection(const QString& section) {
    if (findSection(section))
        return false;
    appendSection(section);
    return true;
}

void ClsINI::setFileName(const QString& name) {
    fileName_ = name;
    // The old model is gone also when the file cannot be read.
    parse(QByteArray());
    if (const auto bytes = FileSystem::readFileIfAny(name))
        parse(*bytes);
}

void ClsINI::parse(const QByteArray& bytes) {
    sections_.clear();
    index_.clear();
    indexed_ = 0;
    unreadLines_ = 0;
    dropped_ = 0;
    // The mark is not kept in texts_, and serialize() does not write it back. The flag stays as
    // set until the next parse.
    readFromUtf8_ = bytes.startsWith(Utf8Mark);
    if (readFromUtf8_) {
        bytes_.clear();
        texts_ = QString::fromUtf8(QByteArrayView(bytes).sliced(Utf8Mark.size()));
        // The buffer is in its member before the parse, because hashOf() reads section names
        // through it while parsing. It must not change until the parse ends, as data points into
        // it.
        parseUnits(units(texts_), static_cast<std::uint32_t>(texts_.size()), true);
    } else {
        bytes_ = bytes;
        texts_.clear();
        parseUnits(bytes_.constData(), static_cast<std::uint32_t>(bytes_.size()), false);
    }
}

template <typename Unit>
void ClsINI::parseUnits(const Unit* data, std::uint32_t size, bool inMemory) {
    const auto slice = [inMemory](std::uint32_t start, std::uint32_t end) {
        Slice s;
        s.start = start;
        s.length = end - start;
        s.inMemory = inMemory ? 1 : 0;
        return s;
    };
    // The keys of the last section, given to it when it is complete: one allocation each.
    std::vector<Key> keys;
    const auto completeSection = [this, &keys] {
        // A key is collected only once a section exists, so nothing is lost when there is none;
        // the check keeps back() off an empty vector.
        if (!sections_.empty())
            sections_.back().keys.assign(keys.begin(), keys.end());
        keys.clear();
    };
    std::uint32_t lineStart = 0;
    while (lineStart < size) {
        std::uint32_t lineEnd = lineStart;
        while (lineEnd < size && data[lineEnd] != '\r' && data[lineEnd] != '\n')
            ++lineEnd;
        // A line ends at CR LF, CR or LF.
        std::uint32_t next = lineEnd;
        // CR LF is taken as one line end, but LF CR as two, the second ending an empty line.
        if (next < size && data[next] == '\r')
            ++next;
        if (next < size && data[next] == '\n')
            ++next;
        // A comment has its semicolon in the very first column.
        if (lineEnd > lineStart && data[lineStart] != ';') {
            // Only spaces at the ends of the line are trimmed, not tabs, and those around the
            // equals sign stay: " a = 1 " gives the key "a " and the value " 1".
            std::uint32_t first = lineStart;
            std::uint32_t last = lineEnd;
            while (first < last && data[first] == ' ')
                ++first;
            while (last > first && data[last - 1] == ' ')
                --last;
            if (first < last && data[first] == '[') {
                // The name ends at the first closing bracket and the rest of the line is not kept:
                // "[a]b]" gives "a". "[]" and "[abc" count as unread.
                std::uint32_t close = first + 1;
                while (close < last && data[close] != ']')
                    ++close;
                if (close < last && close > first + 1) {
                    // Must come before the push, since it hands the collected keys to the section
                    // that is last at that moment.
                    completeSection();
                    Section section;
                    section.name = slice(first + 1, close);
                    section.hash = hashOf(section.name);
                    sections_.push_back(std::move(section));
                    index(sections_.size() - 1);
                } else {
                    ++unreadLines_;
                }
            } else if (first < last) {
                // The first equals sign splits the line: "a=b=c" gives the key "a" and the value
                // "b=c". The value may be empty, the key may not.
                std::uint32_t equals = first;
                while (equals < last && data[equals] != '=')
                    ++equals;
                if (equals < last && equals > first && !sections_.empty())
                    keys.push_back(Key{slice(first, equals), slice(equals + 1, last)});
                else
                    ++unreadLines_;
            }
        }
        lineStart = next;
    }
    // No further header follows the last section, so its keys are handed over here.
    completeSection();
}

// The model then holds the bytes written: a later write copies what it did not change, and
// only a text the code page cannot hold stays in memory as it was given.
QByteArray ClsINI::serialize() {
    // Every character takes one byte: the size is known before anything is written.
    qsizetype size = 0;
    // Six bytes per section are the brackets and two line breaks, three per key the equals sign
    // and one line break. "[a]" with "b=1" takes 1 + 6 + 1 + 1 + 3 = 12. The loops below must
    // write exactly this, as nothing checks the room left.
    for (const Section& section : sections_) {
        size += section.name.length + 6;
        for (const Key& key : section.keys)
            size += key.name.length + key.value.length + 3;
    }
    QByteArray out(size, Qt::Uninitialized);
    char* written = out.data();
    qsizetype adopted = 0;
    const auto put = [&written](const char* text, qsizetype length) {
        std::memcpy(written, text, static_cast<std::size_t>(length));
        written += length;
    };
    const auto append = [&](Slice& s) {
        // The offset in the new buffer, taken before written moves on. bytes_ stays the old buffer
        // throughout the loop, so each slice must pass here just once.
        const auto start = static_cast<std::uint32_t>(written - out.constData());
        if (!s.inMemory) {
            put(bytes_.constData() + s.start, s.length);
            s.start = start;
            return;
        }
        const bool held = CodePage::encodeInto(written, QStringView(texts_).sliced(s.start, s.length));
        written += s.length;
        // A text not held stays in memory and is encoded again at the next write.
        if (held) {
            adopted += s.length;
            s.start = start;
            s.inMemory = 0;
        }
    };
    for (Section& section : sections_) {
        put("[", 1);
        append(section.name);
        put("]\r\n", 3);
        for (Key& key : section.keys) {
            append(key.name);
            put("=", 1);
            append(key.value);
            put("\r\n", 2);
        }
        put("\r\n", 2);
    }
    Q_ASSERT(written == out.constData() + out.size());
    // The file slices already hold offsets into out, so bytes_ has to become it before any slice
    // is read. QByteArray shares its data, so neither this nor the return copies the text.
    bytes_ = out;
    dropped_ += adopted;
    packTexts();
    return out;
}
