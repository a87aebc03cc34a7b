/*
 * Puts a test's data on disk, starts the engine on it and plays the student through the window's
 * own widgets. The write helpers come before start(), which lists the question files in the test
 * folder at the moment it is called. The student, group and test members name the folders written
 * as well as the values handed to the engine, so both sides stay in step only while they keep the
 * same values. The action helpers ask skinned() which set of controls to use, and that looks at
 * nothing but the skin name in state().
 */
#include "testing/gfrunfixture.h"

#include "core/enginegolden.h"

#include "controls/skin/skinfile.h"
#include "controls/zqcaps/zqcaps.h"
#include "controls/zqlink/zqlink.h"
#include "controls/zqrich/zqrich.h"
#include "core/forms.h"
#include "core/scramble.h"
#include "core/state.h"
#include "platform/files/clsini.h"
#include "platform/files/filesystem.h"
#include "platform/files/paths.h"
#include "platform/files/programfolder.h"
#include "platform/rich/richtextbox.h"
#include "platform/rich/rtfwriter.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/random.h"
#include "platform/ui/commandbutton.h"
#include "platform/ui/image.h"
#include "platform/ui/listbox.h"
#include "platform/ui/textbox.h"
#include "testing/gf/gf.h"
#include "testing/zqcentral/zqcentral.h"
#include "testing/zqcontrol/zqcontrol.h"
#include "testing/zqnt/zqnt.h"

#include "support/listclicks.h"

#include <QCoreApplication>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextDocument>
#include <QTextEdit>

using platform::files::FileSystem;
using platform::files::ProgramFolder;

namespace {

// Searches the whole tree below parent, so the control may sit inside nested containers. A child
// with this type and object name must exist, because the result is a reference; the name is
// printed with the failed expectation.
template <typename T>
T& childOf(const QObject& parent, const char* name) {
    T* found = parent.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return *found;
}

// The click goes to the button's inner image, the widget that covers the point, and not to the
// zqCaps itself.
void clickCaption(zqCaps* button) {
    QTest::mouseClick(childOf<platform::ui::Image>(*button, "IMG").widget(), Qt::LeftButton, {}, QPoint(5, 5));
}

}  // namespace

// The in-class values of student and group are already set when this body runs, so the record
// written is that of the default student. A test that changes them has to register again.
RunFixture::RunFixture() {
    platform::runtime::Clock::setFixed(QDateTime(QDate(2026, 3, 2), QTime(10, 15, 30)));
    SkinFile::forgetReports();
    useLanguage(QStringLiteral("Russian"));
    registerStudent();
}

// The name is also kept in language_, because killProgram() throws the state away and has to point
// the new one at the same file. "Russian" gives \Zero\Russian=LANG.TXT under the program folder.
void RunFixture::useLanguage(const QString& language) {
    language_ = language;
    state().Lang().setFileName(ProgramFolder::path() + QStringLiteral("\\Zero\\") + language + QStringLiteral("=LANG.TXT"));
}

void RunFixture::useSkin(bool on) { state().SkinName = on ? QStringLiteral("Sky") : QString(); }

bool RunFixture::skinned() const { return !state().SkinName.isEmpty(); }

// Latin-1 turns each byte of the RTF into one character, so nothing is reinterpreted on the way
// into the string.
QString RunFixture::rich(const QString& plain) {
    QTextDocument document;
    document.setPlainText(plain);
    return QString::fromLatin1(platform::rich::RtfWriter::write(document));
}

// The text goes in as RTF but the title stays plain. Right answers are zero-based rows: "0;2"
// means the first and third options.
QuestionParts RunFixture::choice(int type, const QString& text, const QStringList& options, const QString& right,
                                 const ScoreBlock& score) {
    QuestionParts parts;
    parts.type = type;
    parts.text = rich(text);
    parts.options = options;
    parts.right = right;
    parts.score = score;
    parts.title = text;
    return parts;
}

QuestionParts RunFixture::typed(const QString& text, const QString& right, const ScoreBlock& score) {
    QuestionParts parts = choice(3, text, {}, right, score);
    parts.prompt = QStringLiteral("?");
    return parts;
}

QString RunFixture::testFolder() const { return ProgramFolder::path() + QStringLiteral("\\Data\\") + test; }

// The folder is made first, so the first question of a new test has somewhere to go.
void RunFixture::writeQuestion(const QString& fileName, const QuestionParts& parts) const {
    FileSystem::makeFolders(testFolder());
    QuestionFile::write(testFolder() + u'\\' + fileName, parts);
}

// The file holds the last index, not the count: 3 questions are stored as the scrambled text of
// "2".
void RunFixture::writeRunLength(int questions) const {
    folder.write(QStringLiteral("Data/") + test + QStringLiteral("/Alls.cfg"),
                 QStringLiteral("[Inf]\r\nAlled=") + ScrambleText(QString::number(questions - 1)) + QStringLiteral("\r\n"));
}

// Each record is two bounds of three digits, the scrambled message and a closing ">". Adding 100
// keeps the bounds at three digits: {0, 59} becomes "100159" and {60, 100} becomes "160200". The
// records run together on one line.
void RunFixture::writeGrades(const std::vector<std::tuple<int, int, QString>>& records) const {
    QString line;
    for (const auto& [lower, upper, message] : records)
        line += QStringLiteral("%1%2").arg(lower + 100, 3, 10, QLatin1Char('0')).arg(upper + 100, 3, 10, QLatin1Char('0')) +
                ScrambleText(message) + u'>';
    folder.write(QStringLiteral("Data/") + test + QStringLiteral("/msg.cfg"), line + QStringLiteral("\r\n"));
}

