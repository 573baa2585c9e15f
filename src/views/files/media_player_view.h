#pragma once

#include "platform/fs/file_path.h"
#include "platform/fs/unique_fd.h"

#include <QWidget>

#include <memory>

class QLabel;
class QSlider;
class QToolButton;

namespace qb {

class MediaPlayback;

// A player for one video or sound file, with our own controls under it: play and
// pause, the position (which can be dragged), the time, and for a video a button that
// shows it full screen (Escape leaves). It starts playing as soon as it is made.
// Every file is handed to the player, which alone knows what its plug-ins decode; a
// message says the file cannot be played once the player reports an error (or when the
// file cannot even be opened, or the media module is missing). The player is paused and released by stop() and when
// the view goes. Main thread only.
class MediaPlayerView final : public QWidget {
    Q_OBJECT

public:
    enum class Kind { video, audio };

    MediaPlayerView(const FilePath &path, Kind kind, QWidget *parent = nullptr);
    ~MediaPlayerView() override;

    const FilePath &path() const { return m_path; }
    // The player (a QMediaPlayer of the media module); null once stopped, and for a
    // file that cannot be opened.
    QObject *player() const;
    // Whether the file turned out not to play: the message shows.
    bool hasFailed() const { return m_failed; }
    // Pauses; play resumes with the play button.
    void pause();
    // Pauses and lets go of the player for good.
    void stop();

private:
    void showPosition();
    void showPlaying();
    void showFailure();

    FilePath m_path;
    UniqueFd m_file; // the player reads the file through /proc, whatever bytes its name holds
    bool isPlaying() const;

    std::unique_ptr<MediaPlayback> m_player;
    QWidget *m_video = nullptr;
    QToolButton *m_play = nullptr;
    QToolButton *m_fullScreen = nullptr;
    QSlider *m_position = nullptr;
    QLabel *m_time = nullptr;
    QLabel *m_message = nullptr;
    bool m_failed = false;
};

} // namespace qb
