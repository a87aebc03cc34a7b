#include "core/run/runstate.h"

#include "core/langtext.h"
#include "core/run/finishedrun.h"
#include "core/scramble.h"
#include "platform/errors/error.h"
#include "platform/files/clsini.h"
#include "platform/files/filesystem.h"
#include "platform/text/conversions.h"

#include <QLocale>

#include <limits>

using platform::files::FileSystem;
using platform::text::Conversions;

namespace {

const QString Inf = QStringLiteral("Inf");
const QString Fin = QStringLiteral("Fin");
const QString SummaryKey = QStringLiteral("Line");
const QString ResultsLengthKey = QStringLiteral("SNLength");
const QString SummaryLengthKey = QStringLiteral("LogLength");

QString counterKey(std::size_t j) { return QStringLiteral("r") + QString::number(j); }
QString variableKey(int j) { return QStringLiteral("p") + QString::number(j); }

// The plain text of a stored value; nothing when it is not scrambled text.
std::optional<QString> plain(const QString& stored) {
    try {
        return UnscrambleText(stored);
    } catch (const platform::Error&) {
        return std::nullopt;
    }
}

// A number as the system writes it, in the user's form or with a decimal point (a state
// saved under another locale).
std::optional<double> number(const QString& text) {
    if (Conversions::isNumeric(text))
        return Conversions::toDouble(text);
    bool ok = false;
    const double value = QLocale::c().toDouble(text.trimmed(), &ok);
    return ok ? std::optional<double>(value) : std::nullopt;
}

std::optional<double> storedNumber(const QString& stored) {
    const auto text = plain(stored);
    return text ? number(*text) : std::nullopt;
}

// A whole number within the bounds, as the platform rounds it.
std::optional<std::int32_t> storedWhole(const QString& stored, double lowest, double highest) {
    const auto value = storedNumber(stored);
    if (!value || !(*value >= lowest - 0.5 && *value <= highest + 0.5))
        return std::nullopt;
    try {
        const std::int32_t whole = Conversions::toLong(*value);
        if (whole < lowest || whole > highest)
            return std::nullopt;
        return whole;
    } catch (const platform::Error&) {
        return std::nullopt;
    }
}

// A variable's value as the system writes it when that text reads back as the same value;
// otherwise the shortest text that does, so that a value shown again is the same to the last
// digit.
QString exactText(double value) {
    const QString text = Conversions::toText(value);
    if (Conversions::isNumeric(text) && Conversions::toDouble(text) == value)
        return text;
    QLocale locale = Conversions::locale();
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(value, 'g', QLocale::FloatingPointShortest);
}

QString fault(const QString& section, const QString& key, const QString& what) {
    return QStringLiteral("[%1] %2: %3").arg(section, key, what);
}

}  // namespace

RunState::RunState(const QString& userFolder) : path_(userFolder + QStringLiteral("\\S--S.cfg")) {}

bool RunState::offered() const { return FileSystem::isFile(path_) && FileSystem::length(path_) > 6; }

bool RunState::readable() const { return FileSystem::isFile(path_) && FileSystem::length(path_) >= 6; }

void RunState::load(ClsINI& ini) const {
    if (FileSystem::isFile(path_))
        ini.parse(FileSystem::readBytes(path_));
}

void RunState::save(const RunData& run, int count, const std::vector<double>& variables) const {
    ClsINI ini;
    load(ini);
    const auto addOnce = [&ini](const QString& section, const QString& key, const auto& value) {
        if (!ini.ValueExists(section, key))
            ini.AddValue(section, key, ScrambleText(value()));
    };
    for (int i = 0; i <= run.lastIndex(); ++i) {
        const auto at = static_cast<std::size_t>(i);
        const QString section = QString::number(i);
        ini.AddSection(section);
        addOnce(section, QStringLiteral("File"), [&] { return run.QuestionFiles[at]; });
        if (!run.Answers[at].isEmpty())
            addOnce(section, QStringLiteral("Ans"), [&] { return run.Answers[at]; });
        addOnce(section, QStringLiteral("Quir"), [&] { return QString::number(run.QuestionOrder[at]); });
    }
    const QString current = QString::number(run.CurrentIndex);
    for (int j = 0; j <= count; ++j) {
        const auto at = static_cast<std::size_t>(j);
        addOnce(current, variableKey(j), [&] {
            return exactText(at < variables.size() ? variables[at] : 0.0);
        });
    }
    ini.AddSection(Inf);
    for (std::size_t j = 0; j < run.Counters.size(); ++j)
        ini.setValue(Inf, counterKey(j), ScrambleText(QString::number(run.Counters[j])));
    addOnce(Inf, QStringLiteral("Folder"), [&] { return run.MyFolder; });
    ini.setValue(Inf, QStringLiteral("Serkn"), ScrambleText(run.ReportStack));
    addOnce(Inf, QStringLiteral("Caption"), [&] { return run.TestCaption; });
    addOnce(Inf, QStringLiteral("Redict"), [&] { return QString::number(run.CurrentIndex); });
    addOnce(Inf, QStringLiteral("Reduce"), [&] { return QString::number(run.lastIndex() + 1); });
    FileSystem::writeBytes(path_, ini.serialize());
}

