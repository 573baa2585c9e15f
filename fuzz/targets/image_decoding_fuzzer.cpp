// An image someone sent, decoded as a thumbnail and at full size. Besides surviving it,
// the decoder must read that file alone: a secret picture and a FIFO lie beside it, the
// run's folder is the current one (so names relative to it and /proc/self/cwd reach
// them), and the run aborts if either is ever opened.
#include "support/fuzz_support.h"

#include "thumbnails/image_decoding.h"
#include "thumbnails/thumbnail_generator.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>

#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>

namespace {

struct Layout {
    qb::FilePath input;
    qb::FilePath secret;
    qb::FilePath fifo;
    int watch = -1;
};

void failWith(const char *what, const qb::FilePath &path)
{
    std::fprintf(stderr, "%s: %s\n", what, path.c_str());
    std::abort();
}

QByteArray secretPicture()
{
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "png");
    return bytes;
}

const Layout &layout()
{
    static const Layout paths = [] {
        Layout made;
        const qb::FilePath folder = qb::fuzz::scratchFolder().child(QByteArrayLiteral("images"));
        qb::fuzz::makeFolder(folder);
        // Named as a photo: the decoder goes by the content.
        made.input = folder.child(QByteArrayLiteral("picture.jpg"));
        made.secret = folder.child(QByteArrayLiteral("secret.png"));
        made.fifo = folder.child(QByteArrayLiteral("fifo"));
        qb::fuzz::writeFile(made.secret, secretPicture());
        if (::mkfifo(made.fifo.c_str(), 0600) != 0)
            failWith("mkfifo", made.fifo);
        // Held open at both ends for good, so that a decoder opening it is seen by the
        // watch instead of hanging the run.
        if (::open(made.fifo.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC) < 0)
            failWith("open", made.fifo);
        made.watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        if (made.watch < 0 || ::inotify_add_watch(made.watch, made.secret.c_str(), IN_OPEN) < 0
            || ::inotify_add_watch(made.watch, made.fifo.c_str(), IN_OPEN) < 0)
            failWith("inotify", folder);
        if (::chdir(folder.c_str()) != 0)
            failWith("chdir", folder);
        return made;
    }();
    return paths;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    // Drawing an SVG's text needs fonts, and fonts a QGuiApplication; no display.
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    qb::fuzz::setUp([](int &argc, char **argv) { static QGuiApplication application(argc, argv); });
    const Layout &paths = layout();
    // The image plugins load on first use, which takes longer than an input may on a
    // busy machine: once here, before the clock runs.
    for (const QByteArray &image : {secretPicture(),
             QByteArray("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"4\" "
                        "height=\"4\"><text>a</text></svg>")}) {
        qb::fuzz::writeFile(paths.input, image);
        (void)qb::decodedImageThumbnail(paths.input, 96);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const Layout &paths = layout();
    qb::fuzz::writeFile(paths.input, qb::fuzz::inputBytes(data, size));
    (void)qb::decodedImageThumbnail(paths.input, 96);
    // At full size, within the thumbnails' limits: the viewer's 2 GiB would pass the
    // run's memory limit on any header that claims a large image.
    (void)qb::decodeImageFile(paths.input, qb::thumbnailImageLimits);

    alignas(inotify_event) std::array<char, 4096> events;
    if (::read(paths.watch, events.data(), events.size()) > 0)
        failWith("The decoder opened a file beside the image, the secret picture or the FIFO", paths.input);
    return 0;
}
