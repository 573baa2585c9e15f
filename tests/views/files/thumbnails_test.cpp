// Thumbnails: the cache key, the shared thumbnail cache of the desktop, decoding at
// the size shown with the EXIF orientation, and what is never asked or cached.
#include "items/file_item.h"
#include "platform/desktop/shared_thumbnails.h"
#include "support/test_dir.h"
#include "support/video_fixtures.h"
#include "support/wait.h"
#include "thumbnails/thumbnail_cache.h"
#include "thumbnails/thumbnail_loader.h"
#include "views/files/thumbnail_view.h"

#include <QCryptographicHash>
#include <QDir>
#include <QImageWriter>
#include <QPainter>
#include <QSignalSpy>

#include "views/qt_printers.h"

#include <gtest/gtest.h>

#include <utime.h>

using namespace qb;
using qb::test::TestDir;

namespace {

// Writes an image of one colour at `path` (raw bytes) through a temporary name.
void writeImage(const TestDir &dir, const QByteArray &name, QSize size, QColor colour, const char *format,
    QImageIOHandler::Transformations transformation = QImageIOHandler::TransformationNone)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    const QString temporary = dir.path().toString() + QStringLiteral("/.writing");
    QImageWriter writer(temporary, format);
    writer.setTransformation(transformation);
    ASSERT_TRUE(writer.write(image)) << qPrintable(writer.errorString());
    ASSERT_EQ(::rename(temporary.toUtf8().constData(), (dir / name).c_str()), 0);
}

QImage waitForThumbnail(ThumbnailLoader &loader, const FileItem &item, qreal size, int timeoutMs = 5000)
{
    std::optional<QImage> image;
    EXPECT_TRUE(qb::test::waitUntil(
        [&] {
            image = loader.thumbnail(item, size, 1.0);
            return image.has_value();
        },
        timeoutMs));
    return image.value_or(QImage());
}

} // namespace

TEST(ThumbnailCache, KeysTruncateTheSizeAndChangeWhenTheFileChanges)
{
    TestDir dir;
    FileItem item = *FileItem::fromPath(dir.createFile("a.jpg", "12345"));
    const QByteArray key = ThumbnailCache::key(item, 88);
    EXPECT_TRUE(key.startsWith(QByteArray((dir / "a.jpg").bytes() + "#88@")));
    EXPECT_EQ(ThumbnailCache::key(item, 88.9), key);
    EXPECT_NE(ThumbnailCache::key(item, 160), key);
    FileItem edited = item;
    edited.modified = item.modified->addSecs(5);
    EXPECT_NE(ThumbnailCache::key(edited, 88), key);
    edited = item;
    edited.size = 6;
    EXPECT_NE(ThumbnailCache::key(edited, 88), key);
}

TEST(ThumbnailView, ThePlayBadgeIsTwentyEightPercentAndAtLeastFourteen)
{
    EXPECT_DOUBLE_EQ(playBadgeSize(160), 44.8);
    EXPECT_DOUBLE_EQ(playBadgeSize(88), 24.64);
    EXPECT_DOUBLE_EQ(playBadgeSize(48), 14);
    EXPECT_DOUBLE_EQ(playBadgeSize(16), 14);
}

TEST(ThumbnailLoader, DecodesAtTheSizeShownWithItsExifOrientation)
{
    TestDir dir;
    // Stored landscape, shown portrait: the EXIF orientation turns it a quarter.
    writeImage(
        dir, QByteArray("foto \xe9.jpg"), QSize(400, 200), Qt::red, "jpeg", QImageIOHandler::TransformationRotate90);
    const FileItem item = *FileItem::fromPath(dir / QByteArray("foto \xe9.jpg"));
    ThumbnailLoader loader;
    QSignalSpy ready(&loader, &ThumbnailLoader::thumbnailReady);
    const QImage image = waitForThumbnail(loader, item, 88);
    EXPECT_EQ(image.size(), QSize(44, 88));
    EXPECT_EQ(ready.count(), 1);
    EXPECT_EQ(ready.first().first().toByteArray(), ThumbnailCache::key(item, 88));
}

TEST(ThumbnailLoader, UsesTheDesktopsSharedThumbnailOnlyWhileItMatchesTheFile)
{
    TestDir dir;
    writeImage(dir, "picture.png", QSize(300, 300), Qt::red, "png");
    const FilePath picture = dir / "picture.png";
    const FileItem item = *FileItem::fromPath(picture);

    // The desktop's thumbnail is blue, the picture red.
    const FilePath cached = sharedThumbnailCandidates(picture, 128).first();
    ASSERT_TRUE(QDir().mkpath(cached.parent().toString()));
    QImage thumbnail(128, 128, QImage::Format_RGB32);
    thumbnail.fill(Qt::blue);
    thumbnail.setText(QStringLiteral("Thumb::URI"), QString::fromUtf8(sharedThumbnailUri(picture)));
    thumbnail.setText(QStringLiteral("Thumb::MTime"), QString::number(item.modified->toSecsSinceEpoch()));
    ASSERT_TRUE(thumbnail.save(cached.toString(), "png"));
    EXPECT_EQ(QCryptographicHash::hash(sharedThumbnailUri(picture), QCryptographicHash::Md5).toHex() + ".png",
        cached.lastComponentBytes());

    ThumbnailLoader loader;
    EXPECT_EQ(waitForThumbnail(loader, item, 100).pixelColor(50, 50), QColor(Qt::blue));

    // The file changed after the thumbnail was made: its own pixels are used.
    struct utimbuf later {
        item.modified->toSecsSinceEpoch() + 60, item.modified->toSecsSinceEpoch() + 60
    };
    ASSERT_EQ(::utime(picture.c_str(), &later), 0);
    const FileItem edited = *FileItem::fromPath(picture);
    EXPECT_EQ(waitForThumbnail(loader, edited, 100).pixelColor(50, 50), QColor(Qt::red));
}

