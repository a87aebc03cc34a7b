/*
 * Writes a complete test and a student into a folder per size, then times the run through its
 * questions. prepare makes the files, startRun resets the program and hands the question files to
 * the engine, and show moves on one question per iteration. The texts, names and paths in
 * writeProgram and startRun must agree, since the engine finds the test and the student through
 * them.
 */
#include "questiondisplaybench.h"

#include "benchfolder.h"

#include "core/forms.h"
#include "core/questionfile.h"
#include "core/scramble.h"
#include "core/state.h"
#include "platform/files/clsini.h"
#include "platform/files/filesystem.h"
#include "platform/files/programfolder.h"
#include "platform/rich/rtfwriter.h"
#include "testing/zqnt/zqnt.h"

#include <QApplication>
#include <QEvent>
#include <QElapsedTimer>
#include <QTextDocument>

#include <algorithm>
#include <memory>
#include <numeric>
#include <vector>

using platform::files::FileSystem;
using platform::files::ProgramFolder;

namespace {

std::vector<std::unique_ptr<BenchFolder>>& folders() {
    static std::vector<std::unique_ptr<BenchFolder>> made;
    return made;
}

QString rich(const QString& plain) {
    QTextDocument document;
    document.setPlainText(plain);
    return QString::fromLatin1(platform::rich::RtfWriter::write(document));
}

// A test of questions of the three types with bracketed expressions, a third of them with
// random variables, and a registered student.
void writeProgram(const QString& test, int questions) {
    // Writes into whatever folder is the program folder at the time of the call.
    const QString folder = ProgramFolder::path() + QStringLiteral("\\Data\\") + test;
    FileSystem::makeFolders(folder);
    for (int i = 0; i < questions; ++i) {
        QuestionParts parts;
        // Types go 1, 2, 3 in turn, and the variables fall on the same step of three, so it is the
        // questions of type 1 that have them.
        parts.type = i % 3 + 1;
        const bool variables = i % 3 == 0;
        const QString a = variables ? QStringLiteral("get(1)") : QStringLiteral("12");
        const QString b = variables ? QStringLiteral("get(2)") : QStringLiteral("7*3");
        if (variables)
            parts.variables = {2, {{1, QStringLiteral("int(rnd(100))")}, {2, QStringLiteral("get(1)*2")}}};
        // The first arg fills %1 with the number; the second call then fills the two markers left,
        // %2 and %3, with the expressions.
        parts.text = rich(QStringLiteral("Вопрос %1: сколько будет [%2] + [%3]? Выберите верный ответ из списка ниже.").arg(i).arg(a, b));
        // Type 3 has a prompt and an expression as its right answer, "[12+7*3]" without variables.
        // The other types have four options and name the right one as "2".
        if (parts.type == 3) {
            parts.prompt = QStringLiteral("Ответ:");
            parts.right = QStringLiteral("[%1+%2]").arg(a, b);
        } else {
            parts.options = {u'[' + a + u']', u'[' + b + u']', QStringLiteral("[%1+%2]").arg(a, b), QStringLiteral("0")};
            parts.right = QStringLiteral("2");
        }
        parts.score = {u'0', {2, 1}};
        parts.attachments = {{QStringLiteral("/nowhere/a.rtf"), 0, QStringLiteral("Справка")}};
        QuestionFile::write(folder + QStringLiteral("\\q%1.txt").arg(i, 3, 10, QLatin1Char('0')), parts);
    }
    // Holds the index of the last question, 499 for 500 questions, the same number that startRun
    // passes as the count of files less one.
    FileSystem::writeText(folder + QStringLiteral("\\Alls.cfg"),
                          QStringLiteral("[Inf]\r\nAlled=") + ScrambleText(QString::number(questions - 1)) + QStringLiteral("\r\n"));
    FileSystem::writeText(folder + QStringLiteral("\\msg.cfg"), QStringLiteral("000200") + ScrambleText(QStringLiteral("%r1")) + QStringLiteral(">\r\n"));
    const QString student = ProgramFolder::path() + QStringLiteral("\\User\\9А\\Иванов");
    FileSystem::makeFolders(student);
    const QString zero = ScrambleText(QStringLiteral("0"));
    // One arg call is enough for the four fields, because it replaces each occurrence of %1.
    FileSystem::writeText(student + QStringLiteral("\\W--W.cfg"),
                          QStringLiteral("[ART]\r\nr1=%1\r\nr2=%1\r\nr3=%1\r\nr4=%1\r\n\r\n[Inf]\r\n1=Иванов\r\n2=9А\r\n\r\n[RE]\r\n1=NAME\r\n2=GROUP\r\n\r\n").arg(zero));
    FileSystem::writeText(student + QStringLiteral("\\SYS.log"), QStringLiteral("registered\r\n"));
}

// Starts the run as the entry form does, in the plain look or in the shipped skin.
void startRun(const QString& test, bool skinned) {
    // Clears what an earlier benchmark left behind, before the language file, skin and engine are
    // set up.
    forms::discardAll();
    resetState();
    state().Lang().setFileName(ProgramFolder::path() + QStringLiteral("\\Zero\\Russian=LANG.TXT"));
    state().SkinName = skinned ? QStringLiteral("Sky") : QString();
    // Empties the saved state, so that each run starts without the one before it; show reports the
    // file's length at the end.
    FileSystem::writeBytes(ProgramFolder::path() + QStringLiteral("\\User\\9А\\Иванов\\S--S.cfg"), QByteArray());
    ZQNT& engine = state().TestEngine();
    engine.setMyName(QStringLiteral("Иванов"));
    engine.setGroup(QStringLiteral("9А"));
    const QString folder = ProgramFolder::path() + QStringLiteral("\\Data\\") + test;
    engine.setMyFolder(folder);
    QStringList files;
    for (const QString& name : FileSystem::fileNames(folder, QStringLiteral("*.txt")))
        files << folder + u'\\' + name;
    engine.Kate(files, static_cast<int>(files.size()) - 1, true, QStringLiteral("[Иванов 9А - Тест]"), test);
}

}  // namespace

