/*
 * Reads, replaces and adds up four scrambled totals kept in an INI file. Reading and plain
 * replacing go through a ClsINI bound to the path, while both ways of adding a run share
 * addUnderLock, which parses, decides and serializes inside a single FileSystem::modifyBytes call.
 * The object holds nothing but the path, so no total is remembered between calls.
 */
#include "core/run/studentrecord.h"

#include "core/langtext.h"
#include "core/scramble.h"
#include "platform/errors/error.h"
#include "platform/files/clsini.h"
#include "platform/files/filesystem.h"
#include "platform/text/conversions.h"

using platform::files::FileSystem;
using platform::text::Conversions;

namespace {

const QString Art = QStringLiteral("ART");
// Keys count from 1 and the array from 0: index 0 is r1, index 3 is r4.
QString key(std::size_t i) { return QStringLiteral("r") + QString::number(i + 1); }

// The totals of a model; a missing key reads 0, and so does a damaged one, whose key is then
// added to faults.
StudentRecord::Totals totalsOf(const ClsINI& ini, QStringList& faults) {
    StudentRecord::Totals totals{};
    for (std::size_t i = 0; i < totals.size(); ++i) {
        if (!ini.ValueExists(Art, key(i)))
            continue;
        try {
            // When a conversion throws, the assignment never happens, so the total keeps its
            // initial 0 and the loop goes on to the next key.
            totals[i] = Conversions::toLong(UnscrambleText(ini.Value(Art, key(i))));
        } catch (const platform::Error&) {
            faults << QStringLiteral("[ART] ") + key(i);
        }
    }
    return totals;
}

void setTotalsOf(ClsINI& ini, const StudentRecord::Totals& totals) {
    for (std::size_t i = 0; i < totals.size(); ++i)
        ini.setValue(Art, key(i), ScrambleText(QString::number(totals[i])));
}

}  // namespace

StudentRecord::StudentRecord(const QString& userFolder) : path_(userFolder + QStringLiteral("\\W--W.cfg")) {}

StudentRecord::Totals StudentRecord::totals(QStringList& faults) const {
    ClsINI ini;
    ini.setFileName(path_);
    // A rewrite would lose them.
    if (ini.unreadLines() > 0)
        faults << LangMessage(QStringLiteral("SYS"), QStringLiteral("UnreadLines"),
                              {{"count", QString::number(ini.unreadLines())}});
    return totalsOf(ini, faults);
}

void StudentRecord::setTotals(const Totals& totals) const {
    ClsINI ini;
    ini.setFileName(path_);
    setTotalsOf(ini, totals);
    ini.UpdateFile();
}

StudentRecord::Totals StudentRecord::addUnderLock(const Totals& run, const std::function<bool(const Totals&)>& add) const {
    Totals written{};
    FileSystem::modifyBytes(path_, [&](const QByteArray& content) {
        ClsINI ini;
        ini.parse(content);
        QStringList faults;
        const Totals read = totalsOf(ini, faults);
        // Set before add decides, so that a refusal returns the totals as read.
        written = read;
        if (!add(read))
            return content;
        // A stored r1 of 40 and a run with 5 points give 45.
        for (std::size_t i = 0; i < written.size(); ++i)
            written[i] = read[i] + run[i];
        setTotalsOf(ini, written);
        return ini.serialize();
    });
    return written;
}

StudentRecord::Totals StudentRecord::addRun(const Totals& run, const std::function<void(const Totals&)>& beforeWrite) const {
    return addUnderLock(run, [&beforeWrite](const Totals& read) {
        // Runs inside the modifyBytes callback: if beforeWrite throws, no new content is built.
        if (beforeWrite)
            beforeWrite(read);
        return true;
    });
}

void StudentRecord::addRunOnce(const Totals& run, const Totals& read) const {
    // All four totals must match: if the finish read 40, 50, 8, 10 and has since written 45, 55,
    // 9, 11, nothing is added again.
    addUnderLock(run, [&read](const Totals& stored) { return stored == read; });
}

QString StudentRecord::keepDamagedCopy() const { return FileSystem::keepDamagedCopy(path_); }
