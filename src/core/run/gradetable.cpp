/*
 * Reads a test's grade records and picks the messages that fit a percentage. read fetches the text
 * and hands it to parse, which splits it at each ">" and keeps the good records, so that a bad one
 * costs only itself and leaves a text in faults_. A platform::Error from reading or unscrambling
 * ends up there too instead of reaching the caller.
 */
#include "core/run/gradetable.h"

#include "core/langtext.h"
#include "core/scramble.h"
#include "platform/errors/error.h"
#include "platform/files/filesystem.h"

using platform::files::FileSystem;

namespace {

// Three digits as a whole number; -1 when they are not.
int threeDigits(QStringView text) {
    if (text.size() != 3)
        return -1;
    int n = 0;
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            return -1;
        n = n * 10 + (c.unicode() - u'0');
    }
    return n;
}

}  // namespace

GradeTable GradeTable::read(const QString& path) {
    if (!FileSystem::isFile(path)) {
        GradeTable table;
        table.faults_ << LangMessage(QStringLiteral("SYS"), QStringLiteral("NoFile"));
        return table;
    }
    try {
        return parse(FileSystem::readText(path));
    } catch (const platform::Error& error) {
        GradeTable table;
        table.faults_ << error.message();
        return table;
    }
}

GradeTable GradeTable::parse(const QString& text) {
    GradeTable table;
    QString line = text;
    line.remove(u'\r');
    line.remove(u'\n');
    const QStringList parts = line.split(u'>');
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const QString& part = parts[i];
        const bool last = i == parts.size() - 1;
        // Nothing after the last ">" is the end of the line.
        if (last && part.isEmpty())
            break;
        const QString number = QString::number(i + 1);
        // A part that is too short fails the length test in threeDigits, so an empty record
        // between two ">" is noted here as well.
        const int lower = threeDigits(QStringView(part).left(3));
        const int upper = threeDigits(QStringView(part).mid(3, 3));
        if (lower < 0 || upper < 0) {
            table.faults_ << LangMessage(QStringLiteral("SYS"), QStringLiteral("GradeBoundsNotNumbers"),
                                         {{"record", number}});
            continue;
        }
        if (last) {
            table.faults_ << LangMessage(QStringLiteral("SYS"), QStringLiteral("GradeRecordCut"), {{"record", number}});
            break;
        }
        try {
            // The digits 150200 mean 50 to 100 percent; the offset lets unsigned digits express
            // bounds down to -100.
            table.records_.push_back(Record{lower - 100, upper - 100, UnscrambleText(part.mid(6))});
        } catch (const platform::Error&) {
            table.faults_ << LangMessage(QStringLiteral("SYS"), QStringLiteral("GradeTextDamaged"),
                                         {{"record", number}});
        }
    }
    return table;
}

QStringList GradeTable::matches(double percentage) const {
    QStringList messages;
    // Both bounds count, so overlapping records each give their message, while 59.5 fits neither
    // 50 to 59 nor 60 to 69.
    for (const Record& record : records_)
        if (record.lower <= percentage && percentage <= record.upper)
            messages << record.message;
    return messages;
}
