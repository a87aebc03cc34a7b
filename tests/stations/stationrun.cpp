#include "stations/stationrun.h"

#include "core/clsini.h"
#include "core/engine/zqnt.h"
#include "core/forms.h"
#include "core/langtext.h"
#include "core/startup.h"
#include "core/state.h"
#include "platform/files/filesystem.h"
#include "platform/files/programfolder.h"
#include "platform/text/conversions.h"
#include "platform/ui/commandbutton.h"
#include "platform/ui/interaction.h"
#include "platform/ui/listbox.h"
#include "platform/ui/scriptedinteraction.h"
#include "platform/ui/textbox.h"
#include "stations/progress.h"
#include "testing/gf/gf.h"
#include "testing/zqcentral/zqcentral.h"
#include "testing/zqcontrol/zqcontrol.h"

#include <QCoreApplication>
#include <QListWidget>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTest>

#include <gtest/gtest.h>

#include <csignal>

using platform::files::FileSystem;
using platform::files::ProgramFolder;
using platform::ui::ScriptedInteraction;

namespace {

// The station's conversation: Yes to the question whether to resume a saved run, whenever it
// comes; every other prompt is a fault.
class StationInteraction : public ScriptedInteraction {
public:
    StationInteraction()
        : ScriptedInteraction([](const QString& failure) {
              Progress::report(Progress::fault, failure.toUtf8());
              ADD_FAILURE() << failure.toStdString();
          }) {}

    int messageBox(const QString& prompt, int style, const QString& title) override {
        if (prompt == WithLineBreaks(state().Lang().Value(QStringLiteral("ERROR"), QStringLiteral("000")))) {
            Progress::report(Progress::resumed);
            return platform::ui::MsgBox::Yes;
        }
        return ScriptedInteraction::messageBox(prompt, style, title);
    }
};

template <typename T>
T& child(const QObject& parent, const char* name) {
    T* found = parent.findChild<T*>(QString::fromLatin1(name));
    if (!found)
        throw std::runtime_error(std::string("no control ") + name);
    return *found;
}

QListWidget* view(const platform::ui::ListBox& list) { return qobject_cast<QListWidget*>(list.widget()); }

void tick(int row) {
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
    QListWidget* v = view(child<platform::ui::ListBox>(*forms::GF().LD->ZQC(), "lkt"));
    QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, v->visualItemRect(v->item(row)).center());
}

void type(const QString& text) {
    QWidget* box = child<platform::ui::TextBox>(*forms::GF().LD->ZQC(), "TD").widget();
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClicks(box, text);
}

void click(platform::ui::CommandButton* button) { QTest::mouseClick(button->widget(), Qt::LeftButton); }

int unanswered() {
    const RunData& run = state().TestEngine().run();
    int count = 0;
    for (int i = 0; i <= run.lastIndex(); ++i)
        count += run.Answers[static_cast<std::size_t>(i)].isEmpty() ? 1 : 0;
    return count;
}

}  // namespace

StationRun::StationRun(Student student, unsigned seed, SelfKill kill)
    : student_(std::move(student)), random_(seed), kill_(kill) {}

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
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    platform::ui::Interaction::install(std::make_unique<StationInteraction>());
    skipped_.clear();

    Progress::report(Progress::ready);
    if (!kill_.fromLastAnswer)
        armSelfKill();
    Main(QString());
    signIn();
    Progress::report(Progress::shown);
    while (state().RunMode != State::RunFinished) {
        const QString file = state().QFile;
        const int left = unanswered();
        if (left > 1 && !skipped_.contains(file) && random_() % 4 == 0) {
            skipped_.insert(file);
            click(forms::GF().Com1);
            continue;
        }
        if (left == 1) {
            Progress::report(Progress::last);
            if (kill_.fromLastAnswer)
                armSelfKill();
        }
        answer(random_() % 3 != 0);
    }
    Progress::report(Progress::done);
    click(forms::GF().PCom);
    Progress::report(Progress::closed);
}

// As the entry form starts a run: the test's question files, random choice on.
void StationRun::signIn() {
    ZQNT& engine = state().TestEngine();
    engine.setMyName(student_.name);
    engine.setGroup(student_.group);
    const QString folder = ProgramFolder::path() + QStringLiteral("\\Data\\") + StationFolder::test;
    engine.setMyFolder(folder);
    QStringList files;
    for (const QString& name : FileSystem::fileNames(folder, QStringLiteral("*.txt")))
        files << folder + u'\\' + name;
    engine.Kate(files, static_cast<int>(files.size()) - 1, true,
                u'[' + student_.name + u' ' + student_.group + QStringLiteral(" - ") + StationFolder::test + u']',
                StationFolder::test);
}

// A wrong answer leaves out the first of the rows to tick (the test ticks two each time),
// chooses the option after the right one, or types a 9 after the right number.
void StationRun::answer(bool right) {
    const State& s = state();
    const QStringList rows = s.QRight.split(u';');
    switch (static_cast<int>(platform::text::Conversions::leadingNumber(s.QType))) {
    case 1:
        for (qsizetype i = right ? 0 : 1; i < rows.size(); ++i)
            tick(rows[i].toInt());
        break;
    case 2:
        choose(right ? rows[0].toInt() : (rows[0].toInt() + 1) % forms::GF().LD->Counted());
        break;
    default:
        type(right ? s.QRight : s.QRight + u'9');
    }
    click(forms::GF().Com2);
}
