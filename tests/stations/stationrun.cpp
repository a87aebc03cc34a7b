/*
 * Plays a student at the real windows of the program with simulated clicks and keys.
 * StationRun::run resets the shared state, installs the scripted answers and calls Main; the entry
 * form it opens is handed to signIn, and then questions are skipped or answered until the state
 * says that the run is finished. The helpers look up forms and state afresh at each call, and
 * those that touch a control choose between the skinned and the plain one. Progress reports mark
 * the steps for the parent process.
 */
#include "stations/stationrun.h"

#include "app/startup.h"
#include "controls/zqcaps/zqcaps.h"
#include "controls/zqlink/zqlink.h"
#include "controls/zqlist/zqlist.h"
#include "controls/zqrich/zqrich.h"
#include "core/forms.h"
#include "core/langtext.h"
#include "core/state.h"
#include "platform/files/clsini.h"
#include "platform/files/filesystem.h"
#include "platform/rich/richtextbox.h"
#include "platform/text/conversions.h"
#include "platform/ui/combobox.h"
#include "platform/ui/commandbutton.h"
#include "platform/ui/image.h"
#include "platform/ui/interaction.h"
#include "platform/ui/listbox.h"
#include "platform/ui/scriptedinteraction.h"
#include "platform/ui/textbox.h"
#include "stations/progress.h"
#include "testing/bf/bf.h"
#include "testing/gf/gf.h"
#include "testing/zqcentral/zqcentral.h"
#include "testing/zqcontrol/zqcontrol.h"
#include "testing/zqnt/zqnt.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QListWidget>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTest>

#include <gtest/gtest.h>

#include <csignal>

using platform::files::FileSystem;
using platform::ui::ScriptedInteraction;

namespace {

// The station's conversation: Yes to the question whether to resume a saved run, whenever it
// comes; every other prompt is a fault.
class StationInteraction : public ScriptedInteraction {
public:
    // A failure goes two ways: as a step to the parent process and as a test failure of this
    // process. ADD_FAILURE does not stop the run.
    StationInteraction()
        : ScriptedInteraction([](const QString& failure) {
              Progress::report(Progress::fault, failure.toUtf8());
              ADD_FAILURE() << failure.toStdString();
          }) {}

    // The question is recognised by its text. The text is looked up at each call because this
    // object is made before Main runs.
    int messageBox(const QString& prompt, int style, const QString& title) override {
        if (prompt == WithLineBreaks(state().Lang().Value(QStringLiteral("ERROR"), QStringLiteral("000")))) {
            Progress::report(Progress::resumed);
            return platform::ui::MsgBox::Yes;
        }
        return ScriptedInteraction::messageBox(prompt, style, title);
    }
};

// Searches the whole tree below parent for an object of type T with this name. It throws instead
// of returning null, so callers can use the reference at once.
template <typename T>
T& child(const QObject& parent, const char* name) {
    T* found = parent.findChild<T*>(QString::fromLatin1(name));
    if (!found)
        throw std::runtime_error(std::string("no control ") + name);
    return *found;
}

bool skinned() { return !state().SkinName.isEmpty(); }

QListWidget* view(const platform::ui::ListBox& list) { return qobject_cast<QListWidget*>(list.widget()); }

void click(const platform::ui::Control& control) { QTest::mouseClick(control.widget(), Qt::LeftButton); }

void click(const zqCaps& button) {
    QTest::mouseClick(child<platform::ui::Image>(button, "IMG").widget(), Qt::LeftButton, {}, QPoint(5, 5));
}

// A row of the skinned answer area, ticked or chosen.
void clickRow(int row) {
    QTest::mouseClick(child<platform::ui::Image>(forms::GF().LD->Link()(row), "IM2").widget(), Qt::LeftButton, {}, QPoint(3, 3));
}

// In the plain look the click has to land on the check box itself. The style is asked for the
// box's place, and the option must say that the row has a check indicator and text, or the style
// would lay out a row without a box.
void tick(int row) {
    if (skinned())
        return clickRow(row);
    const auto& list = child<platform::ui::ListBox>(*forms::GF().LD->ZQC(), "LST");
    QListWidget* v = view(list);
    QStyleOptionViewItem option;
    option.initFrom(v);
    option.rect = v->visualItemRect(v->item(row));
    option.features = QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDisplay;
    option.text = v->item(row)->text();
    QTest::mouseClick(v->viewport(), Qt::LeftButton, {},
                      v->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, v).center());
}

void choose(int row) {
    if (skinned())
        return clickRow(row);
    QListWidget* v = view(child<platform::ui::ListBox>(*forms::GF().LD->ZQC(), "lkt"));
    QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, v->visualItemRect(v->item(row)).center());
}

// Key by key, so that every letter arrives as typed.
void retype(QWidget* box, const QString& text) {
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Delete);
    // The character travels in the text of the key event, not in a key code, so Cyrillic letters
    // need no keyboard layout.
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

