// Decoding images: only the file asked for is read (an SVG's linked files and FIFOs
// never are), and each caller's memory limits hold whatever another caller decoded.
#include "encoded_image.h"
#include "platform/fs/unique_fd.h"
#include "support/test_dir.h"
#include "thumbnails/image_decoding.h"
#include "thumbnails/thumbnail_generator.h"

#include <QBuffer>
#include <QImageWriter>

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <fcntl.h>
#include <sys/inotify.h>
#include <unistd.h>

using namespace qb;
using qb::test::TestDir;

namespace {

// Tells whether anything opened the files it watches since it began.
class OpenWatch {
public:
    explicit OpenWatch(const std::vector<FilePath> &paths) : m_fd(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        for (const FilePath &path : paths)
            EXPECT_GE(::inotify_add_watch(m_fd.get(), path.c_str(), IN_OPEN), 0) << path.c_str();
    }

    bool anyOpened() const
    {
        alignas(inotify_event) std::array<char, 4096> buffer;
        return ::read(m_fd.get(), buffer.data(), buffer.size()) > 0;
    }

private:
    UniqueFd m_fd;
};

// A FIFO held open at both ends by the test, so that a reader opening it would not
// wait: the watch sees the opening instead of the test hanging.
struct HeldFifo {
    FilePath path;
    UniqueFd ends;
    HeldFifo(const TestDir &dir, const QByteArray &name)
        : path(dir.createFifo(name)), ends(::open(path.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC))
    {
        EXPECT_TRUE(ends);
    }
};

QByteArray svgShowing(const QByteArray &href, const QByteArray &attribute = "xlink:href")
{
    return "<?xml version=\"1.0\"?>\n"
           "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\""
           " width=\"100\" height=\"100\">\n"
           "<rect width=\"100\" height=\"100\" fill=\"#ffffff\"/>\n"
           "<image x=\"0\" y=\"0\" width=\"100\" height=\"100\" "
        + attribute + "=\"" + href + "\"/>\n</svg>\n";
}

} // namespace

TEST(ImageDecoding, AnSvgIsDrawnWithoutTheFilesItLinks)
{
    TestDir dir;
    const FilePath secret = dir.createFile("secret.png", qb::test::encodedImage(QSize(100, 100), Qt::red, "png"));
    const HeldFifo fifo(dir, "fifo");
    const struct {
        const char *name;
        QByteArray file;
        QByteArray content;
    } cases[] = {
        {"an absolute path", "a.svg", svgShowing(secret.bytes())},
        {"a file address", "b.svg", svgShowing("file://" + secret.bytes())},
        {"a name beside the drawing", "c.svg", svgShowing("secret.png")},
        {"a plain href", "d.svg", svgShowing(secret.bytes(), "href")},
        {"a FIFO", "e.svg", svgShowing(fifo.path.bytes())},
        {"an SVG named as a photo", "f.jpg", svgShowing(secret.bytes())},
        {"an embedded SVG that links", "g.svg",
            svgShowing("data:image/svg+xml;base64," + svgShowing(secret.bytes()).toBase64())},
        {"an entity", "h.svg",
            svgShowing("&where;").replace(
                "<svg ", QByteArray("<!DOCTYPE svg [<!ENTITY where \"" + secret.bytes() + "\">]>\n<svg "))},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const FilePath drawing = dir.createFile(c.file, c.content);
        const OpenWatch watch({secret, fifo.path});
        for (const QImage &image : {decodeWholeImage(drawing), decodedImageThumbnail(drawing, 64)}) {
            // The drawing itself is shown, without the linked picture.
            ASSERT_FALSE(image.isNull());
            EXPECT_EQ(image.pixelColor(image.width() / 2, image.height() / 2), QColor(Qt::white));
        }
        EXPECT_FALSE(watch.anyOpened());
    }
}

