/*
 * Adds a finished run's entries to two shared logs. Each write goes through
 * FileSystem::modifyBytes, whose callback gets the file's present bytes and returns the new ones,
 * so that numbering and searching work on the same content that is replaced. The plain appends add
 * an entry unconditionally; the Once variants first search the part after a given byte for an
 * equal entry and add nothing when one is found. keys() and values() run in parallel and fix the
 * layout that append(), holds() and fromValues() share.
 */
#include "core/run/resultlog.h"

#include "core/scramble.h"
#include "platform/errors/error.h"
#include "platform/files/clsini.h"
#include "platform/files/filesystem.h"
#include "platform/files/programfolder.h"
#include "platform/text/codepage.h"
#include "platform/text/conversions.h"

using platform::files::FileSystem;
using platform::files::ProgramFolder;
using platform::text::CodePage;

namespace {

// What a file held from byte `after` on, or all of it when it is shorter.
QByteArray tail(const QByteArray& content, qint64 after) {
    // At exactly `after` bytes the tail is empty: nothing was added since. With 100 bytes and an
    // `after` of 120, all 100 are given.
    return content.size() >= after ? content.mid(after) : content;
}

// A log that the rewrite would lose lines of is kept as it was first.
void keepIfDamaged(const ClsINI& ini, QString* keptCopy) {
    if (ini.unreadLines() == 0)
        return;
    const QString copy = FileSystem::keepDamagedCopy(ResultLog::resultsPath());
    if (keptCopy)
        *keptCopy = copy;
}

void append(ClsINI& ini, const ResultLog::Record& record) {
    // With sections 1, 2 and 4 the count gives 4, which is taken, so the new one is named 5.
    long number = ini.SectionsCount() + 1;
    while (ini.SectionExists(QString::number(number)))
        ++number;
    const QString name = QString::number(number);
    const QStringList values = ResultLog::values(record);
    for (qsizetype i = 0; i < values.size(); ++i)
        ini.AddValue(name, ResultLog::keys()[i], ScrambleText(values[i]));
}

// A section that holds exactly these plain values under the record's keys.
bool holds(const ClsINI& ini, const QString& section, const QStringList& values) {
    // The count comes first, so that a section cut short or with extra keys fails at once and the
    // names can be compared position by position. ValueName counts from 1, the lists from 0.
    if (ini.ValuesCount(section) != values.size())
        return false;
    for (qsizetype i = 0; i < values.size(); ++i) {
        const QString& key = ResultLog::keys()[i];
        if (ini.ValueName(section, static_cast<long>(i) + 1).compare(key, Qt::CaseInsensitive) != 0)
            return false;
        try {
            if (UnscrambleText(ini.Value(section, key)) != values[i])
                return false;
        } catch (const platform::Error&) {
            // Text that cannot be unscrambled is no match, not a failure, so one damaged section
            // does not stop the search.
            return false;
        }
    }
    return true;
}

}  // namespace

QString ResultLog::resultsPath() { return ProgramFolder::path() + QStringLiteral("\\Zero\\SN.cfg"); }

QString ResultLog::summaryPath() { return ProgramFolder::path() + QStringLiteral("\\Zero\\Logistic.Log"); }

const QStringList& ResultLog::keys() {
    static const QStringList names = {QStringLiteral("WHOS"), QStringLiteral("GRDE"), QStringLiteral("WHAT"), QStringLiteral("WHEN"),
                                      QStringLiteral("WHNN"), QStringLiteral("PRE"),  QStringLiteral("BL"),   QStringLiteral("RA"),
                                      QStringLiteral("SCIN"), QStringLiteral("SCAL"), QStringLiteral("SCPR")};
    return names;
}

QStringList ResultLog::values(const Record& record) {
    return {record.who,
            record.group,
            record.what,
            record.when,
            record.whenTime,
            record.pre,
            QString::number(record.scorePct10),
            QString::number(record.rightPct10),
            QString::number(record.answered),
            QString::number(record.slotCount),
            QString::number(record.answeredPct10)};
}

ResultLog::Record ResultLog::fromValues(const QStringList& values) {
    // Checked first because the indexes below are fixed: 0 to 5 are texts, 6 to 10 numbers.
    if (values.size() != keys().size())
        platform::Error::raise(platform::Error::InvalidArgument, QString::number(values.size()));
    const auto number = [&values](qsizetype i) { return platform::text::Conversions::toLong(values[i]); };
    return {values[0], values[1], values[2], values[3], values[4], values[5], number(6), number(7), number(8), number(9), number(10)};
}

QString ResultLog::appendRecord(const Record& record, QString* keptCopy) {
    QString name;
    FileSystem::modifyBytes(resultsPath(), [&](const QByteArray& content) {
        ClsINI ini;
        ini.parse(content);
        keepIfDamaged(ini, keptCopy);
        append(ini, record);
        name = ini.SectionName(ini.SectionsCount());
        return ini.serialize();
    });
    return name;
}

// The line stands whole or not at all: the log is rewritten with it, not appended to, so that
// a kill cannot tear it. A torn last line that an append left is ended first.
void ResultLog::appendSummary(const QString& line) {
    FileSystem::modifyBytes(summaryPath(), [&line](const QByteArray& content) {
        return content + FileSystem::lineBreakToEnd(content) + CodePage::encode(line) + QByteArrayLiteral("\r\n");
    });
}

void ResultLog::appendRecordOnce(const Record& record, qint64 after, QString* keptCopy) {
    FileSystem::modifyBytes(resultsPath(), [&](const QByteArray& content) {
        ClsINI written;
        // The search leaves out what stands before `after`, so an equal entry of an earlier run
        // does not count. For the rewrite the whole content is parsed anew below.
        written.parse(tail(content, after));
        const QStringList plain = values(record);
        for (long i = 1; i <= written.SectionsCount(); ++i)
            if (holds(written, written.SectionName(i), plain))
                return content;
        ClsINI ini;
        ini.parse(content);
        keepIfDamaged(ini, keptCopy);
        append(ini, record);
        return ini.serialize();
    });
}

void ResultLog::appendSummaryOnce(const QString& line, qint64 after) {
    FileSystem::modifyBytes(summaryPath(), [&](const QByteArray& content) {
        // The last line is ended before the search, so that one lacking only its break can be
        // found too.
        const QByteArray ended = content + FileSystem::lineBreakToEnd(content);
        const QByteArray bytes = CodePage::encode(line);
        // Splitting at LF leaves the CR on each line, so it belongs to the comparison. Whole lines
        // are compared; a longer line that contains this one is no match.
        if (tail(ended, after).split('\n').contains(bytes + '\r'))
            return ended;
        return ended + bytes + QByteArrayLiteral("\r\n");
    });
}
