#include "views/window/browser_window.h"

#include "model/explorer_model.h"
#include "model/tabs_model.h"
#include "views/window/address_bar.h"
#include "views/window/command_bar.h"
#include "views/window/command_registry.h"
#include "views/window/explorer_view.h"
#include "views/window/job_overlay.h"
#include "views/window/status_bar.h"
#include "views/window/tab_strip.h"

#include <QApplication>
#include <QVBoxLayout>

#include <algorithm>

namespace qb {

namespace {

bool isTabStop(const QWidget &widget)
{
    return (widget.focusPolicy() & Qt::TabFocus) && !widget.focusProxy() && widget.isVisible() && widget.isEnabled();
}

// The stops within `area` (itself included), in the window's focus chain order.
QList<QWidget *> stopsIn(QWidget &area)
{
    QList<QWidget *> stops;
    if (isTabStop(area))
        stops.append(&area);
    QWidget *window = area.window();
    for (QWidget *widget = window->nextInFocusChain(); widget && widget != window;
         widget = widget->nextInFocusChain()) {
        if (area.isAncestorOf(widget) && isTabStop(*widget))
            stops.append(widget);
    }
    return stops;
}

// A bar's stops as they stand from left to right.
QList<QWidget *> leftToRight(QList<QWidget *> stops)
{
    std::stable_sort(stops.begin(), stops.end(), [](const QWidget *a, const QWidget *b) {
        return a->mapTo(a->window(), QPoint()).x() < b->mapTo(b->window(), QPoint()).x();
    });
    return stops;
}

} // namespace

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
        focusSelectedTab();
}

void BrowserWindow::focusSelectedTab()
{
    if (!m_view)
        return;
    // A view just put into the shown window would show only on a later turn of the
    // event loop, and until then the focus would sit on a control nobody sees.
    if (isVisible())
        m_view->show();
    m_view->focusPage();
}

QList<QWidget *> BrowserWindow::tabStops() const
{
    QList<QWidget *> stops = leftToRight(stopsIn(*m_strip));
    if (m_view) {
        for (QWidget *area : m_view->focusAreas()) {
            const bool bar =
                area == m_view->addressBar() || area == m_view->commandBar() || area == m_view->statusBar();
            stops += bar ? leftToRight(stopsIn(*area)) : stopsIn(*area);
        }
    }
    stops += stopsIn(*m_overlay);
    return stops;
}

bool BrowserWindow::focusNextPrevChild(bool next)
{
    const QList<QWidget *> stops = tabStops();
    if (stops.isEmpty())
        return QMainWindow::focusNextPrevChild(next);
    const QWidget *focused = QApplication::focusWidget();
    qsizetype at = -1;
    for (qsizetype index = 0; index < stops.size() && focused; ++index) {
        if (stops.at(index) == focused || stops.at(index)->isAncestorOf(focused))
            at = index;
    }
    const qsizetype count = stops.size();
    const qsizetype target = at < 0 ? (next ? 0 : count - 1) : (at + (next ? 1 : count - 1)) % count;
    stops.at(target)->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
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
        // Otherwise the first widget of the chain, the sidebar, would take the keys.
        focusSelectedTab();
        Q_EMIT firstShown();
    }
}

} // namespace qb