TEST(ImageDecoding, AnSvgKeepsTheImagesItCarries)
{
    TestDir dir;
    const QByteArray png = qb::test::encodedImage(QSize(100, 100), Qt::blue, "png");
    const struct {
        const char *name;
        QByteArray href;
    } cases[] = {
        {"base64", "data:image/png;base64," + png.toBase64()},
        {"no type", "data:;base64," + png.toBase64()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const FilePath drawing = dir.createFile("carrying.svg", svgShowing(c.href));
        const QImage image = decodeWholeImage(drawing);
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.pixelColor(50, 50), QColor(Qt::blue));
    }
    // A compressed drawing is read as well.
    const FilePath plain = dir.createFile("plain.svg", svgShowing("data:image/png;base64," + png.toBase64()));
    const QByteArray gzip = "gzip -c '" + plain.bytes() + "' > '" + (dir / "drawing.svgz").bytes() + "'";
    ASSERT_EQ(std::system(gzip.constData()), 0);
    const QImage image = decodedImageThumbnail(dir / "drawing.svgz", 50);
    ASSERT_EQ(image.size(), QSize(50, 50));
    EXPECT_EQ(image.pixelColor(25, 25), QColor(Qt::blue));
}

TEST(ImageDecoding, OnlyRegularFilesAreOpenedAndNothingWaitsForAWriter)
{
    TestDir dir;
    // Nobody holds this one open: a decoder that opened it for reading would wait for good.
    const FilePath fifo = dir.createFifo("picture.png");
    EXPECT_TRUE(decodeWholeImage(fifo).isNull());
    EXPECT_TRUE(decodedImageThumbnail(fifo, 64).isNull());
    EXPECT_TRUE(decodeWholeImage(dir.path()).isNull());
    EXPECT_TRUE(decodeWholeImage(FilePath("/dev/zero")).isNull());
}

TEST(ImageDecoding, ThumbnailsKeepToTheirOwnMemoryLimitWhateverTheViewerDecoded)
{
    TestDir dir;
    // 5,000 × 5,000 takes 100 MB as 32-bit pixels: the viewer's to show, too much for
    // a thumbnail unless the format decodes at the small size (JPEG does, PNG cannot).
    const FilePath png = dir.createFile("large.png", qb::test::encodedImage(QSize(5000, 5000), Qt::green, "png"));
    const FilePath jpeg = dir.createFile("large.jpg", qb::test::encodedImage(QSize(5000, 5000), Qt::green, "jpeg"));
    EXPECT_EQ(decodeWholeImage(png).size(), QSize(5000, 5000));
    EXPECT_EQ(decodeWholeImage(jpeg).size(), QSize(5000, 5000));
    EXPECT_TRUE(decodedImageThumbnail(png, 128).isNull());
    EXPECT_EQ(decodedImageThumbnail(jpeg, 128).size(), QSize(128, 128));
    // A GIF whose one frame is a pixel is drawn on its whole logical screen, here
    // 9,000 × 9,000, which the frame's size does not tell.
    QByteArray gif("GIF89a\x28\x23\x28\x23\x80\x00\x00\xff\xff\xff\x00\x00\x00,\x00\x00\x00\x00\x01\x00\x01"
                   "\x00\x00\x02\x02D\x01\x00;",
        43 - 8);
    const FilePath screen = dir.createFile("screen.gif", gif);
    EXPECT_EQ(decodeWholeImage(screen).size(), QSize(9000, 9000));
    EXPECT_TRUE(decodedImageThumbnail(screen, 128).isNull());
    // Within the limit a PNG is a thumbnail as before.
    const FilePath small = dir.createFile("small.png", qb::test::encodedImage(QSize(2000, 1000), Qt::green, "png"));
    EXPECT_EQ(decodedImageThumbnail(small, 128).size(), QSize(128, 64));
}

TEST(ImageDecoding, ADrawingOfAnySizeIsAThumbnailButTheViewerKeepsToItsLimit)
{
    TestDir dir;
    // 90,000 × 90,000 would take 32 GB drawn at full size.
    const FilePath drawing = dir.createFile("huge.svg",
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"90000\" height=\"90000\">"
        "<rect width=\"90000\" height=\"90000\" fill=\"#00ff00\"/></svg>");
    EXPECT_TRUE(decodeWholeImage(drawing).isNull());
    const QImage thumbnail = decodedImageThumbnail(drawing, 64);
    ASSERT_EQ(thumbnail.size(), QSize(64, 64));
    EXPECT_EQ(thumbnail.pixelColor(32, 32), QColor(Qt::green));
}
