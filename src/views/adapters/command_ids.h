#pragma once

#include "items/sort_field.h"
#include "items/view_mode.h"

#include <QString>

// The stable identifiers of the file commands. Context menus, the window's menus, the
// command bar and the keyboard shortcuts all name a command by one of these, so that the
// application's one registry of actions can attach each shortcut to exactly one command.
namespace qb::command {

// The folder and the view
inline constexpr char reload[] = "view.reload";
inline constexpr char goBack[] = "go.back";
inline constexpr char goForward[] = "go.forward";
inline constexpr char goUp[] = "go.up";
inline constexpr char focusAddress[] = "go.focusAddress";
inline constexpr char focusSearch[] = "search.focus";
inline constexpr char viewMenu[] = "view.mode"; // the submenu; each entry is viewMode(mode)
inline constexpr char sortMenu[] = "view.sort"; // the submenu; each entry is sortBy(field)
// Opening
inline constexpr char open[] = "file.open";
inline constexpr char openInNewTab[] = "file.openInNewTab";
inline constexpr char openEnclosingFolder[] = "file.openEnclosingFolder";
inline constexpr char openInViewer[] = "file.openInViewer";
inline constexpr char openWithMenu[] = "file.openWith"; // the submenu; each application is openWith(id)
inline constexpr char openWithOther[] = "file.openWith.other";
inline constexpr char quickLook[] = "file.quickLook";
inline constexpr char openInTerminal[] = "file.openInTerminal";
inline constexpr char reveal[] = "file.reveal";
// Editing
inline constexpr char cut[] = "edit.cut";
inline constexpr char copy[] = "edit.copy";
inline constexpr char paste[] = "edit.paste";
inline constexpr char copyPath[] = "edit.copyPath";
inline constexpr char rename[] = "edit.rename";
inline constexpr char moveToTrash[] = "edit.moveToTrash";
inline constexpr char newMenu[] = "file.new";
inline constexpr char newFolder[] = "file.new.folder";
inline constexpr char newTextDocument[] = "file.new.textDocument";
inline constexpr char undo[] = "edit.undo";
inline constexpr char redo[] = "edit.redo";
// The Trash
inline constexpr char restoreFromTrash[] = "trash.restore";
inline constexpr char emptyTrash[] = "trash.empty";
inline constexpr char requestTrashAccess[] = "trash.requestAccess";
inline constexpr char showTrashFolder[] = "trash.showFolder";
// Desk lists
inline constexpr char pin[] = "desk.pin";
inline constexpr char unpin[] = "desk.unpin";
inline constexpr char toggleFavorite[] = "desk.toggleFavorite";
// Sharing, archives, pages and sheets
inline constexpr char shareMenu[] = "file.share"; // the submenu; each service is share(id)
inline constexpr char compress[] = "file.compress";
inline constexpr char extract[] = "file.extract";
inline constexpr char analyseDiskUsage[] = "file.analyseDiskUsage";
inline constexpr char diskDetails[] = "file.diskDetails";
// The sidebar's folder tree
inline constexpr char refreshTreeNode[] = "tree.refresh";
inline constexpr char properties[] = "file.properties";

// The command bar's menus
inline constexpr char selectAll[] = "edit.selectAll";
inline constexpr char clearSelection[] = "edit.clearSelection";
inline constexpr char sortAscending[] = "view.sort.ascending";
inline constexpr char sortDescending[] = "view.sort.descending";
inline constexpr char showHidden[] = "view.showHidden";
inline constexpr char openMediaInViewer[] = "view.openMediaInViewer";
inline constexpr char showMonitor[] = "page.monitor";
inline constexpr char searchSubfolders[] = "search.subfolders";
inline constexpr char searchContents[] = "search.contents";
inline constexpr char searchDateMenu[] = "search.filter.date"; // each entry is searchFilter(token)
inline constexpr char searchKindMenu[] = "search.filter.kind";
inline constexpr char searchSizeMenu[] = "search.filter.size";
inline constexpr char searchHelpMenu[] = "search.help";
inline constexpr char stopSearch[] = "search.stop";
inline constexpr char closeSearch[] = "search.close";

// The window's own commands
inline constexpr char newWindow[] = "window.new";
inline constexpr char newTab[] = "tab.new";
inline constexpr char closeTab[] = "tab.close";
inline constexpr char nextTab[] = "tab.next";
inline constexpr char previousTab[] = "tab.previous";
inline constexpr char connectServer[] = "tab.connectServer";
inline constexpr char quit[] = "app.quit";
inline constexpr char settings[] = "app.settings";
inline constexpr char permissions[] = "help.permissions";
inline constexpr char website[] = "help.website";
inline constexpr char checkUpdates[] = "help.checkUpdates";
inline constexpr char automaticUpdates[] = "help.automaticUpdates";
inline constexpr char about[] = "help.about";
// Keys that open a menu where the keyboard is: the focused control's context menu, and
// the window's menu bar.
inline constexpr char contextMenu[] = "window.contextMenu";
inline constexpr char menuBar[] = "window.menuBar";

// Identifiers of the entries of the submenus above.
inline QString searchFilter(const QString &token)
{
    return QLatin1String("search.filter:") + token;
}
inline QString viewMode(ViewMode mode)
{
    return QLatin1String(viewMenu) + u'.' + rawValue(mode);
}
inline QString sortBy(SortField field)
{
    return QLatin1String(sortMenu) + u'.' + rawValue(field);
}
inline QString openWith(const QString &applicationId)
{
    return QLatin1String(openWithMenu) + u'.' + applicationId;
}
inline QString share(const QString &serviceId)
{
    return QLatin1String(shareMenu) + u'.' + serviceId;
}

} // namespace qb::command
