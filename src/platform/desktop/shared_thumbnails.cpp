// GIO first: its headers must come before Qt's.
#include <gio/gio.h>

#include "platform/desktop/shared_thumbnails.h"

#include "platform/desktop/glib_owners.h"
#include "platform/desktop/user_folders.h"
#include "platform/fs/file_contents.h"
#include "platform/fs/new_entries.h"
#include "platform/log/platform_logging.h"

#include <QCryptographicHash>

namespace qb {

namespace {

FilePath cacheHome()
{
    const QByteArray configured = qgetenv("XDG_CACHE_HOME");
    if (configured.startsWith('/'))
        return FilePath(configured).standardized();
    return homeFolder().child(QByteArray(".cache"));
}

// Must stay in ascending order: sharedThumbnailSide returns the first side that fits, and
// sharedThumbnailTarget takes the first candidate as the smallest.
constexpr std::pair<int, const char *> sizeFolders[] = {
    {128, "normal"}, {256, "large"}, {512, "x-large"}, {1024, "xx-large"}};

// The hash covers the exact bytes of the URI, so a different escaping of the same path would give
// a different name and miss thumbnails made by other programs. An empty result tells the callers
// that the file has no place in the cache.
QByteArray cacheFileName(const FilePath &file)
{
    const QByteArray uri = sharedThumbnailUri(file);
    if (uri.isEmpty())
        return {};
    return QCryptographicHash::hash(uri, QCryptographicHash::Md5).toHex() + ".png";
}

} // namespace

FilePath sharedThumbnailsRoot()
{
    return cacheHome().child(QByteArray("thumbnails"));
}

QByteArray sharedThumbnailUri(const FilePath &file)
{
    if (!file.isAbsolute())
        return {};
    // GLib allocates the string, so it is held by an owner and copied into the QByteArray before
    // it is released; null means the conversion failed.
    const glib::CharPtr uri(g_filename_to_uri(file.c_str(), nullptr, nullptr));
    return uri ? QByteArray(uri.get()) : QByteArray();
}

QList<FilePath> sharedThumbnailCandidates(const FilePath &file, int pixelSize)
{
    const QByteArray name = cacheFileName(file);
    if (name.isEmpty())
        return {};
    const FilePath root = sharedThumbnailsRoot();
    QList<FilePath> candidates;
    for (const auto &[side, folder] : sizeFolders) {
        // Compares with the rounded side, not the request itself, so that an oversized request
        // keeps one candidate: 200 rounds to 256 and gives large, x-large and xx-large, while 2000
        // becomes 1024 and gives xx-large alone.
        if (side >= sharedThumbnailSide(pixelSize))
            candidates.append(root.child(QByteArray(folder)).child(name));
    }
    return candidates;
}

int sharedThumbnailSide(int pixelSize)
{
    for (const auto &[side, folder] : sizeFolders) {
        if (side >= pixelSize)
            return side;
    }
    return 1024;
}

FilePath sharedThumbnailTarget(const FilePath &file, int pixelSize)
{
    const QList<FilePath> candidates = sharedThumbnailCandidates(file, pixelSize);
    return candidates.isEmpty() ? FilePath() : candidates.first();
}

FilePath sharedThumbnailFailureRecord(const FilePath &file)
{
    const QByteArray name = cacheFileName(file);
    if (name.isEmpty())
        return {};
    // No size takes part in this path, so one record stands for the file at every requested size.
    return sharedThumbnailsRoot().child(QByteArray("fail")).child(QByteArray("quillbrook")).child(name);
}

bool storeSharedThumbnailFile(const FilePath &target, const QByteArray &png)
{
    // A relative target is refused before any folder is made.
    if (!target.isAbsolute() || !makeFolderPath(target.parent()))
        return false;
    if (const std::optional<FsError> error = replaceFileContents(target, png, Durability::cache)) {
        qCWarning(platformLog, "cannot store the thumbnail %s: %s", target.c_str(), qPrintable(error->message));
        return false;
    }
    return true;
}

} // namespace qb
