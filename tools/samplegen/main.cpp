// Writes the sample tests from their readable descriptions into a program folder tree:
//
//   examiner_samplegen <samples folder> <output folder>
//
// Every subfolder of the samples folder that holds a description.txt is one test, named as
// the subfolder. The output folder is emptied and then receives Data\<test>\ for each test.
// The scrambled values draw their random digits from a fixed seed, so the same descriptions
// always give the same files.

#include "sampledescription.h"
#include "sampletestwriter.h"

#include "platform/files/paths.h"
#include "platform/files/programfolder.h"
#include "platform/runtime/random.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>

#include <cstdio>
#include <exception>

namespace {

constexpr std::uint32_t kSeed = 1251;
const QString kDescription = QStringLiteral("description.txt");

void writeAll(const QString& samples, const QString& output) {
    QDir(output).removeRecursively();
    if (!QDir().mkpath(output))
        throw std::runtime_error(("cannot make " + output).toStdString());
    platform::files::ProgramFolder::setPath(QDir(output).absolutePath());
    platform::runtime::Random::seed(kSeed);
    const QDir root(samples);
    for (const QString& name : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        const QString folder = root.filePath(name);
        if (!QFileInfo(folder + u'/' + kDescription).isFile())
            continue;
        if (!platform::files::Paths::isSafeName(name) || name.size() < 2)
            throw std::runtime_error(("\"" + name + "\" is no test folder name").toStdString());
        const SampleTest test = SampleDescription(folder + u'/' + kDescription, name).read();
        SampleTestWriter::write(test, folder);
    }
}

}  // namespace

int main(int argc, char** argv) {
    // Rich text is laid out with fonts, which need a GUI application; nothing is shown.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: examiner_samplegen <samples folder> <output folder>\n");
        return 2;
    }
    try {
        writeAll(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "examiner_samplegen: %s\n", error.what());
        return 1;
    }
    return 0;
}
