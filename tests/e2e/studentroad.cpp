#include "e2e/studentroad.h"

#include "core/enginegolden.h"

#include "app/startup.h"
#include "controls/skin/skinfile.h"
#include "controls/zqcaps/zqcaps.h"
#include "controls/zqlink/zqlink.h"
#include "controls/zqlist/zqlist.h"
#include "controls/zqrich/zqrich.h"
#include "core/forms.h"
#include "core/langtext.h"
#include "core/state.h"
#include "platform/files/clsini.h"
#include "platform/files/paths.h"
#include "platform/files/programfolder.h"
#include "platform/rich/richtextbox.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/random.h"
#include "platform/ui/checkbox.h"
#include "platform/ui/combobox.h"
#include "platform/ui/commandbutton.h"
#include "platform/ui/image.h"
#include "platform/ui/interaction.h"
#include "platform/ui/listbox.h"
#include "platform/ui/singleinstance.h"
#include "platform/ui/textbox.h"
#include "testing/bf/bf.h"
#include "testing/fadd/fadd.h"
#include "testing/gf/gf.h"
#include "testing/zqnt/zqnt.h"

#include "support/listclicks.h"
#include "testing/nf/nf.h"
#include "testing/zqcentral/zqcentral.h"
#include "testing/zqcontrol/zqcontrol.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QListWidget>
#include <QTest>

using platform::files::ProgramFolder;
namespace MsgBox = platform::ui::MsgBox;

namespace {

// Searches the whole subtree by type and object name. A missing control throws with both names, so
// the test fails with a readable message instead of following a null pointer.
template <typename T>
T& childOf(const QObject& parent, const char* name) {
    T* found = parent.findChild<T*>(QString::fromLatin1(name));
    if (!found)
        throw std::runtime_error(std::string("no control ") + name + " in " + parent.objectName().toStdString());
    return *found;
}

void click(const platform::ui::Control& control) { QTest::mouseClick(control.widget(), Qt::LeftButton); }

// The click goes to the image inside the button, near its top left corner, not to the outer
// control.
void clickCaption(const zqCaps& button) {
    QTest::mouseClick(childOf<platform::ui::Image>(button, "IMG").widget(), Qt::LeftButton, {}, QPoint(5, 5));
}

void clickRow(zqCentral& area, int row) {
    QTest::mouseClick(childOf<platform::ui::Image>(area.Link()(row), "IM2").widget(), Qt::LeftButton, {}, QPoint(3, 3));
}

// Key by key, so that any letter arrives as typed.
void typeInto(QWidget* box, const QString& text) {
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// Selects and deletes the old content first, so the result does not depend on what the box held;
// an empty text just clears it.
void retype(QWidget* box, const QString& text) {
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Delete);
    typeInto(box, text);
}

// Cuts a stamp only from lines that begin with a digit: "27.12.2026  13:05:03 : <A>" becomes
// "<A>", while an unstamped "<B> : x" stays whole. The first separator ends the stamp, so later
// ones remain in the text. Skipping empty parts also keeps front() from being called on an empty
// line.
QStringList withoutStamps(const QString& text) {
    QStringList lines;
    for (const QString& line : text.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts)) {
        const qsizetype stamp = line.indexOf(QStringLiteral(" : "));
        lines << (stamp < 0 || !line.front().isDigit() ? line : line.mid(stamp + 3));
    }
    return lines;
}

}  // namespace

StudentRoad::StudentRoad() {
    // A fixed clock makes stamps and the random draws that depend on it repeatable.
    platform::runtime::Clock::setFixed(startMoment);
    SkinFile::forgetReports();
}

void StudentRoad::useSkin(const QString& skin) const {
    ClsINI sysIni;
    sysIni.setFileName(ProgramFolder::path() + QStringLiteral("\\Zero\\Sys.ini"));
    sysIni.setValue(QStringLiteral("Advance"), QStringLiteral("Skin"), skin);
    sysIni.UpdateFile();
}

bool StudentRoad::skinned() const { return !state().SkinName.isEmpty(); }

