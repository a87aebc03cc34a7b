/*
 * Builds stamped lines and appends them to log files. LogLine checks the logging switch and hands
 * the trace line to AppendLogLine, which asks LogStamp for the stamp. A platform error from the
 * write ends there and does not reach the caller.
 */
#include "core/log.h"

#include "core/state.h"
#include "platform/errors/error.h"
#include "platform/files/filesystem.h"
#include "platform/files/programfolder.h"
#include "platform/runtime/clock.h"
#include "platform/text/conversions.h"

#include <QLocale>
#include <QSet>

#include <cstdio>

using platform::text::Conversions;

QString LogStamp() {
    // Lines come many to a second: the stamp is made again only for another second or locale.
    static qint64 second = -1;
    static QLocale locale;
    static QString stamp;
    const qint64 now = platform::runtime::Clock::msecsSinceEpoch();
    // Rounds down before the epoch too: -1 ms gives -1000 / 1000 = -1, where plain division would
    // give 0.
    const qint64 thisSecond = now >= 0 ? now / 1000 : (now - 999) / 1000;
    const QLocale current = Conversions::locale();
    // The empty check covers the first call, since the starting -1 is also a real second.
    if (thisSecond != second || current != locale || stamp.isEmpty()) {
        const QDateTime moment = platform::runtime::Clock::now();
        stamp = Conversions::shortDate(moment.date()) + QStringLiteral("  ") + Conversions::timeOfDay(moment.time()) +
                QStringLiteral(" : ");
        second = thisSecond;
        locale = current;
    }
    return stamp;
}

void AppendLogLine(const QString& path, const QString& text, bool stamp) {
    try {
        platform::files::FileSystem::appendText(path, (stamp ? LogStamp() : QString()) + text + QStringLiteral("\r\n"));
    } catch (const platform::Error& error) {
        // Keyed by the path text as given, so two spellings of one file are reported separately.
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
