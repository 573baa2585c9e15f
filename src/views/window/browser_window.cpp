#include "views/window/browser_window.h"

#include "model/explorer_model.h"
#include "model/tabs_model.h"
#include "views/window/command_registry.h"
#include "views/window/explorer_view.h"
#include "views/window/job_overlay.h"
#include "views/window/tab_strip.h"

#include <QApplication>
#include <QVBoxLayout>

namespace qb {

BrowserWindow::BrowserWindow(QWidget *parent) : QMainWindow(parent), m_tabs(new TabsModel(this))
{
    setAttribute(Qt::WA_DeleteOnClose);
    setMinimumSize(minimumWindowSize);
    resize(defaultSize);
    auto *central = new QWidget(this);
    m_column = new QVBoxLayout(central);
    m_column->setContentsMargins(0, 0, 0, 0);
    m_column->setSpacing(0);
    m_strip = new TabStrip(*m_tabs, central);
    m_column->addWidget(m_strip);
    setCentralWidget(central);
    m_overlay = new JobOverlay(*this);
    m_commands = new CommandRegistry(*this);

    // Each window answers its own model only: the last tab of this strip closes this
    // window.
    connect(m_tabs, &TabsModel::closeWindowRequested, this, &QWidget::close);
    connect(m_tabs, &TabsModel::selectedIDChanged, this, &BrowserWindow::showSelectedTab);
    connect(m_tabs, &TabsModel::tabsChanged, this, [this] {
        if (!m_view || &m_view->model() != m_tabs->selected())
            showSelectedTab();
    });
    showSelectedTab();
}

BrowserWindow::~BrowserWindow()
{
    // The view goes before the tabs it shows.
    delete m_view;
}

void BrowserWindow::showSelectedTab()
{
    ExplorerModel *selected = m_tabs->selected();
    if (m_view && &m_view->model() == selected)
        return;
    const bool hadFocus = m_view && m_view->isAncestorOf(QApplication::focusWidget());
    delete m_view;
    m_commands->setTab(selected);
    m_view = new ExplorerView(*selected, *m_tabs->tree(), *m_commands, centralWidget());
    m_column->addWidget(m_view, 1);
    for (QMetaObject::Connection &connection : m_titleConnections)
        disconnect(connection);
    int next = 0;
    for (auto signal :
        {&ExplorerModel::currentURLChanged, &ExplorerModel::isSearchActiveChanged, &ExplorerModel::pageChanged})
        m_titleConnections[next++] = connect(selected, signal, this, &BrowserWindow::updateTitle);
    updateTitle();
    m_overlay->place();
    if (hadFocus || isVisible())
        m_view->setFocus();
}

void BrowserWindow::updateTitle()
{
    setWindowTitle(m_tabs->selected()->tabTitle());
}

void BrowserWindow::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (!m_shown) {
        m_shown = true;
        Q_EMIT firstShown();
    }
}

} // namespace qb
