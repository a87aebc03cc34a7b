/*
 * Keeps a run in one scrambled INI file in the user's folder so that it can be continued. While
 * the run goes on, save() adds to a parsed copy (held_) and writes it out whole; a finished run
 * replaces all that with a single section Fin. To continue, damage() must have found nothing
 * before restore() is called, since restore() converts values without testing them;
 * restoreVariables() gives the variables of one question. held_ and answered_ belong together:
 * held() loads the one and clears the other.
 */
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

// Counted from 0 (r0 to r7), while the keys of a finished run below count from 1 (d1, t1).
QString counterKey(std::size_t j) { return QStringLiteral("r") + QString::number(j); }
// A finished run's own figures, and the student's totals it was added to.
QString runKey(std::size_t i) { return QStringLiteral("d") + QString::number(i + 1); }
QString readKey(std::size_t i) { return QStringLiteral("t") + QString::number(i + 1); }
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
    // The bounds are widened by a half so that the rounding decides at the edge; the exact test
    // follows on the whole number. Written as a negation, the test also refuses NaN, for which
    // each comparison is false.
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
    // 0.1 + 0.2 shows the need: a text of 0.3 reads back as another number, so 0.30000000000000004
    // is stored instead.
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

RunState::~RunState() = default;

// More than 6 bytes here but at least 6 in readable(): a file of exactly 6 can be read but is not
// offered. What truncate() and empty() write, 0 and 2 bytes, passes neither.
bool RunState::offered() const { return FileSystem::isFile(path_) && FileSystem::length(path_) > 6; }

bool RunState::readable() const { return FileSystem::isFile(path_) && FileSystem::length(path_) >= 6; }

void RunState::load(ClsINI& ini) const {
    if (const auto bytes = FileSystem::readFileIfAny(path_))
        ini.parse(*bytes);
}

// Parses the file on first use and gives the same copy until held_ is dropped. answered_ is
// cleared with it, so that the next save() goes through every question again. The copy is stored
// only after load() returns, so an Error leaves held_ empty and the next call reads anew.
ClsINI& RunState::held() {
    if (!held_) {
        answered_.clear();
        auto ini = std::make_unique<ClsINI>();
        load(*ini);
        held_ = std::move(ini);
    }
    return *held_;
}

void RunState::write(const QByteArray& bytes, bool keepHeld) {
    // Dropped before the write, so that an old copy is gone even if the write fails. save() keeps
    // it, as the bytes came from it.
    if (!keepHeld)
        held_.reset();
    FileSystem::writeBytesLocked(path_, bytes);
}

// Brings the held copy up to date with the run and writes it whole. Values set through addOnce
// stay as first saved; only the counters and the report text are replaced at each call.
void RunState::save(const RunData& run, int count, const std::vector<double>& variables) {
    ClsINI& ini = held();
    const auto addOnce = [&ini](const QString& section, const QString& key, const auto& value) {
        if (!ini.ValueExists(section, key))
            ini.AddValue(section, key, ScrambleText(value()));
    };
    // Every section once; then only the answers given since.
    const auto questions = static_cast<std::size_t>(run.lastIndex() + 1);
    // Taken before the resize, which would make it true. A fresh held copy comes with an empty
    // answered_, so the first save visits all questions; later ones visit those answered since. In
    // a run of 40 with 5 answers saved and one new, a single question is visited.
    const bool complete = answered_.size() == questions;
    answered_.resize(questions);
    for (std::size_t at = 0; at < questions; ++at) {
        if (complete && (answered_[at] || run.Answers[at].isEmpty()))
            continue;
        const QString section = QString::number(at);
        ini.AddSection(section);
        addOnce(section, QStringLiteral("File"), [&] { return run.QuestionFiles[at]; });
        if (!run.Answers[at].isEmpty())
            addOnce(section, QStringLiteral("Ans"), [&] { return run.Answers[at]; });
        addOnce(section, QStringLiteral("Quir"), [&] { return QString::number(run.QuestionOrder[at]); });
        answered_[at] = ini.ValueExists(section, QStringLiteral("Ans"));
    }
    const QString current = QString::number(run.CurrentIndex);
    // Positions 0 to count, both included, go into the section of the question on screen: a count
    // of 2 gives p0, p1 and p2. A position beyond the vector is saved as 0.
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
    write(ini.serialize(), true);
}

// Gives the first fault found, or nothing when no test fails. It parses the file itself and leaves
// held_ alone. A missing key is no fault; only values that are there are tested.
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
    // The length in the file outweighs the caller's, which serves only when Reduce is missing.
    // With 10 the last allowed Redict is 9 and sections 0 to 9 are tested below.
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
            // Each key that begins with p, in either case, is taken for a variable, whatever its
            // number.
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

