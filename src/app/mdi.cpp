#include "app/mdi.h"

#include "admin/kf/kf.h"
#include "admin/mf/mf.h"
#include "admin/sf/sf.h"
#include "app/startup.h"
#include "authoring/af/af.h"
#include "authoring/ff/ff.h"
#include "core/admintoken.h"
#include "core/forms.h"
#include "core/langtext.h"
#include "core/log.h"
#include "core/product.h"
#include "core/state.h"
#include "platform/files/clsini.h"
#include "platform/ui/colors.h"
#include "platform/ui/interaction.h"
#include "testing/gf/gf.h"
#include "testing/zqnt/zqnt.h"

using platform::ui::Colors;
namespace MsgBox = platform::ui::MsgBox;

namespace {
constexpr double MinimumWidth = 9600;
constexpr double MinimumHeight = 7200;
}  // namespace

MDI::MDI() : MdiForm(QStringLiteral("MDI")) {
    setCaption(QStringLiteral("ERROR MDI"));
    setBackColor(Colors::ApplicationWorkspace);
    setEnabled(false);
    Move(0, 0, 11565, 8040);
    setStartUpPosition(2);
    setWindowState(2);
    Load.connect([this] { MDIForm_Load(); });
    QueryUnload.connect([this](int& cancel, int mode) { MDIForm_QueryUnload(cancel, mode); });
    Unload.connect([this](int& cancel) { MDIForm_Unload(cancel); });
    Resize.connect([this] { MDIForm_Resize(); });
}

void MDI::MDIForm_Load() {
    State& s = state();
    s.MDIOpen = true;
    switch (s.RunMode) {
    case State::Testing:
        setBackColor(s.FormColor);
        break;
    case State::PasswordPending:
        LogLine(QStringLiteral("<MdiGF.Enter.127=0>"), true);
        s.LoginMark = QStringLiteral("LOAD");
        forms::KF().Show();
        setBackColor(Colors::ButtonFace);
        LogLine(QStringLiteral("<MdiGF.Enter.127=1>"), true);
        break;
    case State::AdminAtWork:
        LogLine(QStringLiteral("<MdiGF.Enter.128=0>"), true);
        forms::KF().setAFSK(AdminTokenValue());
        LogLine(QStringLiteral("<MdiGF.Enter.128=1>"), true);
        break;
    default:
        break;
    }
}

QString MDI::AFSK() const { return forms::KF().AFSK(); }

void MDI::setAFSK(const QString& value) { forms::KF().setAFSK(value); }

bool MDI::runGoingOn() {
    State& s = state();
    return s.RunMode == State::Testing && s.hasTestEngine() && s.TestEngine().hasRun() && !s.TestEngine().IsEND();
}

void MDI::MDIForm_QueryUnload(int& Cancel, int UnloadMode) {
    State& s = state();
    if (UnloadMode != platform::ui::UnloadMode::ControlMenu) {
        // Any other close during a run finishes the run instead. It is decided here, before the
        // test window, which closes with this one, is unloaded.
        if (runGoingOn()) {
            s.TestEngine().Crack(false);
            Cancel = 1;
        }
        return;
    }
    if (s.RunMode == State::Testing) {
        const QString question = WithLineBreaks(LangValue(QStringLiteral("GGF"), QStringLiteral("05")));
        if (platform::ui::Interaction::current().messageBox(question, MsgBox::YesNo + MsgBox::Question, ProductTitle()) ==
            MsgBox::Yes)
            s.TestEngine().Crack(false);
        else
            s.TestEngine().Log(QStringLiteral("<SYS.FGF.Exit by User:NOT>"));
        Cancel = 1;
    } else if (s.RunMode == State::Preview) {
        // The preview ends and the editor comes back; once it closes, the close goes on.
        forms::MF().setWHO(6);
    }
}

void MDI::MDIForm_Unload(int& Cancel) {
    State& s = state();
    if (Tag() == QStringLiteral("DIE")) {
        LogLine(QStringLiteral("<MdiGF.DIE MDI>"), true);
        s.MDIOpen = false;
        return;
    }
    switch (s.RunMode) {
    case State::RunFinished:
        s.TestEngine().Log(QStringLiteral("<SYS:MdiGF:EXIT BY USER>"));
        s.MDIOpen = false;
        break;
    case State::PasswordPending:
    case State::AdminAtWork:
        LogLine(QStringLiteral("<SYS.MdiGF.EXIT BY ADMIN>"), true);
        s.MDIOpen = false;
        CloseAll();
        break;
    case State::Testing:
        if (runGoingOn()) {
            s.TestEngine().Crack(false);
            Cancel = 1;
        } else {
            s.MDIOpen = false;
        }
        break;
    default:
        s.MDIOpen = false;
        break;
    }
}

void MDI::MDIForm_Resize() {
    LogLine(QStringLiteral("<MdiGF.Resize=0>"), true);
    if (Tag() == QStringLiteral("DIE"))
        return;
    if (WindowState() != 1) {
        if (Width() <= MinimumWidth)
            setWidth(MinimumWidth);
        if (Height() <= MinimumHeight)
            setHeight(MinimumHeight);
        const std::uint8_t mode = state().RunMode;
        if ((mode == State::Testing || mode == State::Preview || mode == State::RunFinished) && isLoaded())
            forms::GF().setHeight(Height() - 650);
        // A closing window sizes no child, lest it load one again.
        const bool open = state().MDIOpen;
        if (mode == State::PasswordPending && open) {
            ::KF& kf = forms::KF();
            kf.setWidth(Width() - 200);
            kf.setHeight(Height() - 650 - 100);
            LogLine(QStringLiteral("<MdiGF.Resize.127=0>"), true);
        }
        if (mode == State::AdminAtWork) {
            LogLine(QStringLiteral("<MdiGF.Resize.128=0>"), true);
            if (open) {
                ::MF& toolbar = forms::MF();
                toolbar.setWidth(Width() - 200);
                if (toolbar.WHO() == 0) {
                    ::KF& kf = forms::KF();
                    kf.setWidth(toolbar.Width() - 200);
                    kf.setHeight(Height() - 650 - toolbar.Height() - 100);
                } else if (toolbar.WHO() == 1) {
                    ::SF& statistics = forms::SF();
                    statistics.setWidth(toolbar.Width() - 200);
                    statistics.setHeight(Height() - 650 - toolbar.Height());
                } else if (toolbar.WHO() == 2 || toolbar.WHO() == 4) {
                    ::AF& tests = forms::AF();
                    tests.setWidth(toolbar.Width() - 200);
                    tests.setHeight(Height() - 650 - toolbar.Height());
                    if (toolbar.WHO() == 4) {
                        ::FF& questions = forms::FF();
                        questions.setWidth(Width() - 200);
                        questions.setHeight(Height() - 650);
                    }
                }
            }
            LogLine(QStringLiteral("<MdiGF.Resize.128=1>"), true);
        }
    }
    LogLine(QStringLiteral("<MdiGF.Resize=3>"), true);
}
