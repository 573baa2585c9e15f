// The desktop's shared thumbnail cache: what Quillbrook makes is stored where and as
// every other program looks for it, what others made is used, stale thumbnails are
// made again, failures are remembered, and nothing leaks past a file's permissions.
#include "encoded_image.h"
#include "items/file_item.h"
#include "platform/desktop/shared_thumbnails.h"
#include "platform/fs/file_contents.h"
#include "support/test_dir.h"
#include "support/wait.h"
#include "thumbnails/thumbnail_loader.h"
#include "thumbnails/thumbnail_png.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QSignalSpy>
#include <QtEndian>

#include <gtest/gtest.h>

#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utime.h>
#include <zlib.h>

using namespace qb;
using qb::test::TestDir;

namespace {

// Writes `content` at `path` and gives it the modification time `seconds`.
void writeWithTime(const FilePath &path, const QByteArray &content, qint64 seconds)
{
    ASSERT_FALSE(replaceFileContents(path, content));
    const struct utimbuf times {
        seconds, seconds
    };
    ASSERT_EQ(::utime(path.c_str(), &times), 0);
}

qint64 fileSize(const FilePath &path)
{
    struct stat status { };
    EXPECT_EQ(::stat(path.c_str(), &status), 0);
    return status.st_size;
}

mode_t permissions(const FilePath &path)
{
    struct stat status { };
    EXPECT_EQ(::stat(path.c_str(), &status), 0) << path.c_str();
    return status.st_mode & 07777;
}

// What another program leaves in the cache: a picture of one colour whose keys Qt
// writes its own way (long texts compressed).
void writeOthersThumbnail(const FilePath &file, QColor colour, qint64 mtime)
{
    const FilePath cached = sharedThumbnailCandidates(file, 128).first();
    ASSERT_TRUE(QDir().mkpath(cached.parent().toString()));
    QImage thumbnail(128, 128, QImage::Format_RGB32);
    thumbnail.fill(colour);
    thumbnail.setText(QStringLiteral("Thumb::URI"), QString::fromUtf8(sharedThumbnailUri(file)));
    thumbnail.setText(QStringLiteral("Thumb::MTime"), QString::number(mtime));
    ASSERT_TRUE(thumbnail.save(cached.toString(), "png"));
}

// Asks until the loader answers; a null image when it reports a failure instead.
QImage requestThumbnail(ThumbnailLoader &loader, const FilePath &file, qreal size)
{
    const FileItem item = *FileItem::fromPath(file);
    QSignalSpy failed(&loader, &ThumbnailLoader::thumbnailFailed);
    std::optional<QImage> image;
    EXPECT_TRUE(qb::test::waitUntil([&] {
        image = loader.thumbnail(item, size, 1.0);
        return image.has_value() || !failed.isEmpty();
    }));
    loader.forgetFailures();
    return image.value_or(QImage());
}

// Every chunk of a PNG file by type, each checked against its CRC.
QList<QByteArray> checkedChunks(const QByteArray &png)
{
    QList<QByteArray> chunks;
    for (qsizetype at = 8; at + 12 <= png.size();) {
        const quint32 length = qFromBigEndian<quint32>(png.constData() + at);
        const QByteArray body = png.mid(at + 4, 4 + qsizetype(length));
        const quint32 crc = qFromBigEndian<quint32>(png.constData() + at + 8 + length);
        EXPECT_EQ(crc, quint32(::crc32(0, reinterpret_cast<const Bytef *>(body.constData()), uInt(body.size()))))
            << body.left(4).constData();
        chunks.append(body.left(4));
        at += 12 + qsizetype(length);
    }
    return chunks;
}

} // namespace

