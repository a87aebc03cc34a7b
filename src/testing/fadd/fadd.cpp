#include "testing/fadd/fadd.h"

#include "core/forms.h"
#include "core/langtext.h"
#include "core/product.h"
#include "core/state.h"
#include "platform/errors/error.h"
#include "platform/files/clsini.h"
#include "platform/files/filesystem.h"
#include "platform/files/paths.h"
#include "platform/media/mediaplayer.h"
#include "platform/rich/richtextbox.h"
#include "platform/rich/rtfreader.h"
#include "platform/ui/frame.h"
#include "platform/ui/image.h"
#include "platform/ui/interaction.h"
#include "platform/ui/keys.h"
#include "platform/ui/mdiform.h"
#include "platform/ui/picturebox.h"
#include "testing/gf/gf.h"
#include "testing/zqnt/zqnt.h"

#include <initializer_list>

using namespace platform::ui;
using platform::files::FileSystem;

namespace {

constexpr double ParkedLeft = -20000;
constexpr double DesignLeft = -10000;

QString language(const char* key) { return LangValue(QStringLiteral("Added"), QLatin1String(key)); }

// A line of the student's own log (none in a preview); without an engine there is no run.
void log(const QString& text) {
    // Asked first, so that without an engine TestEngine() is not called at all.
    if (state().hasTestEngine())
        state().TestEngine().Log(text, true);
}

}  // namespace

fAdd::fAdd() : Form(QStringLiteral("fAdd"), &forms::mainWindow()) {
    state().fAddOpen = true;
    setBorderStyle(4);
    setMinButton(false);
    setMaxButton(false);
    setShowInTaskbar(false);
    Move(0, 0, 5910, 5640);

    Frame1 = new Frame(this, QStringLiteral("Frame1"));
    Frame1->setBorderStyle(0);
    Frame1->setEnabled(false);
    Frame1->Move(DesignLeft, 0, 5895, 5655);
    PIC = new PictureBox(Frame1, QStringLiteral("PIC"));
    PIC->setBorderStyle(0);
    PIC->setAutoSize(true);
    PIC->setVisible(false);
    IMG = new Image(Frame1, QStringLiteral("IMG"));
    IMG->setStretch(true);
    RTB = new platform::rich::RichTextBox(this, QStringLiteral("RTB"));
    RTB->setLocked(true);
    RTB->Move(DesignLeft, 0, 5895, 5655);
    WMP = new platform::media::MediaPlayer(this, QStringLiteral("WMP"));
    WMP->Move(0, 0, 5895, 5655);

    // Escape closes the viewer, as the close box does, wherever its focus is.
    setKeyPreview(true);
    KeyDown.connect([this](int& keyCode, int) { Form_KeyDown(keyCode); });
    Load.connect([this] { Form_Load(); });
    Unload.connect([this](int& cancel) { Form_Unload(cancel); });
    // The player finds most faults of a file only while it reads it; the viewer then does not
    // stay on show empty.
    WMP->Failed.connect([this] {
        cannotShow();
        if (window()->isVisible())
            unload();
    });
}

void fAdd::Form_Load() {
    // The test window may be absent; the form then keeps its own colour.
    if (const GF* gf = forms::peekGF()) {
        setBackColor(gf->BackColor());
        Frame1->setBackColor(gf->BackColor());
    }
}

void fAdd::Form_KeyDown(int& KeyCode) {
    if (KeyCode != platform::ui::Keys::Escape)
        return;
    KeyCode = 0;
    unload(UnloadMode::ControlMenu);
}

void fAdd::Form_Unload(int& /*Cancel*/) {
    if (GF* gf = forms::peekGF())
        gf->viewerClosed();
    state().fAddOpen = false;
}

