#pragma once

#include "platform/fs/file_path.h"

#include <QList>
#include <QObject>

namespace qb {

// The desk's store of pinned folders and favourite files, one per process, on the main
// thread. Every entry is a standardized address. Each list is written to the settings
// the moment it changes ("quickAccessPinned", "favoriteFiles": arrays of paths) and is
// read once, when the store is made. Every assignment notifies, also when the list does
// not change. The desk's applications and sections join this store with the desk page.
class QuickAccessStore final : public QObject {
    Q_OBJECT
    Q_PROPERTY(QList<qb::FilePath> pinned READ pinned WRITE setPinned NOTIFY pinnedChanged)
    Q_PROPERTY(QList<qb::FilePath> favorites READ favorites WRITE setFavorites NOTIFY favoritesChanged)

public:
    static QuickAccessStore &shared();

    // Reads both lists. "quickAccessPinned" missing (or not an array of strings) gives
    // the home folder followed by the standard places; a stored empty array gives no
    // pinned folder. "favoriteFiles" missing gives none. Writes nothing.
    explicit QuickAccessStore(QObject *parent = nullptr);

    const QList<FilePath> &pinned() const { return m_pinned; }
    // Stores the list as given and writes it.
    void setPinned(const QList<FilePath> &pinned);
    const QList<FilePath> &favorites() const { return m_favorites; }
    void setFavorites(const QList<FilePath> &favorites);

    bool isPinned(const FilePath &folder) const { return m_pinned.contains(folder.standardized()); }
    bool isFavorite(const FilePath &file) const { return m_favorites.contains(file.standardized()); }

    // Appends the standardized folder unless it is pinned already (then nothing is
    // written).
    void pin(const FilePath &folder);
    // Removes every entry equal to the standardized address; assigns and writes the list
    // even when nothing matched.
    void unpin(const FilePath &folder);
    // Removes the first favourite equal to the standardized address, or appends it.
    void toggleFavorite(const FilePath &file);

Q_SIGNALS:
    void pinnedChanged();
    void favoritesChanged();

private:
    QList<FilePath> m_pinned;
    QList<FilePath> m_favorites;
};

} // namespace qb
