#pragma once

#include "disk/volume_info.h"
#include "platform/fs/file_path.h"
#include "views/adapters/menu_entry.h"

#include <QList>
#include <QObject>

#include <memory>

namespace qb {

class ExplorerModel;
class QuickAccessStore;
class RecentFiles;
class ReturnPath;

// What opening, dropping on and the menus of desk items do, without widgets.
//
// Applications are launchers started by their path: one that isTrustedLauncher
// refuses is opened as text when clicked and takes no dropped files. Linux shows no
// message of its own when an open fails, so every failure goes to the tab's alert.
//
// What an action must learn from the disk (reading a launcher, whether an item is a
// folder) is asked on a worker, as the item's mount may not answer: the action happens
// when the worker reports, never once these actions are gone; one that would move the
// tab is dropped when the tab has left the page it was asked from meanwhile.
class DeskActions final {
public:
    DeskActions(ExplorerModel &model, QuickAccessStore &store, RecentFiles &recents);
    ~DeskActions();
    DeskActions(const DeskActions &) = delete;
    DeskActions &operator=(const DeskActions &) = delete;

    // Starts the application (or opens an untrusted launcher as text).
    void launchApp(const FilePath &launcher) const;
    // Whether the launcher takes dropped files at all. Asks the disk: a tile learns it
    // on a worker.
    static bool takesFiles(const FilePath &launcher);
    // Hands `files` to the application; nothing is started when it takes none.
    void openWithApp(const FilePath &launcher, const QList<FilePath> &files) const;
    // An item of a section of the user's: a launcher is started, a folder shown in the
    // tab, anything else (an item that cannot be read included) opened as openFile.
    void openDeskItem(const FilePath &item) const;
    // Notes the file among the recent files; an image or video, while the tab opens
    // media in its viewer, is shown there over its folder; anything else goes to its
    // default application.
    void openFile(const FilePath &file) const;
    // Files dropped on a folder: copied or moved into it (Alt or Ctrl held: copied);
    // false when nothing was taken.
    bool dropOnFolder(const QList<FilePath> &files, const FilePath &folder, Qt::KeyboardModifiers modifiers) const;
    // Files dropped on a tile of the section `key`: a launcher opens them, a folder
    // takes them as dropOnFolder, any other tile adds them to the section.
    void dropOnTile(
        const QList<FilePath> &files, const FilePath &tile, const QString &key, Qt::KeyboardModifiers modifiers) const;
    // The tab on the item's folder with the item selected.
    void openLocation(const FilePath &item) const;
    // "Mostrar na pasta": a tab on the item's folder, the item selected.
    void showInFolder(const FilePath &item) const;
    void showDiskDetails(const FilePath &volume) const;

    // The menu of a favourite row, and the first part of a recent row's.
    QList<MenuEntry> fileMenu(const FilePath &file) const;
    // A recent row's: fileMenu, then "Adicionar aos Favoritos" (disabled for a
    // favourite) and "Remover dos Recentes".
    QList<MenuEntry> recentRowMenu(const FilePath &file) const;
    // A tile of the section `key`.
    QList<MenuEntry> tileMenu(const FilePath &item, const QString &key) const;
    // An application tile.
    QList<MenuEntry> appMenu(const FilePath &launcher) const;
    // A volume card.
    QList<MenuEntry> diskMenu(const VolumeInfo &volume) const;

private:
    // Runs `work` on a worker, then `then` with its result here while these actions last.
    template <typename Work, typename Then> void later(Work work, Then then) const;
    // Whether `item` is a folder, asked on a worker; `then` runs while the tab is still
    // on the page it was on now.
    template <typename Then> void whenKnownIfFolder(const FilePath &item, Then then) const;

    ExplorerModel &m_model;
    QuickAccessStore &m_store;
    RecentFiles &m_recents;
    QObject m_answers; // what the workers report arrives here, and goes with it
    std::shared_ptr<ReturnPath> m_returnPath;
};

} // namespace qb
