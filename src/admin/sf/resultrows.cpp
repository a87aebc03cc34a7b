/*
 * Turns the scrambled results log into table cells, one row per section. Each section is read
 * through a small reader that unscrambles its values and notes the keys it could not use, so a bad
 * value blanks its place in the row and the row itself is kept. The notes of all sections end up
 * in one message appended to the caller's fault list.
 */
#include "admin/sf/resultrows.h"

#include "core/langtext.h"
#include "core/run/resultlog.h"
#include "core/scramble.h"
#include "platform/errors/error.h"
#include "platform/files/clsini.h"
#include "platform/files/paths.h"
#include "platform/text/conversions.h"

#include <algorithm>
#include <charconv>

using platform::text::Conversions;

namespace {

// One section's values, unscrambled; every key that fails is named in damaged.
class Section {
public:
    Section(const ClsINI& log, QString name) : log_(log), name_(std::move(name)) {}

    QString text(const QString& key) {
        try {
            return UnscrambleText(log_.Value(name_, key));
        } catch (const platform::Error&) {
            damaged << key;
            return QString();
        }
    }
    QString tenth(const QString& key) {
        const QString stored = text(key);
        if (!Conversions::isNumeric(stored)) {
            // A value that failed to unscramble was already named by text() and arrives here
            // empty; the check keeps its key from being listed twice.
            if (!damaged.contains(key))
                damaged << key;
            return QString();
        }
        return ResultRows::tenth(stored);
    }

    QStringList damaged;

private:
    // Held by reference, so the log has to outlive the section; in read() it is declared before
    // the loop.
    const ClsINI& log_;
    QString name_;
};

}  // namespace

QString ResultRows::tenth(const QString& stored) {
    // A whole number of a few digits, as the records hold them, is divided by moving its mark;
    // the text is the one the double's default text gives.
    const bool negative = stored.startsWith(u'-');
    const QStringView digits = QStringView(stored).mid(negative ? 1 : 0);
    // Nine digits at most fit a 32-bit long (999999999). An empty, longer or fractional text takes
    // the way through the double.
    if (digits.isEmpty() || digits.size() > 9 ||
        !std::all_of(digits.begin(), digits.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return Conversions::toText(Conversions::toDouble(stored) / 10);
    const long value = digits.toLong();
    char whole[16];
    char* end = whole;
    // The sign is written by hand because -5 / 10 is 0 in whole numbers: "-5" becomes "-0", then
    // the mark and 5. "-0" loses its sign, and "870" gives "87" without a mark.
    if (negative && value != 0)
        *end++ = '-';
    end = std::to_chars(end, whole + sizeof whole, value / 10).ptr;
    QString text = QString::fromLatin1(whole, end - whole);
    if (value % 10 != 0)
        text += Conversions::decimalPoint() + QChar(u'0' + static_cast<char16_t>(value % 10));
    return text;
}

std::vector<QStringList> ResultRows::read(QStringList& faults) {
    ClsINI log;
    log.setFileName(ResultLog::resultsPath());
    std::vector<QStringList> rows;
    QStringList damaged;
    // Sections are looked up by name, from 1 to their count, so the numbering has to run without
    // gaps.
    for (long i = 1; i <= log.SectionsCount(); ++i) {
        Section record(log, QString::number(i));
        QStringList row;
        row << record.text(QStringLiteral("WHOS")) << record.text(QStringLiteral("GRDE")) << record.text(QStringLiteral("WHAT"));
        row << record.text(QStringLiteral("WHEN")) + QStringLiteral(" - ") + record.text(QStringLiteral("WHNN"));
        row << record.tenth(QStringLiteral("BL")) << record.tenth(QStringLiteral("RA"));
        const QString answered = record.text(QStringLiteral("SCIN")) + QStringLiteral("/") + record.text(QStringLiteral("SCAL"));
        row << answered + QStringLiteral("(") + record.tenth(QStringLiteral("SCPR")) + QStringLiteral(")");
        // Tested after the last key, since each read can add to damaged. Section 4 with unusable
        // BL and SCPR adds "[4] BL, SCPR".
        if (!record.damaged.isEmpty())
            damaged << QStringLiteral("[%1] %2").arg(i).arg(record.damaged.join(QStringLiteral(", ")));
        rows.push_back(row);
    }
    if (damaged.isEmpty())
        return rows;
    // A long log names its first damaged records and counts the rest.
    const qsizetype named = std::min<qsizetype>(damaged.size(), 10);
    QString list = damaged.mid(0, named).join(QStringLiteral("; "));
    // With 14 damaged records, ten are named and the message counts 4 more.
    if (damaged.size() > named)
        list += LangMessage(QStringLiteral("SGF"), QStringLiteral("MoreRecords"),
                            {{"count", QString::number(damaged.size() - named)}});
    faults << LangMessage(QStringLiteral("SGF"), QStringLiteral("LogValuesUnreadable"),
                          {{"file", platform::files::Paths::resolve(ResultLog::resultsPath())}, {"records", list}});
    return rows;
}
