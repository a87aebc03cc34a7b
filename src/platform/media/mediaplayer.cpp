/*
 * Shows a media file with a video screen, a play button, a position slider and a time text, all
 * driven by a QMediaPlayer. Commands from the user or the program only ask the player to act; its
 * signals come back through Dispatcher::run to the handlers, which update status_ (how far the
 * file is loaded or failed) and state_ (playing, paused or stopped). showControls then derives the
 * look of the widgets from these two and the player. Setting a file name replaces the player and
 * resets this state, and is the way out of a failure.
 */
#include "platform/media/mediaplayer.h"

#include "platform/files/paths.h"
#include "platform/ui/dispatcher.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QBoxLayout>
#include <QFileInfo>
#include <QLabel>
#include <QMediaDevices>
#include <QSlider>
#include <QStyle>
#include <QToolButton>
#include <QUrl>
#include <QVideoWidget>

namespace platform::media {

namespace {

// "m:ss", or "h:mm:ss" from an hour on.
QString clockText(qint64 milliseconds) {
    // Cuts to whole seconds and takes a negative time as 0. 65000 ms gives "1:05"; 3725000 ms is
    // 3725 s, giving "1:02:05", with the minutes padded to two digits only because an hour stands
    // before them.
    const qint64 seconds = std::max<qint64>(0, milliseconds / 1000);
    const QString minutesSeconds = QStringLiteral("%1:%2")
                                       .arg(seconds / 60 % 60, seconds >= 3600 ? 2 : 1, 10, QLatin1Char('0'))
                                       .arg(seconds % 60, 2, 10, QLatin1Char('0'));
    return seconds >= 3600 ? QString::number(seconds / 3600) + QLatin1Char(':') + minutesSeconds
                           : minutesSeconds;
}

}  // namespace

MediaPlayer::MediaPlayer(ui::Control* container, const QString& name)
    : Control(container, new QWidget, name),
      video_(new QVideoWidget),
      playButton_(new QToolButton),
      slider_(new QSlider(Qt::Horizontal)),
      time_(new QLabel) {
    playButton_->setObjectName(QStringLiteral("PlayButton"));
    slider_->setObjectName(QStringLiteral("PositionSlider"));
    time_->setObjectName(QStringLiteral("TimeText"));
    video_->setObjectName(QStringLiteral("VideoScreen"));
    // The keyboard plays and pauses with the button.
    widget()->setFocusProxy(playButton_);

    // The screen keeps its place while an audio file hides the video.
    auto* screen = new QWidget;
    auto* screenBox = new QVBoxLayout(screen);
    screenBox->setContentsMargins(0, 0, 0, 0);
    screenBox->addWidget(video_);
    video_->hide();

    auto* row = new QHBoxLayout;
    row->addWidget(playButton_);
    row->addWidget(slider_, 1);
    row->addWidget(time_);
    auto* box = new QVBoxLayout(widget());
    box->setContentsMargins(2, 2, 2, 2);
    box->setSpacing(2);
    box->addWidget(screen, 1);
    box->addLayout(row);

    using ui::Dispatcher;
    // Chooses by state_, the last state the player reported, so the button does what its icon
    // shows.
    connect(playButton_, &QToolButton::clicked, this, [this] {
        Dispatcher::run([this] { state_ == PlayState::Playing ? Pause() : Play(); });
    });
    // Dragging the knob and clicking or keying along the groove both seek.
    connect(slider_, &QSlider::sliderMoved, this, [this] { Dispatcher::run([this] { seekToSlider(); }); });
    connect(slider_, &QSlider::actionTriggered, this, [this] { Dispatcher::run([this] { seekToSlider(); }); });

    // Last, because startPlayer connects the player to the widgets above and refreshes them at
    // once.
    startPlayer();
}

// The player is disconnected first, so that stopping it cannot call handlers of an object being
// destroyed. It is deleted by hand, as its parent would delete it only later, in the base
// destructor.
MediaPlayer::~MediaPlayer() {
    // The player goes before the widgets it draws into.
    player_->disconnect(this);
    player_->stop();
    player_->setVideoOutput(nullptr);
    delete player_;
}

// Used by the constructor and for each new file. It overwrites player_, so the previous player
// must have been released before the call.
void MediaPlayer::startPlayer() {
    player_ = new QMediaPlayer(this);
    // The player owns the audio output, so both go together when the player is replaced.
    player_->setAudioOutput(new QAudioOutput(player_));
    player_->setVideoOutput(video_);

    using ui::Dispatcher;
    connect(player_, &QMediaPlayer::mediaStatusChanged, this,
            [this](QMediaPlayer::MediaStatus status) { Dispatcher::run([&] { onStatus(status); }); });
    connect(player_, &QMediaPlayer::playbackStateChanged, this,
            [this](QMediaPlayer::PlaybackState state) { Dispatcher::run([&] { onState(state); }); });
    connect(player_, &QMediaPlayer::errorOccurred, this,
            [this](QMediaPlayer::Error, const QString& reason) { Dispatcher::run([&] { onError(reason); }); });
    connect(player_, &QMediaPlayer::durationChanged, this, [this](qint64 duration) {
        Dispatcher::run([&] {
            // The slider counts in milliseconds like the player, so its position can be passed to
            // setPosition without conversion.
            slider_->setRange(0, static_cast<int>(duration));
            showTime();
        });
    });
    connect(player_, &QMediaPlayer::positionChanged, this, [this](qint64 position) {
        Dispatcher::run([&] {
            // While the user holds the knob, playback must not pull it away; the time text still
            // follows. On a slider that is not held, setValue emits neither of the signals that
            // seek, so following the playback causes no seek.
            if (!slider_->isSliderDown())
                slider_->setValue(static_cast<int>(position));
            showTime();
        });
    });
    const auto controls = [this] { Dispatcher::run([this] { showControls(); }); };
    connect(player_, &QMediaPlayer::hasVideoChanged, this, controls);
    connect(player_, &QMediaPlayer::seekableChanged, this, controls);

    // A new player has no duration yet; this clears the range and position left by the file
    // before.
    slider_->setRange(0, 0);
    showControls();
    showTime();
}

void MediaPlayer::setFileName(const QString& path) {
    // Each file gets a player of its own: the backend goes on reporting the faults of the file
    // before for a while, and they must not be taken for faults of this one. The player is
    // dropped later, as a handler of its own report may be setting the name.
    player_->disconnect(this);
    player_->stop();
    player_->setVideoOutput(nullptr);
    player_->deleteLater();
    startPlayer();

    fileName_ = path;
    errorMessage_.clear();
    status_ = Status::Empty;
    playWanted_ = false;
    // The old player was disconnected before its stop, so its change to stopped is not reported;
    // it is passed on by hand. StateChange is raised only if the old file was playing or paused.
    onState(QMediaPlayer::StoppedState);
    if (path.isEmpty()) {
        showControls();
        return;
    }
    const QString real = files::Paths::resolve(path);
    if (!QFileInfo(real).isFile()) {
        // Calls fail directly, as the message is already complete and needs no prefix from
        // onError.
        fail(QStringLiteral("File not found: ") + path);
        return;
    }
    // Set before setSource, so that a status reported during that call is not overwritten
    // afterwards.
    status_ = Status::Loading;
    showControls();
    player_->setSource(QUrl::fromLocalFile(real));
}

// Does nothing without a usable file. While the file is loading it is not yet known whether it has
// video, so the check for a sound device is left to onStatus, which finds the wish in playWanted_.
void MediaPlayer::Play() {
    if (status_ == Status::Empty || status_ == Status::Failed)
        return;
    playWanted_ = true;
    if (status_ != Status::Loading && refuseSilence())
        return;
    player_->play();
}

void MediaPlayer::Pause() {
    // Withdraws a wish to play made during loading, so that onStatus does not fail the file for
    // lack of a sound device.
    playWanted_ = false;
    if (status_ != Status::Empty && status_ != Status::Failed)
        player_->pause();
}

void MediaPlayer::Stop() {
    playWanted_ = false;
    player_->stop();
}

// A file with video may play without sound; one without video and without a sound device is made
// to fail. True means that fail has already run, so callers just return.
bool MediaPlayer::refuseSilence() {
    if (player_->hasVideo() || !QMediaDevices::audioOutputs().isEmpty())
        return false;
    onError(QStringLiteral("no sound device"));
    return true;
}

// The player counts in milliseconds, the control in seconds: 1500 becomes 1.5.
double MediaPlayer::Duration() const { return static_cast<double>(player_->duration()) / 1000.0; }
double MediaPlayer::Position() const { return static_cast<double>(player_->position()) / 1000.0; }

void MediaPlayer::fail(const QString& reason) {
    if (status_ == Status::Failed)
        return;  // the backend often reports one fault several times
    // Set before the stop, so that a status or a further fault reported because of it is ignored.
    // Failed is raised last, when message and controls already show the failure and a handler may
    // set another file.
    status_ = Status::Failed;
    errorMessage_ = reason;
    player_->stop();
    showControls();
    Failed();
}

// A failure is final for the file: later reports of the player do not make it usable again.
void MediaPlayer::onStatus(QMediaPlayer::MediaStatus status) {
    if (status_ == Status::Failed)
        return;
    switch (status) {
    case QMediaPlayer::NoMedia: status_ = Status::Empty; break;
    case QMediaPlayer::LoadingMedia: status_ = Status::Loading; break;
    case QMediaPlayer::LoadedMedia:
    case QMediaPlayer::StalledMedia:
    case QMediaPlayer::BufferingMedia:
    case QMediaPlayer::BufferedMedia:
        // Stalled and buffering count as ready as well, so the controls stay usable while data is
        // awaited.
        status_ = Status::Ready;
        // Asked to play while the file was loading: a sound needs a device to be heard.
        if (playWanted_ && refuseSilence())
            return;
        break;
    // Ended is neither Empty nor Failed, so the button stays enabled and Play can start the file
    // again.
    case QMediaPlayer::EndOfMedia: status_ = Status::Ended; break;
    // Returns without showControls, as fail has refreshed them.
    case QMediaPlayer::InvalidMedia: onError(player_->errorString()); return;
    }
    showControls();
}

void MediaPlayer::onState(QMediaPlayer::PlaybackState state) {
    const PlayState next = state == QMediaPlayer::PlayingState  ? PlayState::Playing
                           : state == QMediaPlayer::PausedState ? PlayState::Paused
                                                                : PlayState::Stopped;
    // StateChange is raised only for a real change, also when setFileName reports a stop for a
    // player that was not playing.
    if (next == state_)
        return;
    state_ = next;
    showControls();
    StateChange();
}

// Names the file as it was given, not its resolved path: "Cannot play the file a.mp3: no sound
// device". Without a reason the colon is left out.
void MediaPlayer::onError(const QString& reason) {
    QString message = QStringLiteral("Cannot play the file ") + fileName_;
    if (!reason.isEmpty())
        message += QStringLiteral(": ") + reason;
    fail(message);
}

// Uses sliderPosition and not value: when actionTriggered is emitted the position has already
// moved, but the value has not.
void MediaPlayer::seekToSlider() { player_->setPosition(slider_->sliderPosition()); }

void MediaPlayer::showTime() {
    time_->setText(clockText(player_->position()) + QStringLiteral(" / ") + clockText(player_->duration()));
}

// Safe to repeat at any time once player_ is set, as it computes everything anew. The slider also
// needs a seekable file, and the video is shown only for a usable file that has one.
void MediaPlayer::showControls() {
    const bool usable = status_ != Status::Empty && status_ != Status::Failed;
    playButton_->setEnabled(usable);
    playButton_->setIcon(widget()->style()->standardIcon(state_ == PlayState::Playing ? QStyle::SP_MediaPause
                                                                                      : QStyle::SP_MediaPlay));
    slider_->setEnabled(usable && player_->isSeekable());
    video_->setVisible(usable && player_->hasVideo());
}

}  // namespace platform::media
