/*
 * Builds the administrator's toolbar and decides which window is in front. Loading fills the four
 * pictures from the Main.ini of the toolbar folder and collects what went wrong into one message.
 * The first three pictures and the view keys end in setWHO, which puts the settings, statistics
 * and tests windows away before it brings up the requested one. Views 5 and 6 go on to
 * QuestionPreview. Leaving closes the windows in turn, guided by the open flags in state().
 */
#include "admin/mf/mf.h"

#include "admin/kf/kf.h"
#include "admin/mf/questionpreview.h"
#include "admin/sf/sf.h"
#include "authoring/af/af.h"
#include "authoring/ff/ff.h"
#include "authoring/frm/frm.h"
#include "core/forms.h"
#include "core/langtext.h"
#include "core/log.h"
#include "core/product.h"
#include "core/state.h"
#include "platform/errors/error.h"
#include "platform/files/clsini.h"
#include "platform/files/filesystem.h"
#include "platform/files/paths.h"
#include "platform/files/programfolder.h"
#include "platform/ui/image.h"
#include "platform/ui/interaction.h"
#include "platform/ui/keys.h"
#include "platform/ui/label.h"
#include "platform/ui/mdiform.h"
#include "platform/ui/menu.h"

#include <QPainter>

using platform::ui::Image;
using platform::ui::Keys;
namespace MsgBox = platform::ui::MsgBox;

namespace {

constexpr double PictureSize = 975;
// The toolbar file's keys of IMG(0) to IMG(3).
const char* const PictureKeys[] = {"PAR", "STAT", "MAKE", "EXIT"};

QString toolbarFolder() { return platform::files::ProgramFolder::path() + QStringLiteral("\\Zero\\Face\\"); }

// The about picture: a white "i" on a blue disc, 615 twips square.
QPixmap aboutPicture() {
    // 41 pixels at 15 twips each give the 615 twips of IM, so stretching need not rescale the
    // picture at that resolution.
    QPixmap picture(41, 41);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x1f, 0x4e, 0x8c), 1.5));
    p.setBrush(QColor(0x3a, 0x7b, 0xc8));
    p.drawEllipse(QRectF(2, 2, 37, 37));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(20.5, 12), 3, 3);
    p.drawRoundedRect(QRectF(17.5, 17, 6, 15), 2, 2);
    return picture;
}

QString text(long n) { return LangText(QStringLiteral("MGF"), QStringLiteral("S"), n); }

QString message(const char* key, platform::text::UiTexts::Values values = {}) {
    return LangMessage(QStringLiteral("MGF"), QLatin1String(key), values);
}

QString aboutText() { return ProductTitle() + QStringLiteral("\r\n\r\n") + text(4); }

// The tooltip of a toolbar picture: the language's, else the toolbar file's [WORD].
QString pictureTip(const ClsINI& faceIni, const QString& key) {
    // Anything but the missing marker counts as found, so an empty text in the language would also
    // win over the toolbar file. With neither present the tooltip is empty, which keeps the marker
    // off the screen.
    const QString tip = LangValue(QStringLiteral("MGF"), key);
    if (tip != ClsINI::missing())
        return tip;
    const QString word = faceIni.Value(QStringLiteral("WORD"), key);
    return word == ClsINI::missing() ? QString() : word;
}

}  // namespace

// The array gets a maker for its images and a function that wires each one's click. The index is
// captured by value, so the four pictures share IMG_Click and still tell it which one was hit.
MF::MF(platform::ui::MdiForm* main)
    : Form(QStringLiteral("MF"), main),
      IMG([this](int) { return new Image(this, QStringLiteral("IMG")); },
          [this](Image& image, int index) { image.Click.connect([this, index] { IMG_Click(index); }); }) {
    state().MFOpen = true;
    setBorderStyle(0);
    setControlBox(false);
    setShowInTaskbar(false);
    setKeyPreview(true);
    Move(0, 0, 10500, 1005);

    // The first three stand 1440 twips apart, 975 of picture and 465 of gap. The 0 of the exit
    // picture, like that of IM and Label1 below, holds until Form_Resize places them from the
    // right edge.
    const double lefts[] = {120, 1560, 3000, 0};
    for (int i = 0; i < 4; ++i) {
        Image& image = IMG.create(i);
        image.setStretch(true);
        image.Move(lefts[i], 0, PictureSize, PictureSize);
    }
    IM = new Image(this, QStringLiteral("IM"));
    IM->setStretch(true);
    IM->setPicture(aboutPicture());
    IM->setToolTipText(text(1));
    IM->Move(0, 120, 615, 615);
    Label1 = new platform::ui::Label(this, QStringLiteral("Label1"));
    Label1->setCaption(text(2));
    Label1->setAlignment(1);
    Label1->Move(0, 240, 1215, 495);

    cMEN = new platform::ui::Menu(this, QStringLiteral("cMEN"));
    cMEN->setVisible(false);
    cAB = new platform::ui::Menu(this, QStringLiteral("cAB"), cMEN);
    cAB->setCaption(text(3));

    IM->Click.connect([this] { showAboutMenu(); });
    Label1->Click.connect([this] { showAboutMenu(); });
    cAB->Click.connect([this] { showAbout(); });
    KeyDown.connect([this](int& keyCode, int shift) { Form_KeyDown(keyCode, shift); });
    Load.connect([this] { Form_Load(); });
    Resize.connect([this] { Form_Resize(); });
    Unload.connect([this](int&) { Form_Unload(); });
}