void StudentRoad::startProgram(const std::function<void(BF&)>& atEntryForm) {
    platform::runtime::Clock::setFixed(startMoment);
    platform::runtime::Random::seed(ProgramSeed);
    script->onModal(QStringLiteral("BF"), [atEntryForm](platform::ui::Form& form) { atEntryForm(static_cast<BF&>(form)); });
    Main(QString());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Windows and engine go first, while the state they belong to still exists, and resetState comes
// last. Without releasing the lock the next Main in this process would be taken for a second copy.
void StudentRoad::die() {
    forms::discardAll();
    state().dropTestEngine();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    platform::ui::SingleInstance::release();
    resetState();
}

void StudentRoad::registerStudent(BF& bf, const Registration& student) {
    // The click below opens the registration form modally, so fill() runs inside that click.
    script->onModal(QStringLiteral("NF"), [this, student](platform::ui::Form& form) { fill(static_cast<NF&>(form), student); });
    click(*bf.Com2);
}

void StudentRoad::fill(NF& nf, const Registration& student) const {
    typeInto(nf.INP(1).widget(), student.name);
    typeInto(nf.INP(2).widget(), student.group);
    typeInto(nf.INP(3).widget(), student.teacher);
    // The multi-line box may pass its focus to an inner widget, and then the keys have to go to
    // that one.
    QWidget* note = nf.TXT(1).widget()->focusProxy() ? nf.TXT(1).widget()->focusProxy() : nf.TXT(1).widget();
    for (qsizetype i = 0; i < student.note.size(); ++i) {
        // Return is pressed only between lines: two lines need one, and an empty note types
        // nothing.
        if (i > 0)
            QTest::keyClick(note, Qt::Key_Return);
        typeInto(note, student.note[i]);
    }
    if (!student.photo.isEmpty()) {
        script->answerOpenFile(student.photo);
        click(nf.CMD(1));
    }
    if (student.consent)
        click(nf.CH(1));
    // The entry form tells that the registration is done.
    script->answerMessage(MsgBox::Ok);
    click(*nf.Com1);
}

void StudentRoad::signIn(BF& bf, const QString& group, const QString& name) const {
    retype(bf.ltG->TXT()->widget(), group);
    retype(bf.ltN->TXT()->widget(), name);
}

// One letter drives the combo box's keyboard search, so the tests on offer must differ in their
// first letter, as the shipped География, Математика and Русский язык do.
void StudentRoad::chooseTest(BF& bf, const QString& test) const {
    auto* box = qobject_cast<QComboBox*>(bf.cbT->widget());
    box->setFocus();
    typeInto(box, test.left(1));
}

void StudentRoad::enter(BF& bf) const { click(*bf.Com3); }

GF& StudentRoad::window() const { return forms::GF(); }

ZQNT& StudentRoad::engine() const { return state().TestEngine(); }

// Identifies a question by its file, such as 01.txt, whatever its place in the run.
QString StudentRoad::shownFile() const { return platform::files::Paths::fileName(state().QFile); }

QString StudentRoad::questionText() const { return window().RTB->Text(); }

// Without a skin the check box itself must be hit, whereas choose() clicks the row of a
// differently named list.
void StudentRoad::tick(int row) const {
    zqCentral& area = *window().LD;
    if (skinned())
        return clickRow(area, row);
    const auto& list = childOf<platform::ui::ListBox>(*area.ZQC(), "LST");
    ListClicks::checkBox(list, row);
}

void StudentRoad::choose(int row) const {
    zqCentral& area = *window().LD;
    if (skinned())
        return clickRow(area, row);
    const auto& list = childOf<platform::ui::ListBox>(*area.ZQC(), "lkt");
    ListClicks::row(list, row);
}

// Replaces an earlier answer instead of adding to it, in the rich text box of the skin or the
// plain text box.
void StudentRoad::type(const QString& text) const {
    zqCentral& area = *window().LD;
    retype(skinned() ? area.RTB()->RTB()->widget() : childOf<platform::ui::TextBox>(*area.ZQC(), "TD").widget(), text);
}

void StudentRoad::answer() const {
    if (skinned())
        clickCaption(*window().Cap2);
    else
        click(*window().Com2);
}

void StudentRoad::skip() const {
    if (skinned())
        clickCaption(*window().Cap1);
    else
        click(*window().Com1);
}

fAdd& StudentRoad::openAttachment(const QString& caption) const {
    // The menu choice is queued first, because the click opens the popup and waits for it.
    script->answerPopup(caption);
    if (skinned())
        clickCaption(*window().Cap4);
    else
        click(*window().Com4);
    return forms::fAdd();
}

// Deletions posted by the close are carried out before returning, so the reference must not be
// used afterwards.
void StudentRoad::closeViewer(fAdd& viewer) const {
    viewer.window()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void StudentRoad::closeResults() const {
    if (skinned())
        clickCaption(*window().pCap);
    else
        click(*window().PCom);
}

QString StudentRoad::studentFile(const QString& group, const QString& name, const QString& file) const {
    return QStringLiteral("User/") + group + u'/' + name + u'/' + file;
}

QStringList StudentRoad::records(const QString& relative, const QStringList& plainSections) const {
    return unscrambledLines(folder.readBytes(relative), plainSections);
}

QStringList StudentRoad::traceLog() const { return withoutStamps(folder.read(QStringLiteral("Zero/SYS.log"))); }

QStringList StudentRoad::studentLog(const QString& group, const QString& name) const {
    return withoutStamps(folder.read(studentFile(group, name, QStringLiteral("SYS.log"))));
}

QString StudentRoad::language(const char* section, const char* key) {
    return WithLineBreaks(state().Lang().Value(QString::fromLatin1(section), QString::fromLatin1(key)));
}

// Each search starts just after the previous match, so a line expected twice must occur twice: A,
// B, A is found in A, x, B, A but not in A, B. An empty expectation succeeds.
testing::AssertionResult holdsInOrder(const QStringList& lines, const QStringList& expected) {
    qsizetype at = 0;
    for (const QString& line : expected) {
        const qsizetype found = lines.indexOf(line, at);
        if (found < 0)
            return testing::AssertionFailure() << "\"" << line.toStdString() << "\" is missing after line " << at
                                               << " of:\n" << lines.join(u'\n').toStdString();
        at = found + 1;
    }
    return testing::AssertionSuccess();
}
