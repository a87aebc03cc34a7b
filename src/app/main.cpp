// The program: the program folder is the executable's folder; Main opens the module that the
// command line asks for, and the program runs while any of its windows is open.

#include "app/startup.h"
#include "core/product.h"
#include "platform/files/programfolder.h"
#include "platform/ui/dispatcher.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(ProductTitle());
    QApplication::setQuitOnLastWindowClosed(false);
    platform::files::ProgramFolder::setPath(QCoreApplication::applicationDirPath());

    const QString commandLine = QApplication::arguments().mid(1).join(QLatin1Char(' '));
    platform::ui::Dispatcher::run([&] { Main(commandLine); });

    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible())
            return QApplication::exec();
    return 0;
}