TEST(ThumbnailLoader, FoldersAreNeverAskedAndFailuresAreNotCached)
{
    TestDir dir;
    ThumbnailLoader loader;
    QSignalSpy failed(&loader, &ThumbnailLoader::thumbnailFailed);
    const FileItem folder = *FileItem::fromPath(dir.createDir("photos.jpg"));
    EXPECT_FALSE(loader.thumbnail(folder, 88, 1.0));
    EXPECT_EQ(loader.pendingCount(), 0);

    const FileItem text = *FileItem::fromPath(dir.createFile("broken.png", "not a picture"));
    EXPECT_FALSE(loader.thumbnail(text, 88, 1.0));
    ASSERT_TRUE(failed.wait());
    EXPECT_FALSE(ThumbnailCache::shared().image(ThumbnailCache::key(text, 88)));
    // Not asked again while its cell stays; asked again when it shows anew.
    EXPECT_FALSE(loader.thumbnail(text, 88, 1.0));
    EXPECT_EQ(loader.pendingCount(), 0);
    loader.forgetFailures();
    EXPECT_FALSE(loader.thumbnail(text, 88, 1.0));
    EXPECT_EQ(loader.pendingCount(), 1);
    ASSERT_TRUE(failed.wait());
}

TEST(ThumbnailLoader, AVideoWithoutAFrameFailsWithinItsTimeout)
{
    TestDir dir;
    ThumbnailLoader loader;
    loader.setVideoTimeout(1500);
    QSignalSpy failed(&loader, &ThumbnailLoader::thumbnailFailed);
    const FileItem video = *FileItem::fromPath(dir.createFile("clip.mp4", "no video in here"));
    EXPECT_FALSE(loader.thumbnail(video, 88, 1.0));
    // The player has its say first, and on a busy machine GStreamer takes a while to start.
    EXPECT_TRUE(failed.wait(30000));
}

TEST(ThumbnailLoader, VideosGetAFrameFromThePlayerAndTheirPictureThePlayBadge)
{
    for (const test::TestVideo &made : test::commonVideos) {
        SCOPED_TRACE(made.name);
        TestDir dir;
        test::writeTestVideo(dir / made.name, made.kind);
        ThumbnailLoader loader;
        const FileItem video = *FileItem::fromPath(dir / made.name);
        const QImage frame = waitForThumbnail(loader, video, 88, 30000);
        ASSERT_FALSE(frame.isNull());
        EXPECT_EQ(frame.size(), QSize(88, 66)); // 160 × 120, fitted
        // The test pattern's first bar is light grey: a real frame, not a black one.
        EXPECT_GT(frame.pixelColor(2, 2).lightness(), 100);

        // The same picture drawn for a video and for a still image: only the video's has
        // the badge, over the centre, and both agree away from it.
        const FileItem still = *FileItem::fromPath(dir.createFile("frame.png"));
        const auto draw = [&](const FileItem &item) {
            QImage canvas(88, 88, QImage::Format_ARGB32_Premultiplied);
            canvas.fill(Qt::transparent);
            QPainter painter(&canvas);
            paintThumbnailView(painter, canvas.rect(), item, &frame);
            return canvas;
        };
        const QImage withBadge = draw(video);
        const QImage plain = draw(still);
        EXPECT_NE(withBadge.pixel(44, 44), plain.pixel(44, 44));
        EXPECT_EQ(withBadge.pixel(6, 40), plain.pixel(6, 40));
    }
}

TEST(ThumbnailLoader, ARequestNoLongerWantedIsDropped)
{
    TestDir dir;
    ThumbnailLoader loader;
    QSignalSpy ready(&loader, &ThumbnailLoader::thumbnailReady);
    // More requests than threads: the ones left waiting are no longer wanted.
    QList<FileItem> items;
    for (int index = 0; index < loader.maxThreads() + 3; ++index) {
        const QByteArray name = "p" + QByteArray::number(index) + ".png";
        writeImage(dir, name, QSize(20, 20), Qt::green, "png");
        items.append(*FileItem::fromPath(dir / name));
    }
    bool wanted = true;
    for (const FileItem &item : items)
        loader.thumbnail(item, 48, 1.0, [&] { return wanted; });
    wanted = false;
    ASSERT_TRUE(qb::test::waitUntil([&] { return loader.pendingCount() == 0; }));
    EXPECT_EQ(ready.count(), loader.maxThreads());
}
