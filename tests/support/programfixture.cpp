/*
 * Puts shared program state back to a known start before and after each test, so that no test
 * depends on the one before it.
 */
#include "support/programfixture.h"

#include "core/forms.h"
#include "core/state.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/random.h"
#include "platform/ui/qttranslation.h"
#include "platform/ui/singleinstance.h"

#include <QCoreApplication>

ProgramFixture::ProgramFixture(TempProgramFolder::Content content) : folder(content) {
    resetState();
    platform::runtime::Random::seed(ProgramSeed);
}

ProgramFixture::~ProgramFixture() {
    forms::discardAll();
    // No event loop runs here to carry out deleteLater(), so pending deletions are delivered by
    // hand. This happens while `folder` and `script` still exist, since members die after this
    // body.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    platform::ui::SingleInstance::release();
    platform::runtime::Clock::useSystem();
    platform::ui::QtTranslation::use(QString());
    resetState();
}