void type(const QString& text) {
    zqCentral& area = *forms::GF().LD;
    retype(skinned() ? area.RTB()->RTB()->widget() : child<platform::ui::TextBox>(*area.ZQC(), "TD").widget(), text);
}

void answerButton() {
    if (skinned())
        click(*forms::GF().Cap2);
    else
        click(*forms::GF().Com2);
}

void skipButton() {
    if (skinned())
        click(*forms::GF().Cap1);
    else
        click(*forms::GF().Com1);
}

void closeResults() {
    if (skinned())
        click(*forms::GF().pCap);
    else
        click(*forms::GF().PCom);
}

// An empty answer marks a question still open, whether skipped or not yet reached. lastIndex is
// itself a valid index, hence the "<=": with six questions i goes from 0 to 5.
int unanswered() {
    const RunData& run = state().TestEngine().run();
    int count = 0;
    for (int i = 0; i <= run.lastIndex(); ++i)
        count += run.Answers[static_cast<std::size_t>(i)].isEmpty() ? 1 : 0;
    return count;
}

}  // namespace

// The generator is seeded once and runs on through all runs of the station, so one seed fixes the
// whole series of choices while the runs differ from one another.
StationRun::StationRun(Student student, unsigned seed, SelfKill kill)
    : student_(std::move(student)), random_(seed), kill_(kill) {}

// The hook owns its countdown, and each arming starts a new one. With write = 3 two commits pass,
// and the process dies before the third takes effect. SIGKILL cannot be caught, so no destructor
// or flush softens the cut.
void StationRun::armSelfKill() const {
    if (kill_.write > 0)
        FileSystem::setBeforeCommitHook([left = kill_.write]() mutable {
            if (--left == 0)
                std::raise(SIGKILL);
        });
}

void StationRun::run() {
    forms::discardAll();
    resetState();
    // Objects handed to deleteLater would otherwise wait for an event loop; here they go before
    // the new start, so that no old window outlives its run.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    auto script = std::make_unique<StationInteraction>();
    // The handler must be in place before Main, which does not return until the modal entry form
    // is done. The cast relies on the name BF belonging to a form of class BF.
    script->onModal(QStringLiteral("BF"), [this](platform::ui::Form& form) { signIn(static_cast<BF&>(form)); });
    platform::ui::Interaction::install(std::move(script));
    skipped_.clear();

    Progress::report(Progress::ready);
    // Armed here, the count includes the writes of the start-up and the sign-in; otherwise it
    // begins at the last open question.
    if (!kill_.fromLastAnswer)
        armSelfKill();
    Main(QString());
    if (state().RunMode != State::Testing || !state().hasTestEngine())
        throw std::runtime_error("the entry form did not start the run");
    Progress::report(Progress::shown);
    while (state().RunMode != State::RunFinished) {
        const QString file = state().QFile;
        const int left = unanswered();
        // A file is skipped at most once in a run and the last open question not at all, so
        // skipping cannot keep the loop going forever. The generator is drawn from only when the
        // first two conditions hold; a skip then has a chance of one in four.
        if (left > 1 && !skipped_.contains(file) && random_() % 4 == 0) {
            skipped_.insert(file);
            skipButton();
            continue;
        }
        if (left == 1) {
            Progress::report(Progress::last);
            if (kill_.fromLastAnswer)
                armSelfKill();
        }
        // About two answers in three are right.
        answer(random_() % 3 != 0);
    }
    Progress::report(Progress::done);
    closeResults();
    Progress::report(Progress::closed);
}

// The student's group and name typed into the entry form, the test chosen by its first
// letter, and Enter.
void StationRun::signIn(BF& bf) {
    retype(bf.ltG->TXT()->widget(), student_.group);
    retype(bf.ltN->TXT()->widget(), student_.name);
    auto* tests = qobject_cast<QComboBox*>(bf.cbT->widget());
    tests->setFocus();
    // A combo box selects the item that begins with the typed letter, here the first letter of the
    // test's name.
    QTest::sendKeyEvent(QTest::Click, tests, Qt::Key_unknown, StationFolder::test.left(1), Qt::NoModifier);
    click(*bf.Com3);
}

// A wrong answer leaves out the first of the rows to tick (the test ticks two each time),
// chooses the option after the right one, or types a 9 after the right number.
void StationRun::answer(bool right) {
    const State& s = state();
    const QStringList rows = s.QRight.split(u';');
    switch (static_cast<int>(platform::text::Conversions::leadingNumber(s.QType))) {
    // With the right rows "0;2" a right answer ticks 0 and 2, a wrong one only 2.
    case 1:
        for (qsizetype i = right ? 0 : 1; i < rows.size(); ++i)
            tick(rows[i].toInt());
        break;
    case 2:
        // The remainder wraps past the last row: with three options the right row 1 gives 2, and a
        // right row 2 would give 0.
        choose(right ? rows[0].toInt() : (rows[0].toInt() + 1) % forms::GF().LD->Counted());
        break;
    default:
        // A right 42 becomes 429, which is still a number but another one.
        type(right ? s.QRight : s.QRight + u'9');
    }
    answerButton();
}
