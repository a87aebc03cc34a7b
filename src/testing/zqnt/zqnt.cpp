/*
 * Starts a test run and keeps the test window's layout. Kate drives the rest: it builds the
 * student's paths from the name and group, sizes run_, settles an interrupted run, reads the
 * totals, restores or chooses the questions, applies the skin and shows the current question.
 * Name, group and test folder must therefore be set before Kate is called. The methods share run_,
 * and applySkin passes the form colour to Kate through the module state. Result switches between
 * question and results view, and AddStak collects the report text that is rendered at the end.
 */
#include "testing/zqnt/zqnt.h"

#include "controls/skin/skinfile.h"
#include "controls/zqrich/zqrich.h"
#include "core/forms.h"
#include "core/langtext.h"
#include "core/product.h"
#include "core/programerror.h"
#include "core/run/questionchoice.h"
#include "core/run/reportstack.h"
#include "core/run/runstate.h"
#include "core/run/studentrecord.h"
#include "core/scramble.h"
#include "core/state.h"
#include "platform/errors/error.h"
#include "platform/files/clsini.h"
#include "platform/files/filesystem.h"
#include "platform/files/paths.h"
#include "platform/files/programfolder.h"
#include "platform/runtime/random.h"
#include "platform/text/conversions.h"
#include "platform/ui/colors.h"
#include "platform/ui/frame.h"
#include "platform/ui/interaction.h"
#include "platform/ui/mdiform.h"
#include "testing/gf/gf.h"
#include "testing/zqcentral/zqcentral.h"

using platform::files::FileSystem;
using platform::files::Paths;
using platform::text::Conversions;
using platform::ui::Colors;

namespace {
// Left position of a control that is out of use, far to the left of the window's visible area.
constexpr double Parked = -20000;
const QString PreviewName = QStringLiteral("TestName");
}  // namespace

ZQNT::ZQNT() { state().ZQNTOpen = true; }

// Defined here, where RunState is a complete type: the header only declares it, and unique_ptr
// needs the full type to delete it.
ZQNT::~ZQNT() = default;

// The name alone decides this, by exact comparison, so a change of name in mid-run would change
// how later steps behave.
bool ZQNT::preview() const { return run_.MyName == PreviewName; }

void ZQNT::warn(const QString& text) const {
    platform::ui::Interaction::current().messageBox(text, platform::ui::MsgBox::Exclamation, ProductTitle());
}

// Drops the line without a message when logging is off, in a preview, or while no student folder
// is known, as before the first Kate.
void ZQNT::Log(const QString& ST, bool DAA) const {
    if (!state().LogsOn || preview() || run_.UserFolder.isEmpty())
        return;
    log_.write(ST, DAA);
}

void ZQNT::Kate(const QStringList& FList, int FNum, bool ByRand, const QString& Cap, const QString& tCap) {
    platform::runtime::Random::randomize();
    run_.ReportStack.clear();
    run_.UserFolder = platform::files::ProgramFolder::path() + QStringLiteral("\\User\\") + run_.Group +
                      QStringLiteral("\\") + run_.MyName;
    log_.setPath(run_.UserFolder + QStringLiteral("\\SYS.log"));
    runState_ = std::make_unique<RunState>(run_.UserFolder);
    run_.TestCaption = tCap;
    Log(QString(59, u'='));
    Log(QStringLiteral("<SYS:KAT:BN>Начало теста для ") + run_.MyName + u'(' + run_.Group + u')');
    Log(QStringLiteral("<SYS:KAT:TN>Тест ") + run_.MyFolder);

    // n is the index of the last question, not a count: 0 gives the preview its single question,
    // and 9 means ten.
    const int n = preview() ? 0 : runLength(FNum);
    // Catches an empty file list (FNum -1) and a negative stored run length, both of which would
    // leave no slot 0 to work with below.
    if (FNum < 0 || n < 0)
        RaiseProgramError(700);
    run_.resize(n);

    // The order matters: the points of an interrupted run go into the student's record first, so
    // that the totals read next include them. A saved state is loaded last, into run data that
    // already has its size.
    if (!preview()) {
        completeFinishedRun();
        readTotals();
        if (runState_->offered())
            LoadState(-1, true);
    }
    // A first file name of at most two characters means that no saved run filled the slots, so
    // questions are drawn now. The placeholder "Free" has four characters and counts as filled.
    if (run_.QuestionFiles[0].size() <= 2)
        chooseQuestions(FList, FNum, ByRand);
    Log(QStringLiteral("<SYS:KAT:LOADING>Загрузка..."));

    if (!preview())
        showWindows(Cap);
    platform::ui::MdiForm& main = forms::mainWindow();
    main.setEnabled(true);
    // Comes before the colours are assigned, because it sets the FormColor they use, and before
    // Result, which picks the button row by the look that is finally in force.
    applySkin();
    GF& gf = forms::GF();
    main.setBackColor(state().FormColor);
    gf.setBackColor(state().FormColor);
    gf.Frame1->setBackColor(main.BackColor());
    gf.Frame2->setBackColor(main.BackColor());
    Log(QStringLiteral("<SYS:KAT:EL>Загрузка завершена"));
    Result(false);
    ShowQuestion(run_.QuestionFiles[static_cast<std::size_t>(run_.CurrentIndex)]);
}

