#pragma once

#include "platform/fs/file_path.h"
#include "platform/fs/unique_fd.h"

#include <QImage>
#include <QObject>
#include <QTimer>

#include <functional>
#include <memory>

namespace qb {

class FrameGrab;

// One frame of a video through the media module: the file plays muted, without a window,
// until a frame arrives (a second in, when the video is longer than three), which is
// handed over scaled to fit. Gives up after a time-out, and at once when the media
// module is missing. One video at a time; main thread only.
class VideoFrameGrabber final : public QObject {
    Q_OBJECT

public:
    static constexpr int defaultTimeoutMs = 4000;

    explicit VideoFrameGrabber(QObject *parent = nullptr);
    ~VideoFrameGrabber() override;

    // Starts grabbing; `done` runs once, from the event loop, with the frame or a null
    // image (no such file, the player's error, or the time-out). A grab already running
    // ends first with a null image.
    void grab(const FilePath &video, int pixelSize, std::function<void(const QImage &)> done);
    bool isBusy() const { return bool(m_done); }
    void setTimeout(int milliseconds) { m_timeout.setInterval(milliseconds); }

private:
    void finish(const QImage &image);

    std::unique_ptr<FrameGrab> m_grab;
    QTimer m_timeout;
    UniqueFd m_file; // the video, opened by its raw path; the player reads it through /proc
    int m_pixelSize = 0;
    std::function<void(const QImage &)> m_done;
};

} // namespace qb
