/*
 * Keeps two lists of paths in memory and mirrors each one to its own key in the user defaults. The
 * constructor fills both lists; from then on pin, unpin and toggleFavorite build a whole new list
 * and hand it to setPinned or setFavorites. Those two replace the member, write the settings and
 * then emit the signal, in that order.
 */
#include "model/quick_access_store.h"

#include "model/place.h"
#include "platform/desktop/user_folders.h"
#include "platform/settings/user_defaults.h"

namespace qb {

namespace {

const QString pinnedKey = QStringLiteral("quickAccessPinned");
const QString favoritesKey = QStringLiteral("favoriteFiles");

QList<FilePath> storedPaths(const QStringList &paths, bool standardize)
{
    QList<FilePath> list;
    for (const QString &path : paths) {
        const FilePath address = FilePath::fromString(path);
        list.append(standardize ? address.standardized() : address);
    }
    return list;
}

void storePaths(const QString &key, const QList<FilePath> &list)
{
    QStringList paths;
    for (const FilePath &path : list)
        paths.append(path.toString());
    UserDefaults::shared().setStringList(key, paths);
}

} // namespace

QuickAccessStore &QuickAccessStore::shared()
{
    // Made on the first call and never deleted, so its destructor does not run among the static
    // objects at exit.
    static QuickAccessStore *instance = new QuickAccessStore;
    return *instance;
}

QuickAccessStore::QuickAccessStore(QObject *parent) : QObject(parent)
{
    const UserDefaults &defaults = UserDefaults::shared();
    m_favorites = storedPaths(defaults.stringList(favoritesKey).value_or(QStringList()), false);
    if (const std::optional<QStringList> pinned = defaults.stringList(pinnedKey)) {
        m_pinned = storedPaths(*pinned, true);
    } else {
        m_pinned.append(homeFolder());
        for (const Place &place : Place::standardPlaces())
            m_pinned.append(place.url.standardized());
    }
}

void QuickAccessStore::setPinned(const QList<FilePath> &pinned)
{
    m_pinned = pinned;
    storePaths(pinnedKey, m_pinned);
    // Emitted last, so that a slot reading the list back already finds the new one.
    Q_EMIT pinnedChanged();
}

void QuickAccessStore::setFavorites(const QList<FilePath> &favorites)
{
    m_favorites = favorites;
    storePaths(favoritesKey, m_favorites);
    Q_EMIT favoritesChanged();
}

void QuickAccessStore::pin(const FilePath &folder)
{
    const FilePath standardized = folder.standardized();
    if (!m_pinned.contains(standardized))
        setPinned(m_pinned + QList<FilePath>{standardized});
}

void QuickAccessStore::unpin(const FilePath &folder)
{
    QList<FilePath> remaining = m_pinned;
    remaining.removeAll(folder.standardized());
    setPinned(remaining);
}

void QuickAccessStore::toggleFavorite(const FilePath &file)
{
    const FilePath standardized = file.standardized();
    // Works on a copy, since setFavorites is what changes the member. Toggling A in [A, B] gives
    // [B]; toggling it again gives [B, A], at the end.
    QList<FilePath> favorites = m_favorites;
    if (!favorites.removeOne(standardized))
        favorites.append(standardized);
    setFavorites(favorites);
}

} // namespace qb
