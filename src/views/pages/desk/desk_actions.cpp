#include "views/pages/desk/desk_actions.h"

#include "desk/quick_access_store.h"
#include "desk/recent_files.h"
#include "items/media_types.h"
#include "model/explorer_model.h"
#include "platform/desktop/applications.h"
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
const QString addFavouriteCommand = QStringLiteral("desk.addFavorite");
const QString removeRecentCommand = QStringLiteral("desk.removeRecent");
const QString removeFromSectionCommand = QStringLiteral("desk.removeFromSection");
const QString removeAppCommand = QStringLiteral("desk.removeApp");

bool isFolder(const FilePath &path)
{
    const std::optional<FileStatus> status = statPath(path, FollowLinks::yes);
    return status && status->isDirectory();
}

} // namespace

DeskActions::DeskActions(ExplorerModel &model, QuickAccessStore &store, RecentFiles &recents)
    : m_model(model), m_store(store), m_recents(recents)
{
}

void DeskActions::launchApp(const FilePath &launcher) const
{
    if (std::optional<QString> failure = startLauncherFile(launcher))
        m_model.setAlertMessage(failure);
}

bool DeskActions::takesFiles(const FilePath &launcher)
{
    return isTrustedLauncher(launcher);
}

bool DeskActions::openWithApp(const FilePath &launcher, const QList<FilePath> &files) const
{
    if (!takesFiles(launcher))
        return false;
    if (std::optional<QString> failure = openWithLauncherFile(launcher, files))
        m_model.setAlertMessage(failure);
    return true;
}

void DeskActions::openDeskItem(const FilePath &item) const
{
    if (isLauncherFile(item))
        launchApp(item);
    else if (isFolder(item))
        m_model.navigate(item);
    else
        openFile(item);
}

void DeskActions::openFile(const FilePath &file) const
{
    m_recents.record(file);
    if (m_model.openMediaInViewer() && isImageOrVideoFile(file)) {
        m_model.navigate(file.parent());
        m_model.openInViewer(file);
        return;
    }
    const FilePath files[] = {file};
    m_model.openFiles(files);
}

bool DeskActions::dropOnFolder(
    const QList<FilePath> &files, const FilePath &folder, Qt::KeyboardModifiers modifiers) const
{
    return m_model.drop(files, folder, modifiers);
}

bool DeskActions::dropOnTile(
    const QList<FilePath> &files, const FilePath &tile, const QString &key, Qt::KeyboardModifiers modifiers) const
{
    if (isLauncherFile(tile))
        return openWithApp(tile, files);
    if (isFolder(tile))
        return dropOnFolder(files, tile, modifiers);
    for (const FilePath &file : files)
        m_store.addToSection(file, key);
    return true;
}

void DeskActions::openLocation(const FilePath &item) const
{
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
    m_model.setDiskInfoTarget(DiskInfoTarget{QUuid::createUuid(), volume});
}

QList<MenuEntry> DeskActions::fileMenu(const FilePath &file) const
{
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
    const FilePath url = volume.url;
    return {
        MenuEntry::action(openCommand, Quillbrook::tr("Abrir"), [this, url] { m_model.navigate(url); }),
        MenuEntry::action(
            analyseCommand, Quillbrook::tr("Analisar uso do disco"), [this, url] { m_model.showDiskUsage(url); }),
        MenuEntry::action(detailsCommand, Quillbrook::tr("Detalhes do disco…"), [this, url] { showDiskDetails(url); }),
    };
}

} // namespace qb