TEST(SharedThumbnailCache, AMadeThumbnailIsStoredInTheFolderOfItsSizeWithItsKeysAndOwnerOnly)
{
    TestDir dir;
    const FilePath picture = dir / QByteArray("foto \xe9 #1.png");
    writeWithTime(picture, qb::test::encodedImage(QSize(2400, 1200), Qt::red), 1700000000);
    const QByteArray uri = sharedThumbnailUri(picture);
    EXPECT_TRUE(uri.startsWith("file:///")) << uri.constData();
    const QByteArray name = QCryptographicHash::hash(uri, QCryptographicHash::Md5).toHex() + ".png";

    struct Case {
        qreal size;
        const char *folder;
        int side;
        int shownWidth;
    };
    // Above the largest folder, its thumbnail serves once it is there.
    for (const Case &test : {Case{88, "normal", 128, 88}, Case{200, "large", 256, 200}, Case{512, "x-large", 512, 512},
             Case{700, "xx-large", 1024, 700}, Case{1500, "xx-large", 1024, 1024}}) {
        SCOPED_TRACE(test.size);
        ThumbnailLoader loader;
        const QImage shown = requestThumbnail(loader, picture, test.size);
        EXPECT_EQ(shown.width(), test.shownWidth);

        const FilePath folder = sharedThumbnailsRoot().child(QByteArray(test.folder));
        const FilePath stored = folder.child(name);
        const std::optional<QByteArray> png = readFileContents(stored, 64 << 20);
        ASSERT_TRUE(png);
        const QImage image = QImage::fromData(*png, "png");
        EXPECT_EQ(image.size(), QSize(test.side, test.side / 2));
        EXPECT_EQ(image.pixelColor(10, 10), QColor(Qt::red));
        const QHash<QByteArray, QByteArray> texts = pngTexts(*png);
        EXPECT_EQ(texts.value("Thumb::URI"), uri);
        EXPECT_EQ(texts.value("Thumb::MTime"), "1700000000");
        EXPECT_EQ(texts.value("Thumb::Size"), QByteArray::number(fileSize(picture)));
        EXPECT_EQ(texts.value("Software"), "Quillbrook");
        // Plain text chunks ahead of the pixels, every chunk sound.
        const QList<QByteArray> chunks = checkedChunks(*png);
        ASSERT_GE(chunks.size(), 6);
        EXPECT_EQ(chunks.mid(0, 5), (QList<QByteArray>{"IHDR", "tEXt", "tEXt", "tEXt", "tEXt"}));
        EXPECT_EQ(chunks.last(), "IEND");

        EXPECT_EQ(permissions(stored), 0600u);
        EXPECT_EQ(permissions(folder), 0700u);
        EXPECT_EQ(permissions(sharedThumbnailsRoot()), 0700u);
        // Nothing left beside it: the temporary name is gone.
        EXPECT_EQ(
            QDir(folder.toString()).entryList(QDir::Files | QDir::Hidden), QStringList{QString::fromLatin1(name)});
    }
}

TEST(SharedThumbnailCache, AnotherProgramsValidThumbnailIsUsedAndAStaleOneIsMadeAgain)
{
    TestDir dir;
    ThumbnailLoader loader;

    // Nothing here could be decoded: only the cache can show it.
    const FilePath undecodable = dir / "scan.png";
    writeWithTime(undecodable, "not a picture at all", 1700000000);
    writeOthersThumbnail(undecodable, Qt::blue, 1700000000);
    EXPECT_EQ(requestThumbnail(loader, undecodable, 100).pixelColor(50, 50), QColor(Qt::blue));

    // The picture changed after the other program made its thumbnail.
    const FilePath picture = dir / "picture.png";
    writeWithTime(picture, qb::test::encodedImage(QSize(300, 300), Qt::red), 1700000100);
    writeOthersThumbnail(picture, Qt::blue, 1700000000);
    EXPECT_EQ(requestThumbnail(loader, picture, 100).pixelColor(50, 50), QColor(Qt::red));
    const std::optional<QByteArray> png = readFileContents(sharedThumbnailTarget(picture, 100), 1 << 20);
    ASSERT_TRUE(png);
    EXPECT_EQ(pngTexts(*png).value("Thumb::MTime"), "1700000100");
    EXPECT_EQ(QImage::fromData(*png).pixelColor(50, 50), QColor(Qt::red));
}

