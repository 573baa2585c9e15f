// Video frames for thumbnails and the player of the viewer and the preview, built as a
// plug-in module of its own: Qt Multimedia and the sound and codec libraries behind it
// are loaded only when the first video or sound is shown.
#include "thumbnails/video_frame_module.h"
#include "views/files/media_playback_module.h"

#include <QAudioOutput>
#include <QImage>
#include <QMediaPlayer>
#include <QUrl>
#include <QVideoFrame>
#include <QVideoSink>
#include <QVideoWidget>

#include <utility>

namespace qb {

namespace {

// Grabs one picture from a video. Loading the source leads to play(), play() makes the sink
// deliver frames, and the first usable frame or the first failure goes to the callback. The
// callback runs at most once, and not at all when the grab is destroyed before a result.
class PlayerFrameGrab final : public FrameGrab {
public:
    PlayerFrameGrab(const QUrl &url, std::function<void(const QImage &, const QString &)> done)
        : m_done(std::move(done))
    {
        // A fresh player per video: a player that failed once keeps its error state.
        m_player = new QMediaPlayer;
        m_sink = new QVideoSink(m_player);
        m_player->setVideoSink(m_sink);
        QObject::connect(m_sink, &QVideoSink::videoFrameChanged, m_player,
            [this](const QVideoFrame &frame) { frameArrived(frame); });
        QObject::connect(m_player, &QMediaPlayer::errorOccurred, m_player,
            [this](QMediaPlayer::Error, const QString &text) { finish({}, text); });
        QObject::connect(
            m_player, &QMediaPlayer::mediaStatusChanged, m_player, [this](QMediaPlayer::MediaStatus status) {
                if (status == QMediaPlayer::InvalidMedia) {
                    finish({}, QStringLiteral("invalid media"));
                } else if (status == QMediaPlayer::LoadedMedia) {
                    // The very first frame is often black: take one a second in when there is room.
                    if (m_player->duration() > 3000 && m_player->isSeekable()) {
                        // Videos of three seconds or less, or ones that cannot seek, leave this at
                        // 0 and take the first usable frame.
                        m_wantedPosition = 1000;
                        m_player->setPosition(m_wantedPosition);
                    }
                    m_player->play();
                }
            });
        // Set after the connections, so that no status or error raised while loading is missed.
        m_player->setSource(url);
    }

    ~PlayerFrameGrab() override
    {
        // Later: this may run inside the player's own signal.
        m_player->disconnect();
        // The player and its sink outlive this object until the event loop deletes them, and their
        // lambdas hold a bare this: both must be silenced here.
        m_sink->disconnect();
        m_player->stop();
        m_player->deleteLater();
    }

private:
    void frameArrived(const QVideoFrame &frame)
    {
        // Frames from before the seek took effect are dropped. With 1000 wanted, a frame at
        // position 480 is passed over and one at 520 is taken; half the distance leaves room for a
        // seek that lands early.
        if (!m_done || !frame.isValid() || (m_wantedPosition > 0 && m_player->position() < m_wantedPosition / 2))
            return;
        const QImage image = frame.toImage();
        // A frame that cannot be converted is no failure: the grab waits for the next one.
        if (!image.isNull())
            finish(image, {});
    }

    void finish(const QImage &image, const QString &failure)
    {
        // The member is emptied before the call, so later frames and errors find nothing to report
        // to. The local copy keeps the callable alive even if it destroys this grab, which is why
        // no member is used after the call.
        if (auto done = std::exchange(m_done, nullptr))
            done(image, failure);
    }

    QMediaPlayer *m_player = nullptr;
    QVideoSink *m_sink = nullptr;
    qint64 m_wantedPosition = 0;
    std::function<void(const QImage &, const QString &)> m_done;
};

class PlayerPlayback final : public MediaPlayback {
public:
    PlayerPlayback(const QUrl &url, QWidget *video, const MediaPlaybackEvents &events)
    {
        m_player = new QMediaPlayer;
        // A child of the player, so it is deleted along with it.
        m_player->setAudioOutput(new QAudioOutput(m_player));
        // Without a video widget the player runs with sound alone.
        if (auto *output = qobject_cast<QVideoWidget *>(video))
            m_player->setVideoOutput(output);
        QObject::connect(m_player, &QMediaPlayer::positionChanged, m_player, events.positionChanged);
        // The same handler serves both signals: a call to it can mean a new duration as well as a
        // new position.
        QObject::connect(m_player, &QMediaPlayer::durationChanged, m_player, events.positionChanged);
        QObject::connect(m_player, &QMediaPlayer::playbackStateChanged, m_player, events.playingChanged);
        QObject::connect(m_player, &QMediaPlayer::errorOccurred, m_player, events.failed);
        m_player->setSource(url);
    }

    ~PlayerPlayback() override
    {
        // Comes first, so that the pause and the cleared source below do not reach the event
        // handlers.
        m_player->disconnect();
        m_player->pause();
        m_player->setVideoOutput(nullptr);
        m_player->setSource({});
        // Deleted at once, not later as in the frame grab, so a playback must not be destroyed
        // from inside one of its own event handlers.
        delete m_player;
    }

    QObject *player() const override { return m_player; }
    void play() override { m_player->play(); }
    void pause() override { m_player->pause(); }
    bool isPlaying() const override { return m_player->playbackState() == QMediaPlayer::PlayingState; }
    qint64 position() const override { return m_player->position(); }
    qint64 duration() const override { return m_player->duration(); }
    void setPosition(qint64 milliseconds) override { m_player->setPosition(milliseconds); }

private:
    QMediaPlayer *m_player = nullptr;
};

// Holds no state: every grab and every playback gets a player of its own and belongs to the
// caller.
class MediaModulePlugin final : public QObject, public VideoFrameModule, public MediaPlaybackModule {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QB_MEDIA_PLAYBACK_MODULE_IID)
    Q_INTERFACES(qb::VideoFrameModule qb::MediaPlaybackModule)

public:
    std::unique_ptr<FrameGrab> grabFrame(
        const QUrl &url, std::function<void(const QImage &, const QString &)> done) override
    {
        return std::make_unique<PlayerFrameGrab>(url, std::move(done));
    }

    QWidget *createVideoWidget(QWidget *parent) override { return new QVideoWidget(parent); }

    std::unique_ptr<MediaPlayback> createPlayback(const QUrl &url, QWidget *video, MediaPlaybackEvents events) override
    {
        return std::make_unique<PlayerPlayback>(url, video, events);
    }
};

} // namespace

} // namespace qb

#include "media_module.moc"
