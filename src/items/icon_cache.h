#pragma once

#include "items/file_item.h"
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
    using Provider = std::function<QIcon(const FileItem &)>;

    static IconCache &shared();

    // `provider` finds the icon of a record on a miss.
    explicit IconCache(Provider provider = recordIcon);

    // The icon of the record's address. Paint calls it, so it never touches the disk:
    // the record says what the entry is.
    QIcon icon(const FileItem &item);
    // The icon of an entry whose kind its caller already knows (a scan's result).
    QIcon icon(const FilePath &path, bool isFolder);

    // The icon theme's image for a record: the folder icon for folders, the type's
    // icon (matched by name) for files, then generic fallbacks (theme_icons.h). Main
    // thread only.
    static QIcon recordIcon(const FileItem &item);
    // The same for an address alone, which is read to tell a folder from a file.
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
