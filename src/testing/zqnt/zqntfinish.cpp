// The end of a run: the grade message, the student's totals, the result record, the summary
// line and the results report.

#include "testing/zqnt/zqnt.h"

#include "controls/zqrich/zqrich.h"
#include "core/forms.h"
#include "core/langtext.h"
#include "core/product.h"
#include "core/run/finishedrun.h"
#include "core/run/gradetable.h"
#include "core/run/reportstack.h"
#include "core/run/reportstyle.h"
#include "core/run/resultlog.h"
#include "core/run/runfigures.h"
#include "core/run/runstate.h"
#include "core/run/studentrecord.h"
#include "core/state.h"
#include "core/viewswitch.h"
#include "platform/errors/error.h"
#include "platform/files/clsini.h"
#include "platform/files/filesystem.h"
#include "platform/files/paths.h"
#include "platform/runtime/clock.h"
#include "platform/text/conversions.h"
#include "platform/ui/interaction.h"
#include "platform/ui/label.h"
#include "platform/ui/mdiform.h"
#include "testing/gf/gf.h"

#include <limits>
#include <optional>

using platform::files::FileSystem;
using platform::files::Paths;
using platform::text::Conversions;

// Finishes in a fixed order: count, save the finished entries to the run state, pick the grade
// message, write the records, then show the outcome. RunMode becomes RunFinished only after a
// test, not after a preview, and that value is what makes a later call close the program.
void ZQNT::Crack(bool CRC) {
    State& s = state();
    if (s.RunMode == State::RunFinished) {
        CloseAll();
        return;
    }
    int answeredCount = 0;
    int slotCount = 0;
    if (!preview()) {
        Log(QStringLiteral("<SYS:CRK:T>"));
        // Counted from the stored answers, where an empty text means unanswered. A preview keeps
        // both counts at 0.
        for (int i = 0; i <= run_.lastIndex(); ++i)
            if (!run_.Answers[static_cast<std::size_t>(i)].isEmpty())
                ++answeredCount;
        slotCount = run_.lastIndex() + 1;
        countUnanswered();
    }
    // Built after countUnanswered, which adds the maximum points of open questions to the
    // counters; built earlier, the figures would be taken without them.
    const RunFigures figures(run_, answeredCount, slotCount);
    std::optional<FinishedRun> finished;
    if (!preview()) {
        // The run state gives way to the run's entries until they are written. A state that
        // cannot be written is reported when it is emptied.
        finished = finishedRun(figures, CRC);
        platform::ignoreErrors([&] { runState_->saveFinished(*finished); });
    }
    Log(QStringLiteral("<SYS:CRK:B>"));

    const QString gradePath = run_.MyFolder + QStringLiteral("\\msg.cfg");
    const GradeTable grades = GradeTable::read(gradePath);
    if (!grades.faults().isEmpty())
        warn(LangMessage(QStringLiteral("ERROR"), QStringLiteral("GradesUnread"),
                         {{"test", run_.TestCaption},
                          {"file", Paths::resolve(gradePath)},
                          {"faults", grades.faults().join(QStringLiteral("; "))}}));
    QString gradeMessage;
    // Several grades may match the percentage: each message is logged, but only the last stays for
    // the report. With no match the message is empty.
    for (const QString& message : grades.matches(figures.scorePercentage())) {
        gradeMessage = figures.gradeMessage(message, run_.MyName);
        // Line breaks become two backslashes, which keeps the message on one log line.
        Log(QStringLiteral("<USER.ON EXIT> ") + QString(gradeMessage).replace(QStringLiteral("\r\n"), QStringLiteral("\\\\")));
    }

    if (finished) {
        ended_ = true;
        Log(QStringLiteral("<SYS:CRK:END>"));
        writeRecords(*finished, false);
    }
    Log(QStringLiteral("<SYS:CRK:E>"));
    // Style 6 marks the grade message, which RenderReport puts at the top although it is added
    // last. It must be on the stack before the report is rendered.
    AddStak(QStringLiteral("\r\n") + gradeMessage, 6);

    if (s.RunMode == State::Testing) {
        s.RunMode = State::RunFinished;
        RenderReport();
        Result(true);
        // The report opens at its top, where the grade message stands.
        forms::GF().RTW->setSelStart(0);
    } else if (s.RunMode == State::Preview) {
        // A preview has one question, so slot 0 holds its answer; a skipped question compares as
        // the empty text.
        const bool right = run_.Answers[0] == s.QRight;
        platform::ui::Interaction::current().messageBox(
            LangValue(QStringLiteral("GGF"), right ? QStringLiteral("07") : QStringLiteral("08")),
            platform::ui::MsgBox::OkOnly, ProductTitle());
        forms::viewSwitch().setWHO(6);
    }
}

