// GIO first: its headers must come before Qt's.
#include <gio/gio.h>

#include "platform/desktop/shared_thumbnails.h"

#include "platform/desktop/glib_owners.h"
#include "platform/desktop/user_folders.h"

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

} // namespace

QByteArray sharedThumbnailUri(const FilePath &file)
{
    if (!file.isAbsolute())
        return {};
    const glib::CharPtr uri(g_filename_to_uri(file.c_str(), nullptr, nullptr));
    return uri ? QByteArray(uri.get()) : QByteArray();
}

QList<FilePath> sharedThumbnailCandidates(const FilePath &file, int pixelSize)
{
    const QByteArray uri = sharedThumbnailUri(file);
    if (uri.isEmpty())
        return {};
    const QByteArray name = QCryptographicHash::hash(uri, QCryptographicHash::Md5).toHex() + ".png";
    const FilePath root = cacheHome().child(QByteArray("thumbnails"));
    static const std::pair<int, const char *> folders[] = {
        {128, "normal"}, {256, "large"}, {512, "x-large"}, {1024, "xx-large"}};
    QList<FilePath> candidates;
    for (const auto &[size, folder] : folders) {
        if (size >= pixelSize || size == 1024)
            candidates.append(root.child(QByteArray(folder)).child(name));
    }
    return candidates;
}

} // namespace qb
