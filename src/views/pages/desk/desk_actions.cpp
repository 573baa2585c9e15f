/*
 * Carries out what the desk's items and menus ask for by passing it on to the tab's model, the
 * quick access store or the recent files. Questions for the disk go through `later`, which runs
 * one callable on a worker and hands its result to a second one back here; `whenKnownIfFolder`
 * builds on it and discards the answer if the tab has moved. The menus hold no logic of their own:
 * their entries copy the paths, capture a bare `this` and call back into this object or its model
 * and stores, so it must outlive the menus it builds.
 */
#include "views/pages/desk/desk_actions.h"

#include "desk/quick_access_store.h"
#include "desk/recent_files.h"
#include "items/media_types.h"
#include "model/explorer_model.h"
#include "platform/desktop/applications.h"
#include "platform/fs/detached_work.h"
#include "platform/fs/file_status.h"
#include "platform/texts/texts.h"
#include "views/adapters/command_ids.h"
#include "views/adapters/file_context_menu.h"

namespace qb {

namespace {

// Desk commands without a shared action: their menus run them directly.
const QString openCommand = QLatin1String(command::open);
const QString locationCommand = QLatin1String(command::openEnclosingFolder);
const QString terminalCommand = QLatin1String(command::openInTerminal);
const QString favouriteCommand = QLatin1String(command::toggleFavorite);
const QString copyPathCommand = QLatin1String(command::copyPath);
const QString revealCommand = QLatin1String(command::reveal);
const QString analyseCommand = QLatin1String(command::analyseDiskUsage);
const QString detailsCommand = QLatin1String(command::diskDetails);
// In a recent row's menu this entry stands beside the favourite toggle of `fileMenu`, so it
// carries an identifier of its own.
const QString addFavouriteCommand = QStringLiteral("desk.addFavorite");
const QString removeRecentCommand = QStringLiteral("desk.removeRecent");
const QString removeFromSectionCommand = QStringLiteral("desk.removeFromSection");
const QString removeAppCommand = QStringLiteral("desk.removeApp");

// Follows links, so a link to a folder counts as one. An item whose status cannot be had gives
// false, which sends callers down their branch for files. It reads the disk, so it is called only
// from work handed to `later`.
bool isFolder(const FilePath &path)
{
    const std::optional<FileStatus> status = statPath(path, FollowLinks::yes);
    return status && status->isDirectory();
}

} // namespace

// `m_returnPath` is given the address of `m_answers`, which is therefore declared before it:
// members are built in order of declaration and destroyed in reverse.
DeskActions::DeskActions(ExplorerModel &model, QuickAccessStore &store, RecentFiles &recents)
    : m_model(model), m_store(store), m_recents(recents), m_returnPath(std::make_shared<ReturnPath>(&m_answers))
{
}

DeskActions::~DeskActions()
{
    // Closed while the members still exist: pending answers capture a bare `this` and rely on this
    // call to keep them from running later.
    m_returnPath->close();
}

// `work` runs on another thread, so it must own what it uses: the callers here capture paths by
// value and never `this`. `then` may use `this`, as it runs only while the return path is open.
template <typename Work, typename Then> void DeskActions::later(Work work, Then then) const
{
    runDetached(m_returnPath, std::move(work), std::move(then));
}

template <typename Then> void DeskActions::whenKnownIfFolder(const FilePath &item, Then then) const
{
    // Page and folder are noted when the question is asked and compared when the answer comes.
    // Asked in folder A and answered after the user has moved to B, `then` does not run at all, so
    // whatever it would have done, opening a file or filling a section included, is dropped with
    // it.
    later([item] { return isFolder(item); },
        [this, then = std::move(then), page = m_model.page(), folder = m_model.currentURL()](bool folderAnswer) {
            // The user has gone elsewhere: the tab does not move under them.
            if (m_model.page() != page || m_model.currentURL() != folder)
                return;
            then(folderAnswer);
        });
}

void DeskActions::launchApp(const FilePath &launcher) const
{
    later([launcher] { return startLauncherFile(launcher); },
        [this](const std::optional<QString> &failure) {
            // An empty optional means there is nothing to tell. The tab's place is not compared as
            // in `whenKnownIfFolder`, since the answer only sets an alert.
            if (failure)
                m_model.setAlertMessage(failure);
        });
}

bool DeskActions::takesFiles(const FilePath &launcher)
{
    return isTrustedLauncher(launcher);
}

void DeskActions::openWithApp(const FilePath &launcher, const QList<FilePath> &files) const
{
    later(
        [launcher, files]() -> std::optional<QString> {
            // Asked here because it reads the disk and this callable is already on the worker. A
            // refusal returns the same empty optional as a success, so it raises no alert.
            if (!takesFiles(launcher))
                return std::nullopt;
            return openWithLauncherFile(launcher, files);
        },
        [this](const std::optional<QString> &failure) {
            if (failure)
                m_model.setAlertMessage(failure);
        });
}

void DeskActions::openDeskItem(const FilePath &item) const
{
    // Launchers are sorted out first and never reach the folder question. For the rest, if the tab
    // moves before the answer, neither branch runs and the file is not recorded as recent either.
    if (isLauncherFile(item)) {
        launchApp(item);
        return;
    }
    whenKnownIfFolder(item, [this, item](bool folder) {
        if (folder)
            m_model.navigate(item);
        else
            openFile(item);
    });
}

void DeskActions::openFile(const FilePath &file) const
{
    // Recorded before anything is known of the outcome, so a file that then fails to open has been
    // noted too.
    m_recents.record(file);
    // Only a file meant for the viewer needs the folder question; the others go to `openFiles`
    // without waiting for a worker.
    if (!m_model.openMediaInViewer() || !isImageOrVideoName(file)) {
        const FilePath files[] = {file};
        m_model.openFiles(files);
        return;
    }
    // A folder may bear a picture's name.
    whenKnownIfFolder(file, [this, file](bool folder) {
        if (folder) {
            const FilePath files[] = {file};
            m_model.openFiles(files);
            return;
        }
        // The folder comes first, then the viewer over it.
        m_model.navigate(file.parent());
        m_model.openInViewer(file);
    });
}

bool DeskActions::dropOnFolder(
    const QList<FilePath> &files, const FilePath &folder, Qt::KeyboardModifiers modifiers) const
{
    return m_model.drop(files, folder, modifiers);
}

void DeskActions::dropOnTile(
    const QList<FilePath> &files, const FilePath &tile, const QString &key, Qt::KeyboardModifiers modifiers) const
{
    if (isLauncherFile(tile)) {
        openWithApp(tile, files);
        return;
    }
    // A tile that cannot be read counts as no folder, so the files join the section instead of
    // being copied or moved.
    whenKnownIfFolder(tile, [this, files, tile, key, modifiers](bool folder) {
        if (folder) {
            (void)dropOnFolder(files, tile, modifiers);
            return;
        }
        for (const FilePath &file : files)
            m_store.addToSection(file, key);
    });
}

void DeskActions::openLocation(const FilePath &item) const
{
    // Standardized once, so that the folder shown and the item selected come from the same form of
    // the path.
    const FilePath standardized = item.standardized();
    m_model.navigate(standardized.parent());
    m_model.setSelection({standardized});
}

void DeskActions::showInFolder(const FilePath &item) const
{
    revealInTab(m_model, {item});
}

void DeskActions::showDiskDetails(const FilePath &volume) const
{
    // The fresh identifier makes each request a distinct target, even when the same volume is
    // asked for twice in a row.
    m_model.setDiskInfoTarget(DiskInfoTarget{QUuid::createUuid(), volume});
}

QList<MenuEntry> DeskActions::fileMenu(const FilePath &file) const
{
    // Chooses the label only; both labels run the same toggle.
    const bool favourite = m_store.isFavorite(file);
    return {
        MenuEntry::action(openCommand, Quillbrook::tr("Abrir"), [this, file] { openFile(file); }),
        MenuEntry::action(
            locationCommand, Quillbrook::tr("Abrir local do arquivo"), [this, file] { openLocation(file); }),
        MenuEntry::action(
            terminalCommand, Quillbrook::tr("Abrir no Terminal"), [this, file] { m_model.openInTerminal(file); }),
        MenuEntry::action(favouriteCommand,
            favourite ? Quillbrook::tr("Remover dos Favoritos") : Quillbrook::tr("Adicionar aos Favoritos"),
            [this, file] { m_store.toggleFavorite(file); }),
        MenuEntry::divider(),
        MenuEntry::action(
            copyPathCommand, Quillbrook::tr("Copiar caminho"), [this, file] { m_model.copyPaths({file}); }),
        MenuEntry::action(revealCommand, Quillbrook::tr("Mostrar na pasta"), [this, file] { showInFolder(file); }),
    };
}

QList<MenuEntry> DeskActions::recentRowMenu(const FilePath &file) const
{
    QList<MenuEntry> entries = fileMenu(file);
    MenuEntry add = MenuEntry::action(
        addFavouriteCommand, Quillbrook::tr("Adicionar aos Favoritos"), [this, file] { m_store.toggleFavorite(file); });
    // The action is a toggle, so it must be disabled for a favourite: there it would remove the
    // file instead of adding it.
    add.enabled = !m_store.isFavorite(file);
    entries.append(add);
    entries.append(MenuEntry::action(
        removeRecentCommand, Quillbrook::tr("Remover dos Recentes"), [this, file] { m_recents.remove(file); }));
    return entries;
}

QList<MenuEntry> DeskActions::tileMenu(const FilePath &item, const QString &key) const
{
    return {
        MenuEntry::action(openCommand, Quillbrook::tr("Abrir"), [this, item] { openDeskItem(item); }),
        MenuEntry::action(locationCommand, Quillbrook::tr("Abrir local"), [this, item] { openLocation(item); }),
        MenuEntry::action(revealCommand, Quillbrook::tr("Mostrar na pasta"), [this, item] { showInFolder(item); }),
        MenuEntry::action(
            copyPathCommand, Quillbrook::tr("Copiar caminho"), [this, item] { m_model.copyPaths({item}); }),
        MenuEntry::divider(),
        MenuEntry::action(removeFromSectionCommand, Quillbrook::tr("Remover da seção"),
            [this, item, key] { m_store.removeFromSection(item, key); }),
    };
}

QList<MenuEntry> DeskActions::appMenu(const FilePath &launcher) const
{
    return {
        MenuEntry::action(openCommand, Quillbrook::tr("Abrir"), [this, launcher] { launchApp(launcher); }),
        MenuEntry::action(
            revealCommand, Quillbrook::tr("Mostrar na pasta"), [this, launcher] { showInFolder(launcher); }),
        MenuEntry::divider(),
        MenuEntry::action(removeAppCommand, Quillbrook::tr("Remover da Mesa de trabalho"),
            [this, launcher] { m_store.removeApp(launcher); }),
    };
}

QList<MenuEntry> DeskActions::diskMenu(const VolumeInfo &volume) const
{
    // Copied so that the entries own the path: `volume` is a reference that may be gone when one
    // of them is chosen.
    const FilePath url = volume.url;
    return {
        MenuEntry::action(openCommand, Quillbrook::tr("Abrir"), [this, url] { m_model.navigate(url); }),
        MenuEntry::action(
            analyseCommand, Quillbrook::tr("Analisar uso do disco"), [this, url] { m_model.showDiskUsage(url); }),
        MenuEntry::action(detailsCommand, Quillbrook::tr("Detalhes do disco…"), [this, url] { showDiskDetails(url); }),
    };
}

} // namespace qb