// Gathers everything to be written as plain values, so that the same entries can be saved in the
// run state and written after a restart without the run itself.
FinishedRun ZQNT::finishedRun(const RunFigures& figures, bool CRC) const {
    const auto& c = run_.Counters;
    FinishedRun finished;
    finished.run = {c[RunData::RunScore], c[RunData::RunMaxScore], c[RunData::RunRight], c[RunData::RunAnswered]};
    // One reading of the clock serves both fields, so date and time cannot fall on different sides
    // of midnight.
    const QDateTime now = platform::runtime::Clock::now();
    ResultLog::Record& result = finished.record;
    result.who = run_.MyName;
    result.group = run_.Group;
    result.what = run_.TestCaption;
    result.when = Conversions::shortDate(now.date());
    result.whenTime = Conversions::timeOfDay(now.time());
    result.pre = LangValue(QStringLiteral("ERROR"), CRC ? QStringLiteral("001") : QStringLiteral("002"));
    result.scorePct10 = figures.scorePct10();
    result.rightPct10 = figures.rightPct10();
    result.answered = figures.answeredCount();
    result.slotCount = figures.slotCount();
    result.answeredPct10 = figures.answeredPct10();

    const QString caption = forms::mainWindow().Caption();
    // Takes what follows the first bracket: "Test [Algebra]" gives "Algebra]", and the bracket
    // added below completes it. A caption without a bracket is used whole.
    const qsizetype bracket = caption.indexOf(u'[');
    finished.summary = result.when + u' ' + result.whenTime + QStringLiteral(" :  ") + u'[' +
                       (bracket < 0 ? caption : caption.mid(bracket + 1)) + result.pre +
                       figures.summary(LangValue(QStringLiteral("ERROR"), QStringLiteral("003")));
    // Measured before this run's entries are appended. A second attempt hands these lengths to the
    // Once calls, which have to tell whether an entry is already there.
    finished.resultsLength = FileSystem::length(ResultLog::resultsPath());
    finished.summaryLength = FileSystem::length(ResultLog::summaryPath());
    return finished;
}

