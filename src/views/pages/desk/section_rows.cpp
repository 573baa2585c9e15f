/*
 * Turns a section's key into rows, telling built-in sections from the user's own. Everything is
 * read from the store, the recent files and the given volumes during the call and nothing is kept,
 * so rows must be asked for again after a change. Rows keep the order of their source list.
 */
#include "views/pages/desk/section_rows.h"

#include "desk/quick_access_store.h"
#include "desk/recent_files.h"
#include "platform/texts/size_format.h"
#include "platform/texts/texts.h"

namespace qb {

namespace {

SectionRow fileRow(const FilePath &path)
{
    return {QStringLiteral("doc"), path.lastComponent(), path, false};
}

// Cuts the eight characters of the suffix in whatever case: "Editor.DESKTOP" gives "Editor", while
// a name without the suffix stays whole.
QString applicationName(const FilePath &launcher)
{
    QString name = launcher.lastComponent();
    if (name.endsWith(QLatin1String(".desktop"), Qt::CaseInsensitive))
        name.chop(8);
    return name;
}

} // namespace

QList<SectionRow> sectionRows(const QString &key, const QuickAccessStore &store, const RecentFiles &recents,
    const std::vector<VolumeInfo> &volumes)
{
    QList<SectionRow> rows;
    const std::optional<DeskSection> section = deskSectionFromKey(key);
    if (!section) {
        // A key that is not built in is tried as one of the user's sections. Its entries all
        // become file rows, so even a folder among them has navigates false.
        if (const std::optional<CustomSection> custom = store.customSection(key)) {
            for (const FilePath &path : custom->urls())
                rows.append(fileRow(path));
        }
        return rows;
    }
    switch (*section) {
    case DeskSection::quickAccess:
        for (const FilePath &folder : store.pinned()) {
            const QuickAccessStore::Look look = QuickAccessStore::pinnedLook(folder);
            rows.append({look.symbol, look.name, folder, true});
        }
        break;
    case DeskSection::apps:
        for (const FilePath &launcher : store.apps())
            rows.append({QStringLiteral("square.grid.3x3"), applicationName(launcher), launcher, false});
        break;
    case DeskSection::disks:
        for (const VolumeInfo &volume : volumes) {
            const QString space =
                Quillbrook::tr("%1 livres de %2").arg(formatFileSize(volume.free), formatFileSize(volume.total));
            rows.append(
                {volume.isInternal ? QStringLiteral("internaldrive.fill") : QStringLiteral("externaldrive.fill"),
                    volume.name + QStringLiteral(" — ") + space, volume.url, true});
        }
        break;
    case DeskSection::favorites:
        for (const FilePath &file : store.favorites())
            rows.append(fileRow(file));
        break;
    case DeskSection::recents:
        for (const RecentItem &item : recents.items())
            rows.append(fileRow(item.url));
        break;
    }
    return rows;
}

QString emptySectionText(const QString &key)
{
    const std::optional<DeskSection> section = deskSectionFromKey(key);
    // An empty optional equals no enumerator, so the user's sections and unknown keys pass both
    // tests and get the general text at the end.
    if (section == DeskSection::favorites)
        return Quillbrook::tr("Arraste arquivos para cá para tê-los sempre à mão.");
    if (section == DeskSection::recents)
        return Quillbrook::tr("Os arquivos que você abrir aparecerão aqui.");
    return Quillbrook::tr("Arraste arquivos, pastas ou apps para cá — de qualquer lugar ou de outra seção.");
}

} // namespace qb
