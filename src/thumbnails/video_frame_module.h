#pragma once

#include <QtPlugin>

#include <functional>
#include <memory>

class QImage;
class QString;
class QUrl;

namespace qb {

// One frame being read from a video. Deleting it stops the player at once (safe from
// within the player's own signals) and `done` never runs after that.
class FrameGrab {
public:
    virtual ~FrameGrab() = default;
};

// What the media module (src/modules/media) offers for thumbnails; loaded through
// featureModule("media") on the first video, so that the media libraries do not delay
// the start.
class VideoFrameModule {
public:
    virtual ~VideoFrameModule() = default;

    // Plays the video at `url` muted, without a window, until a frame arrives (a second
    // in, when the video is longer than three). `done` runs once, from the event loop,
    // with the frame at its own size, or with a null image and the player's reason when
    // the video does not play. There is no time limit: the caller keeps one.
    virtual std::unique_ptr<FrameGrab> grabFrame(
        const QUrl &url, std::function<void(const QImage &frame, const QString &failure)> done) = 0;
};

} // namespace qb

#define QB_VIDEO_FRAME_MODULE_IID "org.quillbrook.VideoFrameModule/1"
Q_DECLARE_INTERFACE(qb::VideoFrameModule, QB_VIDEO_FRAME_MODULE_IID)
