/*
 * Runs MediaPlayer on a form against the real media backend, with files generated by MediaFiles.
 * The fixture records each state change and counts failures through the player's signals, and the
 * tests set a file, wait for the backend and compare state, position, messages and child widgets.
 * The backend answers asynchronously, so a check that depends on it follows a bounded wait that
 * keeps events running. A machine without a sound device may refuse to play a tone, and the
 * playback tests accept that outcome.
 */
#include "mediafiles.h"

#include "platform/media/mediaplayer.h"
#include "platform/ui/form.h"

#include "support/tempprogramfolder.h"
#include "support/testscript.h"

#include <QAudioDevice>
#include <QLabel>
#include <QMediaDevices>
#include <QSlider>
#include <QTest>
#include <QToolButton>
#include <QVideoWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <ostream>

namespace platform::media {

// Google Test finds PrintTo by argument-dependent lookup, so it must stand in the namespace that
// holds MediaPlayer. The enum value is the index, so the names must keep the order of the enum,
// and a new state needs an entry here.
void PrintTo(MediaPlayer::PlayState state, std::ostream* out) {
    static const char* const names[] = {"Stopped", "Playing", "Paused"};
    *out << names[static_cast<int>(state)];
}

// Indexed by value in the same way, with one name for each Status in the order of the enum.
void PrintTo(MediaPlayer::Status status, std::ostream* out) {
    static const char* const names[] = {"Empty", "Loading", "Ready", "Ended", "Failed"};
    *out << names[static_cast<int>(status)];
}

}  // namespace platform::media

using platform::media::MediaPlayer;

namespace {

constexpr int WaitLimit = 5000;  // ms; every wait for the backend is bounded by this

QString backslashed(QString path) { return path.replace(QLatin1Char('/'), QLatin1Char('\\')); }

// qWaitFor processes events between checks, which lets the backend's queued reports reach the
// player. It returns false if the condition still fails when the time is up.
bool waitFor(const std::function<bool()>& done) { return QTest::qWaitFor(done, WaitLimit); }

class MediaPlayerTest : public testing::Test {
protected:
    void SetUp() override {
        form = std::make_unique<platform::ui::Form>(QStringLiteral("fAdd"));
        form->Move(0, 0, 5910, 5640);
        // A child widget counts as visible only when its parents are shown, and the video test
        // checks visibility.
        form->Show();
        player = new MediaPlayer(form.get(), QStringLiteral("WMP"));
        player->Move(0, 0, 5895, 5655);
        // The state is read at the moment of the signal, so the list keeps the full sequence,
        // including states that have passed by the time a test looks.
        player->StateChange.connect([this] { states.push_back(player->State()); });
        player->Failed.connect([this] { ++failures; });
    }

    // Searches the history instead of the current state, so a short spell of Playing between two
    // polls is still found.
    bool seen(MediaPlayer::PlayState state) const {
        return std::find(states.begin(), states.end(), state) != states.end();
    }

    // Loads a tone and waits until the backend has read it.
    void loadTone(double seconds) {
        folder.writeBytes(QStringLiteral("Data/Media/Tone.wav"), MediaFiles::sineWav(seconds));
        player->setFileName(folder.file(QStringLiteral("Data/Media/Tone.wav")));
        // Waits for the end of Loading rather than for Ready, so a refused file ends the wait at
        // once and the next check can show its error message.
        ASSERT_TRUE(waitFor([&] { return player->MediaStatus() != MediaPlayer::Status::Loading; }));
        ASSERT_EQ(player->MediaStatus(), MediaPlayer::Status::Ready) << player->ErrorMessage().toStdString();
    }

    // Without a sound device a backend may refuse to play; the source was accepted all the same.
    bool refusedForWantOfSound() const {
        // Both conditions are required: a failure on a machine that has an audio output is a real
        // error and is not excused.
        return player->MediaStatus() == MediaPlayer::Status::Failed && QMediaDevices::audioOutputs().isEmpty();
    }

