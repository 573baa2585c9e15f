// The monitor page: its shared tab setting, its header, and how it counts itself into
// the monitor's sampling as it comes on screen and leaves it.
#include "views/pages/monitor/monitor_view.h"

#include "model/explorer_model.h"
#include "monitor_fixture.h"
#include "platform/settings/user_defaults.h"
#include "support/test_dir.h"
#include "support/wait.h"
#include "views/pages/monitor/monitor_widgets.h"
#include "views/pages/monitor/performance_view.h"
#include "views/pages/monitor/processes_view.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>

using namespace qb;
using qb::test::FedMonitor;
using qb::test::TestDir;
using qb::test::waitUntil;

namespace {

class MonitorPage : public ::testing::Test {
protected:
    void SetUp() override { UserDefaults::shared().remove(QLatin1String(MonitorView::tabKey)); }

    TestDir m_dir;
    ExplorerModel m_model{m_dir.path()};
    FedMonitor m_fed;
    SystemMonitor &m_monitor = m_fed.monitor;
};

} // namespace

TEST_F(MonitorPage, CountsItselfInOnceWhileOnScreen)
{
    QWidget window;
    auto *page = new MonitorView(m_model, m_monitor, &window);
    EXPECT_EQ(m_monitor.viewers(), 0) << "built but not yet seen";
    window.show();
    EXPECT_TRUE(page->isCounted());
    EXPECT_EQ(m_monitor.viewers(), 1);
    EXPECT_TRUE(m_monitor.isSampling());
    ASSERT_TRUE(waitUntil([&] { return m_fed.samples() >= 2; }));

    page->hide();
    page->hide();
    window.hide();
    EXPECT_EQ(m_monitor.viewers(), 0) << "hidden twice, counted out once";
    EXPECT_FALSE(m_monitor.isSampling());

    window.show();
    page->show();
    EXPECT_EQ(m_monitor.viewers(), 1);
    page->show();
    EXPECT_EQ(m_monitor.viewers(), 1);
}

TEST_F(MonitorPage, DestroyedWhileShownLeavesNoTimerAndStopsNoOtherPage)
{
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *first = new MonitorView(m_model, m_monitor, &window);
    auto *second = new MonitorView(m_model, m_monitor, &window);
    layout->addWidget(first);
    layout->addWidget(second);
    window.show();
    EXPECT_EQ(m_monitor.viewers(), 2);

    delete first;
    EXPECT_EQ(m_monitor.viewers(), 1);
    EXPECT_TRUE(m_monitor.isSampling()) << "the other page still watches";
    second->hide();
    second->hide();
    EXPECT_EQ(m_monitor.viewers(), 0);
    EXPECT_FALSE(m_monitor.isSampling());
    delete second;
    EXPECT_EQ(m_monitor.viewers(), 0) << "a page already counted out is not counted out again";
}

TEST_F(MonitorPage, PagesOfTwoWindowsShareTheirTabAndSampling)
{
    const ProcessRow child{.pid = 4242, .name = QStringLiteral("filho"), .user = QStringLiteral("—")};
    m_fed.setNext(test::withProcesses({child}));
    QWidget one;
    QWidget two;
    auto *left = new MonitorView(m_model, m_monitor, &one);
    auto *right = new MonitorView(m_model, m_monitor, &two);
    one.show();
    two.show();
    ASSERT_NE(left->performance(), nullptr);
    EXPECT_FALSE(m_monitor.wantsProcesses());

    left->tabSwitch()->button(int(MonitorView::Tab::processes))->click();
    EXPECT_EQ(UserDefaults::shared().string(QLatin1String(MonitorView::tabKey)), QStringLiteral("processes"));
    EXPECT_EQ(right->tab(), MonitorView::Tab::processes);
    ASSERT_NE(right->processes(), nullptr);
    EXPECT_EQ(right->performance(), nullptr);
    EXPECT_TRUE(right->tabSwitch()->button(int(MonitorView::Tab::processes))->isChecked());
    EXPECT_TRUE(m_monitor.wantsProcesses());
    ASSERT_TRUE(waitUntil([&] { return !right->processes()->isWaiting() && !left->processes()->isWaiting(); }))
        << "both pages list the processes of the next samples";

    two.close();
    EXPECT_EQ(m_monitor.viewers(), 1);
    const int before = m_fed.samples();
    ASSERT_TRUE(waitUntil([&] { return m_fed.samples() > before + 1; })) << "the other window keeps sampling";
    one.close();
    EXPECT_FALSE(m_monitor.isSampling());
}

TEST_F(MonitorPage, OpensOnTheStoredTabWithProcessesInTheFirstSample)
{
    UserDefaults::shared().setString(QLatin1String(MonitorView::tabKey), QStringLiteral("processes"));
    m_fed.setNext(test::withProcesses({ProcessRow{.pid = 7, .name = QStringLiteral("sete")}}));
    QWidget window;
    auto *page = new MonitorView(m_model, m_monitor, &window);
    ASSERT_NE(page->processes(), nullptr);
    window.show();
    ASSERT_TRUE(waitUntil([&] { return m_fed.samples() >= 1; }));
    EXPECT_EQ(m_fed.samplesWithProcesses(), m_fed.samples());

    // Back to performance: the following samples go without the process list, and the
    // last list stays published.
    page->setTab(MonitorView::Tab::performance);
    EXPECT_FALSE(m_monitor.wantsProcesses());
    ASSERT_NE(page->performance(), nullptr);
    ASSERT_TRUE(waitUntil([&] { return m_fed.samples() >= m_fed.samplesWithProcesses() + 2; }));
    EXPECT_EQ(m_monitor.processes().size(), 1);
}

TEST_F(MonitorPage, UnknownStoredTabReadsAsPerformance)
{
    UserDefaults::shared().setString(QLatin1String(MonitorView::tabKey), QStringLiteral("graphs"));
    MonitorView page(m_model, m_monitor);
    EXPECT_EQ(page.tab(), MonitorView::Tab::performance);
    EXPECT_NE(page.performance(), nullptr);
    page.setTab(MonitorView::Tab::performance);
    EXPECT_EQ(UserDefaults::shared().string(QLatin1String(MonitorView::tabKey)), QStringLiteral("performance"));
}

TEST_F(MonitorPage, SwitchingBackBuildsAFreshProcessesPage)
{
    MonitorView page(m_model, m_monitor);
    page.setTab(MonitorView::Tab::processes);
    page.processes()->setSearch(QStringLiteral("abc"));
    page.setTab(MonitorView::Tab::performance);
    page.setTab(MonitorView::Tab::processes);
    EXPECT_TRUE(page.processes()->searchField()->text().isEmpty());
    EXPECT_EQ(page.processes()->filter().scope(), ProcessScope::mine);
}

TEST_F(MonitorPage, HeaderShowsTheUptime)
{
    MonitorView page(m_model, m_monitor);
    EXPECT_TRUE(page.uptimeLabel()->text().startsWith(QStringLiteral("Ligado há ")));
    EXPECT_TRUE(page.uptimeLabel()->text().contains(QStringLiteral(" h"))) << page.uptimeLabel()->text().toStdString();
}
