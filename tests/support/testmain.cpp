// The one main of every test executable: a QApplication on the offscreen platform, the locale
// pinned, the scripted conversation with the user installed, the texts taken from the language.

#include "core/langtext.h"
#include "support/testenvironment.h"
#include "support/testscript.h"
#include "support/windowmanager.h"

#include <QApplication>

#include <gtest/gtest.h>

namespace {

QtMessageHandler standardHandler = nullptr;

// The offscreen platform cannot raise windows or pass size hints on; its notes are noise.
void quietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.startsWith(QStringLiteral("This plugin does not support")) ||
        message.startsWith(QStringLiteral("QStandardPaths: XDG_RUNTIME_DIR")))
        return;
    if (standardHandler)
        standardHandler(type, context, message);
}

}  // namespace

int main(int argc, char** argv) {
    standardHandler = qInstallMessageHandler(quietHandler);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    WindowManager windowManager;
    app.installEventFilter(&windowManager);
    // No test ever meets a real dialog: an unexpected prompt fails the test instead.
    platform::ui::Interaction::install(TestScript::make());
    // The texts of every floor come from the language, as in the program.
    InstallLangLookup();
    testing::InitGoogleTest(&argc, argv);
    testing::AddGlobalTestEnvironment(new TestEnvironment);
    return RUN_ALL_TESTS();
}
