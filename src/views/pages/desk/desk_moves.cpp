#include "views/pages/desk/desk_moves.h"

#include "desk/quick_access_store.h"

namespace qb {

namespace {

bool isCustomKey(const QString &key)
{
    return key.startsWith(CustomSection::keyPrefix);
}

// Whether section `key` now holds `item`, after it was added there. A section of the
// user's holds its entries; a built-in one holds what `add` filed, which is among the
// favourites only when `countFavorites` (an entry dragged out of the favourites must
// have gone somewhere else).
bool targetHolds(const QuickAccessStore &store, const QString &key, const FilePath &item, bool countFavorites)
{
    const FilePath standard = item.standardized();
    if (isCustomKey(key)) {
        const std::optional<CustomSection> section = store.customSection(key);
        return section && section->urls().contains(standard);
    }
    return store.isPinned(standard) || store.apps().contains(standard)
        || (countFavorites && store.isFavorite(standard));
}

void moveWithinSection(
    QuickAccessStore &store, const QString &key, const FilePath &item, const std::optional<FilePath> &before)
{
    if (isCustomKey(key)) {
        store.moveInSection(item, before, key);
        return;
    }
    const std::optional<DeskSection> section = deskSectionFromKey(key);
    if (section != DeskSection::quickAccess && section != DeskSection::apps && section != DeskSection::favorites)
        return; // "Discos" and "Recentes" have no list of their own to reorder
    if (before)
        store.moveItem(*section, item, *before);
    else
        store.moveItemToEnd(*section, item);
}

} // namespace

void dropOnPage(QuickAccessStore &store, const QList<FilePath> &files)
{
    for (const FilePath &file : files)
        store.add(file);
}

void dropFiles(QuickAccessStore &store, const QList<FilePath> &files, const QString &key)
{
    for (const FilePath &file : files) {
        if (isCustomKey(key))
            store.addToSection(file, key);
        else
            store.add(file);
    }
}

void dropDeskPayload(
    QuickAccessStore &store, const DeskPayload &payload, const QString &target, const std::optional<FilePath> &before)
{
    if (payload.kind == DeskPayload::Kind::section)
        store.moveSection(payload.key, target);
    else
        moveDeskItem(store, payload.key, target, payload.path, before);
}

void moveDeskItem(QuickAccessStore &store, const QString &source, const QString &target, const FilePath &item,
    const std::optional<FilePath> &before)
{
    if (source == target) {
        moveWithinSection(store, target, item, before);
        return;
    }
    if (isCustomKey(target)) {
        store.addToSection(item, target);
        if (before)
            store.moveInSection(item, before, target);
    } else {
        store.add(item);
    }
    // Taking the entry from where it came before the target holds it would drop it
    // from the desk altogether.
    const bool fromFavorites = source == deskSectionKey(DeskSection::favorites);
    if (!targetHolds(store, target, item, !fromFavorites))
        return;
    if (isCustomKey(source))
        store.removeFromSection(item, source);
    else if (fromFavorites && store.isFavorite(item))
        store.toggleFavorite(item);
}

} // namespace qb
