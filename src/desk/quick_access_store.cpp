/*
 * Turns user actions on the desk's lists into changed copies that go through one setter per list,
 * which filters, writes and then notifies. Operations that add an address standardize it and check
 * it before they reach the setter. Dropped addresses first wait in a queue while a worker asks the
 * disk whether they are folders, and the answer decides which list takes them. That queue and its
 * late flag are shared by add and fileAdded, which keep the addresses in order even when a mount
 * is slow.
 */
#include "desk/quick_access_store.h"

#include "desk/place.h"
#include "platform/desktop/applications.h"
#include "platform/desktop/folder_names.h"
#include "platform/desktop/user_folders.h"
#include "platform/fs/detached_work.h"
#include "platform/fs/file_status.h"
#include "platform/fs/mount_questions.h"
#include "platform/settings/user_defaults.h"

#include <algorithm>

namespace qb {

namespace {

// Keeps the stored order and any repeats. Without `standardize`, an entry stored in another form
// stays so, and look-ups, which compare standardized paths, may not match it.
QList<FilePath> storedPaths(const QStringList &paths, bool standardize)
{
    QList<FilePath> list;
    for (const QString &path : paths) {
        const FilePath address = FilePath::fromString(path);
        list.append(standardize ? address.standardized() : address);
    }
    return list;
}

QList<FilePath> storableOnly(QList<FilePath> list)
{
    list.removeIf([](const FilePath &path) { return !QuickAccessStore::isStorable(path); });
    return list;
}

} // namespace

QuickAccessStore &QuickAccessStore::shared()
{
    // Never deleted, so no destructor of it runs while the process tears down its static objects.
    static QuickAccessStore *instance = new QuickAccessStore; // lives as long as the process
    return *instance;
}

QuickAccessStore::QuickAccessStore(QObject *parent) : QObject(parent), m_returnPath(std::make_shared<ReturnPath>(this))
{
    const UserDefaults &defaults = UserDefaults::shared();
    m_favorites = storedPaths(defaults.stringList(favoritesKey).value_or(QStringList()), false);
    m_apps = storedPaths(defaults.stringList(appsKey).value_or(QStringList()), false);
    loadSections();
    if (const std::optional<QStringList> pinned = defaults.stringList(pinnedKey)) {
        m_pinned = storedPaths(*pinned, true);
    } else {
        m_pinned.append(homeFolder());
        // These defaults go into the member without being written, so until the pinned list is
        // first assigned, each start derives them anew from the folder settings.
        for (const Place &place : Place::standardPlaces()) {
            const FilePath folder = place.url.standardized();
            if (!m_pinned.contains(folder))
                m_pinned.append(folder);
        }
    }
}

QuickAccessStore::~QuickAccessStore()
{
    // The answer callbacks capture `this` and may still be pending, so the path that brings them
    // back is closed before the members go.
    m_returnPath->close();
}

bool QuickAccessStore::isStorable(const FilePath &address)
{
    // Bytes that are not valid UTF-8 do not survive the conversion to text and back, so the round
    // trip yields a different path.
    return FilePath::fromString(address.toString()) == address;
}

void QuickAccessStore::saveList(const QList<FilePath> &list, const QString &key)
{
    QStringList paths;
    for (const FilePath &path : list)
        paths.append(path.toString());
    UserDefaults::shared().setStringList(key, paths);
}

void QuickAccessStore::savePinned() const
{
    saveList(m_pinned, pinnedKey);
}

void QuickAccessStore::saveApps() const
{
    saveList(m_apps, appsKey);
}

void QuickAccessStore::setPinned(const QList<FilePath> &pinned)
{
    // Drops what cannot be stored but neither standardizes nor removes repeats; pin does that
    // before it comes here.
    m_pinned = storableOnly(pinned);
    savePinned();
    Q_EMIT pinnedChanged();
}

void QuickAccessStore::setFavorites(const QList<FilePath> &favorites)
{
    m_favorites = storableOnly(favorites);
    saveList(m_favorites, favoritesKey);
    Q_EMIT favoritesChanged();
}

void QuickAccessStore::setApps(const QList<FilePath> &apps)
{
    m_apps = storableOnly(apps);
    saveApps();
    Q_EMIT appsChanged();
}

void QuickAccessStore::pin(const FilePath &folder)
{
    const FilePath standardized = folder.standardized();
    // The setter would drop an address that cannot be stored anyway, but it would still write and
    // notify; checking here avoids both.
    if (isStorable(standardized) && !m_pinned.contains(standardized))
        setPinned(m_pinned + QList<FilePath>{standardized});
}

void QuickAccessStore::unpin(const FilePath &folder)
{
    QList<FilePath> remaining = m_pinned;
    remaining.removeAll(folder.standardized());
    setPinned(remaining);
}

// Splits the list into moved and remaining entries, then puts the moved ones back as a block. With
// A, B, C, D, sources {2, 0} and destination 3, moved is A, C, the rest is B, D, and two moved
// entries stood before 3, so the block goes in at 1: B, A, C, D.
void QuickAccessStore::movePinned(const QList<qsizetype> &sources, qsizetype destination)
{
    QList<qsizetype> positions = sources;
    std::sort(positions.begin(), positions.end());
    positions.erase(std::unique(positions.begin(), positions.end()), positions.end());
    positions.removeIf([&](qsizetype at) { return at < 0 || at >= m_pinned.size(); });

    QList<FilePath> moved;
    QList<FilePath> rest;
    qsizetype movedBefore = 0; // moved entries that stood before the destination
    for (qsizetype at = 0; at < m_pinned.size(); ++at) {
        if (positions.contains(at)) {
            moved.append(m_pinned[at]);
            if (at < destination)
                ++movedBefore;
        } else {
            rest.append(m_pinned[at]);
        }
    }
    // The destination counts positions in the old list, so the moved entries before it are
    // subtracted. Clamping sends a negative destination to the start and one past the end to the
    // end.
    const qsizetype insertAt = std::clamp(destination - movedBefore, qsizetype(0), rest.size());
    for (qsizetype i = 0; i < moved.size(); ++i)
        rest.insert(insertAt + i, moved[i]);
    setPinned(rest);
}

void QuickAccessStore::toggleFavorite(const FilePath &file)
{
    const FilePath standardized = file.standardized();
    QList<FilePath> favorites = m_favorites;
    // Removing comes before the storable check, which matters just for an address about to be
    // appended.
    if (!favorites.removeOne(standardized)) {
        if (!isStorable(standardized))
            return;
        favorites.append(standardized);
    }
    setFavorites(favorites);
}

void QuickAccessStore::addApp(const FilePath &application)
{
    const FilePath standardized = application.standardized();
    if (isStorable(standardized) && !m_apps.contains(standardized))
        setApps(m_apps + QList<FilePath>{standardized});
}

void QuickAccessStore::removeApp(const FilePath &application)
{
    QList<FilePath> remaining = m_apps;
    remaining.removeAll(application.standardized());
    setApps(remaining);
}

void QuickAccessStore::add(const FilePath &address)
{
    m_added.append(address);
    // While an answer is late, the address just joins the queue; the callback in fileAdded goes on
    // with it.
    if (!m_addAnswerLate)
        fileAdded();
}

void QuickAccessStore::fileAdded()
{
    while (!m_added.isEmpty()) {
        const FilePath address = m_added.first();
        if (isLauncherFile(address)) {
            // Taken off the queue before addApp emits its signal, so a listener that calls add
            // again does not find this address still first.
            m_added.removeFirst();
            addApp(address);
            continue;
        }
        const bool inTime = runDetachedWithin(
            m_returnPath, windowAnswerLimit,
            [address] {
                // Works on its own copy of the address and does not touch the store, since it runs
                // on a worker and may outlast the wait.
                const std::optional<FileStatus> status = statPath(address, FollowLinks::yes);
                return status ? status->isDirectory() : address.bytes().endsWith('/');
            },
            [this](bool folder) {
                // Still the address that was asked about: add appends at the end, and nothing else
                // is taken while its answer is pending.
                const FilePath filed = m_added.takeFirst();
                if (folder)
                    pin(filed);
                else if (!isFavorite(filed))
                    toggleFavorite(filed);
                // After a late answer the loop that asked has already returned, so filing is
                // started again here. An answer in time leaves the flag false and that loop simply
                // continues.
                if (m_addAnswerLate) {
                    m_addAnswerLate = false;
                    fileAdded();
                }
            });
        if (!inTime) {
            m_addAnswerLate = true;
            return;
        }
    }
}

bool QuickAccessStore::pinFolders(const QList<FilePath> &paths)
{
    // Shared because the callback may run after this function has returned. It starts as true,
    // which is the result when the answer is late; an answer in time overwrites it before the
    // return.
    auto anyFolder = std::make_shared<bool>(true);
    runDetachedWithin(
        m_returnPath, windowAnswerLimit,
        [paths] {
            QList<bool> folders;
            for (const FilePath &path : paths) {
                const std::optional<FileStatus> status = statPath(path, FollowLinks::yes);
                // One result per path, so the indexes match in the callback. A path that cannot be
                // read counts as no folder, whatever its ending, unlike in add.
                folders.append(status && status->isDirectory());
            }
            return folders;
        },
        [this, paths, anyFolder](const QList<bool> &folders) {
            *anyFolder = false;
            for (qsizetype index = 0; index < paths.size(); ++index) {
                if (folders[index]) {
                    *anyFolder = true;
                    pin(paths[index]);
                }
            }
        });
    return *anyFolder;
}

QList<FilePath> QuickAccessStore::listOf(DeskSection section) const
{
    switch (section) {
    case DeskSection::quickAccess:
        return m_pinned;
    case DeskSection::apps:
        return m_apps;
    default:
        return m_favorites;
    }
}

// Must map sections as listOf does: the move functions read through one and write through the
// other, so a mismatch would overwrite one list with another.
void QuickAccessStore::assignList(DeskSection section, const QList<FilePath> &list)
{
    switch (section) {
    case DeskSection::quickAccess:
        setPinned(list);
        break;
    case DeskSection::apps:
        setApps(list);
        break;
    default:
        setFavorites(list);
        break;
    }
}

void QuickAccessStore::moveItem(DeskSection section, const FilePath &item, const FilePath &target)
{
    QList<FilePath> list = listOf(section);
    const FilePath moved = item.standardized();
    const FilePath onto = target.standardized();
    const qsizetype from = list.indexOf(moved);
    const qsizetype to = list.indexOf(onto);
    if (moved != onto && from >= 0 && to >= 0) {
        list.removeAt(from);
        // Removing the item may have shifted the target, so it is looked up again. In A, B, C,
        // moving A onto C finds C at 1 and inserts at 2: B, C, A. Moving C onto A inserts at 0: C,
        // A, B.
        const qsizetype targetNow = list.indexOf(onto);
        list.insert(from < to ? targetNow + 1 : targetNow, moved);
    }
    assignList(section, list);
}

void QuickAccessStore::moveItemToEnd(DeskSection section, const FilePath &item)
{
    QList<FilePath> list = listOf(section);
    const FilePath moved = item.standardized();
    if (list.removeOne(moved))
        list.append(moved);
    assignList(section, list);
}

QuickAccessStore::Look QuickAccessStore::pinnedLook(const FilePath &folder)
{
    const FilePath home = homeFolder();
    if (folder == home)
        return {home.lastComponent(), QStringLiteral("house.fill")};
    // For a folder other than home, each call builds the standard places again, so a changed
    // folder setting shows at the next call.
    for (const Place &place : Place::standardPlaces()) {
        if (place.url.standardized() == folder)
            return {place.name, place.symbol};
    }
    return {folderDisplayName(folder), QStringLiteral("folder.fill")};
}

} // namespace qb
