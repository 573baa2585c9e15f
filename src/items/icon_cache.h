#pragma once

#include "platform/fs/file_path.h"

#include <QHash>
#include <QIcon>
#include <QMutex>

#include <functional>

namespace qb {

// The process's file icons, one lookup per address: scrolling a folder asks the
// icon theme for each item once. Entries are never dropped, so an icon that
// changes on disk keeps its first image for the rest of the session.
class IconCache final {
public:
    using Provider = std::function<QIcon(const FilePath &)>;

    static IconCache &shared();

    // `provider` finds the icon of an address on a miss.
    explicit IconCache(Provider provider = themeIcon);

    QIcon icon(const FilePath &path);

    // The icon theme's image for the entry: the folder icon for folders, the type's
    // icon (matched by name) for files, then generic fallbacks (theme_icons.h). Main
    // thread only.
    static QIcon themeIcon(const FilePath &path);
    // The same for an entry already known to be a folder or not, without asking the
    // file system. Main thread only.
    static QIcon themeIconFor(const QByteArray &name, bool isFolder);

private:
    Provider m_provider;
    QMutex m_mutex;
    QHash<FilePath, QIcon> m_cache;
};

} // namespace qb
