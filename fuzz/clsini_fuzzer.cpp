// The INI reader: any bytes parse; every lookup answers; what is written reads back as written.

#include "platform/files/clsini.h"

#include <QByteArrayList>

#include <cstdint>
#include <cstdlib>

namespace {

// The text as the reader gives it back: a key line that begins with ";" (an indented one of
// the file) is a comment once it stands in the first column.
QByteArray withoutCommentLines(const QByteArray& text) {
    QByteArrayList kept;
    for (const QByteArray& line : text.split('\n'))
        if (!line.startsWith(';'))
            kept += line;
    return kept.join('\n');
}

// The model keeps what it wrote: writing it again gives the same bytes.
void requireStableRewrite(ClsINI& ini) {
    const QByteArray written = ini.serialize();
    if (ini.serialize() != written)
        abort();
    ClsINI again;
    again.parse(written);
    if (again.serialize() != withoutCommentLines(written))
        abort();
}

// Every section and key through the public lookups; the first section of a name answers.
void lookUpEverything(const ClsINI& ini) {
    for (long i = 1; i <= ini.SectionsCount(); ++i) {
        const QString section = ini.SectionName(i);
        if (!ini.SectionExists(section))
            abort();
        const long count = ini.ValuesCount(section);
        for (long k = 1; k <= count; ++k) {
            const QString key = ini.ValueName(section, k);
            if (!ini.ValueExists(section, key))
                abort();
            ini.Value(section, key);
        }
        if (ini.ValueName(section, count + 1) != ClsINI::missing())
            abort();
    }
    if (ini.SectionName(ini.SectionsCount() + 1) != ClsINI::missing())
        abort();
}

// Changes made with names taken from the text itself.
void change(ClsINI& ini) {
    const long sections = ini.SectionsCount();
    for (long i = 1; i <= sections; ++i) {
        const QString section = ini.SectionName(i);
        const QString key = ini.ValueName(section, 1);
        if (key == ClsINI::missing())
            continue;
        const QString value = ini.Value(section, key);
        switch (i % 4) {
        case 0: ini.setValue(section, key, value + value); break;
        case 1: ini.RemoveValue(section, key); break;
        case 2: ini.AddValue(section, key + QLatin1Char('_'), value); break;
        default: ini.RemoveSection(section); break;
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ClsINI ini;
    ini.parse(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    lookUpEverything(ini);
    requireStableRewrite(ini);
    lookUpEverything(ini);
    change(ini);
    lookUpEverything(ini);
    requireStableRewrite(ini);
    lookUpEverything(ini);
    return 0;
}
