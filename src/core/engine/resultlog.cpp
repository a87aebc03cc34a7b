#include "core/engine/resultlog.h"

#include "core/clsini.h"
#include "core/scramble.h"
#include "platform/files/filesystem.h"
#include "platform/files/programfolder.h"

using platform::files::FileSystem;
using platform::files::ProgramFolder;

QString ResultLog::resultsPath() { return ProgramFolder::path() + QStringLiteral("\\Zero\\SN.cfg"); }

QString ResultLog::summaryPath() { return ProgramFolder::path() + QStringLiteral("\\Zero\\Logistic.Log"); }

QString ResultLog::resultsDamagedPath() { return resultsPath() + QStringLiteral(".damaged"); }

QString ResultLog::appendRecord(const Record& record, bool* keptDamaged) {
    QString name;
    FileSystem::modifyBytes(resultsPath(), [&](const QByteArray& content) {
        ClsINI ini;
        ini.parse(content);
        if (ini.unreadLines() > 0) {
            FileSystem::writeBytes(resultsDamagedPath(), content);
            if (keptDamaged)
                *keptDamaged = true;
        }
        long number = ini.SectionsCount() + 1;
        while (ini.SectionExists(QString::number(number)))
            ++number;
        name = QString::number(number);
        const auto add = [&](const char* key, const QString& value) {
            ini.AddValue(name, QString::fromLatin1(key), ScrambleText(value));
        };
        add("WHOS", record.who);
        add("GRDE", record.group);
        add("WHAT", record.what);
        add("WHEN", record.when);
        add("WHNN", record.whenTime);
        add("PRE", record.pre);
        add("BL", QString::number(record.scorePct10));
        add("RA", QString::number(record.rightPct10));
        add("SCIN", QString::number(record.answered));
        add("SCAL", QString::number(record.slotCount));
        add("SCPR", QString::number(record.answeredPct10));
        return ini.serialize();
    });
    return name;
}

void ResultLog::appendSummary(const QString& line) { FileSystem::appendText(summaryPath(), line + QStringLiteral("\r\n")); }
