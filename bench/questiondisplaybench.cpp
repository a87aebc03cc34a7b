// The display of one question in a run of 500 questions: the question file read, its
// variables and expressions computed, the test window and the answer area filled, the run
// state of all 500 questions saved and the student's log written. Each repetition shows one
// question (a Skip); the median over the repetitions is the figure, the plain look the
// baseline.

#include "medianreporter.h"

#include "core/clsini.h"
#include "core/engine/zqnt.h"
#include "core/forms.h"
#include "core/questionfile.h"
#include "core/scramble.h"
#include "core/state.h"
#include "platform/files/filesystem.h"
#include "platform/files/programfolder.h"
#include "platform/rich/rtfwriter.h"
#include "platform/ui/interaction.h"
#include "platform/ui/scriptedinteraction.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <QTextDocument>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

using platform::files::FileSystem;
using platform::files::ProgramFolder;

namespace {

constexpr int QuestionCount = 500;
constexpr double LimitMilliseconds = 20;

// The offscreen platform's notes on raising windows are noise here.
void quietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtDebugMsg || message.startsWith(QStringLiteral("This plugin does not support")))
        return;
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

void copyTree(const QString& from, const QString& to) {
    QDirIterator it(from, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    const QDir source(from);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        const QString target = to + u'/' + source.relativeFilePath(info.filePath());
        if (info.isDir())
            QDir().mkpath(target);
        else
            QFile::copy(info.filePath(), target);
    }
}

QString rich(const QString& plain) {
    QTextDocument document;
    document.setPlainText(plain);
    return QString::fromLatin1(platform::rich::RtfWriter::write(document));
}

// A test of 500 questions of the three types with bracketed expressions, a third of them with
// random variables, and a registered student.
void writeProgram(const QString& test) {
    const QString folder = ProgramFolder::path() + QStringLiteral("\\Data\\") + test;
    FileSystem::makeFolders(folder);
    for (int i = 0; i < QuestionCount; ++i) {
        QuestionParts parts;
        parts.type = i % 3 + 1;
        const bool variables = i % 3 == 0;
        const QString a = variables ? QStringLiteral("get(1)") : QStringLiteral("12");
        const QString b = variables ? QStringLiteral("get(2)") : QStringLiteral("7*3");
        if (variables)
            parts.variables = {2, {{1, QStringLiteral("int(rnd(100))")}, {2, QStringLiteral("get(1)*2")}}};
        parts.text = rich(QStringLiteral("Вопрос %1: сколько будет [%2] + [%3]? Выберите верный ответ из списка ниже.").arg(i).arg(a, b));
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
    FileSystem::writeText(folder + QStringLiteral("\\Alls.cfg"),
                          QStringLiteral("[Inf]\r\nAlled=") + ScrambleText(QString::number(QuestionCount - 1)) + QStringLiteral("\r\n"));
    FileSystem::writeText(folder + QStringLiteral("\\msg.cfg"), QStringLiteral("000200") + ScrambleText(QStringLiteral("%r1")) + QStringLiteral(">\r\n"));
    const QString student = ProgramFolder::path() + QStringLiteral("\\User\\9А\\Иванов");
    FileSystem::makeFolders(student);
    const QString zero = ScrambleText(QStringLiteral("0"));
    FileSystem::writeText(student + QStringLiteral("\\W--W.cfg"),
                          QStringLiteral("[ART]\r\nr1=%1\r\nr2=%1\r\nr3=%1\r\nr4=%1\r\n\r\n[Inf]\r\n1=Иванов\r\n2=9А\r\n\r\n[RE]\r\n1=NAME\r\n2=GROUP\r\n\r\n").arg(zero));
    FileSystem::writeText(student + QStringLiteral("\\SYS.log"), QStringLiteral("registered\r\n"));
}

// Starts the run as the entry form does, in the plain look or in the shipped skin.
void startRun(const QString& test, bool skinned) {
    forms::discardAll();
    resetState();
    state().Lang().setFileName(ProgramFolder::path() + QStringLiteral("\\Zero\\Russian=LANG.TXT"));
    state().SkinName = skinned ? QStringLiteral("Sky") : QString();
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

void showQuestions(benchmark::State& bench, bool skinned) {
    startRun(QStringLiteral("Тест"), skinned);
    ZQNT& engine = state().TestEngine();
    for (auto _ : bench) {
        engine.CheckAns(QString(), false);
        QApplication::processEvents();
    }
    bench.counters["state_bytes"] = static_cast<double>(
        FileSystem::length(ProgramFolder::path() + QStringLiteral("\\User\\9А\\Иванов\\S--S.cfg")));
}

void QuestionDisplaySkinned(benchmark::State& bench) { showQuestions(bench, true); }
void QuestionDisplayPlain(benchmark::State& bench) { showQuestions(bench, false); }

// One display per repetition, so that the median is the median display.
BENCHMARK(QuestionDisplayPlain)->Iterations(1)->Repetitions(150)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);
BENCHMARK(QuestionDisplaySkinned)->Iterations(1)->Repetitions(150)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(quietHandler);
    QApplication app(argc, argv);
    platform::ui::Interaction::install(std::make_unique<platform::ui::ScriptedInteraction>([](const QString& prompt) {
        std::fprintf(stderr, "unexpected prompt: %s\n", qPrintable(prompt));
        std::exit(2);
    }));
    QTemporaryDir program;
    copyTree(QStringLiteral(EXAMINER_STAGE_DIR), program.path());
    ProgramFolder::setPath(program.path());
    writeProgram(QStringLiteral("Тест"));

    benchmark::Initialize(&argc, argv);
    MedianReporter reporter("QuestionDisplayPlain", LimitMilliseconds);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    forms::discardAll();
    return 0;
}