// Each of the four steps catches its own errors, so a failed one is told to the user and the
// others still run. The run state is emptied last: until then it holds the entries a second
// attempt would need.
void ZQNT::writeRecords(const FinishedRun& finished, bool again) {
    try {
        // Added to the totals as they are now, which another station may have changed since
        // the start; the run state first notes what was read, so that a second attempt can
        // tell whether the totals were written.
        const StudentRecord record(run_.UserFolder);
        // The guarded addition needs the totals noted by the first attempt. If the program stopped
        // before that note was saved, a second attempt adds the run the ordinary way.
        if (again && finished.totalsRead)
            record.addRunOnce(finished.run, *finished.totalsRead);
        else
            record.addRun(finished.run, [&](const StudentRecord::Totals& read) {
                // The entries are const here, so the note goes into a copy. Failing to save it is
                // ignored: the addition to the totals matters more than the note.
                FinishedRun noted = finished;
                noted.totalsRead = read;
                platform::ignoreErrors([&] { runState_->saveFinished(noted); });
            });
    } catch (const platform::Error& error) {
        warn(LangMessage(QStringLiteral("ERROR"), QStringLiteral("TotalsNotWritten"),
                         {{"name", run_.MyName}, {"group", run_.Group}, {"fault", error.message()}}));
    }
    try {
        // Filled by the append when a copy of the results log was kept; an empty text means there
        // is nothing to tell.
        QString keptCopy;
        if (again)
            ResultLog::appendRecordOnce(finished.record, finished.resultsLength, &keptCopy);
        else
            ResultLog::appendRecord(finished.record, &keptCopy);
        if (!keptCopy.isEmpty())
            warn(LangMessage(QStringLiteral("ERROR"), QStringLiteral("ResultsLogKept"),
                             {{"file", Paths::resolve(ResultLog::resultsPath())},
                              {"name", run_.MyName},
                              {"group", run_.Group},
                              {"copy", keptCopy}}));
    } catch (const platform::Error& error) {
        warn(LangMessage(QStringLiteral("ERROR"), QStringLiteral("ResultNotWritten"),
                         {{"name", run_.MyName}, {"group", run_.Group}, {"fault", error.message()}}));
    }
    try {
        if (again)
            ResultLog::appendSummaryOnce(finished.summary, finished.summaryLength);
        else
            ResultLog::appendSummary(finished.summary);
    } catch (const platform::Error& error) {
        warn(LangMessage(QStringLiteral("ERROR"), QStringLiteral("SummaryNotWritten"),
                         {{"name", run_.MyName}, {"group", run_.Group}, {"fault", error.message()}}));
    }
    try {
        // From here on the next start finds no finished run to complete. If this fails, the
        // entries may stay, which is why a second attempt uses the Once calls.
        runState_->empty();
    } catch (const platform::Error& error) {
        warn(LangMessage(QStringLiteral("ERROR"), QStringLiteral("StateNotErased"),
                         {{"name", run_.MyName}, {"group", run_.Group}, {"fault", error.message()}}));
    }
}

// Called by Kate before it reads the totals. Does nothing unless the run state holds a finished
// run, so a run that is merely interrupted is left for Kate to offer.
void ZQNT::completeFinishedRun() {
    const RunState& file = *runState_;
    if (!file.holdsFinished())
        return;
    FinishedRun finished;
    try {
        finished = file.finished();
    } catch (const platform::Error& error) {
        // Entries that cannot be read are not written in part: the state is set aside, the user is
        // told, and Kate goes on with the new run.
        setStateAside(error.message(), LangMessage(QStringLiteral("ERROR"), QStringLiteral("InterruptedNotWritten")));
        return;
    }
    Log(QStringLiteral("<SYS:KAT:FIN>Дописан результат теста, прерванного при завершении."));
    writeRecords(finished, true);
}

// Turns the collected stack into formatted text, one record at a time. Each insertion places the
// cursor, sets the format and then puts in the text, in that order.
void ZQNT::RenderReport() {
    GF& gf = forms::GF();
    const ReportStyle style(state().SkinName);
    gf.PLab->setCaption(style.title());
    gf.PLab->setForeColor(style.titleColor());
    const QString font = style.fontName();
    zqRich& box = *gf.RTW;
    for (const ReportStack::Record& record : ReportStack::records(run_.ReportStack)) {
        const ReportStyle::TextStyle format = style.style(record.style);
        // The grade message goes to the start; every other record to the end (a start past the
        // end is the end).
        box.setSelStart(record.style == 6 ? 0 : std::numeric_limits<std::int32_t>::max());
        // An empty selection makes the text below an insertion; with a longer one it would replace
        // what is already in the box.
        box.setSelLength(0);
        box.setSelBold(format.bold);
        box.setSelItalic(format.italic);
        box.setSelUnderline(format.underline);
        box.setSelColor(format.color);
        box.setSelFontName(font);
        box.setSelFontSize(format.size);
        // A header record carries only a kind and a number; its wording comes from the style, and
        // the line break is added here. Other records are inserted exactly as they were stored.
        box.setSelText(record.header() ? style.header(record.headerKind(), record.headerNumber()) + QStringLiteral("\r\n")
                                       : record.text);
    }
    if (!style.faults().isEmpty())
        warn(LangMessage(
            QStringLiteral("ERROR"), QStringLiteral("ReportStyleFaults"),
            {{"file", Paths::resolve(style.path())}, {"faults", style.faults().join(QStringLiteral("; "))}}));
}