// Call it only when damage() gave nothing: the numbers are dereferenced unchecked, and text that
// cannot be unscrambled raises an Error. held_ is dropped to read the file as it is now, and the
// new copy stays for the next save(). Apart from a question's file, which becomes empty, a missing
// key leaves what the run holds at that point.
void RunState::restore(RunData& run) {
    held_.reset();
    const ClsINI& ini = held();
    const auto has = [&ini](const QString& key) { return ini.ValueExists(Inf, key); };
    const auto text = [&ini](const QString& section, const QString& key) {
        return UnscrambleText(ini.Value(section, key));
    };
    const auto whole = [&](const QString& section, const QString& key) {
        return Conversions::toLong(*number(text(section, key)));
    };
    // Must come first, as the loop below runs to the new length. Reduce is a count and resize()
    // takes the last position: 10 gives resize(9), with 10 files and 11 answers and orders.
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

// Fills variables with what was saved at one question and tells whether that worked. It uses the
// held copy when there is one, otherwise a local parse, since a const method cannot fill held_.
// variables must have at least count + 1 elements, as the index is not checked.
bool RunState::restoreVariables(int index, int count, std::vector<double>& variables) const {
    ClsINI read;
    if (!held_ && !platform::ignoreErrors([&] { load(read); }))
        return false;
    const ClsINI& ini = held_ ? *held_ : read;
    const QString section = QString::number(index);
    // The work is done on a copy, so that a false result leaves the caller's values untouched. A
    // missing key keeps the value passed in.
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

// Starts from an empty INI, so the questions and answers saved so far are gone from the file and
// Fin is its only section. finished() reads the same keys back, so the two must change together.
void RunState::saveFinished(const FinishedRun& finished) {
    ClsINI ini;
    const auto add = [&ini](const QString& key, const QString& value) { ini.AddValue(Fin, key, ScrambleText(value)); };
    for (std::size_t i = 0; i < finished.run.size(); ++i)
        add(runKey(i), QString::number(finished.run[i]));
    // Written only when there are totals; finished() takes t1 as the sign that they exist.
    if (finished.totalsRead)
        for (std::size_t i = 0; i < finished.totalsRead->size(); ++i)
            add(readKey(i), QString::number((*finished.totalsRead)[i]));
    const QStringList values = ResultLog::values(finished.record);
    for (qsizetype i = 0; i < values.size(); ++i)
        add(ResultLog::keys()[i], values[i]);
    add(SummaryKey, finished.summary);
    add(ResultsLengthKey, QString::number(finished.resultsLength));
    add(SummaryLengthKey, QString::number(finished.summaryLength));
    write(ini.serialize());
}

bool RunState::holdsFinished() const {
    ClsINI ini;
    return offered() && platform::ignoreErrors([&] { load(ini); }) && ini.SectionExists(Fin);
}

// Rebuilds what saveFinished() wrote. A missing value, or one that cannot be converted, raises an
// Error, so no half-filled result is returned.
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
        // toLongLong reads the C form that QString::number wrote, whatever the user's locale.
        const qint64 value = text(key).toLongLong(&ok);
        if (!ok)
            platform::Error::raise(platform::Error::TypeMismatch, QStringLiteral("[%1] %2").arg(Fin, key));
        return value;
    };
    const auto long32 = [&whole](const QString& key) {
        const qint64 value = whole(key);
        // Tested while still 64 bits wide, before the cast could change the value: 3000000000
        // raises Overflow. The two file lengths are read through whole() and skip this limit.
        if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max())
            platform::Error::raise(platform::Error::Overflow, QStringLiteral("[%1] %2").arg(Fin, key));
        return static_cast<std::int32_t>(value);
    };
    FinishedRun finished;
    for (std::size_t i = 0; i < finished.run.size(); ++i)
        finished.run[i] = long32(runKey(i));
    if (ini.ValueExists(Fin, readKey(0))) {
        finished.totalsRead.emplace();
        for (std::size_t i = 0; i < finished.totalsRead->size(); ++i)
            (*finished.totalsRead)[i] = long32(readKey(i));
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

void RunState::truncate() { write(QByteArray()); }

void RunState::empty() { write(QByteArrayLiteral("\r\n")); }

// The copy is made before the file is removed, so an Error while copying leaves the file in place.
QString RunState::setAside() {
    held_.reset();
    const QString copy = FileSystem::keepDamagedCopy(path_);
    FileSystem::remove(path_);
    return copy;
}
