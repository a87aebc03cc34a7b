/*
 * Opens attachments in the viewer fAdd and checks what it shows, which messages it raises and what
 * it leaves behind. A test writes a file below Data/Physics or takes one from a sample test,
 * queues the answer to an expected message and calls Init with the path and a type: 0 goes to the
 * rich-text box, 1 to the picture frame, 2 and 3 to the player. The message script records texts
 * over the whole test, so checks compare the part added since a saved count. The second fixture
 * starts a student's run first, so that log lines and the return to the test window can be checked
 * too.
 */
#include "app/mdi.h"
#include "app/startup.h"
#include "core/forms.h"
#include "core/state.h"
#include "platform/files/clsini.h"
#include "platform/files/filesystem.h"
#include "platform/files/programfolder.h"
#include "platform/media/mediaplayer.h"
#include "platform/rich/richtextbox.h"
#include "platform/ui/colors.h"
#include "platform/ui/frame.h"
#include "platform/ui/image.h"
#include "platform/ui/interaction.h"
#include "platform/ui/picturebox.h"
#include "testing/fadd/fadd.h"
#include "testing/gf/gf.h"
#include "testing/zqnt/zqnt.h"

#include "support/programfixture.h"
#include "support/richcorpus.h"
#include "support/tempprogramfolder.h"
#include "support/userinput.h"

#include <QAudioDevice>
#include <QDir>
#include <QImage>
#include <QMediaDevices>
#include <QPointer>
#include <QTest>
#include <QTextEdit>

#include <gtest/gtest.h>

namespace MsgBox = platform::ui::MsgBox;

namespace {

// Left, in twips, that Init gives to a part not in use. It differs from the -10000 the frame and
// text box have when Init moves nothing.
constexpr double Parked = -20000;

class FAddTest : public ProgramDataFixture {
protected:
    // Set in the constructor, not in SetUp: FAddRunTest overrides SetUp without calling this
    // class, and still needs the language file for language().
    FAddTest() {
        state().Lang().setFileName(platform::files::ProgramFolder::path() + QStringLiteral("\\Zero\\Russian=LANG.TXT"));
    }