std::optional<QString> RunState::damage(int runLength) const {
    ClsINI ini;
    try {
        load(ini);
    } catch (const platform::Error& error) {
        return error.message();
    }
    for (long s = 1; s <= ini.SectionsCount(); ++s) {
        const QString section = ini.SectionName(s);
        for (long k = 1; k <= ini.ValuesCount(section); ++k) {
            const QString key = ini.ValueName(section, k);
            const QString stored = ini.Value(section, key);
            if (!plain(stored))
                return fault(section, key, LangMessage(QStringLiteral("SYS"), QStringLiteral("NotScrambled")));
            // Every saved value holds four digits for each character.
            if (stored.size() % 4 != 0)
                return fault(section, key, LangMessage(QStringLiteral("SYS"), QStringLiteral("ValueCut")));
        }
    }
    const auto has = [&ini](const QString& section, const QString& key) { return ini.ValueExists(section, key); };
    const auto value = [&ini](const QString& section, const QString& key) { return ini.Value(section, key); };
    constexpr double longMin = std::numeric_limits<std::int32_t>::min();
    constexpr double longMax = std::numeric_limits<std::int32_t>::max();
    int length = runLength;
    if (has(Inf, QStringLiteral("Reduce"))) {
        const auto reduce = storedWhole(value(Inf, QStringLiteral("Reduce")), 1, 32767);
        if (!reduce)
            return fault(Inf, QStringLiteral("Reduce"),
                         LangMessage(QStringLiteral("SYS"), QStringLiteral("NoRunLength")));
        length = *reduce;
    }
    if (has(Inf, QStringLiteral("Redict")) && !storedWhole(value(Inf, QStringLiteral("Redict")), 0, length - 1))
        return fault(Inf, QStringLiteral("Redict"),
                     LangMessage(QStringLiteral("SYS"), QStringLiteral("NoQuestionNumber"),
                                 {{"last", QString::number(length - 1)}}));
    for (std::size_t j = 0; j < RunData::CounterCount; ++j)
        if (has(Inf, counterKey(j)) && !storedWhole(value(Inf, counterKey(j)), longMin, longMax))
            return fault(Inf, counterKey(j), LangMessage(QStringLiteral("SYS"), QStringLiteral("NotWhole")));
    for (int i = 0; i < length; ++i) {
        const QString section = QString::number(i);
        if (has(section, QStringLiteral("Quir")) && !storedWhole(value(section, QStringLiteral("Quir")), -32768, 32767))
            return fault(section, QStringLiteral("Quir"),
                         LangMessage(QStringLiteral("SYS"), QStringLiteral("NotWhole")));
        for (long k = 1; k <= ini.ValuesCount(section); ++k) {
            const QString key = ini.ValueName(section, k);
            if (key.startsWith(u'p', Qt::CaseInsensitive) && !storedNumber(value(section, key)))
                return fault(section, key, LangMessage(QStringLiteral("SYS"), QStringLiteral("NotNumber")));
        }
    }
    if (ini.unreadLines() > 0)
        return LangMessage(QStringLiteral("SYS"), QStringLiteral("UnreadLines"),
                           {{"count", QString::number(ini.unreadLines())}});
    // Every save writes the section; a state without it was cut off or is none.
    if (ini.ValuesCount(Inf) < 0)
        return LangMessage(QStringLiteral("SYS"), QStringLiteral("NoInfSection"));
    return std::nullopt;
}

