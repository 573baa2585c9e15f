#pragma once

#include "desk/custom_section.h"
#include "desk/desk_section.h"
#include "platform/fs/file_path.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

namespace qb {

class ReturnPath;

// The desk's store of pinned folders, favourite files and desk applications (desktop
// launchers), one per process, on the main thread.
//
// Every operation that puts an address into a list puts its standardized form, and
// every lookup compares with the standardized argument. Each list is written to the
// settings the moment it is assigned, after the store and before its change signal, as
// an array of paths ("quickAccessPinned", "favoriteFiles", "desktopApps"); every
// assignment notifies, also when the list did not change. The settings are read once,
// when the store is made, and that reading writes nothing.
//
// Settings hold text, so an address whose bytes are not valid UTF-8 cannot be kept:
// it is left out of any list assigned, and the operations that add ignore it.
class QuickAccessStore final : public QObject {
    Q_OBJECT
    Q_PROPERTY(QList<qb::FilePath> pinned READ pinned WRITE setPinned NOTIFY pinnedChanged)
    Q_PROPERTY(QList<qb::FilePath> favorites READ favorites WRITE setFavorites NOTIFY favoritesChanged)
    Q_PROPERTY(QList<qb::FilePath> apps READ apps WRITE setApps NOTIFY appsChanged)
    Q_PROPERTY(QList<qb::CustomSection> customSections READ customSections WRITE setCustomSections NOTIFY
            customSectionsChanged)
    Q_PROPERTY(qb::QuickAccessStore::SectionTitles sectionTitles READ sectionTitles WRITE setSectionTitles NOTIFY
            sectionTitlesChanged)
    Q_PROPERTY(QStringList storedOrder READ storedOrder WRITE setStoredOrder NOTIFY storedOrderChanged)
    Q_PROPERTY(std::optional<QString> renamingKey READ renamingKey WRITE setRenamingKey NOTIFY renamingKeyChanged)

public:
    static inline const QString pinnedKey = QStringLiteral("quickAccessPinned");
    static inline const QString favoritesKey = QStringLiteral("favoriteFiles");
    static inline const QString appsKey = QStringLiteral("desktopApps");

    // The process's store, created on first use.
    static QuickAccessStore &shared();

    // Reads the lists. "quickAccessPinned" missing (or not an array of strings) gives
    // the home folder followed by the standard places (Place::standardPlaces, which
    // leaves out folders that fall back to home or repeat one before them); a stored
    // empty array gives no pinned folder. Pinned paths are standardized; favourites and
    // applications are taken as stored. Missing lists are empty. Writes nothing.
    explicit QuickAccessStore(QObject *parent = nullptr);
    ~QuickAccessStore() override;

    // The pinned folders, in display order.
    const QList<FilePath> &pinned() const { return m_pinned; }
    // Stores the list as given (less what cannot be stored) and writes it.
    void setPinned(const QList<FilePath> &pinned);
    // The favourite files, in display order.
    const QList<FilePath> &favorites() const { return m_favorites; }
    void setFavorites(const QList<FilePath> &favorites);
    // The desk's applications (.desktop files), in display order.
    const QList<FilePath> &apps() const { return m_apps; }
    void setApps(const QList<FilePath> &apps);

    // Writes a list as it stands (the setters already do).
    void savePinned() const;
    void saveApps() const;
    static void saveList(const QList<FilePath> &list, const QString &key);

    bool isPinned(const FilePath &folder) const { return m_pinned.contains(folder.standardized()); }
    bool isFavorite(const FilePath &file) const { return m_favorites.contains(file.standardized()); }

    // Appends the standardized folder unless it is pinned already (then nothing is
    // assigned or written).
    void pin(const FilePath &folder);
    // Removes every entry equal to the standardized address; assigns and writes the list
    // even when nothing matched.
    void unpin(const FilePath &folder);
    // Moves the entries at `sources` (positions before the move; those out of range are
    // ignored) together, in their order, to `destination`, a position counted in the
    // list before the move: [A, B, C, D] with {0} to 3 gives [B, C, A, D]. Writes.
    void movePinned(const QList<qsizetype> &sources, qsizetype destination);
    // Removes the first favourite equal to the standardized address, or appends it.
    void toggleFavorite(const FilePath &file);
    // Appends the standardized application unless it is there (then nothing is
    // written).
    void addApp(const FilePath &application);
    // Removes every equal entry; assigns and writes even when nothing matched.
    void removeApp(const FilePath &application);

    // Files an address dropped on the desk or the sidebar by its kind: a name ending in
    // ".desktop" (any letter case) goes to the applications without a look at the disk;
    // a folder (a symlink to one included) is pinned; when the address cannot be read,
    // one written with a trailing "/" counts as a folder; anything else becomes a
    // favourite unless it is one already (never removed here).
    //
    // Whether it is a folder asks its mount, which may not answer: a worker asks, and
    // the address is filed before this returns when the answer comes within
    // windowAnswerLimit (any disk that answers takes far less); otherwise when it comes.
    // Addresses are filed in the order they were added: those added while an answer is
    // late wait for it.
    void add(const FilePath &address);
    // Pins the folders among `paths` (a symlink to one included), in their order;
    // whether any of them is a folder, pinned before or not. Asked of their mounts as
    // add does: when the answer is late, this returns true and they are pinned when it
    // comes.
    bool pinFolders(const QList<FilePath> &paths);