void fAdd::Init(const QString& FileN, std::uint8_t Typ, const QString& Capss) {
    bool cutOff = false;
    try {
        log(QStringLiteral("<SYS:FAD:B>"));
        setCaption(ProductTitle() + language("1") + (Capss.isEmpty() ? QString() : QStringLiteral("[") + Capss + QStringLiteral("]")));
        if (!FileSystem::isFile(FileN)) {
            message(language("3"));
            log(QStringLiteral("<SYS:FAD:FNF>"));
            return;
        }
        Move(forms::mainWindow().Width() - 1000 - Width(), 0);
        switch (Typ) {
        case 0:
            use(RTB);
            log(QStringLiteral("<SYS:FAD:TXT>"));
            RTB->LoadFile(platform::files::Paths::resolve(FileN));
            cutOff = !platform::rich::RtfReader::isComplete(FileSystem::readBytes(FileN));
            break;
        case 1:
            use(Frame1);
            showPicture(FileN);
            log(QStringLiteral("<SYS:FAD:IMG>"));
            break;
        case 2:
        case 3:
            use(WMP);
            log(QStringLiteral("<SYS:FAD:MEDIA:B>"));
            WMP->setFileName(FileN);
            WMP->Play();
            log(QStringLiteral("<SYS:FAD:MEDIA:E>"));
            // Reported already, by the player's failure.
            if (WMP->MediaStatus() == platform::media::MediaPlayer::Status::Failed)
                return;
            break;
        default:
            break;
        }
        Show();
        fitToWindow();
        focusPart(Typ);
        log(QStringLiteral("<SYS:FAD:E>"));
        if (cutOff)
            message(LangMessage(QStringLiteral("Added"), QStringLiteral("FileCut"),
                                {{"file", platform::files::Paths::resolve(FileN)}}));
    } catch (const std::exception&) {
        cannotShow();
    }
}

void fAdd::use(Control* part) {
    // Each call sets all three parts, since WMP starts at the left edge and an earlier call may
    // have left another part there.
    for (Control* each : std::initializer_list<Control*>{Frame1, RTB, WMP}) {
        each->setLeft(each == part ? 0 : ParkedLeft);
        each->setEnabled(each == part);
    }
}

// The keyboard starts in the part on show: the text scrolls, the player's button plays and
// pauses (once the file is read); otherwise the window keeps it, for Escape.
void fAdd::focusPart(std::uint8_t Typ) {
    Control* part = Typ == 0 ? static_cast<Control*>(RTB) : Typ == 2 || Typ == 3 ? static_cast<Control*>(WMP) : this;
    platform::ignoreErrors([part] { part->SetFocus(); });
    if (!part->hasFocus())
        SetFocus();
}

// The text and the player take the window's inner area, so that nothing of them, the player's
// buttons included, lies under its lower edge.
void fAdd::fitToWindow() {
    for (Control* part : std::initializer_list<Control*>{RTB, WMP})
        if (part->Left() == 0)
            part->Move(0, 0, ScaleWidth(), ScaleHeight());
}

void fAdd::showPicture(const QString& path) {
    PIC->LoadPicture(path);
    IMG->LoadPicture(path);
    double width = PIC->Width();
    double height = PIC->Height();
    const double ratio = width / height;
    // Height is limited first, then width. In a form of 5910 by 5640, a picture of 12000 by 9000
    // first becomes about 6853 by 5140; that is wider than 5610, so it ends at 5610 by 4207.5. The
    // second step only shrinks, so the height limit still holds.
    if (height > Height() - 500) {
        height = Height() - 500;
        width = height * ratio;
    }
    if (width > Width() - 300) {
        width = Width() - 300;
        height = width / ratio;
    }
    IMG->Move(0, 0, width, height);
}

// Also runs when the player fails after the window is shown; the window then stays open.
void fAdd::cannotShow() {
    message(language("2"));
    log(QStringLiteral("<SYS:FAD:E#2>"));
}

void fAdd::message(const QString& text) { Interaction::current().messageBox(text, MsgBox::OkOnly, ProductTitle()); }
