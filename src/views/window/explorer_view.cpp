#include "views/window/explorer_view.h"

#include "desk/quick_access_store.h"
#include "model/explorer_model.h"
#include "model/folder_tree.h"
#include "platform/texts/texts.h"
#include "platform/settings/user_defaults.h"
#include "views/files/file_browser_view.h"
#include "views/files/media_viewer.h"
#include "views/files/preview_pane.h"
#include "views/window/address_bar.h"
#include "views/window/command_bar.h"
#include "views/window/command_registry.h"
#include "views/window/placeholder_page.h"
#include "views/window/sheet_presenter.h"
#include "views/window/sidebar_view.h"
#include "views/window/status_bar.h"
#include "views/window/tab_dialogs.h"

#include <QFrame>
#include <QSplitter>
#include <QStackedWidget>
#include <QVBoxLayout>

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

PlaceholderPage *ExplorerView::placeholder(PlaceholderPage *&page, const QString &title, const QString &description)
{
    if (!page) {
        page = new PlaceholderPage(title, description, m_pages);
        m_pages->addWidget(page);
    }
    return page;
}

void ExplorerView::choosePage()
{
    QWidget *shown = nullptr;
    switch (m_model.page()) {
    case ExplorerModel::Page::diskUsage:
        shown = placeholder(m_diskUsage, Quillbrook::tr("Uso do disco"),
            Quillbrook::tr("Aqui ficará o mapa do que ocupa espaço no disco, por pastas e por categorias."));
        break;
    case ExplorerModel::Page::monitor:
        shown = placeholder(m_monitor, Quillbrook::tr("Monitor"),
            Quillbrook::tr("Aqui ficarão os gráficos de processador, memória, disco e rede e a lista de processos."));
        break;
    case ExplorerModel::Page::desk:
        shown = placeholder(m_desk, Quillbrook::tr("Mesa de trabalho"),
            Quillbrook::tr("Aqui ficarão as pastas fixadas, os favoritos, os aplicativos, os discos e os recentes."));
        break;
    case ExplorerModel::Page::files:
        if (!m_browser) {
            m_browser = new FileBrowserView(m_model, m_pages);
            m_commands->attachFileArea(*m_browser);
            CommandRegistry *commands = m_commands;
            m_browser->setSharedActions([commands](const QString &id) { return commands->action(id); });
            m_pages->addWidget(m_browser);
        }
        shown = m_browser;
        break;
    }
    const bool hadFocus = m_pages->currentWidget() && m_pages->currentWidget()->hasFocus();
    m_pages->setCurrentWidget(shown);
    // Focusing the tab's view focuses its page.
    setFocusProxy(shown);
    if (hadFocus || shown == m_browser)
        shown->setFocus(Qt::OtherFocusReason);
    choosePreviewPane();
}

void ExplorerView::choosePreviewPane()
{
    const bool wanted = UserDefaults::shared().boolean(QStringLiteral("showPreviewPane")).value_or(false)
        && !m_model.isShowingSpecialPage();
    if (wanted && !m_previewPane) {
        m_previewPane = new PreviewPane(m_model, m_splitter);
        m_splitter->addWidget(m_previewPane);
        m_splitter->setStretchFactor(m_splitter->indexOf(m_previewPane), 0);
        QList<int> sizes = m_splitter->sizes();
        sizes.last() = PreviewPane::idealWidth;
        m_splitter->setSizes(sizes);
    } else if (!wanted && m_previewPane) {
        delete std::exchange(m_previewPane, nullptr);
    }
}

} // namespace qb
