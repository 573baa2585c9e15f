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
#include <QStackedWidget>
#include <QVBoxLayout>
#include <QWindow>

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
    auto *column = new QVBoxLayout(central);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // Before the strip, whose tooltips read the keys of its commands.
    m_commands = new CommandRegistry(*this);
    m_strip = new TabStrip(*m_tabs, *m_commands, central);
    column->addWidget(m_strip);
    m_views = new QStackedWidget(central);
    column->addWidget(m_views, 1);
    setCentralWidget(central);
    m_overlay = new JobOverlay(*this);

    // Each window answers its own model only: the last tab of this strip closes this
    // window.
    connect(m_tabs, &TabsModel::closeWindowRequested, this, &QWidget::close);
    connect(m_tabs, &TabsModel::selectedIDChanged, this, &BrowserWindow::showSelectedTab);
    connect(m_tabs, &TabsModel::tabsChanged, this, [this] {
        // The selected tab's view comes forward before the closed ones go, so that no
        // other tab's view is shown in between.
        showSelectedTab();
        dropClosedTabViews();
    });
    showSelectedTab();
}

BrowserWindow::~BrowserWindow()
{
    // The views go before the tabs they show.
    delete m_views;
}

ExplorerView *BrowserWindow::tabView() const
{
    return static_cast<ExplorerView *>(m_views->currentWidget());
}

ExplorerView *BrowserWindow::viewOf(const ExplorerModel &tab) const
{
    for (int index = 0; index < m_views->count(); ++index) {
        auto *view = static_cast<ExplorerView *>(m_views->widget(index));
        if (&view->model() == &tab)
            return view;
    }
    return nullptr;
}

void BrowserWindow::showSelectedTab()
{
    ExplorerModel *selected = m_tabs->selected();
    ExplorerView *previous = tabView();
    ExplorerView *view = viewOf(*selected);
    if (view && view == previous)
        return;
    const bool hadFocus = previous && previous->isAncestorOf(QApplication::focusWidget());
    m_commands->setTab(selected);
    if (!view) {
        view = new ExplorerView(*selected, *m_tabs->tree(), *m_commands, m_views);
        connect(view, &ExplorerView::sidebarWidthDragged, this, [this](int width) { m_sidebarWidth = width; });
        m_views->addWidget(view);
    }
    if (view->sidebarWidth() != m_sidebarWidth)
        view->setSidebarWidth(m_sidebarWidth);
    m_views->setCurrentWidget(view);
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

void BrowserWindow::dropClosedTabViews()
{
    for (int index = m_views->count() - 1; index >= 0; --index) {
        auto *view = static_cast<ExplorerView *>(m_views->widget(index));
        if (!m_tabs->tabs().contains(&view->model()))
            delete view;
    }
}

void BrowserWindow::focusSelectedTab()
{
    ExplorerView *view = tabView();
    if (!view)
        return;
    // A view just put into the shown window would show only on a later turn of the
    // event loop, and until then the focus would sit on a control nobody sees.
    if (isVisible())
        view->show();
    // The focus goes back where it was in this tab, or to its page the first time.
    if (QWidget *last = view->focusWidget())
        last->setFocus();
    else
        view->focusPage();
}

QList<QWidget *> BrowserWindow::tabStops() const
{
    QList<QWidget *> stops = leftToRight(stopsIn(*m_strip));
    if (ExplorerView *view = tabView()) {
        for (QWidget *area : view->focusAreas()) {
            const bool bar = area == view->addressBar() || area == view->commandBar() || area == view->statusBar();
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
        if (QWindow *handle = windowHandle())
            handle->installEventFilter(this);
        // Otherwise the first widget of the chain, the sidebar, would take the keys.
        focusSelectedTab();
        Q_EMIT firstShown();
    }
}

bool BrowserWindow::eventFilter(QObject *watched, QEvent *event)
{
    // The window system's request to paint is answered at once, ahead of the layouts
    // waiting in the event queue.
    if (event->type() == QEvent::Expose && watched == windowHandle())
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    return QMainWindow::eventFilter(watched, event);
}

} // namespace qb
