#include "platform/files/clsini.h"

#include "platform/files/filesystem.h"
#include "platform/text/codepage.h"
#include "platform/text/uitexts.h"

#include <algorithm>

using platform::files::FileSystem;
using platform::text::CodePage;

QString ClsINI::missing() { return QString(QChar(0)); }

QString ClsINI::readFromUtf8Fault() {
    return platform::text::UiTexts::text(QStringLiteral("SYS"), QStringLiteral("WrittenInUtf8"),
                                         QStringLiteral("the file is written in UTF-8, not in the Windows-1251 code "
                                                        "page; it was read as UTF-8"));
}

ClsINI::Slice ClsINI::store(const QString& value) {
    const QByteArray bytes = CodePage::encode(value);
    Slice slice{static_cast<std::int32_t>(buffer_.size()), static_cast<std::int32_t>(bytes.size())};
    buffer_.append(bytes);
    return slice;
}

QString ClsINI::text(Slice slice) const {
    return CodePage::decode(QByteArray::fromRawData(buffer_.constData() + slice.start, slice.length));
}

QString ClsINI::upperName(Slice slice) const { return text(slice).toUpper(); }

namespace {

bool isAscii(QStringView text) {
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
}

char upperAscii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

}  // namespace

QString ClsINI::lookupName(const QString& name) {
    // An ASCII name is the same after the code page's round trip.
    if (isAscii(name))
        return name.toUpper();
    return CodePage::decode(CodePage::encode(name)).toUpper();
}

bool ClsINI::nameIs(Slice slice, const QString& wanted) const {
    if (!isAscii(wanted))
        return upperName(slice) == wanted;
    // An ASCII name compares byte by byte: a stored name of another length or with another
    // byte cannot be equal, whatever its letters are in the code page.
    if (slice.length != wanted.size())
        return false;
    const char* stored = buffer_.constData() + slice.start;
    for (std::int32_t i = 0; i < slice.length; ++i)
        if (upperAscii(stored[i]) != static_cast<char>(wanted[i].unicode()))
            return false;
    return true;
}

std::optional<std::size_t> ClsINI::findSection(const QString& name) const {
    const auto it = index_.constFind(lookupName(name));
    if (it == index_.constEnd())
        return std::nullopt;
    return it.value();
}

std::optional<std::size_t> ClsINI::findKey(const Section& section, const QString& name) const {
    const QString wanted = lookupName(name);
    for (std::size_t i = 0; i < section.keys.size(); ++i)
        if (nameIs(section.keys[i].name, wanted))
            return i;
    return std::nullopt;
}

void ClsINI::rebuildIndex() {
    index_.clear();
    for (std::size_t i = sections_.size(); i-- > 0;)
        index_.insert(upperName(sections_[i].name), i);
}

ClsINI::Section& ClsINI::appendSection(const QString& name) {
    sections_.push_back(Section{store(name), {}});
    const QString upper = upperName(sections_.back().name);
    if (!index_.contains(upper))
        index_.insert(upper, sections_.size() - 1);
    return sections_.back();
}

bool ClsINI::RemoveSection(const QString& name) {
    const auto position = findSection(name);
    if (!position)
        return false;
    sections_.erase(sections_.begin() + static_cast<std::ptrdiff_t>(*position));
    rebuildIndex();
    return true;
}

bool ClsINI::SectionExists(const QString& name) const { return findSection(name).has_value(); }

bool ClsINI::UpdateFile() {
    if (fileName_.isEmpty())
        return false;
    FileSystem::writeBytes(fileName_, serialize());
    return true;
}

bool ClsINI::ValueExists(const QString& section, const QString& key) const {
    const auto position = findSection(section);
    return position && findKey(sections_[*position], key).has_value();
}

QString ClsINI::ValueName(const QString& section, long index) const {
    const auto position = findSection(section);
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
    s.keys.erase(s.keys.begin() + static_cast<std::ptrdiff_t>(*k));
    return true;
}

bool ClsINI::AddValue(const QString& section, const QString& key, const QString& value) {
    const auto position = findSection(section);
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
    if (const auto k = findKey(*s, key)) {
        s->keys[*k].value = store(value);
        return;
    }
    const Slice name = store(key);
    s->keys.push_back(Key{name, store(value)});
}

QString ClsINI::SectionName(long index) const {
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
    readFromUtf8_ = false;
    if (!FileSystem::isFile(name))
        return;
    const QByteArray bytes = FileSystem::readBytes(name);
    readFromUtf8_ = CodePage::isUtf8(bytes);
    parse(readFromUtf8_ ? CodePage::fromUtf8(bytes) : bytes);
}

void ClsINI::parse(const QByteArray& bytes) {
    buffer_ = bytes;
    sections_.clear();
    index_.clear();
    unreadLines_ = 0;
    const char* data = buffer_.constData();
    const auto size = static_cast<std::int32_t>(buffer_.size());
    std::int32_t lineStart = 0;
    while (lineStart < size) {
        std::int32_t lineEnd = lineStart;
        while (lineEnd < size && data[lineEnd] != '\r' && data[lineEnd] != '\n')
            ++lineEnd;
        // A line ends at CR LF, CR or LF.
        std::int32_t next = lineEnd;
        if (next < size && data[next] == '\r')
            ++next;
        if (next < size && data[next] == '\n')
            ++next;
        // A comment has its semicolon in the very first column.
        if (lineEnd > lineStart && data[lineStart] != ';') {
            std::int32_t first = lineStart;
            std::int32_t last = lineEnd;
            while (first < last && data[first] == ' ')
                ++first;
            while (last > first && data[last - 1] == ' ')
                --last;
            if (first < last && data[first] == '[') {
                std::int32_t close = first + 1;
                while (close < last && data[close] != ']')
                    ++close;
                if (close < last && close > first + 1) {
                    sections_.push_back(Section{{first + 1, close - first - 1}, {}});
                    const QString upper = upperName(sections_.back().name);
                    if (!index_.contains(upper))
                        index_.insert(upper, sections_.size() - 1);
                } else {
                    ++unreadLines_;
                }
            } else if (first < last) {
                std::int32_t equals = first;
                while (equals < last && data[equals] != '=')
                    ++equals;
                if (equals < last && equals > first && !sections_.empty())
                    sections_.back().keys.push_back(Key{{first, equals - first}, {equals + 1, last - equals - 1}});
                else
                    ++unreadLines_;
            }
        }
        lineStart = next;
    }
}

QByteArray ClsINI::serialize() const {
    QByteArray out;
    out.reserve(buffer_.size() + static_cast<qsizetype>(sections_.size()) * 8);
    const auto slice = [this](Slice s) { return QByteArrayView(buffer_.constData() + s.start, s.length); };
    for (const Section& section : sections_) {
        out.append('[').append(slice(section.name)).append("]\r\n");
        for (const Key& key : section.keys)
            out.append(slice(key.name)).append('=').append(slice(key.value)).append("\r\n");
        out.append("\r\n");
    }
    return out;
}
