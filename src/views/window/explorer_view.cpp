#include "views/window/explorer_view.h"

#include "desk/quick_access_store.h"
#include "model/explorer_model.h"
#include "views/window/accessibility.h"
#include "model/folder_tree.h"
#include "platform/settings/user_defaults.h"
#include "views/files/file_browser_view.h"
#include "views/files/media_player_view.h"
#include "views/files/media_viewer.h"
#include "views/files/preview_pane.h"
#include "views/pages/page_factory.h"
#include "views/window/address_bar.h"
#include "views/window/command_bar.h"
#include "views/window/command_registry.h"
#include "views/window/sheet_presenter.h"
#include "views/window/sidebar_view.h"
#include "views/window/status_bar.h"
#include "views/window/tab_dialogs.h"

#include <QDialog>
#include <QEvent>
#include <QFrame>
#include <QSplitter>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace qb {

ExplorerView::ExplorerView(ExplorerModel &model, FolderTree &tree, CommandRegistry &commands, QWidget *parent)
    : ExplorerView(model, &tree, &commands, nullptr, parent)
{
}

ExplorerView::ExplorerView(ExplorerModel &model, QWidget *parent)
    : ExplorerView(model, nullptr, nullptr, listedTree(), parent)
{
}

std::unique_ptr<FolderTree> ExplorerView::listedTree()
{
    auto tree = std::make_unique<FolderTree>();
    tree->reloadRoots();
    return tree;
}

ExplorerView::ExplorerView(ExplorerModel &model, FolderTree *tree, CommandRegistry *commands,
    std::unique_ptr<FolderTree> ownTree, QWidget *parent)
    : QWidget(parent), m_model(model), m_ownTree(std::move(ownTree)), m_commands(commands)
{
    installAccessibility();
    if (!m_commands) {
        m_commands = new CommandRegistry(*this);
        m_commands->setTab(&m_model);
    }
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_splitter = new QSplitter(Qt::Horizontal, this);
    m_splitter->setChildrenCollapsible(false);
    m_splitter->setHandleWidth(1);
    m_sidebar = new SidebarView(m_model, tree ? *tree : *m_ownTree, QuickAccessStore::shared(), {}, m_splitter);
    m_sidebar->setMinimumWidth(sidebarMinimumWidth);
    m_sidebar->setMaximumWidth(sidebarMaximumWidth);
    m_pages = new QStackedWidget(m_splitter);
    m_pages->setMinimumWidth(pageMinimumWidth);
    m_splitter->addWidget(m_sidebar);
    m_splitter->addWidget(m_pages);
    m_splitter->setStretchFactor(0, 0);
    m_splitter->setStretchFactor(1, 1);
    m_splitter->setSizes({sidebarIdealWidth, 1000});
    connect(m_splitter, &QSplitter::splitterMoved, this, [this](int, int index) {
        if (index == 1)
            Q_EMIT sidebarWidthDragged(sidebarWidth());
    });
    const auto divider = [this, layout] {
        auto *line = new QFrame(this);
        line->setFrameShape(QFrame::HLine);
        line->setFrameShadow(QFrame::Plain);
        line->setForegroundRole(QPalette::Mid);
        layout->addWidget(line);
    };
    m_addressBar = new AddressBar(m_model, *m_commands, this);
    m_commandBar = new CommandBar(m_model, *m_commands, this);
    m_statusBar = new StatusBar(m_model, this);
    layout->addWidget(m_addressBar);
    divider();
    layout->addWidget(m_commandBar);
    divider();
    layout->addWidget(m_splitter, 1);
    divider();
    layout->addWidget(m_statusBar);

    connect(m_addressBar, &AddressBar::pathEditingFinished, this, &ExplorerView::focusPage);
    connect(&m_model, &ExplorerModel::pageChanged, this, &ExplorerView::choosePage);
    // Whichever way a folder was reached (the path field, the sidebar, the history), the
    // keys go to its files.
    connect(&m_model, &ExplorerModel::currentURLChanged, this, &ExplorerView::choosePage);
    choosePage();
    m_dialogs = new TabDialogs(m_model, *this);

    connect(&UserDefaults::shared(), &UserDefaults::changed, this, [this](const QString &key) {
        if (key == QLatin1String("showPreviewPane"))
            choosePreviewPane();
    });
    m_mediaViewer = new MediaViewerOverlay(m_model, *this);
    m_sheets = new SheetPresenter(m_model, *this);
}

ExplorerView::~ExplorerView()
{
    // Before a tree of the view's own goes with the members.
    delete m_sidebar;
}

QWidget *ExplorerView::sidebar() const
{
    return m_sidebar;
}

QWidget *ExplorerView::page() const
{
    return m_pages->currentWidget();
}

void ExplorerView::focusPage()
{
    if (QWidget *shown = page())
        shown->setFocus(Qt::OtherFocusReason);
}