    // Members are destroyed in reverse order, so the form goes before the temporary folder that
    // holds the media files.
    TestScript script;
    TempProgramFolder folder;
    std::unique_ptr<platform::ui::Form> form;
    MediaPlayer* player = nullptr;
    std::vector<MediaPlayer::PlayState> states;
    int failures = 0;
};

TEST_F(MediaPlayerTest, IsPlacedInTwipsAndStartsEmpty) {
    EXPECT_EQ(player->widget()->objectName(), QStringLiteral("WMP"));
    // 15 twips make one pixel: 5895 / 15 = 393 and 5655 / 15 = 377.
    EXPECT_EQ(player->widget()->geometry(), QRect(0, 0, 393, 377));
    // -20000 / 15 is -1333.3, which must become -1333 and not -1334. The size stays as it was.
    player->Move(-20000, 0);
    EXPECT_EQ(player->widget()->geometry(), QRect(-1333, 0, 393, 377));

    EXPECT_EQ(player->MediaStatus(), MediaPlayer::Status::Empty);
    EXPECT_EQ(player->State(), MediaPlayer::PlayState::Stopped);
    EXPECT_TRUE(player->ErrorMessage().isEmpty());
    auto* button = player->widget()->findChild<QToolButton*>(QStringLiteral("PlayButton"));
    auto* slider = player->widget()->findChild<QSlider*>(QStringLiteral("PositionSlider"));
    ASSERT_TRUE(button && slider);
    EXPECT_FALSE(button->isEnabled());
    EXPECT_FALSE(slider->isEnabled());
    // Without a file, Play has no effect and raises no error state.
    player->Play();
    EXPECT_EQ(player->State(), MediaPlayer::PlayState::Stopped);
}

TEST_F(MediaPlayerTest, FileNameInTheProgramsSpellingFindsTheRealFile) {
    folder.writeBytes(QStringLiteral("Data/Media/Tone.wav"), MediaFiles::sineWav(1.0));
    // One absolute path and one relative to the program folder, both in the wrong case and with
    // backslashes. FileName must return the text as it was set, although the real file is spelled
    // differently.
    const QString written[] = {
        backslashed(folder.path()) + QStringLiteral("\\DATA\\media\\TONE.WAV"),
        QStringLiteral("data\\MEDIA\\tone.wav"),
    };
    for (const QString& name : written) {
        SCOPED_TRACE(name.toStdString());
        player->setFileName(name);
        EXPECT_EQ(player->FileName(), name);
        ASSERT_TRUE(waitFor([&] { return player->MediaStatus() == MediaPlayer::Status::Ready; }))
            << player->ErrorMessage().toStdString();
        EXPECT_NEAR(player->Duration(), 1.0, 0.05);
    }
    EXPECT_EQ(failures, 0);
}

TEST_F(MediaPlayerTest, FileThatCannotBePlayedIsReportedByName) {
    // A missing file is known at once, before the backend is asked.
    const QString missing = folder.file(QStringLiteral("Missing.wav"));
    player->setFileName(missing);
    // Checked without any wait, so the signal has to come from within setFileName itself.
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(player->ErrorMessage(), QStringLiteral("File not found: ") + missing);

    // The garbage has a video file's extension and the other file has no bytes at all. Both exist,
    // so it is the backend that has to refuse them.
    folder.writeBytes(QStringLiteral("Clip.mp4"), MediaFiles::garbage(8192));
    folder.writeBytes(QStringLiteral("Empty.wav"), QByteArray());
    const QString names[] = {missing, folder.file(QStringLiteral("Clip.mp4")),
                             folder.file(QStringLiteral("Empty.wav"))};
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        failures = 0;
        player->setFileName(name);
        player->Play();
        ASSERT_TRUE(waitFor([&] { return failures > 0; }));
        QTest::qWait(300);  // the backend may report the same fault again
        // One fault gives one signal, even with Play called on top and after time for repeated
        // backend reports.
        EXPECT_EQ(failures, 1);
        EXPECT_EQ(player->MediaStatus(), MediaPlayer::Status::Failed);
        EXPECT_TRUE(player->ErrorMessage().contains(name)) << player->ErrorMessage().toStdString();
        EXPECT_EQ(player->State(), MediaPlayer::PlayState::Stopped);
    }
    // The loop ends with Empty.wav, which exists, so the message differs from the "File not found"
    // of a missing file.
    EXPECT_TRUE(player->ErrorMessage().startsWith(QStringLiteral("Cannot play")));

    // A good file set at once after a refused one plays: the late reports of the refused file
    // do not count against it.
    failures = 0;
    // The wait makes sure the garbage file's first failure has been counted. The count must then
    // stay at 1 through the loading of the tone and the pause after it; a late report charged to
    // the tone would make it 2.
    player->setFileName(names[1]);
    ASSERT_TRUE(waitFor([&] { return failures > 0; }));
    loadTone(0.5);
    QTest::qWait(300);
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(player->MediaStatus(), MediaPlayer::Status::Ready);
    EXPECT_TRUE(player->ErrorMessage().isEmpty());
}