// The log's first line has no stamp, so studentLog() returns it whole and a test that checks the
// run's entries has to step over it.
void RunFixture::registerStudent() const {
    folder.writeStudentRecord(group, student);
    folder.write(studentFile(QStringLiteral("SYS.log")), QStringLiteral("registered\r\n"));
}

QString RunFixture::studentFile(const QString& name) const {
    return QStringLiteral("User/") + group + u'/' + student + u'/' + name;
}

// The mask keeps out Alls.cfg and msg.cfg, which lie in the same folder.
QStringList RunFixture::questionFiles() const {
    QStringList files;
    for (const QString& name : FileSystem::fileNames(testFolder(), QStringLiteral("*.txt")))
        files << testFolder() + u'\\' + name;
    return files;
}

// The student, group and folder are set before Kate(), which begins the run and takes the last
// index: three files give 2.
void RunFixture::start(bool byRand) {
    ZQNT& e = state().TestEngine();
    e.setMyName(student);
    e.setGroup(group);
    e.setMyFolder(testFolder());
    const QStringList files = questionFiles();
    e.Kate(files, static_cast<int>(files.size()) - 1, byRand,
           u'[' + student + u' ' + group + QStringLiteral(" - ") + test + u']', test);
}

// The windows go before the engine, and both before the state is reset.
void RunFixture::killProgram() {
    forms::discardAll();
    state().dropTestEngine();
    // Objects waiting for deferred deletion are destroyed here, while the old state still exists,
    // instead of at some later turn of the event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Saved before the reset clears it. Only whether a skin was on is carried over: any name comes
    // back as the one useSkin() sets.
    const QString skin = state().SkinName;
    resetState();
    platform::runtime::Random::seed(ProgramSeed);
    useSkin(!skin.isEmpty());
    useLanguage(language_);
}

ZQNT& RunFixture::engine() const { return state().TestEngine(); }

GF& RunFixture::window() const { return forms::GF(); }

QString RunFixture::shownFile() const { return platform::files::Paths::fileName(state().QFile); }

void RunFixture::tick(int row) const {
    zqCentral& area = *window().LD;
    if (skinned()) {
        QTest::mouseClick(childOf<platform::ui::Image>(area.Link()(row), "IM2").widget(), Qt::LeftButton, {}, QPoint(3, 3));
        return;
    }
    const auto& list = childOf<platform::ui::ListBox>(*area.ZQC(), "LST");
    ListClicks::checkBox(list, row);
}

// The plain look has a separate list for single choice: "lkt" here, "LST" in tick(). The skinned
// look uses the same row image for both.
void RunFixture::choose(int row) const {
    zqCentral& area = *window().LD;
    if (skinned()) {
        QTest::mouseClick(childOf<platform::ui::Image>(area.Link()(row), "IM2").widget(), Qt::LeftButton, {}, QPoint(3, 3));
        return;
    }
    const auto& list = childOf<platform::ui::ListBox>(*area.ZQC(), "lkt");
    ListClicks::row(list, row);
}

// Select all and Delete come first, so the text replaces what the box held; an empty text just
// clears it.
void RunFixture::type(const QString& text) const {
    zqCentral& area = *window().LD;
    QWidget* box = skinned() ? area.RTB()->RTB()->widget()
                             : childOf<platform::ui::TextBox>(*area.ZQC(), "TD").widget();
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClicks(box, text);
}

// The numbers match in both looks: 1 skips, 2 answers and 3 leaves the test.
void RunFixture::answer() const {
    if (skinned())
        clickCaption(window().Cap2);
    else
        QTest::mouseClick(window().Com2->widget(), Qt::LeftButton);
}

void RunFixture::skip() const {
    if (skinned())
        clickCaption(window().Cap1);
    else
        QTest::mouseClick(window().Com1->widget(), Qt::LeftButton);
}

void RunFixture::exit() const {
    if (skinned())
        clickCaption(window().Cap3);
    else
        QTest::mouseClick(window().Com3->widget(), Qt::LeftButton);
}

void RunFixture::closeResults() const {
    if (skinned())
        clickCaption(window().pCap);
    else
        QTest::mouseClick(window().PCom->widget(), Qt::LeftButton);
}

QStringList RunFixture::studentLog() const {
    QStringList lines;
    // Dropping empty parts removes the one after the final line break, so last() is the last
    // entry.
    for (const QString& line : folder.read(studentFile(QStringLiteral("SYS.log"))).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts)) {
        // Only the first " : " ends the stamp; a later one belongs to the message and stays. A
        // line without it is kept whole.
        const qsizetype stamp = line.indexOf(QStringLiteral(" : "));
        lines << (stamp < 0 ? line : line.mid(stamp + 3));
    }
    return lines;
}

QString RunFixture::report() const { return window().RTW->Text(); }

QStringList RunFixture::recordLines(const QString& name, const QStringList& plainSections) const {
    return unscrambledLines(folder.readBytes(name), plainSections);
}
