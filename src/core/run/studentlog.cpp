#include "core/run/studentlog.h"

#include "core/log.h"

void StudentLog::write(const QString& text, bool stamp) {
    const QString line = (stamp ? LogStamp() : QString()) + text;
    if (holds_ == 0) {
        AppendLogLine(path_, line, false);
        return;
    }
    pending_ << line;
}

void StudentLog::release() {
    if (--holds_ == 0)
        flush();
}

void StudentLog::flush() {
    if (pending_.isEmpty())
        return;
    AppendLogLine(path_, pending_.join(QStringLiteral("\r\n")), false);
    pending_.clear();
}