    // Reorders the section's list (quickAccess: pinned, apps: apps, any other:
    // favorites) so that `item` takes the place `target` had: it lands after the target
    // when it moved down, before it when it moved up. The list is assigned and written
    // also when nothing moves (the same entry, or either one missing).
    void moveItem(DeskSection section, const FilePath &item, const FilePath &target);
    // Moves the first entry equal to `item` to the end of the section's list; assigns
    // and writes also when there is none.
    void moveItemToEnd(DeskSection section, const FilePath &item);

    // The name and symbol a pinned row shows for `folder` (compared as given: pinned
    // entries are standardized already). The home folder: its own name and
    // "house.fill"; a standard place: the place's name and symbol; any other folder:
    // its display name (folderDisplayName) and "folder.fill".
    struct Look {
        QString name;
        QString symbol;
        friend bool operator==(const Look &, const Look &) = default;
    };
    static Look pinnedLook(const FilePath &folder);

    // Whether `address` can be written to the settings (its path is valid UTF-8).
    static bool isStorable(const FilePath &address);

    // Sections. Every section has a key: a built-in one's (deskSectionKey) or a custom
    // section's ("custom:" + identifier). Like the lists, each of the three section
    // properties is written the moment it is assigned, before its change signal:
    // "deskCustomSections" an array of {"id", "title", "items"}, "deskSectionTitles"
    // an object of key → title, "deskSectionOrder" the keys joined by ",".
    using CustomSection = qb::CustomSection;
    using SectionTitles = QMap<QString, QString>;
    static inline const QString customSectionsKey = QStringLiteral("deskCustomSections");
    static inline const QString sectionTitlesKey = QStringLiteral("deskSectionTitles");
    static inline const QString sectionOrderKey = QStringLiteral("deskSectionOrder");

    // The sections the user made, in the order they were made.
    const QList<CustomSection> &customSections() const { return m_customSections; }
    void setCustomSections(const QList<CustomSection> &sections);
    // Titles the user gave built-in sections, by key.
    const SectionTitles &sectionTitles() const { return m_sectionTitles; }
    void setSectionTitles(const SectionTitles &titles);
    // The section keys as last written; may name sections that are gone.
    const QStringList &storedOrder() const { return m_storedOrder; }
    void setStoredOrder(const QStringList &order);
    // The key of a section just made, whose title should go into editing; the view
    // that starts editing it sets it back to none. Not stored.
    const std::optional<QString> &renamingKey() const { return m_renamingKey; }
    void setRenamingKey(const std::optional<QString> &key);

    void saveCustomSections() const;
    void saveSectionTitles() const;
    void saveSectionOrder() const;

    // The page order: the stored keys that name a section (in stored order, repeats
    // kept), then every section they leave out: the built-in ones in their order, then
    // the custom ones in the order they were made. Writes nothing.
    QStringList sectionOrder() const;
    // The title to show: a non-empty title the user gave, else a custom section's own
    // title, else `defaultTitle`.
    QString sectionTitle(const QString &key, const QString &defaultTitle) const;
    // Trims the text. A custom section takes it as its title ("Nova seção" when it is
    // empty) and loses any override of its key; any other key gets it as override, or
    // loses its override when it is empty.
    void renameSection(const QString &key, const QString &text);
    // Makes a section "Nova seção", places it right after `after` (first when there is
    // no such key or none is given), stores the whole order, asks for its title to be
    // edited and returns its key.
    QString addSection(const std::optional<QString> &after = std::nullopt);
    // Removes the custom section of `key` and the key from the stored order (both
    // written, also when nothing matched). Titles are left alone.
    void removeSection(const QString &key);
    // Moves a section so that it takes the place `target` had in the page order, and
    // stores the whole order. Nothing happens for the same key or a key not in the order.
    void moveSection(const QString &key, const QString &target);
    // The custom section of `key`, or none.
    std::optional<CustomSection> customSection(const QString &key) const;
    // Appends the standardized address to the custom section of `key`, unless it is
    // there already, there is no such section, or the path is not valid UTF-8.
    void addToSection(const FilePath &address, const QString &key);
    // Removes every equal entry from the custom section of `key` and writes (also when
    // nothing matched); nothing when there is no such section.
    void removeFromSection(const FilePath &address, const QString &key);
    // Moves an entry of the custom section of `key` onto the place of `target` (after it
    // when moved down, before it when moved up), or to the end without a target. Nothing
    // happens, and nothing is written, when the entry or the target is not there or
    // both are the same.
    void moveInSection(const FilePath &address, const std::optional<FilePath> &target, const QString &key);

Q_SIGNALS:
    void pinnedChanged();
    void favoritesChanged();
    void appsChanged();
    void customSectionsChanged();
    void sectionTitlesChanged();
    void storedOrderChanged();
    void renamingKeyChanged();

private:
    // Reads the three section keys; a custom section that cannot be read is left out.
    void loadSections();
    const CustomSection *findCustomSection(const QString &key) const;
    // Runs `change` on the items of the custom section of `key` and writes them when it
    // returns true.
    void changeSectionItems(const QString &key, const std::function<bool(QStringList &)> &change);

    // Files the addresses added, in order, until one waits for a late answer.
    void fileAdded();

    QList<FilePath> listOf(DeskSection section) const;
    void assignList(DeskSection section, const QList<FilePath> &list);

    QList<FilePath> m_pinned;
    QList<FilePath> m_favorites;
    QList<FilePath> m_apps;
    QList<CustomSection> m_customSections;
    SectionTitles m_sectionTitles;
    QStringList m_storedOrder;
    std::optional<QString> m_renamingKey;
    QList<FilePath> m_added; // added and not filed yet
    bool m_addAnswerLate = false; // the first of them waits for its mount
    std::shared_ptr<ReturnPath> m_returnPath;
};

} // namespace qb