// N from Alls.cfg. A run length that cannot be read takes every file, with a message; a run
// longer than the files there are is shortened to them.
int ZQNT::runLength(int FNum) {
    // Every failure below leaves n empty and a text in fault; only a value that was read and
    // converted fills n.
    const QString path = run_.MyFolder + QStringLiteral("\\Alls.cfg");
    QString fault;
    std::optional<int> n;
    ClsINI ini;
    if (!FileSystem::isFile(path))
        fault = LangMessage(QStringLiteral("SYS"), QStringLiteral("NoFile"));
    else if (!platform::ignoreErrors([&] { ini.setFileName(path); }))
        fault = LangMessage(QStringLiteral("ERROR"), QStringLiteral("FileUnreadable"));
    if (fault.isEmpty()) {
        const QString stored = ini.Value(QStringLiteral("Inf"), QStringLiteral("Alled"));
        if (stored == ClsINI::missing()) {
            fault = LangMessage(QStringLiteral("ERROR"), QStringLiteral("NoRunLengthKey"));
        } else {
            // Unscrambling and conversion can both raise; either way n stays empty and the run
            // falls back to all files.
            try {
                const QString text = UnscrambleText(stored);
                if (Conversions::isNumeric(text))
                    n = Conversions::toLong(text);
                else
                    fault =
                        LangMessage(QStringLiteral("ERROR"), QStringLiteral("RunLengthNotNumber"), {{"value", text}});
            } catch (const platform::Error&) {
                fault = LangMessage(QStringLiteral("ERROR"), QStringLiteral("RunLengthNotScrambled"));
            }
        }
    }
    // Without files there is nothing to fall back to, so this returns before the message; Kate
    // then raises its error for the negative FNum.
    if (FNum < 0)
        return n.value_or(0);
    if (!n) {
        // FNum is the last index, so the message adds one: FNum 4 is told as five questions.
        warn(LangMessage(QStringLiteral("ERROR"), QStringLiteral("AllQuestions"),
                         {{"test", run_.TestCaption},
                          {"file", Paths::resolve(path)},
                          {"fault", fault},
                          {"count", QString::number(FNum + 1)}}));
        return FNum;
    }
    // Both are last indexes. With FNum 4, a stored 9 gives 4 (all five files) and a stored 2 gives
    // 2 (three questions). A negative value passes through to Kate's check.
    return *n > FNum ? FNum : *n;
}

void ZQNT::readTotals() {
    const StudentRecord record(run_.UserFolder);
    // The registration writes the record: a listed student without one has lost it.
    const bool missing = !FileSystem::isFile(record.path());
    // The length is asked only of a file that exists. Either case leaves the counters as they
    // were, and the run goes on.
    if (missing || FileSystem::length(record.path()) == 0) {
        warn(LangMessage(QStringLiteral("ERROR"), missing ? QStringLiteral("RecordMissing") : QStringLiteral("RecordEmpty"),
                         {{"name", run_.MyName}, {"group", run_.Group}, {"file", Paths::resolve(record.path())}}));
        return;
    }
    // Faults arrive in two ways: listed by totals(), which still returns figures, or raised, in
    // which case the zeros set here stand.
    QStringList faults;
    StudentRecord::Totals totals{};
    try {
        totals = record.totals(faults);
    } catch (const platform::Error& error) {
        faults << error.message();
    }
    run_.Counters[RunData::TotalScore] = totals[0];
    run_.Counters[RunData::TotalMaxScore] = totals[1];
    run_.Counters[RunData::TotalRight] = totals[2];
    run_.Counters[RunData::TotalAnswered] = totals[3];
    if (faults.isEmpty())
        return;
    // Stays empty when the copy cannot be made; the message then leaves out the line that names
    // the kept file.
    QString copy;
    platform::ignoreErrors([&] { copy = record.keepDamagedCopy(); });
    const QString told = LangMessage(QStringLiteral("ERROR"), QStringLiteral("TotalsFromZero"),
                                     {{"name", run_.MyName},
                                      {"group", run_.Group},
                                      {"file", Paths::resolve(record.path())},
                                      {"faults", faults.join(QStringLiteral(", "))}});
    warn(copy.isEmpty() ? told
                        : told + QStringLiteral("\r\n") +
                              LangMessage(QStringLiteral("ERROR"), QStringLiteral("OldFileKept"), {{"file", copy}}));
}

