#include "fuzzapplication.h"

#include "refusinginteraction.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

namespace {

void quietHandler(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtDebugMsg || type == QtInfoMsg || type == QtWarningMsg)
        return;
    fprintf(stderr, "%s\n", qPrintable(message));
    if (type == QtFatalMsg)
        abort();
}

}  // namespace

// Fontconfig keeps its caches to the end of the process, which the leak check at exit would
// report; they are not the program's.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

void FuzzApplication::start() {
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    if (QApplication::instance())
        return;
    qInstallMessageHandler(quietHandler);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Never destroyed: the run ends with the process.
    new QApplication(argc, argv);
    platform::ui::Interaction::install(std::make_unique<RefusingInteraction>());
}

void FuzzApplication::settle() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}
