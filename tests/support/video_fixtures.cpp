/*
 * Builds a gst-launch-1.0 command line for the chosen encoder and muxer, runs it and checks how it
 * ended. The arguments go to the program without a shell, so `!` needs no quoting. A failed ASSERT
 * returns from this function only; the caller runs on.
 */
#include "support/video_fixtures.h"

#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

namespace qb::test {

void writeTestVideo(const FilePath &path, VideoKind kind)
{
    const QStringList encoder = kind == VideoKind::h264Mp4
        ? QStringList{QStringLiteral("x264enc"), QStringLiteral("!"), QStringLiteral("mp4mux")}
        : QStringList{QStringLiteral("vp9enc"), QStringLiteral("!"), QStringLiteral("webmmux")};
    QStringList pipeline{QStringLiteral("-q"), QStringLiteral("videotestsrc"), QStringLiteral("num-buffers=20"),
        QStringLiteral("!"), QStringLiteral("video/x-raw,width=160,height=120,framerate=10/1"), QStringLiteral("!")};
    pipeline << encoder << QStringLiteral("!") << QStringLiteral("filesink")
             << QStringLiteral("location=") + QFile::decodeName(path.bytes());
    QProcess launch;
    launch.setProcessChannelMode(QProcess::ForwardedChannels);
    launch.start(QStringLiteral("gst-launch-1.0"), pipeline);
    ASSERT_TRUE(launch.waitForFinished(60000))
        << "gst-launch-1.0 did not run (gstreamer1.0-tools, -plugins-ugly): " << launch.errorString().toStdString();
    // The exit code means something only after a normal exit, so a crash is ruled out first.
    ASSERT_EQ(launch.exitStatus(), QProcess::NormalExit);
    ASSERT_EQ(launch.exitCode(), 0) << "no encoder for " << path.toString().toStdString();
}

} // namespace qb::test