TEST_F(MediaPlayerTest, PlaysPausesAndStops) {
    loadTone(2.0);
    EXPECT_NEAR(player->Duration(), 2.0, 0.05);

    player->Play();
    // Ends on either outcome, so a machine without sound does not have to sit out the full wait.
    ASSERT_TRUE(waitFor([&] { return seen(MediaPlayer::PlayState::Playing) || refusedForWantOfSound(); }))
        << player->ErrorMessage().toStdString();
    if (refusedForWantOfSound()) {
        EXPECT_TRUE(player->ErrorMessage().contains(QStringLiteral("Tone.wav")));
        return;
    }
    EXPECT_EQ(player->State(), MediaPlayer::PlayState::Playing);
    EXPECT_TRUE(waitFor([&] { return player->Position() > 0.1; }));

    player->Pause();
    ASSERT_TRUE(waitFor([&] { return player->State() == MediaPlayer::PlayState::Paused; }));
    const double pausedAt = player->Position();
    QTest::qWait(300);
    // A player that had kept running would have moved on by about 0.3 seconds, well outside the
    // tolerance.
    EXPECT_NEAR(player->Position(), pausedAt, 0.05);

    player->Stop();
    ASSERT_TRUE(waitFor([&] { return player->State() == MediaPlayer::PlayState::Stopped; }));
    // Stop also rewinds, and the position must be exactly zero.
    EXPECT_EQ(player->Position(), 0.0);
    EXPECT_EQ(failures, 0);
}

TEST_F(MediaPlayerTest, OwnControlsPlaySeekAndShowTheTime) {
    loadTone(3.0);
    auto* button = player->widget()->findChild<QToolButton*>(QStringLiteral("PlayButton"));
    auto* slider = player->widget()->findChild<QSlider*>(QStringLiteral("PositionSlider"));
    auto* time = player->widget()->findChild<QLabel*>(QStringLiteral("TimeText"));
    ASSERT_TRUE(button && slider && time);
    EXPECT_EQ(time->text(), QStringLiteral("0:00 / 0:03"));

    QTest::mouseClick(button, Qt::LeftButton);
    ASSERT_TRUE(waitFor([&] { return seen(MediaPlayer::PlayState::Playing) || refusedForWantOfSound(); }))
        << player->ErrorMessage().toStdString();
    if (refusedForWantOfSound())
        GTEST_SKIP() << "the media backend plays nothing without a sound device";
    // The same button now pauses. With playback halted, the position reached by the seek below
    // stays put while it is checked.
    QTest::mouseClick(button, Qt::LeftButton);
    ASSERT_TRUE(waitFor([&] { return player->State() == MediaPlayer::PlayState::Paused; }));

    ASSERT_TRUE(waitFor([&] { return slider->isEnabled(); }));
    // Pressing, moving and releasing imitates a drag by the user. The slider counts in
    // milliseconds, so 2000 corresponds to the position of 2.0 seconds checked next.
    slider->setSliderDown(true);
    slider->setSliderPosition(2000);
    slider->setSliderDown(false);
    ASSERT_TRUE(waitFor([&] { return std::abs(player->Position() - 2.0) < 0.1; })) << player->Position();
    EXPECT_TRUE(waitFor([&] { return time->text() == QStringLiteral("0:02 / 0:03"); }))
        << time->text().toStdString();
}

TEST_F(MediaPlayerTest, ShowsAVideoOnItsScreenAndHidesTheScreenForSound) {
    auto* screen = player->widget()->findChild<QVideoWidget*>(QStringLiteral("VideoScreen"));
    ASSERT_TRUE(screen);
    folder.writeBytes(QStringLiteral("Clip.avi"), MediaFiles::rawVideo(2.0));
    player->setFileName(folder.file(QStringLiteral("Clip.avi")));
    player->Play();
    ASSERT_TRUE(waitFor([&] {
        // Stopping on Failed as well avoids a full wait for a clip that cannot play. The clip has
        // no sound track, so a missing audio device is no excuse here and the next check demands
        // success.
        return player->Position() > 0.1 || player->MediaStatus() == MediaPlayer::Status::Failed;
    })) << player->ErrorMessage().toStdString();
    ASSERT_NE(player->MediaStatus(), MediaPlayer::Status::Failed) << player->ErrorMessage().toStdString();
    // The clip has 20 frames at 10 per second.
    EXPECT_TRUE(waitFor([&] { return std::abs(player->Duration() - 2.0) < 0.05; })) << player->Duration();
    EXPECT_TRUE(screen->isVisible());
    // The picture is only 24 rows high, so this height must come from the player's layout, which
    // gives the screen most of its 377 pixels.
    EXPECT_GT(screen->height(), 200);

    // Loading a sound into the same player must hide the screen that the video has just used.
    loadTone(1.0);
    EXPECT_FALSE(screen->isVisible());
}

}  // namespace
