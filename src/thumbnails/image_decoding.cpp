#include "thumbnails/image_decoding.h"

#include "platform/fs/file_reading.h"

#include <QCoreApplication>
#include <QFile>
#include <QImageReader>
#include <QPointer>
#include <QThreadPool>

#include <mutex>

namespace qb {

QImage decodeImageFile(const FilePath &path, const std::function<void(QImageReader &)> &prepare)
{
    UniqueFd fd = openRegularFileForReading(path);
    if (!fd)
        return {};
    QFile device;
    if (!device.open(fd.release(), QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
        return {};
    QImageReader reader(&device);
    reader.setAutoTransform(true);
    if (prepare)
        prepare(reader);
    return reader.read();
}

QImage decodeWholeImage(const FilePath &path)
{
    static std::once_flag limitRaised;
    std::call_once(limitRaised, [] {
        if (QImageReader::allocationLimit() < imageAllocationLimitMB)
            QImageReader::setAllocationLimit(imageAllocationLimitMB);
    });
    return decodeImageFile(path);
}

void decodeWholeImageAsync(const FilePath &path, QObject *receiver, std::function<void(const QImage &)> done)
{
    QPointer<QObject> guard(receiver);
    QThreadPool::globalInstance()->start([path, guard, done = std::move(done)] {
        const QImage image = decodeWholeImage(path);
        // The receiver is looked at on the main thread only, where it lives and dies.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [guard, done, image] {
                if (guard)
                    done(image);
            },
            Qt::QueuedConnection);
    });
}

} // namespace qb
