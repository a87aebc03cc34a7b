/*
 * Rebuilds a small program folder for each table row and drives a student's run over it, from
 * sign-in to the results report. beginRow() has to come first: it closes the earlier program,
 * restores the files and creates the conversation that talk() and act() depend on. A test then
 * damages a file with place(), calls start() and answer() or finish(), and reads the outcome from
 * the report and the messages. Calls that start the run or answer a question pass through act(),
 * which tells from the conversation whether the program has ended. files() and changedFiles()
 * compare the folder before and after.
 */
#include "badinput/damagedrunfixture.h"

#include "controls/skin/skinfile.h"
#include "controls/zqrich/zqrich.h"
#include "core/forms.h"
#include "core/scramble.h"
#include "core/state.h"
#include "platform/files/filesystem.h"
#include "platform/files/programfolder.h"
#include "platform/rich/rtfwriter.h"
#include "platform/runtime/clock.h"
#include "platform/text/codepage.h"
#include "platform/ui/dispatcher.h"
#include "testing/gf/gf.h"
#include "testing/zqnt/zqnt.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QTextDocument>

#include <gtest/gtest.h>

using platform::files::FileSystem;
using platform::files::ProgramFolder;
using platform::text::CodePage;

DamagedRunFixture::DamagedRunFixture() {
    platform::runtime::Clock::setFixed(QDateTime(QDate(2026, 3, 2), QTime(10, 15, 30)));
}

// Relative paths use forward slashes, as in "Data/Физика/q1.txt", and go to folder; the paths
// handed to the program start at ProgramFolder::path() and use backslashes.
QString DamagedRunFixture::testFile(const QString& name) const { return QStringLiteral("Data/") + test + u'/' + name; }

QString DamagedRunFixture::studentFile(const QString& name) const {
    return QStringLiteral("User/") + group + u'/' + student + u'/' + name;
}

// Forms go before the engine, and both before the state is reset.
void DamagedRunFixture::closeProgram() {
    forms::discardAll();
    if (state().hasTestEngine())
        state().dropTestEngine();
    // Outside an event loop, objects given to deleteLater() stay alive until their deferred delete
    // events are sent; this destroys them now, before the state is reset.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    resetState();
    // Reports of skin faults are forgotten so that a later row with the same fault is told of it
    // again.
    SkinFile::forgetReports();
    state().Lang().setFileName(ProgramFolder::path() + QStringLiteral("\\Zero\\Russian=LANG.TXT"));
}

// The old program is closed before its files are replaced. The timer is created after the files
// are written, so that this preparation does not count against the row's time.
void DamagedRunFixture::beginRow(const char* label) {
    row_.reset();
    timer_.reset();
    closeProgram();
    writeSoundFiles();
    timer_ = std::make_unique<RowTimer>(label);
    row_ = std::make_unique<TestScript>();
}

// The first star reaches the TestScript, the second its interaction. row_ is null until beginRow()
// has run.
platform::ui::ScriptedInteraction& DamagedRunFixture::talk() const { return **row_; }

void DamagedRunFixture::place(const QString& relative, const std::optional<QByteArray>& content) const {
    if (content)
        folder.writeBytes(relative, *content);
    else
        QFile::remove(folder.file(relative));
}

// The call itself returns nothing; whether the program survived it is asked of the conversation
// afterwards.
bool DamagedRunFixture::act(const std::function<void()>& call) {
    platform::ui::Dispatcher::run(call);
    return !talk().ended();
}

// The "*.txt" mask picks the question files and passes over Alls.cfg and msg.cfg. With q1.txt and
// q2.txt in the list, Kate() gets 1, the index of the last one. The list is fixed here, so a
// question file removed later still has its turn.
bool DamagedRunFixture::start() {
    return act([this] {
        const QString folderPath = ProgramFolder::path() + QStringLiteral("\\Data\\") + test;
        QStringList list;
        for (const QString& name : FileSystem::fileNames(folderPath, QStringLiteral("*.txt")))
            list << folderPath + u'\\' + name;
        ZQNT& e = engine();
        e.setMyName(student);
        e.setGroup(group);
        e.setMyFolder(folderPath);
        // The caption comes out as "[Иванов 9А - Физика]".
        e.Kate(list, static_cast<int>(list.size()) - 1, false,
               u'[' + student + u' ' + group + QStringLiteral(" - ") + test + u']', test);
    });
}

bool DamagedRunFixture::answer(const QString& given) {
    return act([this, given] { engine().CheckAns(given); });
}

// "0" is the right answer of the sound questions, so a full run over them earns 2 of 2. A run that
// is already over returns true without another answer.
bool DamagedRunFixture::finish() {
    while (!engine().IsEND())
        if (!answer(QStringLiteral("0")))
            return false;
    return true;
}

ZQNT& DamagedRunFixture::engine() const { return state().TestEngine(); }

QString DamagedRunFixture::report() const { return forms::GF().RTW->Text(); }

// The report begins with a line end and the grade message.
QString DamagedRunFixture::gradeShown() const { return report().split(QStringLiteral("\r\n")).value(1); }