void MF::Form_Load() {
    LogLine(QStringLiteral("<MGF.Load=0>"), true);
    ClsINI FaceIni;
    FaceIni.setFileName(toolbarFolder() + QStringLiteral("Main.ini"));
    LogLine(QStringLiteral("<MGF.Load=1>"), true);
    // A missing file, key or picture leaves that picture empty; the faults are named at once.
    QStringList faults;
    // Checked once: without the file the single NoFile fault is listed, not four missing keys on
    // top of it.
    const bool found = platform::files::FileSystem::isFile(FaceIni.FileName());
    if (!found)
        faults << message("NoFile");
    for (int i = 0; i < 4; ++i) {
        const QString key = QString::fromLatin1(PictureKeys[i]);
        const QString file = FaceIni.Value(QStringLiteral("PIC"), key);
        if (found && file == ClsINI::missing()) {
            faults << message("NoPictureKey", {{"key", key}});
        } else if (found) {
            // Caught inside the loop, so one unreadable picture does not keep the others from
            // loading.
            try {
                IMG(i).LoadPicture(toolbarFolder() + file);
            } catch (const platform::Error& error) {
                faults << message("PictureUnreadable", {{"key", key}, {"picture", file}, {"fault", error.message()}});
            }
        }
        // Set on every path, so a picture that failed to load still gets its tooltip.
        IMG(i).setToolTipText(pictureTip(FaceIni, key));
        if (i < 3)
            LogLine(QStringLiteral("<MGF.Load=%1>").arg(i + 2), true);
    }
    LogLine(QStringLiteral("<MGF.Load=5>"), true);
    if (!faults.isEmpty())
        platform::ui::Interaction::current().messageBox(
            message("ToolbarFileFaults", {{"file", platform::files::Paths::resolve(FaceIni.FileName())},
                                          {"faults", faults.join(QStringLiteral("\r\n"))}}),
            MsgBox::Exclamation, ProductTitle());
}

