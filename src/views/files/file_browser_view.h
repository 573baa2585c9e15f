#pragma once

#include "platform/fs/file_path.h"
#include "views/adapters/browser_content.h"
#include "views/adapters/file_context_menu.h"
#include "views/files/menu_builder.h"

#include <QSet>
#include <QWidget>

#include <memory>
#include <optional>

class QItemSelectionModel;
class QMenu;
class QStackedLayout;

namespace qb {

class ApplicationChooserDialog;
class DetailsView;
class ExplorerModel;
class FileListModel;
class IconGridView;
class NoticeView;
class QuickAccessStore;
class QuickLookWindow;
class SelectionBridge;

// The content area of a browser tab while it shows a folder or search results. It
// shows what BrowserContent decides, in this order: the Trash-access notice, the
// load-error notice, the details table or the icon grid, or an empty state, and
// follows the tab as it changes. Table and grid share one list model and one
// selection, bridged to the tab's.
//
// Around the content: Space (Quick Look, always taken) and Return (opens the selection;
// with nothing selected the key travels on), drops on the empty area (refused during a
// search), the context menus, and the Quick Look window.
//
// Focusing the view focuses what it shows (the table, the grid or the notice). Each
// folder listed puts the current item on the folder just left when it is listed there
// (after Up or Back), else on the lone selected item, else on the first item, so the
// arrow keys always start from somewhere. The commands' keys and the
// context menus' shared entries come from the window's registry of actions.
class FileBrowserView final : public QWidget {
    Q_OBJECT

public:
    explicit FileBrowserView(ExplorerModel &model, QWidget *parent = nullptr);
    ~FileBrowserView() override;

    ExplorerModel &model() const { return m_model; }
    const BrowserContent &content() const { return m_content; }
    // The widget showing now (the table, the grid or the notice).
    QWidget *contentWidget() const;
    // Made when first shown; null before.
    DetailsView *detailsView() const { return m_details; }
    IconGridView *iconGridView() const { return m_grid; }
    NoticeView *noticeView() const { return m_notice; }
    FileListModel &listModel() const { return *m_list; }

    // How "Mostrar na pasta" shows items; by default revealInTab: new tabs on their
    // folders, or this tab itself when it cannot open tabs.
    void setRevealItems(RevealItems reveal) { m_reveal = std::move(reveal); }

    // The menu of `items` (the background menu for none), as plain entries.
    QList<MenuEntry> contextMenuEntries(const QSet<FilePath> &items) const;
    // The actions of the registry, by command: a context menu shows them in place of
    // its own entries with the same command, so the menu, the bar and the keys agree.
    void setSharedActions(SharedActions actions) { m_sharedActions = std::move(actions); }
    // The menu of `items` as it is shown (the caller owns it): with the shared actions
    // when `items` is the selection (none for the background menu).
    QMenu *contextMenu(const QSet<FilePath> &items);

    // Return: opens the selection; false (the key travels on) when nothing is selected.
    [[nodiscard]] bool openSelection();

Q_SIGNALS:
    // After the content changed kind (notice, table, grid, empty state).
    void contentChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void refreshContent();
    void placeCurrentItem();
    void showContextMenu(const QSet<FilePath> &items, const QPoint &globalPosition);
    void runNoticeAction(const QString &command);
    DetailsView &details();
    IconGridView &grid();

    ExplorerModel &m_model;
    QuickAccessStore &m_quickAccess;
    FileListModel *m_list = nullptr;
    QItemSelectionModel *m_selection = nullptr;
    SelectionBridge *m_bridge = nullptr;
    QStackedLayout *m_stack = nullptr;
    NoticeView *m_notice = nullptr;
    DetailsView *m_details = nullptr;
    IconGridView *m_grid = nullptr;
    QuickLookWindow *m_quickLook = nullptr;
    std::unique_ptr<ApplicationChooserDialog> m_chooser;
    BrowserContent m_content;
    std::optional<FilePath> m_listedFolder; // the folder the tab shows
    std::optional<FilePath> m_leftFolder; // the one it showed before

    RevealItems m_reveal;
    SharedActions m_sharedActions;
};

} // namespace qb
