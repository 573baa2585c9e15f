#pragma once

#include <QPointer>
#include <QWidget>

#include <map>
#include <memory>

class QSplitter;
class QStackedWidget;

namespace qb {

class AddressBar;
class CommandBar;
class CommandRegistry;
class ExplorerModel;
class FileBrowserView;
class FolderTree;
class MediaViewerOverlay;
class PreviewPane;
class SheetPresenter;
class SidebarView;
class StatusBar;
class TabDialogs;

// The view of one tab below the strip: the address bar and the command bar above the
// sidebar beside the page the tab shows (the model's page(); each page is built by the
// page factory of views/pages the first time it shows) and the preview pane, the status bar
// below them, with the tab's dialogs, sheets and media viewer. Its buttons, menus and
// keys take their actions from the window's command registry. The window keeps one per
// tab for as long as the tab is open, so its scroll positions, selection, column widths
// and panes are where the user left them when the tab comes back. While another tab
// covers it, its questions and sheets wait (the model keeps them asked), a path being
// typed is abandoned, and what it plays is paused.
class ExplorerView final : public QWidget {
    Q_OBJECT

public:
    static constexpr int sidebarMinimumWidth = 170;
    static constexpr int sidebarIdealWidth = 230;
    static constexpr int sidebarMaximumWidth = 380;
    static constexpr int pageMinimumWidth = 420;

    // `tree` is the window's folder tree, which the sidebar shows and shares with the
    // window's other tabs; `commands` the window's registry, which acts on this tab
    // while the window shows it.
    ExplorerView(ExplorerModel &model, FolderTree &tree, CommandRegistry &commands, QWidget *parent = nullptr);
    // A view of its own, outside a window: its sidebar shows a tree of its own, and its
    // keys and buttons a registry of its own.
    explicit ExplorerView(ExplorerModel &model, QWidget *parent = nullptr);
    ~ExplorerView() override;

    ExplorerModel &model() const { return m_model; }
    QSplitter *splitter() const { return m_splitter; }
    QWidget *sidebar() const;
    SidebarView *sidebarView() const { return m_sidebar; }
    // The page showing now.
    QWidget *page() const;
    // Null until the tab first shows a folder.
    FileBrowserView *browser() const;
    TabDialogs &dialogs() const { return *m_dialogs; }
    // Beside the file browser while the setting "showPreviewPane" is on; else null.
    PreviewPane *previewPane() const { return m_previewPane; }
    // The media viewer over the whole tab while the tab's viewerURL is set.
    MediaViewerOverlay &mediaViewer() const { return *m_mediaViewer; }
    SheetPresenter &sheets() const { return *m_sheets; }
    CommandRegistry &commands() const { return *m_commands; }
    AddressBar *addressBar() const { return m_addressBar; }
    CommandBar *commandBar() const { return m_commandBar; }
    StatusBar *statusBar() const { return m_statusBar; }

    // The sidebar's width in the splitter; set within the sidebar's limits, the page
    // taking or giving the difference.
    int sidebarWidth() const;
    void setSidebarWidth(int width);

    // Gives the keyboard to the page: the file view on its current item, or the page
    // shown instead of it.
    void focusPage();
    // The parts Tab walks through, in the order it visits them: the address bar, the
    // command bar, the sidebar, the page, the preview pane and the status bar.
    QList<QWidget *> focusAreas() const;

Q_SIGNALS:
    // The user dragged the sidebar's edge to this width.
    void sidebarWidthDragged(int width);
    // A page's widget was made (each page once, when it is first shown).
    void pageBuilt(QWidget *page);

protected:
    bool event(QEvent *event) override;

private:
    ExplorerView(ExplorerModel &model, FolderTree *tree, CommandRegistry *commands, std::unique_ptr<FolderTree> ownTree,
        QWidget *parent);
    static std::unique_ptr<FolderTree> listedTree();
    void choosePage();
    void choosePreviewPane();
    void setCovered(bool covered);

    ExplorerModel &m_model;
    std::unique_ptr<FolderTree> m_ownTree; // for a view outside a window
    CommandRegistry *m_commands = nullptr;
    QSplitter *m_splitter = nullptr;
    SidebarView *m_sidebar = nullptr;
    QStackedWidget *m_pages = nullptr;
    std::map<int, QWidget *> m_builtPages; // by ExplorerModel::Page
    TabDialogs *m_dialogs = nullptr;
    PreviewPane *m_previewPane = nullptr;
    MediaViewerOverlay *m_mediaViewer = nullptr;
    SheetPresenter *m_sheets = nullptr;
    AddressBar *m_addressBar = nullptr;
    CommandBar *m_commandBar = nullptr;
    StatusBar *m_statusBar = nullptr;
    QList<QPointer<QWidget>> m_setAside; // its own windows, hidden while it is covered
};

} // namespace qb
