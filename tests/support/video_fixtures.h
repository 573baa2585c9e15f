#pragma once

#include "platform/fs/file_path.h"

namespace qb::test {

// The kinds of short video the tests make: the common MP4 of cameras and phones, and the
// WebM of the web.
enum class VideoKind { h264Mp4, vp9WebM };

// A video to make, and the name it goes by.
struct TestVideo {
    const char *name;
    VideoKind kind;
};
// One of each kind, named as they come.
inline constexpr TestVideo commonVideos[] = {{"camera.mp4", VideoKind::h264Mp4}, {"web.webm", VideoKind::vp9WebM}};

// Writes two seconds of GStreamer's test pattern (160 × 120, ten frames a second) at
// `path` with gst-launch-1.0, the way any encoder would; fails the test when it cannot.
void writeTestVideo(const FilePath &path, VideoKind kind);

} // namespace qb::test