QList<QWidget *> ExplorerView::focusAreas() const
{
    QList<QWidget *> areas{m_addressBar, m_commandBar, m_sidebar, m_pages};
    if (m_previewPane)
        areas.append(m_previewPane);
    areas.append(m_statusBar);
    return areas;
}

FileBrowserView *ExplorerView::browser() const
{
    const auto built = m_builtPages.find(int(ExplorerModel::Page::files));
    return built == m_builtPages.end() ? nullptr : static_cast<FileBrowserView *>(built->second);
}

void ExplorerView::choosePage()
{
    const ExplorerModel::Page page = m_model.page();
    QWidget *&shown = m_builtPages[int(page)];
    if (!shown) {
        CommandRegistry *commands = m_commands;
        const PageContext context{m_model, [commands](const QString &id) { return commands->action(id); },
            [commands](QWidget &area) { commands->attachFileArea(area); }};
        shown = buildPage(page, context, m_pages);
        m_pages->addWidget(shown);
        Q_EMIT pageBuilt(shown);
    }
    const bool hadFocus = m_pages->currentWidget() && m_pages->currentWidget()->hasFocus();
    m_pages->setCurrentWidget(shown);
    // Focusing the tab's view focuses its page.
    setFocusProxy(shown);
    if (hadFocus || page == ExplorerModel::Page::files)
        shown->setFocus(Qt::OtherFocusReason);
    choosePreviewPane();
}

int ExplorerView::sidebarWidth() const
{
    return m_splitter->sizes().value(0);
}

void ExplorerView::setSidebarWidth(int width)
{
    QList<int> sizes = m_splitter->sizes();
    if (sizes.size() < 2)
        return;
    width = std::clamp(width, sidebarMinimumWidth, sidebarMaximumWidth);
    sizes[1] += sizes[0] - width;
    sizes[0] = width;
    m_splitter->setSizes(sizes);
}

bool ExplorerView::event(QEvent *event)
{
    // Only the window's own showing and hiding of this view: minimising the window is
    // not another tab covering this one.
    if (event->type() == QEvent::HideToParent)
        setCovered(true);
    else if (event->type() == QEvent::ShowToParent)
        setCovered(false);
    return QWidget::event(event);
}

void ExplorerView::setCovered(bool covered)
{
    if (!m_dialogs || !m_sheets)
        return; // still being built
    m_dialogs->setPresenting(!covered);
    m_sheets->setPresenting(!covered);
    if (!covered) {
        for (const QPointer<QWidget> &window : std::exchange(m_setAside, {})) {
            if (window)
                window->show();
        }
        return;
    }
    m_addressBar->endPathEditing();
    // Sound from a tab the user cannot see would have no visible way to stop it.
    for (MediaPlayerView *player : findChildren<MediaPlayerView *>())
        player->pause();
    // Windows of their own, such as Quick Look, belong to the tab on screen; dialogs are
    // set aside by their presenters.
    for (QWidget *child : findChildren<QWidget *>()) {
        if (child->isWindow() && child->isVisible() && !qobject_cast<QDialog *>(child)
            && child->windowType() != Qt::Popup) {
            child->hide();
            m_setAside.append(child);
        }
    }
}

void ExplorerView::choosePreviewPane()
{
    const bool wanted = UserDefaults::shared().boolean(QStringLiteral("showPreviewPane")).value_or(false)
        && !m_model.isShowingSpecialPage();
    if (wanted && !m_previewPane) {
        // The pane's width comes out of the page alone: the sidebar keeps the width it
        // has (read before the splitter first makes room for the pane), and the page
        // keeps its minimum, the pane narrowing to its own for that. Before the view is
        // first laid out its widths mean nothing yet: the sidebar and the pane ask for
        // their ideal widths, and the page, which stretches, takes the rest.
        const bool laidOut = m_splitter->isVisible();
        const int sidebar = laidOut ? m_sidebar->width() : sidebarIdealWidth;
        int pane = PreviewPane::idealWidth;
        if (laidOut) {
            const int handles = m_splitter->handleWidth() * m_splitter->count();
            const int room = m_splitter->contentsRect().width() - handles - sidebar - pageMinimumWidth;
            pane = std::clamp(room, PreviewPane::minimumWidth, PreviewPane::idealWidth);
        }
        m_previewPane = new PreviewPane(m_model, m_splitter);
        m_splitter->addWidget(m_previewPane);
        m_splitter->setStretchFactor(m_splitter->indexOf(m_previewPane), 0);
        // Shown before its width is set, so that the splitter's own placing of a newly
        // shown pane comes first and is then corrected.
        m_previewPane->show();
        m_splitter->setSizes({sidebar, pageMinimumWidth, pane});
    } else if (!wanted && m_previewPane) {
        delete std::exchange(m_previewPane, nullptr);
    }
}

} // namespace qb
