#pragma once

#include "platform/fs/file_path.h"

#include <QColor>
#include <QString>

#include <array>
#include <optional>

namespace qb {

// What the space of a file is used for, as the disk-usage analyser groups it. The raw
// values are what snapshots store; the order is the order the analyser lists them in.
enum class DiskCategory { videos, images, music, documents, apps, archives, developer, caches, trash, other };

inline constexpr std::array<DiskCategory, 10> allDiskCategories = {DiskCategory::videos, DiskCategory::images,
    DiskCategory::music, DiskCategory::documents, DiskCategory::apps, DiskCategory::archives, DiskCategory::developer,
    DiskCategory::caches, DiskCategory::trash, DiskCategory::other};

QString rawValue(DiskCategory category);
// The category whose raw value is exactly `raw`; none for any other text.
std::optional<DiskCategory> diskCategoryFromRaw(const QString &raw);
QString title(DiskCategory category);
// The name of its symbol (see the icon helper's table).
QString symbol(DiskCategory category);
QColor color(DiskCategory category);

// The category a folder gives everything below it, from its name and standardized
// path: developer folders ("node_modules", ".git", "build" … compared with case), trash
// folders (the home trash, ".Trash", ".Trash-<uid>"), caches ("Caches", "tmp",
// ".cache", and everything below /var/cache and /var/tmp), then by the name's
// extension (".app", ".photoslibrary" …). None for any other folder.
std::optional<DiskCategory> folderCategory(const QByteArray &name, const FilePath &path);

// The category of a file from its extension, lower case and without the dot: asks the
// type families (type_family.h) in a fixed order — video, image, audio, archive or disk
// image, then documents (source code among them goes to developer), then source code;
// an empty or unknown extension is other. Safe from any thread.
DiskCategory fileCategory(const QString &extension);

} // namespace qb
