/*
 * Plays a video or sound file through the media module, with its own row of controls underneath.
 * The constructor builds the widgets, opens the file, has the module create a player on the open
 * descriptor and starts it. From then on the player's callbacks drive showPosition(),
 * showPlaying() and showFailure(), which copy its state into the slider, time text, button and
 * message. stop() is the way out: it drops the player before the descriptor, and afterwards the
 * methods treat a null m_player as stopped.
 */
#include "views/files/media_player_view.h"

#include "items/theme_icons.h"
#include "platform/fs/file_reading.h"
#include "platform/system/feature_module.h"
#include "platform/texts/texts.h"
#include "views/files/media_playback_module.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSlider>
#include <QTime>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

#include <limits>
#include <utility>

namespace qb {

namespace {

// The hour field appears from 3 600 000 ms on: 75 000 gives "1:15" and 3 725 000 gives "1:02:05".
QString timeText(qint64 milliseconds)
{
    const QTime time = QTime(0, 0).addMSecs(milliseconds);
    return time.toString(milliseconds >= 3600 * 1000 ? QStringLiteral("h:mm:ss") : QStringLiteral("m:ss"));
}

} // namespace

MediaPlayerView::MediaPlayerView(const FilePath &path, Kind kind, QWidget *parent) : QWidget(parent), m_path(path)
{
    auto *module = featureModuleAs<MediaPlaybackModule>("media");
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    // m_video stays null for sound and without the module; the full-screen button below depends on
    // it.
    if (kind == Kind::video && module) {
        m_video = module->createVideoWidget(this);
        m_video->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        layout->addWidget(m_video, 1);
    } else {
        layout->addStretch(1);
    }
    m_message = new QLabel(this);
    m_message->setAlignment(Qt::AlignCenter);
    m_message->setWordWrap(true);
    m_message->hide();
    layout->addWidget(m_message);

    auto *controls = new QHBoxLayout;
    controls->setContentsMargins(8, 0, 8, 4);
    controls->setSpacing(8);
    m_play = new QToolButton(this);
    m_play->setAutoRaise(true);
    m_play->setFocusPolicy(Qt::NoFocus);
    m_position = new QSlider(Qt::Horizontal, this);
    m_position->setFocusPolicy(Qt::NoFocus);
    m_time = new QLabel(this);
    controls->addWidget(m_play);
    controls->addWidget(m_position, 1);
    controls->addWidget(m_time);
    if (m_video) {
        m_fullScreen = new QToolButton(this);
        m_fullScreen->setAutoRaise(true);
        m_fullScreen->setFocusPolicy(Qt::NoFocus);
        m_fullScreen->setToolTip(Quillbrook::tr("Tela cheia"));
        m_fullScreen->setIcon(QIcon(symbolPixmap(QStringLiteral("arrow.up.left.and.arrow.down.right"), 16,
            devicePixelRatioF(), palette().color(QPalette::ButtonText))));
        connect(m_fullScreen, &QToolButton::clicked, this,
            [this] { m_video->setProperty("fullScreen", !m_video->property("fullScreen").toBool()); });
        controls->addWidget(m_fullScreen);
    }
    layout->addLayout(controls);
    if (kind == Kind::audio)
        layout->addStretch(1);

    // Nothing is decided before the player tries: Qt's list of decodable formats names
    // only a few containers under GStreamer, whose plug-ins play far more.
    m_file = openRegularFileForReading(path);
    // The controls exist by now, so showFailure() can use them, and m_player stays null for the
    // rest of the view's life.
    if (!m_file || !module) {
        showFailure();
        return;
    }
    // The URL names the open descriptor, so descriptor 27 becomes /proc/self/fd/27. It resolves
    // only while m_file is open, which is why m_file must outlive the player.
    m_player =
        module->createPlayback(QUrl::fromLocalFile(QStringLiteral("/proc/self/fd/%1").arg(m_file.get())), m_video,
            {.positionChanged = [this] { showPosition(); },
                .playingChanged = [this] { showPlaying(); },
                .failed = [this] { showFailure(); }});
    // sliderMoved comes from the user's dragging alone, so the setValue() in showPosition() does
    // not seek the player again.
    connect(m_position, &QSlider::sliderMoved, this, [this](int value) {
        if (m_player)
            m_player->setPosition(value);
    });
    connect(m_play, &QToolButton::clicked, this, [this] {
        if (!m_player)
            return;
        if (m_player->isPlaying())
            m_player->pause();
        else
            m_player->play();
    });
    m_player->play();
    // The callbacks come later from the event loop, so the controls are filled once by hand.
    showPlaying();
    showPosition();
}

// Runs while the child widgets still exist, because stop() touches m_video and m_play.
MediaPlayerView::~MediaPlayerView()
{
    stop();
}

QObject *MediaPlayerView::player() const
{
    return m_player ? m_player->player() : nullptr;
}

bool MediaPlayerView::isPlaying() const
{
    return m_player && m_player->isPlaying();
}

void MediaPlayerView::pause()
{
    if (m_player)
        m_player->pause();
}

void MediaPlayerView::stop()
{
    if (!m_player)
        return;
    // The player goes first, as it reads through m_file's descriptor.
    m_player.reset();
    m_file = {};
    // Leaves full screen, so that no full-screen picture remains without a player.
    if (m_video && m_video->property("fullScreen").toBool())
        m_video->setProperty("fullScreen", false);
    showPlaying();
}

void MediaPlayerView::showPosition()
{
    const qint64 duration = m_player ? m_player->duration() : 0;
    const qint64 position = m_player ? m_player->position() : 0;
    // The slider counts in int milliseconds, so lengths beyond 2 147 483 647 ms are capped. The
    // range is set before the value, because a slider clamps its value to the current range.
    m_position->setRange(0, int(std::min<qint64>(duration, std::numeric_limits<int>::max())));
    // While the user holds the handle, playback must not pull it away; the time text still follows
    // the player.
    if (!m_position->isSliderDown())
        m_position->setValue(int(std::min<qint64>(position, std::numeric_limits<int>::max())));
    m_time->setText(timeText(position) + QStringLiteral(" / ") + timeText(duration));
}

void MediaPlayerView::showPlaying()
{
    const bool playing = isPlaying();
    // A late playingChanged after a failure must not enable the button again, hence m_failed.
    m_play->setEnabled(m_player != nullptr && !m_failed);
    m_play->setToolTip(playing ? Quillbrook::tr("Pausar") : Quillbrook::tr("Reproduzir"));
    m_play->setIcon(QIcon(symbolPixmap(playing ? QStringLiteral("pause.fill") : QStringLiteral("play.fill"), 16,
        devicePixelRatioF(), palette().color(QPalette::ButtonText))));
}

void MediaPlayerView::showFailure()
{
    m_failed = true;
    m_message->setText(Quillbrook::tr("Não foi possível reproduzir este arquivo."));
    m_message->show();
    m_position->setEnabled(false);
    m_play->setEnabled(false);
}

} // namespace qb
