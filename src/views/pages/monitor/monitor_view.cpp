#include "views/pages/monitor/monitor_view.h"

#include "monitor/system_monitor.h"
#include "platform/settings/user_defaults.h"
#include "platform/texts/texts.h"
#include "views/pages/analyser/analyser_style.h"
#include "views/pages/monitor/monitor_texts.h"
#include "views/pages/monitor/monitor_widgets.h"
#include "views/pages/monitor/performance_view.h"
#include "views/pages/monitor/processes_view.h"
#include "views/widgets/theme.h"
#include "views/widgets/theme_following.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace qb {

MonitorView::Tab MonitorView::tabFromRaw(const QString &raw)
{
    return raw == rawValue(Tab::processes) ? Tab::processes : Tab::performance;
}

QString MonitorView::rawValue(Tab tab)
{
    return tab == Tab::processes ? QStringLiteral("processes") : QStringLiteral("performance");
}

QString MonitorView::title(Tab tab)
{
    return tab == Tab::processes ? Quillbrook::tr("Processos") : Quillbrook::tr("Desempenho");
}

MonitorView::MonitorView(ExplorerModel &model, SystemMonitor &monitor, QWidget *parent)
    : QWidget(parent), m_model(model), m_monitor(monitor),
      m_tab(tabFromRaw(UserDefaults::shared().string(QLatin1String(tabKey)).value_or(QString())))
{
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);

    auto *header = new QWidget(this);
    header->setBackgroundRole(QPalette::Window);
    header->setAutoFillBackground(true);
    auto *bar = new QHBoxLayout(header);
    bar->setContentsMargins(16, 12, 16, 12);
    bar->setSpacing(14);
    auto *heading = new QHBoxLayout;
    heading->setSpacing(6);
    heading->addWidget(new SymbolLabel(QStringLiteral("gauge.with.dots.needle.67percent"), 20, theme::accent, header));
    auto *title = new QLabel(Quillbrook::tr("Monitor"), header);
    title->setFont(analyser::sizedFont(title->font(), 17, QFont::DemiBold));
    heading->addWidget(title);
    bar->addLayout(heading);
    m_switch = new SegmentedSwitch({{MonitorView::title(Tab::performance), QStringLiteral("waveform.path.ecg")},
                                       {MonitorView::title(Tab::processes), QStringLiteral("list.bullet.rectangle")}},
        header);
    m_switch->setCurrent(int(m_tab));
    connect(m_switch, &SegmentedSwitch::currentChanged, this, [this](int index) { setTab(Tab(index)); });
    bar->addWidget(m_switch);
    bar->addStretch(1);
    m_uptime = new QLabel(header);
    m_uptime->setFont(figureFont(m_uptime->font(), 12, QFont::Normal));
    followPalette(*m_uptime, QPalette::WindowText, theme::secondaryText);
    bar->addWidget(m_uptime);
    m_layout->addWidget(header);
    m_layout->addWidget(analyser::divider(this));
    // Arriving on the page by keyboard lands on its tab switch.
    setFocusProxy(m_switch->button(int(m_tab)));

    refreshUptime();
    buildPage();
    followSamples(m_monitor, this, [this] { refreshUptime(); });
    connect(&UserDefaults::shared(), &UserDefaults::changed, this, [this](const QString &key) {
        if (key == QLatin1String(tabKey))
            followStoredTab();
    });
}

MonitorView::~MonitorView()
{
    // A page closed while on screen sees no hide event first.
    countOut();
}

PerformanceView *MonitorView::performance() const
{
    return qobject_cast<PerformanceView *>(m_page);
}

ProcessesView *MonitorView::processes() const
{
    return qobject_cast<ProcessesView *>(m_page);
}

void MonitorView::setTab(Tab tab)
{
    UserDefaults::shared().setString(QLatin1String(tabKey), rawValue(tab));
    // The stored value may already read as `tab` (an unknown value reads as performance)
    // and then no change is announced.
    followStoredTab();
}

void MonitorView::followStoredTab()
{
    const Tab stored = tabFromRaw(UserDefaults::shared().string(QLatin1String(tabKey)).value_or(QString()));
    if (stored == m_tab)
        return;
    m_tab = stored;
    m_switch->setCurrent(int(m_tab));
    const bool hadFocus = m_switch->hasFocus() || isAncestorOf(focusWidget());
    setFocusProxy(m_switch->button(int(m_tab)));
    buildPage();
    // The next tick takes the first sample with (or without) the process list.
    m_monitor.setWantsProcesses(m_tab == Tab::processes);
    if (hadFocus)
        m_switch->button(int(m_tab))->setFocus(Qt::OtherFocusReason);
}

void MonitorView::buildPage()
{
    // The page swapped out keeps nothing: the next one starts afresh.
    delete m_page;
    if (m_tab == Tab::processes)
        m_page = new ProcessesView(m_model, m_monitor, this);
    else
        m_page = new PerformanceView(m_model, m_monitor, this);
    m_layout->addWidget(m_page, 1);
    // On screen now rather than at the event loop's next turn, so that what is asked of
    // it at once (the keys, a menu placed at a row) finds it there.
    m_page->show();
}

void MonitorView::refreshUptime()
{
    const QString text =
        Quillbrook::tr("Ligado há %1").arg(monitor::uptimeSince(m_monitor.uptimeStart(), QDateTime::currentDateTime()));
    if (text != m_uptime->text())
        m_uptime->setText(text);
}

void MonitorView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (isVisible())
        countIn();
}

void MonitorView::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    countOut();
}

void MonitorView::countIn()
{
    if (m_counted)
        return;
    m_counted = true;
    refreshUptime();
    // Set first, so that the sample taken at once already carries the process list.
    m_monitor.setWantsProcesses(m_tab == Tab::processes);
    m_monitor.start();
}

void MonitorView::countOut()
{
    if (!m_counted)
        return;
    m_counted = false;
    m_monitor.stop();
}

} // namespace qb