void ZQNT::chooseQuestions(const QStringList& FList, int FNum, bool ByRand) {
    const int n = run_.lastIndex();
    // One entry more than the n + 1 slots: with n = 4 there are six, of which 0 to 4 start as -1
    // and the last stays 0.
    run_.QuestionOrder.assign(static_cast<std::size_t>(n + 2), 0);
    for (int i = 0; i <= n; ++i)
        run_.QuestionOrder[static_cast<std::size_t>(i)] = -1;
    std::vector<int> order;
    if (ByRand) {
        platform::runtime::Random::randomize();
        order = QuestionChoice::atRandom(n, FNum);
    } else {
        order = QuestionChoice::inOrder(n);
    }
    // order holds indexes into FList, one for each slot. A file that is gone keeps its slot under
    // the name "Free", so files and order stay aligned; QuestionOrder still records which file was
    // drawn.
    for (int i = 0; i <= n; ++i) {
        const auto at = static_cast<std::size_t>(i);
        const QString& file = FList[order[at]];
        run_.QuestionFiles[at] = FileSystem::isFile(file) ? file : QStringLiteral("Free");
        run_.QuestionOrder[at] = order[at];
    }
}

void ZQNT::showWindows(const QString& Cap) {
    platform::ui::MdiForm& main = forms::mainWindow();
    // Only a caption that starts with "ERROR" is replaced; with any other, Cap has no effect.
    if (main.Caption().startsWith(QStringLiteral("ERROR")))
        main.setCaption(ProductTitle() + Cap);
    main.Show();
    GF& gf = forms::GF();
    gf.Show();
    main.setWindowState(2);
}

void ZQNT::applySkin() {
    State& s = state();
    GF& gf = forms::GF();
    if (gf.skinned()) {
        try {
            // FormColor is assigned last, so a skin that fails to load or apply leaves the old
            // colour until the plain look sets its own below.
            const SkinFile skin;
            const std::uint32_t color = skin.color(QStringLiteral("form"));
            gf.LD->FaceTrue(true);
            s.FormColor = color;
        } catch (const platform::Error& error) {
            SkinFile::reportOnce(error);
            gf.usePlainLook();
        }
    }
    // Asked again because the handler above may have given up the skin.
    const bool skinned = gf.skinned();
    if (!skinned)
        s.FormColor = Colors::ButtonFace;
    // One button row is enabled at the left edge while the other is disabled and parked, so just
    // one can be used.
    gf.Frame1->setEnabled(!skinned);
    gf.Frame1->setLeft(skinned ? Parked : 0);
    gf.Frame2->setEnabled(skinned);
    gf.Frame2->setLeft(skinned ? 0 : Parked);
}

void ZQNT::Result(bool Val) {
    GF& gf = forms::GF();
    if (Val) {
        // Both button rows are parked, whichever look is in force; the way back fetches only the
        // one that fits it.
        for (platform::ui::Control* part : std::initializer_list<platform::ui::Control*>{gf.Frame1, gf.Frame2, gf.RTB, gf.LD}) {
            part->setLeft(Parked);
            part->setVisible(false);
        }
        gf.FR3->setLeft(0);
        gf.FR3->setVisible(true);
        gf.FR3->setBackColor(forms::mainWindow().BackColor());
        gf.FR3->setWidth(gf.Width());
        gf.FR3->setHeight(gf.Height() - 1000);
        gf.RTW->setVisible(true);
        gf.RTW->setWidth(gf.Width() - 240);
        // Fills the frame from the box's top to the frame's bottom, so the frame's height must be
        // set first.
        gf.RTW->setHeight(gf.FR3->Height() - gf.RTW->Top());
        return;
    }
    platform::ui::Frame* row = gf.skinned() ? gf.Frame2 : gf.Frame1;
    row->setLeft(0);
    row->setVisible(true);
    gf.RTB->setLeft(0);
    gf.LD->setLeft(120);
    gf.RTB->setVisible(true);
    gf.LD->setVisible(true);
    gf.FR3->setLeft(Parked);
    gf.FR3->setVisible(false);
    gf.RTW->setVisible(false);
}

void ZQNT::AddStak(const QString& ST, std::uint8_t OSS) {
    // Reports count questions from 1: index 0 is recorded as question 1. The number comes from
    // CurrentIndex, so a record must be added before the run moves on.
    run_.ReportStack += ReportStack::record(ST, OSS, run_.CurrentIndex + 1);
}