void RunState::restore(RunData& run) const {
    ClsINI ini;
    load(ini);
    const auto has = [&ini](const QString& key) { return ini.ValueExists(Inf, key); };
    const auto text = [&ini](const QString& section, const QString& key) {
        return UnscrambleText(ini.Value(section, key));
    };
    const auto whole = [&](const QString& section, const QString& key) {
        return Conversions::toLong(*number(text(section, key)));
    };
    if (has(QStringLiteral("Reduce")))
        run.resize(whole(Inf, QStringLiteral("Reduce")) - 1);
    for (int i = 0; i <= run.lastIndex(); ++i) {
        const auto at = static_cast<std::size_t>(i);
        const QString section = QString::number(i);
        run.QuestionFiles[at] = ini.ValueExists(section, QStringLiteral("File")) ? text(section, QStringLiteral("File")) : QString();
        if (ini.ValueExists(section, QStringLiteral("Ans")))
            run.Answers[at] = text(section, QStringLiteral("Ans"));
        if (ini.ValueExists(section, QStringLiteral("Quir")))
            run.QuestionOrder[at] = whole(section, QStringLiteral("Quir"));
    }
    if (has(QStringLiteral("Name")))
        run.MyName = text(Inf, QStringLiteral("Name"));
    if (has(QStringLiteral("Group")))
        run.Group = text(Inf, QStringLiteral("Group"));
    if (has(QStringLiteral("Serkn")))
        run.ReportStack = text(Inf, QStringLiteral("Serkn"));
    if (has(QStringLiteral("Folder")))
        run.MyFolder = text(Inf, QStringLiteral("Folder"));
    if (has(QStringLiteral("Caption")))
        run.TestCaption = text(Inf, QStringLiteral("Caption"));
    if (has(QStringLiteral("Redict")))
        run.CurrentIndex = whole(Inf, QStringLiteral("Redict"));
    for (std::size_t j = 0; j < run.Counters.size(); ++j)
        if (has(counterKey(j)))
            run.Counters[j] = whole(Inf, counterKey(j));
}

bool RunState::restoreVariables(int index, int count, std::vector<double>& variables) const {
    ClsINI ini;
    try {
        load(ini);
    } catch (const platform::Error&) {
        return false;
    }
    const QString section = QString::number(index);
    std::vector<double> restored = variables;
    for (int j = 0; j <= count; ++j) {
        if (!ini.ValueExists(section, variableKey(j)))
            continue;
        const auto value = storedNumber(ini.Value(section, variableKey(j)));
        if (!value)
            return false;
        restored[static_cast<std::size_t>(j)] = *value;
    }
    variables = std::move(restored);
    return true;
}

void RunState::saveFinished(const FinishedRun& finished) const {
    ClsINI ini;
    const auto add = [&ini](const QString& key, const QString& value) { ini.AddValue(Fin, key, ScrambleText(value)); };
    for (std::size_t i = 0; i < finished.totals.size(); ++i)
        add(QStringLiteral("r") + QString::number(i + 1), QString::number(finished.totals[i]));
    const QStringList values = ResultLog::values(finished.record);
    for (qsizetype i = 0; i < values.size(); ++i)
        add(ResultLog::keys()[i], values[i]);
    add(SummaryKey, finished.summary);
    add(ResultsLengthKey, QString::number(finished.resultsLength));
    add(SummaryLengthKey, QString::number(finished.summaryLength));
    FileSystem::writeBytes(path_, ini.serialize());
}

bool RunState::holdsFinished() const {
    ClsINI ini;
    return offered() && platform::ignoreErrors([&] { load(ini); }) && ini.SectionExists(Fin);
}

FinishedRun RunState::finished() const {
    ClsINI ini;
    load(ini);
    const auto text = [&ini](const QString& key) {
        if (!ini.ValueExists(Fin, key))
            platform::Error::raise(platform::Error::InvalidArgument, QStringLiteral("[%1] %2").arg(Fin, key));
        try {
            return UnscrambleText(ini.Value(Fin, key));
        } catch (const platform::Error& error) {
            throw platform::Error(error.number(), fault(Fin, key, error.message()));
        }
    };
    const auto whole = [&text](const QString& key) {
        bool ok = false;
        const qint64 value = text(key).toLongLong(&ok);
        if (!ok)
            platform::Error::raise(platform::Error::TypeMismatch, QStringLiteral("[%1] %2").arg(Fin, key));
        return value;
    };
    FinishedRun finished;
    for (std::size_t i = 0; i < finished.totals.size(); ++i) {
        const QString key = QStringLiteral("r") + QString::number(i + 1);
        const qint64 total = whole(key);
        if (total < std::numeric_limits<std::int32_t>::min() || total > std::numeric_limits<std::int32_t>::max())
            platform::Error::raise(platform::Error::Overflow, QStringLiteral("[%1] %2").arg(Fin, key));
        finished.totals[i] = static_cast<std::int32_t>(total);
    }
    QStringList values;
    for (const QString& key : ResultLog::keys())
        values << text(key);
    finished.record = ResultLog::fromValues(values);
    finished.summary = text(SummaryKey);
    finished.resultsLength = whole(ResultsLengthKey);
    finished.summaryLength = whole(SummaryLengthKey);
    return finished;
}

void RunState::truncate() const { FileSystem::writeBytes(path_, QByteArray()); }

void RunState::empty() const { FileSystem::writeBytes(path_, QByteArrayLiteral("\r\n")); }

void RunState::setAside() const {
    FileSystem::copyFile(path_, damagedPath(), true);
    FileSystem::remove(path_);
}