TEST(SharedThumbnailCache, AFailureIsRecordedAndNotRetriedUntilTheFileChanges)
{
    TestDir dir;
    ThumbnailLoader loader;
    const FilePath broken = dir / "broken.png";
    writeWithTime(broken, "not a picture", 1700000000);
    EXPECT_TRUE(requestThumbnail(loader, broken, 88).isNull());

    const FilePath record = sharedThumbnailFailureRecord(broken);
    EXPECT_EQ(record.parent(), sharedThumbnailsRoot().child(QByteArray("fail")).child(QByteArray("quillbrook")));
    const std::optional<QByteArray> png = readFileContents(record, 1 << 20);
    ASSERT_TRUE(png);
    EXPECT_EQ(pngTexts(*png).value("Thumb::URI"), sharedThumbnailUri(broken));
    EXPECT_EQ(pngTexts(*png).value("Thumb::MTime"), "1700000000");
    EXPECT_EQ(permissions(record), 0600u);

    // Mended under the same time, it is not tried again: the record answers.
    writeWithTime(broken, qb::test::encodedImage(QSize(64, 64), Qt::green), 1700000000);
    EXPECT_TRUE(requestThumbnail(loader, broken, 88).isNull());
    // Changed, it is.
    writeWithTime(broken, qb::test::encodedImage(QSize(64, 64), Qt::green), 1700000060);
    EXPECT_EQ(requestThumbnail(loader, broken, 88).pixelColor(5, 5), QColor(Qt::green));

    // A file no name calls a picture is tried each time and never recorded.
    const FilePath notes = dir.createFile("notes.txt", "plain words");
    EXPECT_TRUE(requestThumbnail(loader, notes, 88).isNull());
    EXPECT_FALSE(QFileInfo::exists(sharedThumbnailFailureRecord(notes).toString()));
}

TEST(SharedThumbnailCache, TheThumbnailTakesItsNameOnlyWhenWhole)
{
    TestDir dir;
    const FilePath picture = dir / "big.png";
    writeWithTime(picture, qb::test::encodedImage(QSize(1600, 1600), Qt::yellow), 1700000000);
    const FilePath target = sharedThumbnailTarget(picture, 88);
    ASSERT_TRUE(QDir().mkpath(target.parent().toString()));

    const int watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(watch, 0);
    ASSERT_GE(
        ::inotify_add_watch(watch, target.parent().c_str(), IN_CREATE | IN_MODIFY | IN_CLOSE_WRITE | IN_MOVED_TO), 0);
    ThumbnailLoader loader;
    ASSERT_FALSE(requestThumbnail(loader, picture, 88).isNull());

    // The final name is never created or written: it arrives by a rename.
    QList<std::pair<uint32_t, QByteArray>> events;
    alignas(inotify_event) char buffer[64 * 1024];
    for (ssize_t length; (length = ::read(watch, buffer, sizeof buffer)) > 0;) {
        for (ssize_t offset = 0; offset < length;) {
            const auto *event = reinterpret_cast<const inotify_event *>(buffer + offset);
            events.append({event->mask, QByteArray(event->name)});
            offset += ssize_t(sizeof(inotify_event) + event->len);
        }
    }
    ::close(watch);
    const QByteArray name = target.lastComponentBytes();
    bool renamedIn = false;
    for (const auto &[mask, entry] : std::as_const(events)) {
        if (entry == name) {
            EXPECT_EQ(mask, uint32_t(IN_MOVED_TO));
            renamedIn = true;
        }
    }
    EXPECT_TRUE(renamedIn);
}

TEST(SharedThumbnailCache, NothingIsReadOrWrittenForUnreadableFilesOrTheCachesOwn)
{
    TestDir dir;
    ThumbnailLoader loader;

    // Another program's thumbnail must not show what the permissions now hide.
    const FilePath secret = dir / "secret.png";
    writeWithTime(secret, qb::test::encodedImage(QSize(300, 300), Qt::red), 1700000000);
    writeOthersThumbnail(secret, Qt::blue, 1700000000);
    ASSERT_EQ(::chmod(secret.c_str(), 0), 0);
    EXPECT_TRUE(requestThumbnail(loader, secret, 88).isNull());
    EXPECT_FALSE(QFileInfo::exists(sharedThumbnailFailureRecord(secret).toString()));

    // A picture inside the cache is shown, but gets no thumbnail there.
    const FilePath inside = sharedThumbnailsRoot().child(QByteArray("large")).child(QByteArray("own.png"));
    ASSERT_TRUE(QDir().mkpath(inside.parent().toString()));
    writeWithTime(inside, qb::test::encodedImage(QSize(256, 256), Qt::green), 1700000000);
    EXPECT_FALSE(requestThumbnail(loader, inside, 88).isNull());
    EXPECT_FALSE(QFileInfo::exists(sharedThumbnailTarget(inside, 88).toString()));
}