void QuestionDisplayBench::prepare(const int* questions, int sizes) {
    folders().clear();
    for (int size = 0; size < sizes; ++size) {
        // writeProgram follows without a makeCurrent() call, so it relies on the new BenchFolder
        // already being the program folder.
        folders().push_back(std::make_unique<BenchFolder>());
        writeProgram(QStringLiteral("Тест"), questions[size]);
    }
}

void QuestionDisplayBench::show(benchmark::State& bench, int size, bool skinned) {
    folders().at(static_cast<std::size_t>(size))->makeCurrent();
    startRun(QStringLiteral("Тест"), skinned);
    ZQNT& engine = state().TestEngine();
    std::vector<double> times;
    // Room for all the iterations is reserved beforehand, so that the vector does not grow inside
    // the timed loop.
    times.reserve(static_cast<std::size_t>(bench.max_iterations));
    QElapsedTimer timer;
    for (auto _ : bench) {
        // The library reports one mean for the whole run; these separate times are what lets the
        // start of the run be compared with its end.
        timer.start();
        engine.CheckAns(QString(), false);
        QApplication::processEvents();
        // The event loop deletes what the display unloaded; processEvents alone does not.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        times.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
    }
    // A run of fewer than 100 iterations is averaged whole: with 19 times both means cover the
    // same 19.
    const std::size_t part = std::min<std::size_t>(100, times.size());
    const auto mean = [&](std::size_t from) {
        // An empty list gives 0.0, not a division by zero.
        return part == 0 ? 0.0 : std::accumulate(times.begin() + static_cast<std::ptrdiff_t>(from),
                                                 times.begin() + static_cast<std::ptrdiff_t>(from + part), 0.0) / static_cast<double>(part);
    };
    bench.counters["first_ms"] = mean(0);
    // With 1999 times the last hundred start at index 1899.
    bench.counters["last_ms"] = mean(times.size() - part);
    bench.counters["state_bytes"] = static_cast<double>(
        FileSystem::length(ProgramFolder::path() + QStringLiteral("\\User\\9А\\Иванов\\S--S.cfg")));
    forms::discardAll();
}