QMap<QString, QByteArray> DamagedRunFixture::files() const {
    QMap<QString, QByteArray> all;
    QDirIterator it(folder.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        // The extra 1 drops the slash after the folder's path, so keys begin with "User/" or
        // "Zero/", the prefixes the tests check.
        const QString relative = it.next().mid(folder.path().size() + 1);
        all.insert(relative, folder.readBytes(relative));
    }
    return all;
}

// Walks the earlier files only, so files that are new since then are not listed. A file that is
// gone reads as empty content and so differs from what it held. The suffix test leaves out both
// the program's SYS.log and the student's.
QStringList DamagedRunFixture::changedFiles(const QMap<QString, QByteArray>& before) const {
    const QMap<QString, QByteArray> after = files();
    QStringList changed;
    for (auto it = before.begin(); it != before.end(); ++it)
        if (!it.key().endsWith(QStringLiteral("SYS.log")) && after.value(it.key()) != it.value())
            changed << it.key();
    return changed;
}

// The text goes in twice, as RTF for the question and plain for the title. fromLatin1() turns each
// RTF byte into one character, so nothing is lost on the way to a QString.
QuestionParts DamagedRunFixture::question(const QString& text) {
    QTextDocument document;
    document.setPlainText(text);
    QuestionParts parts;
    parts.type = 2;
    parts.text = QString::fromLatin1(platform::rich::RtfWriter::write(document));
    parts.options = QStringList{QStringLiteral("a"), QStringLiteral("b")};
    parts.right = QStringLiteral("0");
    parts.title = text;
    parts.score = {u'0', {1, 0}};
    return parts;
}

// Reads the file as it now stands on disk, so call it after beginRow() and before q1.txt is
// damaged.
QByteArray DamagedRunFixture::soundQuestion() const { return folder.readBytes(testFile(QStringLiteral("q1.txt"))); }

// The stored number is one less than the run length: "1" stands for two questions.
QByteArray DamagedRunFixture::soundRunLength() const {
    return CodePage::encode(QStringLiteral("[Inf]\r\nAlled=") + ScrambleText(QStringLiteral("1")) + QStringLiteral("\r\n\r\n"));
}

// Only the message is scrambled, not the digits before it or the closing mark. After two right
// answers %r1 and %r2 are filled in as "Баллы: 2 из 2".
QByteArray DamagedRunFixture::soundGrades() const {
    return CodePage::encode(QStringLiteral("100200") + ScrambleText(QString::fromUtf8("Баллы: %r1 из %r2")) +
                            QStringLiteral(">\r\n"));
}

// The three values go into one arg() call, which replaces all places in a single pass; a percent
// sign inside the scrambled zero is then not taken for another place.
QByteArray DamagedRunFixture::soundRecord() const {
    const QString zero = ScrambleText(QStringLiteral("0"));
    return CodePage::encode(
        QStringLiteral("[ART]\r\nr1=%1\r\nr2=%1\r\nr3=%1\r\nr4=%1\r\n\r\n[Inf]\r\n1=%2\r\n2=%3\r\n\r\n[RE]\r\n1=NAME\r\n2=GROUP\r\n\r\n")
            .arg(zero, student, group));
}

// Folders are removed whole before they are refilled, so files that an earlier row added disappear
// too.
void DamagedRunFixture::writeSoundFiles() const {
    // The skins and report styles as the program folder holds them.
    const QString stage = QStringLiteral(EXAMINER_STAGE_DIR "/");
    QDir(folder.file(QStringLiteral("Face"))).removeRecursively();
    QDirIterator face(stage + QStringLiteral("Face"), QDir::Files, QDirIterator::Subdirectories);
    while (face.hasNext()) {
        QFile file(face.next());
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
        // stage ends with a slash, so cutting its length leaves a path such as
        // "Face/Sky/Main.ini".
        folder.writeBytes(file.fileName().mid(stage.size()), file.readAll());
    }
    QDir(folder.file(QStringLiteral("Data"))).removeRecursively();
    QDir(folder.file(QStringLiteral("User"))).removeRecursively();
    for (const char* log : {"Zero/SN.cfg", "Zero/Logistic.Log", "Zero/SYS.log"})
        QFile::remove(folder.file(QLatin1String(log)));
    // The copies that damaged files of earlier rows left.
    for (const QString& copy : QDir(folder.file(QStringLiteral("Zero"))).entryList({QStringLiteral("*.damaged*")}, QDir::Files))
        QFile::remove(folder.file(QStringLiteral("Zero/") + copy));
    const QString testFolder = ProgramFolder::path() + QStringLiteral("\\Data\\") + test;
    FileSystem::makeFolders(testFolder);
    // The questions are written by the program's own QuestionFile, into the folder made just
    // above, so their format follows that code.
    QuestionFile::write(testFolder + QStringLiteral("\\q1.txt"), question(QStringLiteral("q1")));
    QuestionFile::write(testFolder + QStringLiteral("\\q2.txt"), question(QStringLiteral("q2")));
    folder.writeBytes(testFile(QStringLiteral("Alls.cfg")), soundRunLength());
    folder.writeBytes(testFile(QStringLiteral("msg.cfg")), soundGrades());
    folder.writeBytes(studentFile(QStringLiteral("W--W.cfg")), soundRecord());
    folder.writeBytes(studentFile(QStringLiteral("SYS.log")), QByteArrayLiteral("registered\r\n"));
}
