/*
 * Builds a student's folder as a whole or not at all: the folder first, then the log, then the
 * record. Both writers rely on the folder being there already.
 */
#include "testing/bf/studentfolder.h"

#include "core/log.h"
#include "core/scramble.h"
#include "platform/files/clsini.h"
#include "platform/files/filesystem.h"
#include "platform/files/paths.h"

#include <QDir>

using platform::files::FileSystem;

void StudentFolder::create(const QString& folder, const QList<ScriptItem>& items) {
    FileSystem::makeFolder(folder);
    // The folder is made outside the try block, so when makeFolder itself fails, for instance on a
    // folder that exists, nothing of another student's is removed.
    try {
        FileSystem::writeText(folder + QStringLiteral("\\SYS.log"),
                              LogStamp() + QStringLiteral("<SYS.Create> Пользоветель зарегистрирован.\r\n"));
        writeRecord(folder + QStringLiteral("\\W--W.cfg"), items);
    } catch (...) {
        QDir(platform::files::Paths::resolve(folder)).removeRecursively();
        throw;
    }
}

void StudentFolder::writeRecord(const QString& path, const QList<ScriptItem>& items) {
    ClsINI results;
    results.setFileName(path);
    for (const char* key : {"r1", "r2", "r3", "r4"})
        results.setValue(QStringLiteral("ART"), QLatin1String(key), ScrambleText(QStringLiteral("0")));
    results.UpdateFile();

    ClsINI record;
    record.setFileName(path);
    record.AddSection(QStringLiteral("Inf"));
    record.AddSection(QStringLiteral("RE"));
    int n = 0;
    // The return "NAME:Anna_GROUP:A1_" gives 1=NAME and 2=GROUP in [RE], 1=Anna and 2=A1 in [Inf];
    // the shared number ties a value to its name.
    for (const ScriptItem& item : items) {
        const QString number = QString::number(++n);
        record.setValue(QStringLiteral("RE"), number, item.key);
        record.setValue(QStringLiteral("Inf"), number, item.value);
    }
    record.UpdateFile();
}
