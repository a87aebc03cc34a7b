/*
 * Walks the user folder two levels deep, groups and then students, and makes a table row from each
 * student folder that holds a record. The folder names become the names in the row, and
 * recordPath() turns them back into the record's path when the window or the report needs more of
 * it. Counters are unscrambled first, because the percentages are worked out from their texts.
 */
#include "admin/sf/studentrows.h"

#include "core/langtext.h"
#include "core/log.h"
#include "core/scramble.h"
#include "platform/errors/error.h"
#include "platform/files/clsini.h"
#include "platform/files/filesystem.h"
#include "platform/files/paths.h"
#include "platform/files/programfolder.h"
#include "platform/text/conversions.h"

using platform::files::FileSystem;
using platform::text::Conversions;

namespace {

QString userFolder() { return platform::files::ProgramFolder::path() + QStringLiteral("\\User"); }

void log(const QString& tag) { LogLine(tag, true); }

// The four counters of a record, unscrambled; a missing one reads 0 (as the engine reads it),
// one that is no number stays empty and is named in faults.
QStringList counters(const QString& path, QStringList& faults) {
    ClsINI record;
    record.setFileName(path);
    QStringList cells;
    QStringList damaged;
    // Each turn adds exactly one cell, whatever the record holds; read() relies on this when it
    // takes figures 0 to 3.
    for (int i = 1; i <= 4; ++i) {
        const QString key = QStringLiteral("r") + QString::number(i);
        // Asked before unscrambling, so an absent counter reads 0 and is not reported as damaged.
        if (!record.ValueExists(QStringLiteral("ART"), key)) {
            cells << QStringLiteral("0");
            continue;
        }
        QString value;
        try {
            value = UnscrambleText(record.Value(QStringLiteral("ART"), key));
        } catch (const platform::Error&) {
        }
        // A failed unscrambling left the value empty, so this one test covers it as well as a
        // readable text that is no number.
        if (!Conversions::isNumeric(value)) {
            damaged << key;
            value.clear();
        }
        cells << value;
    }
    if (!damaged.isEmpty())
        faults << LangMessage(
            QStringLiteral("SGF"), QStringLiteral("CountersNotNumbers"),
            {{"file", platform::files::Paths::resolve(path)}, {"keys", damaged.join(QStringLiteral(", "))}});
    return cells;
}

}  // namespace

// The names go into the path as given; names that do not come from the folder listing have to be
// checked before the call, as SF::Grid_Clicked() does.
QString StudentRows::recordPath(const QString& group, const QString& student) {
    return userFolder() + QStringLiteral("\\") + group + QStringLiteral("\\") + student + QStringLiteral("\\W--W.cfg");
}

QString StudentRows::percentage(const QString& part, const QString& whole) {
    if (!Conversions::isNumeric(whole))
        return QString();
    const double divisor = Conversions::toDouble(whole);
    // Decided before part is looked at, so a whole of 0 gives "0" even when part is no number.
    if (divisor == 0)
        return QStringLiteral("0");
    if (!Conversions::isNumeric(part))
        return QString();
    // 2 of 3 gives 66.667, and 1 of 4 gives 25.
    return Conversions::toText(Conversions::round(Conversions::toDouble(part) * 100 / divisor, 3));
}

std::vector<StudentRows::Row> StudentRows::read(QStringList& faults) {
    std::vector<Row> rows;
    if (!FileSystem::isFolder(userFolder()))
        faults << LangMessage(QStringLiteral("SGF"), QStringLiteral("NoUserFolder"),
                              {{"folder", platform::files::Paths::resolve(userFolder())}});
    const QStringList groups = FileSystem::folders(userFolder());
    log(QStringLiteral("<SGF.LOAD.T-04>"));
    for (qsizetype i = 0; i < groups.size(); ++i) {
        const QString groupTag = QStringLiteral("<SGF.LOAD.T-0i.") + QString::number(i);
        log(groupTag + QStringLiteral(".0>"));
        const QStringList students = FileSystem::folders(userFolder() + QStringLiteral("\\") + groups[i]);
        for (qsizetype j = 0; j < students.size(); ++j) {
            const QString tag = groupTag + QStringLiteral(".j.") + QString::number(j);
            const QString path = recordPath(groups[i], students[j]);
            // A folder without a record gives no row, so the numbers in the trace tags count
            // folders and can run ahead of the rows.
            if (FileSystem::isFile(path)) {
                log(tag + QStringLiteral("0>"));
                Row row{students[j], groups[i], {}};
                log(tag + QStringLiteral("1>"));
                row.figures = counters(path, faults);
                // Appending leaves figures 0 to 3 where they are, so the second percentage still
                // reads r3 and r4. Counters 40, 50, 9 and 12 add 80 and 75.
                row.figures << percentage(row.figures[0], row.figures[1]) << percentage(row.figures[2], row.figures[3]);
                log(tag + QStringLiteral("2>"));
                rows.push_back(row);
            }
            log(tag + QStringLiteral("3>"));
        }
        log(groupTag + QStringLiteral(".1>"));
    }
    return rows;
}
