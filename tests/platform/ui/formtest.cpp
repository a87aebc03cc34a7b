/*
 * Checks how forms load, show, refuse to close, unload and get created again, and what size their
 * windows have. Handlers on the traced forms append to a QStringList, and comparing the whole list
 * catches an extra, missing or reordered event. The forms keep that list by reference, so it must
 * outlive them and is declared first. Modal shows go through the script, whose handler, registered
 * under the form's name, runs while Show is still blocking.
 */
#include "platform/ui/formslot.h"
#include "platform/ui/interaction.h"
#include "platform/ui/mdiform.h"
#include "platform/ui/menu.h"

#include "support/printers.h"
#include "support/testscript.h"

#include <QCoreApplication>
#include <QMainWindow>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

using namespace platform::ui;

namespace {

// A form that writes down the events it sees.
class TracedForm : public Form {
public:
    TracedForm(const QString& name, QStringList& trace, MdiForm* mdi = nullptr) : Form(name, mdi) {
        Load.connect([this, &trace] { trace << Name() + QStringLiteral(".Load"); });
        // A nonzero cancel keeps the form loaded. refuse is read when the event fires, so a test
        // can flip it between two unload() calls.
        QueryUnload.connect([this, &trace](int& cancel, int mode) {
            trace << Name() + QStringLiteral(".QueryUnload:") + QString::number(mode);
            cancel = refuse ? 1 : 0;
        });
        Unload.connect([this, &trace](int&) { trace << Name() + QStringLiteral(".Unload"); });
    }
    bool refuse = false;
};

// Its handlers leave cancel alone, so when a main window fails to unload here, a child has
// refused.
class TracedMdi : public MdiForm {
public:
    explicit TracedMdi(QStringList& trace) : MdiForm(QStringLiteral("MDI")) {
        QueryUnload.connect([&trace](int&, int mode) { trace << QStringLiteral("MDI.QueryUnload:") + QString::number(mode); });
        Unload.connect([&trace](int&) { trace << QStringLiteral("MDI.Unload"); });
    }
};

TEST(FormTest, LoadsOnceAndUnloadsUnlessRefused) {
    TestScript script;
    QStringList trace;
    QPointer<TracedForm> form = new TracedForm(QStringLiteral("KF"), trace);
    form->Show();
    form->Show();
    form->refuse = true;
    // unload() asks with mode 1. The refusal makes it return false and raises no Unload, so the
    // trace has a single KF.Unload, from the later close.
    EXPECT_FALSE(form->unload());
    EXPECT_TRUE(form->isLoaded());
    form->refuse = false;
    // The close box asks with the control-menu mode.
    form->window()->close();
    EXPECT_FALSE(form->isLoaded());
    EXPECT_EQ(trace, (QStringList{"KF.Load", "KF.QueryUnload:1", "KF.QueryUnload:0", "KF.Unload"}));
    // The closed form could still answer isLoaded() because its deletion was merely posted. No
    // event loop runs here, so the deferred delete is delivered by hand before the QPointer is
    // checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(form.isNull());
}

TEST(FormTest, ModalShowReturnsWhenTheHandlerClosesTheForm) {
    TestScript script;
    QStringList trace;
    auto* form = new TracedForm(QStringLiteral("NF"), trace);
    // Must be registered before Show(1), which does not return until the form has closed. The
    // unload() inside ends the wait, so "returned" comes last in the trace.
    script->onModal(QStringLiteral("NF"), [&](Form& shown) {
        trace << QStringLiteral("shown");
        EXPECT_TRUE(shown.window()->isVisible());
        shown.unload();
    });
    form->Show(1);
    trace << QStringLiteral("returned");
    EXPECT_EQ(trace, (QStringList{"NF.Load", "shown", "NF.QueryUnload:1", "NF.Unload", "returned"}));
    EXPECT_EQ(script->texts(QStringLiteral("modal")), QStringList{"NF"});
}

TEST(FormTest, MainWindowAsksEveryChildBeforeAnyUnloads) {
    TestScript script;
    QStringList trace;
    QPointer<TracedMdi> mdi = new TracedMdi(trace);
    mdi->load();
    auto* first = new TracedForm(QStringLiteral("GF"), trace, mdi);
    auto* second = new TracedForm(QStringLiteral("fAdd"), trace, mdi);
    first->Show();
    second->Show();
    // The test has just loaded the main window; showing its children must have made it visible.
    EXPECT_TRUE(mdi->window()->isVisible());
    trace.clear();
    // GF is asked first and agrees, then fAdd refuses, and GF must still not unload. Mode 4 tells
    // a child that its main window is closing. On the second try the children unload before the
    // main window.
    second->refuse = true;
    EXPECT_FALSE(mdi->unload());
    second->refuse = false;
    EXPECT_TRUE(mdi->unload());
    EXPECT_EQ(trace, (QStringList{"MDI.QueryUnload:1", "GF.QueryUnload:4", "fAdd.QueryUnload:4",
                                  "MDI.QueryUnload:1", "GF.QueryUnload:4", "fAdd.QueryUnload:4",
                                  "GF.Unload", "fAdd.Unload", "MDI.Unload"}));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(mdi.isNull());
}

TEST(FormTest, ChildWindowIsPlacedInTheMainWindowsClientArea) {
    TestScript script;
    QStringList trace;
    auto mdi = std::make_unique<TracedMdi>(trace);
    auto* child = new TracedForm(QStringLiteral("GF"), trace, mdi.get());
    // Without a border the whole window is client area: 9405 / 15 = 627 and 6525 / 15 = 435
    // pixels, and ScaleWidth equals the full width.
    child->setBorderStyle(0);
    child->Move(0, 0, 9405, 6525);
    child->Show();
    EXPECT_EQ(child->window()->parentWidget()->parentWidget(), mdi->widget());
    EXPECT_EQ(child->window()->geometry(), QRect(0, 0, 627, 435));
    EXPECT_DOUBLE_EQ(child->ScaleWidth(), 9405);
}

// The menu bar lies above the client area: the client keeps its size however often the form
// is shown, normally or modally, with its bar or without one.
TEST(FormTest, AFormWithAMenuBarKeepsItsClientSizeAtEveryShow) {
    TestScript script;
    struct Case {
        const char* name;
        int borderStyle;
        bool barShown;
        int modal;
    };
    const Case cases[] = {
        {"fixed tool window, shown modally", 4, true, 1},
        {"fixed tool window", 4, true, 0},
        {"fixed dialog", 3, true, 0},
        {"sizable", 2, true, 0},
        {"every menu hidden", 4, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QStringList trace;
        auto form = std::make_unique<TracedForm>(QStringLiteral("frm"), trace);
        form->setBorderStyle(c.borderStyle);
        form->Move(0, 0, 8910, 6345);
        auto* menu = new Menu(form.get(), QStringLiteral("cSav"));
        menu->setCaption(QStringLiteral("Сохранить"));
        menu->setVisible(c.barShown);
        for (int show = 0; show < 5; ++show) {
            // Shared by both kinds of show. The client must measure 8910 / 15 = 594 by 6345 / 15 =
            // 423 pixels, and Hide lets a modal Show return.
            const auto measure = [show](Form& shown) {
                EXPECT_TRUE(QTest::qWaitForWindowExposed(shown.window()));
                // Lets pending layout events run, so a late change of size is caught by the checks
                // below.
                QCoreApplication::processEvents();
                EXPECT_EQ(shown.widget()->size(), QSize(594, 423)) << "show " << show;
                EXPECT_DOUBLE_EQ(shown.Height(), 6345) << "show " << show;
                EXPECT_DOUBLE_EQ(shown.Width(), 8910) << "show " << show;
                shown.Hide();
            };
            if (c.modal)
                script->onModal(QStringLiteral("frm"), measure);
            form->Show(c.modal);
            if (!c.modal)
                measure(*form);
        }
        auto* window = qobject_cast<QMainWindow*>(form->window());
        // The form is hidden by now, so isVisible() would be false in any case; isVisibleTo
        // ignores the hidden window. Having no menu widget counts as no bar.
        EXPECT_EQ(window->menuWidget() && window->menuWidget()->isVisibleTo(window), c.barShown);
    }
}

TEST(FormTest, SlotMakesTheWindowOnFirstUseAndAgainAfterItUnloads) {
    TestScript script;
    QStringList trace;
    int made = 0;
    // The slot calls this each time it needs a form; made counts the calls.
    FormSlot<TracedForm> slot([&] {
        ++made;
        return new TracedForm(QStringLiteral("SF"), trace);
    });
    EXPECT_FALSE(slot.exists());
    TracedForm& first = slot();
    EXPECT_EQ(&slot(), &first);
    first.unload();
    EXPECT_FALSE(slot.exists());
    slot();
    EXPECT_EQ(made, 2);
    // Nothing here calls Show or load, so both Load events come from slot() itself.
    EXPECT_EQ(trace.count(QStringLiteral("SF.Load")), 2);
    slot.discard();
}

}  // namespace