// Puts the three administration windows away first and then shows one view, so that two of them
// are not up together. Values without a branch below, such as 3, stop after the hiding.
void MF::setWHO(std::uint8_t vWHO) {
    LogLine(QStringLiteral("<MGF.Who:%1>").arg(vWHO), true);
    frm* editor = forms::peekfrm();
    if ((vWHO == 5 || vWHO == 6) && editor) {
        editor->setEnabled(false);
        editor->Hide();
    }
    who_ = vWHO;
    KF& kf = forms::KF();
    SF& statistics = forms::SF();
    AF& tests = forms::AF();
    for (platform::ui::Form* view : {static_cast<platform::ui::Form*>(&kf), static_cast<platform::ui::Form*>(&statistics),
                                     static_cast<platform::ui::Form*>(&tests)}) {
        view->setEnabled(false);
        view->Hide();
    }
    LogLine(QStringLiteral("<MGF.Who=0>"), true);
    // Brings the toolbar back after view 4 hid it. For 3 and above its visibility is left alone
    // here.
    if (vWHO < 3) {
        Show();
        setEnabled(true);
    }
    LogLine(QStringLiteral("<MGF.Who=1>"), true);
    platform::ui::MdiForm& main = forms::mainWindow();
    if (vWHO == 0) {
        LogLine(QStringLiteral("<MGF.Who=K0B>"), true);
        kf.setEnabled(true);
        kf.Show();
        // The settings window keeps the size it gave itself until a sign-in at the prompt.
        if (state().LoginMark != QStringLiteral("LOAD")) {
            kf.setWidth(main.Width() - 300);
            // Leaves room for the toolbar: with a main window 9000 high and the toolbar's 1005,
            // the settings get 9000 - 650 - 1005 = 7345.
            kf.setHeight(main.Height() - 650 - Height());
        }
        main.setCaption(ProductTitle() + LangValue(QStringLiteral("KGF"), QStringLiteral("S50")));
        kf.takeFocus();
        LogLine(QStringLiteral("<MGF.Who=K0E>"), true);
    } else if (vWHO == 1) {
        LogLine(QStringLiteral("<MGF.Who=K1B>"), true);
        statistics.setEnabled(true);
        statistics.Show();
        statistics.setWidth(main.Width() - 200);
        statistics.setHeight(main.Height() - 650 - Height());
        main.setCaption(ProductTitle() + LangValue(QStringLiteral("SGF"), QStringLiteral("S0")));
        statistics.takeFocus();
        LogLine(QStringLiteral("<MGF.Who=K1E>"), true);
    } else if (vWHO == 2) {
        LogLine(QStringLiteral("<MGF.Who=K2B>"), true);
        tests.setEnabled(true);
        tests.Show();
        tests.setWidth(main.Width() - 200);
        tests.setHeight(main.Height() - 650 - Height());
        main.setCaption(ProductTitle() + LangValue(QStringLiteral("AGF"), QStringLiteral("S3")));
        tests.takeFocus();
        LogLine(QStringLiteral("<MGF.Who=K2E>"), true);
    } else if (vWHO == 4) {
        LogLine(QStringLiteral("<MGF.Who=K4B>"), true);
        Hide();
        setEnabled(false);
        FF& questions = forms::FF();
        questions.setWidth(main.Width() - 200);
        // The toolbar is hidden in this view, so its height is not taken off: a main window of
        // 9000 leaves 8350.
        questions.setHeight(main.Height() - 650);
        main.setCaption(questions.Caption());
        questions.Show();
        main.Show();
        LogLine(QStringLiteral("<MGF.Who=K4E>"), true);
    } else if (vWHO == 5) {
        // Uses the folder from setTestFdN, which therefore has to be called before the switch to
        // 5.
        QuestionPreview::start(testFdN_);
    } else if (vWHO == 6) {
        QuestionPreview::end();
    }
}

bool MF::CopyIfAbsent(const QString& source, const QString& destination) {
    using platform::files::FileSystem;
    // An existing destination gives false just as a failed copy does, so a caller that needs the
    // copy must clear the place first, as the question preview does.
    if (FileSystem::exists(destination))
        return false;
    return platform::ignoreErrors([&] { FileSystem::copyFile(source, destination, true); });
}

void MF::Form_KeyDown(int KeyCode, int) {
    switch (KeyCode) {
    case Keys::F1 + 1:
        setWHO(0);
        break;
    case Keys::F1 + 2:
    case Keys::F1 + 3:
        setWHO(1);
        // Comes after setWHO(1), so the statistics window is already up when its option is chosen:
        // 0 for F3, 1 for F4.
        forms::SF().Op_Click(KeyCode == Keys::F1 + 2 ? 0 : 1);
        break;
    case Keys::F1 + 4:
        setWHO(2);
        break;
    case Keys::F1 + 5:
        showAbout();
        break;
    case Keys::F1 + 7:
        IMG_Click(3);
        break;
    default:
        break;
    }
}

void MF::IMG_Click(int Index) {
    if (Index < 3) {
        setWHO(static_cast<std::uint8_t>(Index));
        return;
    }
    LogLine(QStringLiteral("<SYS.MdiGF.EXIT BY ADMIN>"), true);
    CloseAll();
    // The flags are read after CloseAll, since a window may already be gone by then. Nothing after
    // unload() uses a member of this toolbar; keep it so, in case the object goes with its window.
    if (state().MFOpen)
        unload();
    if (state().MDIOpen) {
        platform::ui::MdiForm& main = forms::mainWindow();
        main.setTag(QStringLiteral("DIE"));
        main.unload();
    }
}

// Works from the right edge inwards, each position building on the one before, so the order
// matters. At a width of 10500 the exit picture lands at 9405, IM at 8550 and Label1 at 7335.
void MF::Form_Resize() {
    IMG(3).setLeft(Width() - 120 - IMG(3).Width());
    IM->setLeft(IMG(3).Left() - 240 - IM->Width());
    Label1->setLeft(IM->Left() - Label1->Width());
}

void MF::showAboutMenu() { PopupMenu(*cMEN, IM->Left(), IM->Top() + IM->Height()); }

void MF::showAbout() {
    platform::ui::Interaction::current().messageBox(aboutText(), MsgBox::Information, ProductTitle());
}

void MF::Form_Unload() {
    LogLine(QStringLiteral("<MGF.Unload>"), true);
    state().MFOpen = false;
}
