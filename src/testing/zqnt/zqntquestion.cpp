// The engine's display of a question: the file read, the variables computed, the bracketed
// expressions replaced by their values, the test window filled and the run saved.

#include "testing/zqnt/zqnt.h"

#include "controls/zqcaps/zqcaps.h"
#include "controls/zqrich/zqrich.h"
#include "core/bracketedexpressions.h"
#include "core/ex.h"
#include "core/forms.h"
#include "core/langtext.h"
#include "core/programerror.h"
#include "core/questionfile.h"
#include "core/state.h"
#include "platform/errors/error.h"
#include "platform/files/filesystem.h"
#include "platform/files/paths.h"
#include "platform/text/conversions.h"
#include "platform/ui/commandbutton.h"
#include "platform/ui/menu.h"
#include "testing/gf/gf.h"
#include "testing/zqcentral/zqcentral.h"

using platform::files::FileSystem;
using platform::text::Conversions;

namespace {

// The number at the start of a text, as a whole number from 0 to 255.
std::uint8_t leadingByte(const QString& text) {
    // A value outside 0 to 255 becomes 0 instead of wrapping round: 2.9 is cut to 2, while 256 and
    // -1 both give 0, which warnIfDamaged then reports as an unknown type.
    const double value = Conversions::leadingNumber(text);
    return value >= 0 && value <= 255 ? static_cast<std::uint8_t>(value) : 0;
}

}  // namespace

// The order matters. The file fills the state, the variables are computed from it, and only then
// are the bracketed expressions in the text and the right answer replaced. The run is saved after
// that, so the saved values are the ones on show.
void ZQNT::ShowQuestion(const QString& Path) {
    Log(QStringLiteral("<SYS:FIN:B>"));
    if (Path == QStringLiteral("Free") || !FileSystem::isFile(Path))
        RaiseProgramError(701);
    State& s = state();
    GF& gf = forms::GF();
    // One zero is left in slot 0, so a question without variables cannot pick up the values of the
    // question before it.
    s.VarValues.assign(1, 0.0);
    gf.RTB->setText(QString());
    gf.LD->Clear();
    s.QFile = Path;
    ReadQuestionFile(Path);
    ComputeVariables();
    gf.LD->setSTAK(true);
    gf.RTB->setTextRTF(ExpandExpressions(s.QText));
    const std::uint8_t type = leadingByte(s.QType);
    gf.LD->setMyType(type);
    gf.LD->setCutIt(s.QOptions);
    // The expanded answer replaces the raw one in the shared state, so whatever reads QRight later
    // sees values, not expressions.
    s.QRight = ExpandExpressions(s.QRight);
    rebuildAttachmentMenu();
    // The first three characters of the variable block hold the count: a block starting with 002
    // saves 2. A question without variables saves -1, which is different from a count of 0.
    SaveState(s.QVars.isEmpty() ? -1 : static_cast<int>(Conversions::leadingNumber(s.QVars.left(3))));
    gf.LD->GAnswer(run_.Answers[static_cast<std::size_t>(run_.CurrentIndex)], true);
    gf.Show();
    gf.focusAnswer();
    // Runs last, so a damaged question is still shown and the warning comes over the filled
    // window.
    warnIfDamaged(Path, type);
    Log(QStringLiteral("<SYS:FIN:E>"));
}

// Gathers the faults first, so a file that is both cut short and of an unknown type gives one
// warning, with the two joined by a semicolon.
void ZQNT::warnIfDamaged(const QString& Path, int type) const {
    QStringList faults;
    if (!QuestionFile::isWhole(Path))
        faults << LangMessage(QStringLiteral("ERROR"), QStringLiteral("FileCut"));
    if (type < 1 || type > 3)
        faults << LangMessage(QStringLiteral("ERROR"), QStringLiteral("UnknownType"), {{"type", state().QType}});
    if (faults.isEmpty())
        return;
    warn(LangMessage(QStringLiteral("ERROR"), QStringLiteral("QuestionDamaged"),
                     {{"test", run_.TestCaption},
                      {"file", platform::files::Paths::resolve(Path)},
                      {"faults", faults.join(QStringLiteral("; "))}}));
}

void ZQNT::ReadQuestionFile(const QString& Path) {
    Log(QStringLiteral("<SYS:CTT:B>"));
    QuestionFile::read(Path);
    Log(QStringLiteral("<SYS:CTT:E>"));
}

void ZQNT::ComputeVariables() {
    Log(QStringLiteral("<SYS:INR:B>"));
    State& s = state();
    if (s.QVars.isEmpty())
        return;
    int n = 0;
    try {
        n = computeVariables(s.QVars);
    } catch (const platform::Error&) {
        RaiseProgramError(703);
    }
    // Stays outside the try block, so a failure here is not turned into program error 703. With
    // false the user is not asked about resuming; only saved variable values are looked for.
    LoadState(n, false);
    Log(QStringLiteral("<SYS:INR:E>"));
}

int ZQNT::computeVariables(const QString& QVars) {
    State& s = state();
    const VarBlock block = QuestionFile::splitVarBlock(QVars);
    // One slot more than the count, because variables are indexed by their own number: a count of
    // 2 gives slots 0, 1 and 2.
    s.VarValues.assign(static_cast<std::size_t>(block.count + 1), 0.0);
    const EX ex;
    for (const Variable& variable : block.variables) {
        // Checked before the store below, which has no bounds check of its own.
        if (variable.number < 0 || variable.number > block.count)
            platform::Error::raise(platform::Error::IndexOutOfRange, QString::number(variable.number));
        const double value = ex.Value(variable.formula);
        // Stored at once, before the next formula is evaluated, so the order of the block is the
        // order of computing.
        s.VarValues[static_cast<std::size_t>(variable.number)] = value;
    }
    return block.count;
}

QString ZQNT::ExpandExpressions(const QString& Text) {
    Log(QStringLiteral("<SYS:RED:B>"));
    QString shown;
    try {
        const EX ex;
        shown = BracketedExpressions::expand(Text, [&ex](const QString& body) { return Conversions::toText(ex.Value(body)); });
    } catch (const platform::Error&) {
        RaiseProgramError(704);
    }
    Log(QStringLiteral("<SYS:RED:E>"));
    return shown;
}

// Item 0 is a permanent placeholder whose Tag remembers how many items the last call loaded.
// Attachments take items 1 and up.
void ZQNT::rebuildAttachmentMenu() {
    GF& gf = forms::GF();
    platform::ui::Menu& empty = gf.cPR(0);
    // Shown before the old items are unloaded, so the menu has a visible entry throughout.
    empty.setVisible(true);
    if (empty.Tag().isEmpty())
        empty.setTag(QStringLiteral("0"));
    const int loaded = static_cast<int>(Conversions::leadingNumber(empty.Tag()));
    for (int k = 1; k <= loaded; ++k)
        if (gf.cPR.exists(k))
            gf.cPR.unload(k);
    const std::vector<Attachment> attachments = QuestionFile::splitAttachments(state().QAttach);
    int k = 0;
    for (const Attachment& attachment : attachments) {
        platform::ui::Menu& item = gf.cPR.load(++k);
        item.setVisible(true);
        item.setCaption(attachment.caption);
    }
    empty.setVisible(k == 0);
    gf.Com4->setEnabled(k > 0);
    gf.Cap4->setVisible(gf.Com4->Enabled());
    // The next call reads this count to know what to unload: after three attachments the Tag is 3
    // and items 1 to 3 go.
    empty.setTag(QString::number(k));
}
