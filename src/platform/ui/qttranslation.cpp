/*
 * Keeps the installed Qt translators and their language code in one function-local static and
 * replaces them as a set. The old ones are removed from the application before they are destroyed.
 */
#include "platform/ui/qttranslation.h"

#include "platform/files/programfolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QTranslator>

#include <memory>
#include <vector>

namespace platform::ui {

namespace {

struct InUse {
    QString code;
    std::vector<std::unique_ptr<QTranslator>> translators;
};

InUse& inUse() {
    static InUse current;
    return current;
}

}  // namespace

QStringList QtTranslation::modules() { return {QStringLiteral("qtbase"), QStringLiteral("qtmultimedia")}; }

QString QtTranslation::folder() {
    return QDir(QDir::fromNativeSeparators(files::ProgramFolder::path())).filePath(QStringLiteral("translations"));
}

bool QtTranslation::use(const QString& code) {
    InUse& current = inUse();
    for (const auto& translator : current.translators)
        QCoreApplication::removeTranslator(translator.get());
    current.translators.clear();
    current.code.clear();
    if (code.isEmpty())
        return true;
    bool complete = true;
    for (const QString& module : modules()) {
        auto translator = std::make_unique<QTranslator>();
        // QTranslator also tries shorter names, so "de_AT" can be served by qtbase_de.qm. A module
        // that fails is skipped while the others stay installed, and the code is still recorded.
        if (!translator->load(module + QLatin1Char('_') + code, folder())) {
            complete = false;
            continue;
        }
        // The application stores only the pointer, so the vector must keep the translator alive
        // while it is installed.
        QCoreApplication::installTranslator(translator.get());
        current.translators.push_back(std::move(translator));
    }
    current.code = code;
    return complete;
}

QString QtTranslation::code() { return inUse().code; }

}  // namespace platform::ui
