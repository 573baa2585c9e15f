#pragma once

#include <QtGlobal>
#include <QtPlugin>

#include <functional>
#include <memory>

class QObject;
class QUrl;
class QWidget;

namespace qb {

// A player of one file with sound, made by the media module. Deleting it pauses the
// player, lets go of the file and releases the player; no callback runs after that.
class MediaPlayback {
public:
    virtual ~MediaPlayback() = default;

    // The player object itself (a QMediaPlayer).
    virtual QObject *player() const = 0;
    virtual void play() = 0;
    virtual void pause() = 0;
    virtual bool isPlaying() const = 0;
    virtual qint64 position() const = 0;
    virtual qint64 duration() const = 0;
    virtual void setPosition(qint64 milliseconds) = 0;
};

// What the player tells, each from the event loop.
struct MediaPlaybackEvents {
    std::function<void()> positionChanged; // the position or the duration
    std::function<void()> playingChanged;
    std::function<void()> failed;
};

// What the media module (src/modules/media) offers the views; loaded through
// featureModule("media") when the first video or sound is shown.
class MediaPlaybackModule {
public:
    virtual ~MediaPlaybackModule() = default;

    // A widget the player can show a video in. Its "fullScreen" property switches it
    // to and from full screen.
    virtual QWidget *createVideoWidget(QWidget *parent) = 0;
    // A player of `url` with sound, showing its picture in `video` (made by
    // createVideoWidget) unless that is null; it has not started playing yet.
    virtual std::unique_ptr<MediaPlayback> createPlayback(
        const QUrl &url, QWidget *video, MediaPlaybackEvents events) = 0;
};

} // namespace qb

#define QB_MEDIA_PLAYBACK_MODULE_IID "org.quillbrook.MediaPlaybackModule/1"
Q_DECLARE_INTERFACE(qb::MediaPlaybackModule, QB_MEDIA_PLAYBACK_MODULE_IID)
