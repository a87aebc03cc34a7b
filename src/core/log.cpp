#include "core/log.h"

#include "core/state.h"
#include "platform/errors/error.h"
#include "platform/files/filesystem.h"
#include "platform/files/programfolder.h"
#include "platform/runtime/clock.h"
#include "platform/text/conversions.h"

#include <QSet>

#include <cstdio>

using platform::text::Conversions;

QString LogStamp() {
    const QDateTime now = platform::runtime::Clock::now();
    return Conversions::shortDate(now.date()) + QStringLiteral("  ") + Conversions::timeOfDay(now.time()) +
           QStringLiteral(" : ");
}

void AppendLogLine(const QString& path, const QString& text, bool stamp) {
    try {
        platform::files::FileSystem::appendText(path, (stamp ? LogStamp() : QString()) + text + QStringLiteral("\r\n"));
    } catch (const platform::Error& error) {
        static QSet<QString> reported;
        if (!reported.contains(path)) {
            reported.insert(path);
            std::fprintf(stderr, "The log %s cannot be written (%s); the program goes on without it.\n",
                         qPrintable(path), qPrintable(error.message()));
        }
    }
}

void LogLine(const QString& text, bool stamp, bool write) {
    if (!state().LogsOn || !write)
        return;
    AppendLogLine(platform::files::ProgramFolder::path() + QStringLiteral("\\Zero\\SYS.log"), text, stamp);
}