    // A file of the test "Physics", as the question's attachment list names it.
    QString attachment(const QString& name) const {
        return platform::files::ProgramFolder::path() + QStringLiteral("\\Data\\Physics\\") + name;
    }
    // The folder is made first because QImage::save creates none. A failed assertion here leaves
    // just this helper, not the test that called it.
    void writePicture(const QString& name, int width, int height) const {
        QImage picture(width, height, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        QDir().mkpath(folder.file(QStringLiteral("Data/Physics")));
        ASSERT_TRUE(picture.save(folder.file(QStringLiteral("Data/Physics/") + name), "PNG"));
    }

    // The viewer of one attachment, with the one message its Init shows when one is expected.
    fAdd& view(const QString& name, std::uint8_t type, const QString& expectedMessage = QString()) {
        // A null expectedMessage means that no message may appear, and the comparison after Init
        // then wants an empty list. The answer is queued before Init because the message comes up
        // inside that call.
        const qsizetype before = script->texts(QStringLiteral("message")).size();
        if (!expectedMessage.isNull())
            script->answerMessage(MsgBox::Ok);
        fAdd& viewer = forms::fAdd();
        viewer.Init(attachment(name), type, QStringLiteral("Рисунок 1"));
        EXPECT_EQ(script->texts(QStringLiteral("message")).mid(before),
                  expectedMessage.isNull() ? QStringList() : QStringList{expectedMessage});
        return viewer;
    }

    static QString language(const char* key) { return state().Lang().Value(QStringLiteral("Added"), QLatin1String(key)); }
    // The message for a file that exists but cannot be shown, read from the language file so that
    // the checks follow its wording.
    static QString cannotShow() { return language("2"); }

    // The part in use stands at the left edge, enabled; the others are parked and disabled.
    static void expectInUse(const fAdd& viewer, const platform::ui::Control* part) {
        // The casts give the list one element type, and let each be compared with part as pointers
        // to the same base class.
        for (const platform::ui::Control* each : {static_cast<const platform::ui::Control*>(viewer.Frame1),
                                                  static_cast<const platform::ui::Control*>(viewer.RTB),
                                                  static_cast<const platform::ui::Control*>(viewer.WMP)}) {
            SCOPED_TRACE(each->Name().toStdString());
            EXPECT_DOUBLE_EQ(each->Left(), each == part ? 0 : Parked);
            EXPECT_EQ(each->Enabled(), each == part);
        }
    }
};

TEST_F(FAddTest, APictureKeepsItsRatioAndIsNeverLargerThanTheWindowAllows) {
    // The window is 5910 by 5640 twips, which leaves 5610 by 5140 for the picture. 800 by 400
    // pixels are 12000 by 6000 twips: the height bound gives 10280 by 5140, still too wide, so the
    // width bound gives 5610 by 2805. 100 by 800 pixels are 1500 by 12000 twips, and the height
    // bound alone gives 642.5 by 5140.
    const struct {
        const char* what;
        int width, height;        // pixels, 15 twips each
        double shownWidth, shownHeight;
    } cases[] = {
        {"small: natural size", 200, 100, 3000, 1500},
        {"twice as wide as high and larger: height first, then width", 800, 400, 5610, 2805},
        {"tall: brought to the height less 500", 100, 800, 642.5, 5140},
        {"long and low: brought to the width less 300", 1000, 100, 5610, 561},
        {"just inside both bounds", 374, 342, 5610, 5130},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        writePicture(QStringLiteral("picture.png"), c.width, c.height);
        fAdd& viewer = view(QStringLiteral("picture.png"), 1);
        expectInUse(viewer, viewer.Frame1);
        // PIC holds the picture at natural size and stays hidden; IMG is the scaled copy on show.
        // 200 pixels give a PIC width of 3000.
        EXPECT_DOUBLE_EQ(viewer.PIC->Width(), c.width * 15.0);
        EXPECT_DOUBLE_EQ(viewer.PIC->Height(), c.height * 15.0);
        EXPECT_FALSE(viewer.PIC->Visible());
        EXPECT_DOUBLE_EQ(viewer.IMG->Width(), c.shownWidth);
        EXPECT_DOUBLE_EQ(viewer.IMG->Height(), c.shownHeight);
        // The window keeps its size and stands at the top right of the main window.
        EXPECT_EQ(viewer.window()->size(), QSize(5910 / 15, 5640 / 15));
        EXPECT_DOUBLE_EQ(viewer.Top(), 0);
        EXPECT_DOUBLE_EQ(viewer.Left(), forms::MDI().Width() - 1000 - 5910);
        EXPECT_TRUE(viewer.window()->isVisible());
        EXPECT_EQ(viewer.Caption(), QStringLiteral("Экзаменатор") + language("1") + QStringLiteral("[Рисунок 1]"));
        // Unloading ends this pass, so the next one opens the rewritten picture.png in a viewer of
        // its own.
        viewer.unload();
        EXPECT_FALSE(state().fAddOpen);
    }
}

TEST_F(FAddTest, ATextIsShownLockedAndMediaGoToThePlayer) {
    folder.write(QStringLiteral("Data/Physics/text.rtf"), QStringLiteral("{\\rtf1\\ansi\\ansicpg1251 Закон Ома}"));
    fAdd& text = view(QStringLiteral("text.rtf"), 0);
    expectInUse(text, text.RTB);
    EXPECT_EQ(text.RTB->Text(), QStringLiteral("Закон Ома"));
    EXPECT_TRUE(text.RTB->Locked());
    EXPECT_TRUE(text.window()->isVisible());
    text.unload();

    // Four bytes are no playable sound, but the file exists, and that is enough for Init to hand
    // it to the player without a message.
    folder.writeBytes(QStringLiteral("Data/Physics/sound.wav"), QByteArray("RIFF"));
    for (const std::uint8_t type : {2, 3}) {
        SCOPED_TRACE(type);
        fAdd& media = view(QStringLiteral("sound.wav"), type);
        expectInUse(media, media.WMP);
        EXPECT_EQ(media.WMP->FileName(), attachment(QStringLiteral("sound.wav")));
        EXPECT_TRUE(media.window()->isVisible());
        // Unloaded before the player reads the file.
        media.unload();
    }

    // Another type moves no part; an empty caption has no brackets.
    fAdd& other = forms::fAdd();
    other.Init(attachment(QStringLiteral("text.rtf")), 7);
    EXPECT_DOUBLE_EQ(other.Frame1->Left(), -10000);
    EXPECT_DOUBLE_EQ(other.RTB->Left(), -10000);
    EXPECT_DOUBLE_EQ(other.WMP->Left(), 0);
    EXPECT_EQ(other.Caption(), QStringLiteral("Экзаменатор") + language("1"));

    // The exit routine unloads the viewer.
    CloseAll();
    EXPECT_FALSE(state().fAddOpen);
    EXPECT_FALSE(forms::peekfAdd());
}

// Text attachments as word processors write them show all they hold.
TEST_F(FAddTest, ATextAttachmentShowsPicturesTablesAndScripts) {
    for (const QString& file : RichCorpus::files()) {
        SCOPED_TRACE(file.toStdString());
        folder.writeBytes(QStringLiteral("Data/Physics/text.rtf"), TempProgramFolder::fixture(file));
        fAdd& text = view(QStringLiteral("text.rtf"), 0);
        expectInUse(text, text.RTB);
        // The check takes the QTextEdit's document because plain text would carry neither pictures
        // nor table structure. The cast is dereferenced at once, so the box's widget must be a
        // QTextEdit.
        RichCorpus::expectContent(file, *qobject_cast<QTextEdit*>(text.RTB->widget())->document());
        text.unload();
    }
}

// The sample tests' own sound and video: the player and its buttons lie inside the viewer, and
// a file that cannot be played (here, a sound where no sound device exists) is reported and
// leaves no empty viewer behind.
TEST_F(FAddTest, TheSamplesSoundAndVideoPlayOrAreReported) {
    const struct {
        const char* file;
        std::uint8_t type;
    } samples[] = {
        {"Data\\География\\Материалы\\день-и-ночь.webm", 3},
        {"Data\\Русский язык\\Материалы\\три-слога.wav", 2},
    };
    const bool sound = !QMediaDevices::audioOutputs().isEmpty();
    for (const auto& sample : samples) {
        SCOPED_TRACE(sample.file);
        // Without an audio device the video still counts as playable; the sound does not.
        const bool playable = sound || sample.type == 3;
        const qsizetype before = script->texts(QStringLiteral("message")).size();
        if (!playable)
            script->answerMessage(MsgBox::Ok);
        fAdd& viewer = forms::fAdd();
        // Turns null when the viewer is deleted, which happens by itself after a failed playback.
        // The plain reference cannot tell.
        const QPointer<fAdd> alive(&viewer);
        viewer.Init(platform::files::ProgramFolder::path() + u'\\' + QString::fromUtf8(sample.file), sample.type);
        using Status = platform::media::MediaPlayer::Status;
        // The wait runs the event loop, which lets the player load the file. alive is tested first
        // so that a deleted viewer is not touched. Ended counts as well, since a short clip may
        // finish between two looks at the state.
        ASSERT_TRUE(QTest::qWaitFor([&] {
            return !alive || (viewer.WMP->MediaStatus() == Status::Ready &&
                              viewer.WMP->State() == platform::media::MediaPlayer::PlayState::Playing) ||
                   viewer.WMP->MediaStatus() == Status::Ended;
        }, 5000));
        // The viewer is already gone in this branch, so the loop continues without reaching
        // unload.
        if (!playable) {
            EXPECT_EQ(script->texts(QStringLiteral("message")).mid(before), QStringList{cannotShow()});
            EXPECT_FALSE(alive);
            EXPECT_FALSE(state().fAddOpen);
            continue;
        }
        EXPECT_EQ(script->texts(QStringLiteral("message")).size(), before) << script->texts(QStringLiteral("message")).join(u'|').toStdString();
        // The play button shows where a click reaches it.
        QWidget* play = viewer.WMP->widget()->findChild<QWidget*>(QStringLiteral("PlayButton"));
        ASSERT_NE(play, nullptr);
        EXPECT_EQ(UserInput::widgetAt(play), play);
        // The button's geometry is relative to its parent, so it is shifted by the parent's origin
        // within the viewer: a button at (10, 5) in a bar at (0, 300) is tested at (10, 305).
        EXPECT_TRUE(viewer.widget()->rect().contains(play->geometry().translated(play->parentWidget()->mapTo(viewer.widget(), QPoint()))));
        viewer.unload();
    }
}

TEST_F(FAddTest, AMissingFileOrOneThatCannotBeShownIsReported) {
    const struct {
        const char* what;
        QString name;
        QByteArray bytes;  // null: no such file
        std::uint8_t type;
        bool missing;
    } cases[] = {
        {"a missing file", "gone.png", QByteArray(), 1, true},
        {"a text that is no RTF", "notes.rtf", "plain words, no rich text", 0, false},
        {"a picture that is no picture", "photo.png", "not a picture at all", 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A null array writes no file, which is what makes the first case a missing one; an empty
        // but non-null array would create an empty file.
        if (!c.bytes.isNull())
            folder.writeBytes(QStringLiteral("Data/Physics/") + c.name, c.bytes);
        const qsizetype before = script->texts(QStringLiteral("message")).size();
        script->answerMessage(MsgBox::Ok);
        fAdd& viewer = forms::fAdd();
        viewer.Init(attachment(c.name), c.type);
        EXPECT_EQ(script->texts(QStringLiteral("message")).mid(before),
                  QStringList{c.missing ? QStringLiteral("Файл не найден") : cannotShow()});
        // Init has failed by now, yet the viewer object still exists: its window was never shown,
        // and it has to be unloaded here.
        EXPECT_FALSE(viewer.window()->isVisible());
        viewer.unload();
    }

    // The player finds the fault while it reads the file; the window is on show by then.
    folder.writeBytes(QStringLiteral("Data/Physics/film.mp4"), QByteArray(4096, '\x5a'));
    fAdd& film = view(QStringLiteral("film.mp4"), 3);
    EXPECT_TRUE(film.window()->isVisible());
    // Counted after view(), which has already checked that Init itself raised no message. The
    // answer is queued before the wait, because the message appears while events run.
    const qsizetype before = script->texts(QStringLiteral("message")).size();
    script->answerMessage(MsgBox::Ok);
    ASSERT_TRUE(QTest::qWaitFor([&] { return script->texts(QStringLiteral("message")).size() > before; }, 5000));
    // Gives a second report time to appear; the comparison below accepts exactly one.
    QTest::qWait(200);
    EXPECT_EQ(script->texts(QStringLiteral("message")).mid(before), QStringList{cannotShow()});
}

}  // namespace

namespace {

// A student's run of a sample test, with the test window on show.
class FAddRunTest : public FAddTest {
protected:
    // The engine gets the student, the group and the folder before Kate starts the run. Kate is
    // passed the last index of the list, 4 for five files. The log is emptied last, so that
    // newLogLines() begins with the viewer's own lines.
    void SetUp() override {
        folder.writeStudentRecord(QStringLiteral("10A"), QStringLiteral("Ivan"));
        const QString test = platform::files::ProgramFolder::path() + QStringLiteral("\\Data\\Математика");
        QStringList files;
        for (const QString& file : platform::files::FileSystem::fileNames(test, QStringLiteral("*.txt")))
            files << test + QStringLiteral("\\") + file;
        ZQNT& engine = state().TestEngine();
        engine.setMyName(QStringLiteral("Ivan"));
        engine.setGroup(QStringLiteral("10A"));
        engine.setMyFolder(test);
        engine.Kate(files, static_cast<int>(files.size()) - 1, false);
        folder.writeBytes(QStringLiteral("User/10A/Ivan/SYS.log"), QByteArray());
    }
    // The student's log since the last call, without stamps.
    QStringList newLogLines() {
        // Drops everything up to the first " : ", so "stamp : <SYS:FAD:B>" becomes "<SYS:FAD:B>";
        // the colons inside a tag have no spaces and do not match. The whole log is read again on
        // each call and the lines already returned are skipped, so it may only grow between calls.
        QStringList lines;
        for (const QString& line : folder.read(QStringLiteral("User/10A/Ivan/SYS.log")).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts))
            lines << line.mid(line.indexOf(QStringLiteral(" : ")) + 3);
        const QStringList fresh = lines.mid(seen_);
        seen_ = lines.size();
        return fresh;
    }

private:
    // Number of log lines already returned; zero matches the log emptied in SetUp.
    qsizetype seen_ = 0;
};

TEST_F(FAddRunTest, TheViewerLogsItsStepsAndGivesTheTestWindowBack) {
    GF& gf = forms::GF();
    ASSERT_TRUE(gf.window()->isVisible());
    // A colour chosen here, so that the viewer's colours can match it only by being taken from the
    // test window.
    gf.setBackColor(platform::ui::Colors::rgb(10, 200, 30));
    writePicture(QStringLiteral("picture.png"), 200, 100);
    folder.write(QStringLiteral("Data/Physics/notes.rtf"), QStringLiteral("no rich text"));
    folder.write(QStringLiteral("Data/Physics/sound.wav"), QStringLiteral("RIFF"));
    const struct {
        const char* what;
        QString name;
        std::uint8_t type;
        QString message;
        // The exact lines Init logs, in order. Both failing cases lack the closing <SYS:FAD:E>: a
        // missing file stops at FNF, an unreadable text at E#2.
        QStringList lines;
    } cases[] = {
        {"a picture", "picture.png", 1, QString(), {"<SYS:FAD:B>", "<SYS:FAD:IMG>", "<SYS:FAD:E>"}},
        {"a sound", "sound.wav", 2, QString(), {"<SYS:FAD:B>", "<SYS:FAD:MEDIA:B>", "<SYS:FAD:MEDIA:E>", "<SYS:FAD:E>"}},
        {"a missing file", "gone.png", 1, "Файл не найден", {"<SYS:FAD:B>", "<SYS:FAD:FNF>"}},
        {"a text that is no RTF", "notes.rtf", 0, cannotShow(), {"<SYS:FAD:B>", "<SYS:FAD:TXT>", "<SYS:FAD:E#2>"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Disabled again in each pass, so that finding it enabled at the end shows that closing
        // the viewer did it.
        gf.setEnabled(false);
        fAdd& viewer = view(c.name, c.type, c.message);
        EXPECT_EQ(viewer.BackColor(), gf.BackColor());
        EXPECT_EQ(viewer.Frame1->BackColor(), gf.BackColor());
        // Read before the close, so a line logged by closing would turn up first in the next case
        // and fail it.
        EXPECT_EQ(newLogLines(), c.lines);
        // The close box unloads the viewer, and the test window takes over again.
        viewer.window()->close();
        EXPECT_FALSE(state().fAddOpen);
        EXPECT_TRUE(gf.Enabled());
    }
}

}  // namespace
