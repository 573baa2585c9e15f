#pragma once

#include "disk/volume_info.h"
#include "platform/fs/file_path.h"

#include <QList>
#include <QString>

#include <vector>

// The entries a desk section lists, as plain rows of names: what each row shows and
// where it leads.
namespace qb {

class QuickAccessStore;
class RecentFiles;

struct SectionRow {
    QString symbol;
    QString text;
    FilePath path;
    bool navigates = false; // a folder shown in the tab; anything else is opened

    friend bool operator==(const SectionRow &, const SectionRow &) = default;
};

// The rows of section `key`, in the section's order: pinned folders under the names
// the sidebar gives them, applications by their launcher's name, volumes with their
// free space, favourites, recent files and the entries of a section of the user's by
// their file names. A key that names no section has none.
QList<SectionRow> sectionRows(const QString &key, const QuickAccessStore &store, const RecentFiles &recents,
    const std::vector<VolumeInfo> &volumes);
// What an empty section says instead.
QString emptySectionText(const QString &key);

} // namespace qb
