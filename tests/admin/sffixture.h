#pragma once

#include "core/run/resultlog.h"
#include "core/run/studentrecord.h"
#include "platform/files/filesystem.h"
#include "platform/files/programfolder.h"
#include "testing/bf/scriptitems.h"
#include "testing/bf/studentfolder.h"

#include "support/programfixture.h"

#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

// A program folder with students registered and results recorded through the program's own
// writers.
class SFFixture : public ProgramFixture {
protected:
    explicit SFFixture(TempProgramFolder::Content content = TempProgramFolder::Content::Empty) : ProgramFixture(content) {
        platform::files::FileSystem::makeFolders(programPath(QStringLiteral("Zero")));
        // The window's messages come from the language.
        if (content == TempProgramFolder::Content::Empty)
            folder.copyFromProgramData(QStringLiteral("Zero/Russian=LANG.TXT"));
    }

    static QString programPath(const QString& relative) {
        return platform::files::ProgramFolder::path() + QStringLiteral("\\") + relative;
    }

    // Registers a student with the fields NAME and GROUP and the further ones given, and sets
    // the counters.
    static void registerStudent(const QString& group, const QString& student, const QList<ScriptItem>& more = {},
                                const StudentRecord::Totals& totals = {}) {
        const QString folder = programPath(QStringLiteral("User\\") + group + QStringLiteral("\\") + student);
        platform::files::FileSystem::makeFolders(programPath(QStringLiteral("User\\") + group));
        // NAME and GROUP go first; the further fields follow in the order given.
        QList<ScriptItem> items = {{QStringLiteral("NAME"), student}, {QStringLiteral("GROUP"), group}};
        items += more;
        StudentFolder::create(folder, items);
        StudentRecord(folder).setTotals(totals);
    }

    // A run ended at a date and time as a station writes them.
    static void recordRun(const QString& who, const QString& group, std::int32_t bl, std::int32_t ra, std::int32_t answered,
                          std::int32_t asked, std::int32_t pr, const QString& when = QStringLiteral("05.03.2026"),
                          const QString& time = QStringLiteral("10:15:00")) {
        ResultLog::Record record;
        record.who = who;
        record.group = group;
        record.what = QStringLiteral("Алгебра");
        record.when = when;
        record.whenTime = time;
        record.pre = QStringLiteral("Тест пройден");
        record.scorePct10 = bl;
        record.rightPct10 = ra;
        record.answered = answered;
        record.slotCount = asked;
        record.answeredPct10 = pr;
        ResultLog::appendRecord(record);
    }

    // A small picture file in the program folder; its absolute path.
    QString writePhoto(const QString& relative) const {
        QImage picture(8, 6, QImage::Format_RGB32);
        picture.fill(Qt::red);
        const QString path = folder.file(relative);
        // QImage::save() makes no folders, so the part of the path before the last slash is
        // created first.
        platform::files::FileSystem::makeFolders(path.left(path.lastIndexOf(QLatin1Char('/'))));
        picture.save(path, "PNG");
        return path;
    }

    QStringList tags() const {
        QStringList list;
        // Cuts each line after its first " : ", leaving just the tag, such as <SGF.LOAD.B>.
        for (const QString& line : folder.read(QStringLiteral("Zero/SYS.log")).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts))
            list << line.mid(line.indexOf(QStringLiteral(" : ")) + 3);
        return list;
    }
};
