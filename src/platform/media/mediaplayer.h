#pragma once

#include "platform/ui/control.h"

#include <QMediaPlayer>

class QLabel;
class QSlider;
class QToolButton;
class QVideoWidget;

namespace platform::media {

// A media player placed on a form: plays an audio or video file inside itself and shows its
// own play/pause button, position slider and time. Loading and decoding run in the
// background; a file that cannot be played puts the player into the Failed status with a
// message naming the file, and raises Failed; so does a file without a picture that is to be
// played where there is no sound device. The player never shows a dialog.
class MediaPlayer : public ui::Control {
    Q_OBJECT
public:
    enum class PlayState { Stopped, Playing, Paused };
    enum class Status { Empty, Loading, Ready, Ended, Failed };

    MediaPlayer(ui::Control* container, const QString& name);
    ~MediaPlayer() override;

    // The file as the program wrote it (backslashes and any letter case allowed); setting it
    // stops the player and loads the file anew. A missing file fails at once, one that the
    // backend cannot decode as soon as the backend says so. An empty name unloads the file.
    QString FileName() const { return fileName_; }
    void setFileName(const QString& path);

    void Play();
    void Pause();
    void Stop();

    PlayState State() const { return state_; }
    Status MediaStatus() const { return status_; }
    // Why the file cannot be played, naming it; empty while there is no failure.
    QString ErrorMessage() const { return errorMessage_; }
    // Seconds; 0 while unknown.
    double Duration() const;
    double Position() const;

    // The playback state changed.
    ui::Event<> StateChange;
    // The file cannot be played; raised once for each file set.
    ui::Event<> Failed;

private:
    void startPlayer();
    // Fails a file without a picture when no sound device can play it; true when it failed.
    bool refuseSilence();
    void fail(const QString& reason);
    void onStatus(QMediaPlayer::MediaStatus status);
    void onState(QMediaPlayer::PlaybackState state);
    void onError(const QString& reason);
    void seekToSlider();
    void showTime();
    void showControls();

    QMediaPlayer* player_ = nullptr;
    QVideoWidget* video_;
    QToolButton* playButton_;
    QSlider* slider_;
    QLabel* time_;

    QString fileName_;
    QString errorMessage_;
    PlayState state_ = PlayState::Stopped;
    Status status_ = Status::Empty;
    // Play was asked for the file set.
    bool playWanted_ = false;
};

}  // namespace platform::media
