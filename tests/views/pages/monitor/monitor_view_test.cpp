// The monitor page: its shared tab setting, its header, and how it counts itself into
// the monitor's sampling as it comes on screen and leaves it.
#include "views/pages/monitor/monitor_view.h"

#include "support/drawn_colours.h"
#include "model/explorer_model.h"
#include "monitor_fixture.h"
#include "platform/settings/user_defaults.h"
#include "support/test_dir.h"
#include "support/wait.h"
#include "views/pages/monitor/detail_panes.h"
#include "views/pages/monitor/monitor_texts.h"
#include "views/pages/monitor/monitor_widgets.h"
#include "views/pages/monitor/performance_view.h"
#include "views/pages/monitor/processes_view.h"
#include "views/widgets/contrast.h"
#include "views/widgets/theme.h"
#include "views/widgets/tool_button.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleFactory>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>

using namespace qb;
using qb::test::FedMonitor;
using qb::test::TestDir;
using qb::test::waitUntil;

namespace {

// Members are built in the order they are declared: the folder must exist before the model that
// opens its path, and m_fed before the reference into it.
class MonitorPage : public ::testing::Test {
protected:
    // The tab is a stored setting shared by all pages, so a value left by an earlier test would
    // decide which tab a new page opens on.
    void SetUp() override { UserDefaults::shared().remove(QLatin1String(MonitorView::tabKey)); }

    TestDir m_dir;
    ExplorerModel m_model{m_dir.path()};
    FedMonitor m_fed;
    SystemMonitor &m_monitor = m_fed.monitor;
};

} // namespace

// Follows the viewer count through showing, repeated hiding and showing again. The count must
// change only when the page really appears or disappears, not with each call, or sampling would
// stop too early or never.
TEST_F(MonitorPage, CountsItselfInOnceWhileOnScreen)
{
    QWidget window;
    auto *page = new MonitorView(m_model, m_monitor, &window);
    EXPECT_EQ(m_monitor.viewers(), 0) << "built but not yet seen";
    // Showing the window also shows its child page, which nobody has hidden explicitly.
    window.show();
    EXPECT_TRUE(page->isCounted());
    EXPECT_EQ(m_monitor.viewers(), 1);
    EXPECT_TRUE(m_monitor.isSampling());
    // Waits for samples to be taken, since isSampling() alone does not prove that the timer fires.
    ASSERT_TRUE(waitUntil([&] { return m_fed.samples() >= 2; }));

    // Three calls that each could count the page out: two on the page itself and one on its
    // window.
    page->hide();
    page->hide();
    window.hide();
    EXPECT_EQ(m_monitor.viewers(), 0) << "hidden twice, counted out once";
    EXPECT_FALSE(m_monitor.isSampling());

    // Qt keeps an explicitly hidden child hidden when its window is shown, so it takes the page's
    // own show() to count it in again.
    window.show();
    page->show();
    EXPECT_EQ(m_monitor.viewers(), 1);
    // The page is already visible, so this call must leave the count at 1.
    page->show();
    EXPECT_EQ(m_monitor.viewers(), 1);
}

// Deleting a visible page has to give back its count exactly once, whichever state it is deleted
// in: first goes while shown, second after it was hidden.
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

    // Once the QWidget destructor runs, overrides in MonitorView are no longer reached, so a hide
    // event from there cannot be relied on to count the page out. Deleting the child also takes it
    // out of the window and its layout, so the window does not delete it again.
    delete first;
    EXPECT_EQ(m_monitor.viewers(), 1);
    EXPECT_TRUE(m_monitor.isSampling()) << "the other page still watches";
    second->hide();
    second->hide();
    EXPECT_EQ(m_monitor.viewers(), 0);
    EXPECT_FALSE(m_monitor.isSampling());
    // Deleted while hidden: the count must stay at 0 and not drop to -1, which would let the next
    // page shown go unsampled.
    delete second;
    EXPECT_EQ(m_monitor.viewers(), 0) << "a page already counted out is not counted out again";
}

// Two pages share one monitor and one stored tab. A click in the left window has to reach the
// right page through the setting, and closing one window must not stop the samples of the other.
TEST_F(MonitorPage, PagesOfTwoWindowsShareTheirTabAndSampling)
{
    const ProcessRow child{.pid = 4242, .name = QStringLiteral("filho"), .user = QStringLiteral("—")};
    // Prepared before the windows are shown, so that samples taken by the timer carry a process to
    // list.
    m_fed.setNext(test::withProcesses({child}));
    QWidget one;
    QWidget two;
    auto *left = new MonitorView(m_model, m_monitor, &one);
    auto *right = new MonitorView(m_model, m_monitor, &two);
    one.show();
    two.show();
    ASSERT_NE(left->performance(), nullptr);
    // Both pages stand on the performance tab, so no sample needs the process list.
    EXPECT_FALSE(m_monitor.wantsProcesses());

    // A real click, to go through the same path as the user; the right page is not touched by the
    // test at all.
    left->tabSwitch()->button(int(MonitorView::Tab::processes))->click();
    EXPECT_EQ(UserDefaults::shared().string(QLatin1String(MonitorView::tabKey)), QStringLiteral("processes"));
    EXPECT_EQ(right->tab(), MonitorView::Tab::processes);
    ASSERT_NE(right->processes(), nullptr);
    // A page holds only the view of its current tab: the processes view exists and the performance
    // view is gone, so pointers to it must not be kept across a switch.
    EXPECT_EQ(right->performance(), nullptr);
    EXPECT_TRUE(right->tabSwitch()->button(int(MonitorView::Tab::processes))->isChecked());
    EXPECT_TRUE(m_monitor.wantsProcesses());
    ASSERT_TRUE(waitUntil([&] { return !right->processes()->isWaiting() && !left->processes()->isWaiting(); }))
        << "both pages list the processes of the next samples";

    // Closing the window hides its page, which counts itself out: 2 viewers become 1.
    two.close();
    EXPECT_EQ(m_monitor.viewers(), 1);
    const int before = m_fed.samples();
    // Two further samples are required, so that one already under way when the window closed is
    // not enough.
    ASSERT_TRUE(waitUntil([&] { return m_fed.samples() > before + 1; })) << "the other window keeps sampling";
    one.close();
    EXPECT_FALSE(m_monitor.isSampling());
}

TEST_F(MonitorPage, OpensOnTheStoredTabWithProcessesInTheFirstSample)
{
    // The setting has to be stored before the page is built, because the page picks its tab from
    // it on construction.
    UserDefaults::shared().setString(QLatin1String(MonitorView::tabKey), QStringLiteral("processes"));
    m_fed.setNext(test::withProcesses({ProcessRow{.pid = 7, .name = QStringLiteral("sete")}}));
    QWidget window;
    auto *page = new MonitorView(m_model, m_monitor, &window);
    ASSERT_NE(page->processes(), nullptr);
    window.show();
    ASSERT_TRUE(waitUntil([&] { return m_fed.samples() >= 1; }));
    // Equal counts mean that even the first sample carried the processes: the page asked for them
    // before sampling began, not one sample later.
    EXPECT_EQ(m_fed.samplesWithProcesses(), m_fed.samples());

    // Back to performance: the following samples go without the process list, and the
    // last list stays published.
    page->setTab(MonitorView::Tab::performance);
    EXPECT_FALSE(m_monitor.wantsProcesses());
    ASSERT_NE(page->performance(), nullptr);
    // A gap of two can only come from samples taken without processes, and it still holds if one
    // with them was under way during the switch.
    ASSERT_TRUE(waitUntil([&] { return m_fed.samples() >= m_fed.samplesWithProcesses() + 2; }));
    EXPECT_EQ(m_monitor.processes().size(), 1);
}

TEST_F(MonitorPage, UnknownStoredTabReadsAsPerformance)
{
    UserDefaults::shared().setString(QLatin1String(MonitorView::tabKey), QStringLiteral("graphs"));
    MonitorView page(m_model, m_monitor);
    EXPECT_EQ(page.tab(), MonitorView::Tab::performance);
    EXPECT_NE(page.performance(), nullptr);
    // Choosing the tab the page already shows still writes the setting, so the unknown "graphs" is
    // replaced by a valid name.
    page.setTab(MonitorView::Tab::performance);
    EXPECT_EQ(UserDefaults::shared().string(QLatin1String(MonitorView::tabKey)), QStringLiteral("performance"));
}

// Leaving the processes tab drops its view together with the search typed into it; coming back
// starts with an empty search and the default scope.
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

// Checks contrast by numbers for each side of both switches, under a light and a dark palette: the
// chosen side is told by its fill, the others must have none.
TEST_F(MonitorPage, TheChosenSideOfEachSwitchStandsOutInLightAndDark)
{
    // Fusion gives a palette that does not depend on the desktop's theme. The factory hands over
    // ownership, hence the unique_ptr.
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    // The dark palette starts as a copy of the light one; only the roles listed below are
    // replaced, each for all colour groups.
    QPalette dark = fusion->standardPalette();
    for (const auto &[role, colour] : std::initializer_list<std::pair<QPalette::ColorRole, QColor>>{
             {QPalette::Window, QColor(45, 45, 48)}, {QPalette::WindowText, QColor(230, 230, 230)},
             {QPalette::Base, QColor(30, 30, 32)}, {QPalette::Text, QColor(230, 230, 230)},
             {QPalette::Button, QColor(55, 55, 58)}, {QPalette::ButtonText, QColor(230, 230, 230)},
             {QPalette::Highlight, QColor(42, 130, 218)}, {QPalette::HighlightedText, Qt::white}})
        dark.setColor(role, colour);
    MonitorView page(m_model, m_monitor);
    // The scope switch belongs to the processes view, which exists only on this tab.
    page.setTab(MonitorView::Tab::processes);
    for (const QPalette &colours : {fusion->standardPalette(), dark}) {
        page.setPalette(colours);
        const QColor background = theme::windowBackground(colours);
        for (SegmentedSwitch *choice : {page.tabSwitch(), page.processes()->scopeSwitch()}) {
            const int chosen = choice->current();
            ASSERT_GE(chosen, 0);
            // The switches differ in length: an index with no LabelButton behind it is skipped, so
            // one loop serves both.
            for (int i = 0; i < 3; ++i) {
                auto *side = qobject_cast<LabelButton *>(choice->button(i));
                if (!side)
                    continue;
                SCOPED_TRACE(side->text().toStdString());
                EXPECT_EQ(side->isSelected(), i == chosen);
                if (i == chosen) {
                    // The fill is measured against the page, but the label against the fill it
                    // stands on.
                    EXPECT_GE(theme::contrastRatio(side->fillColour(), background), theme::glyphContrast);
                    EXPECT_GE(theme::contrastRatio(side->labelColour(), side->fillColour()), theme::textContrast);
                } else {
                    // Even with the keys on it, no fill that could read as the choice.
                    side->setFocus(Qt::TabFocusReason);
                    // With a fully transparent fill the label stands directly on the page, so that
                    // is the background its contrast is measured against.
                    EXPECT_EQ(side->fillColour().alpha(), 0);
                    EXPECT_GE(theme::contrastRatio(side->labelColour(), background), theme::textContrast)
                        << side->labelColour().name().toStdString() << " on " << background.name().toStdString();
                }
            }
        }
    }
    // Choosing another side moves the fill.
    page.processes()->setScope(ProcessScope::all);
    EXPECT_TRUE(
        qobject_cast<LabelButton *>(page.processes()->scopeSwitch()->button(int(ProcessScope::all)))->isSelected());
    EXPECT_FALSE(
        qobject_cast<LabelButton *>(page.processes()->scopeSwitch()->button(int(ProcessScope::mine)))->isSelected());
}

TEST_F(MonitorPage, ColouredFiguresDrawInTheirColoursOnThePage)
{
    // The page is filled with the Base colour, and a label that sets no foreground role
    // of its own draws in the one that goes with its inherited background: Text. The
    // figures must draw in the colour they were given all the same.
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *page = new MonitorView(m_model, m_monitor, &window);
    layout->addWidget(page);
    window.resize(1280, 820);
    page->setTab(MonitorView::Tab::performance);
    const qint64 gib = qint64(1) << 30;
    // Level 2 brings the "Aviso" text and the warning, and 5 GiB of swap is 5,368,709,120 bytes,
    // above the limit of 4,000,000,000, so both figures get a tone.
    const Sampler::Snapshot busy =
        test::sample({0.3, 0.1}, {.total = 16 * gib, .app = 8 * gib, .swapUsed = 5 * gib, .pressureLevel = 2});
    // Applied at once for the figures, and also set as the next sample: showing the window starts
    // the timer, whose samples would otherwise replace these values during the checks.
    m_fed.setNext(busy);
    m_monitor.apply(busy);
    window.show();

    using Section = PerformanceView::Section;
    // Switches the section and returns its new pane, or null if it is no DetailPane. The result is
    // good until the next switch, so the memory checks are finished before the cpu pane is asked
    // for.
    const auto pane = [&](Section section) {
        page->performance()->setSection(section);
        // Delivers only the pending layout requests, so the new pane has its sizes before it is
        // drawn, without letting timers run.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        return qobject_cast<DetailPane *>(page->performance()->detail());
    };
    DetailPane *memory = pane(Section::memory);
    ASSERT_NE(memory, nullptr);
    EXPECT_TRUE(test::drawsIn(*memory->header(), monitor::memoryColor())) << "the headline figure";
    StatTile *pressure = memory->tile(QStringLiteral("Pressão de memória"));
    // Taken from the tile rather than from a constant, because a tone's colour depends on the
    // palette and background it is made for.
    const QColor orange = pressure->valueColour();
    ASSERT_TRUE(orange.isValid());
    EXPECT_TRUE(test::drawsIn(*pressure, orange)) << "Aviso";
    // The counterpart of the check above: a tile that drew the figure in its colour but also fell
    // back to the plain text colour would pass the first one alone.
    EXPECT_FALSE(test::drawsIn(*pressure, theme::primaryText(pressure->palette())))
        << "neither the figure nor its caption in the plain text colour";
    StatTile *swap = memory->tile(QStringLiteral("Swap usado"));
    EXPECT_TRUE(test::drawsIn(*swap, swap->valueColour())) << "swap above 4 GB";
    EXPECT_TRUE(test::drawsIn(*qobject_cast<MemoryDetail *>(memory)->warning(), orange)) << "the warning";

    DetailPane *cpu = pane(Section::cpu);
    ASSERT_NE(cpu, nullptr);
    EXPECT_TRUE(test::drawsIn(*cpu->header(), monitor::cpuColor()));
    EXPECT_TRUE(test::drawsIn(*cpu->tile(QStringLiteral("Usuário")), monitor::cpuColor()));
    EXPECT_TRUE(test::drawsIn(*cpu->tile(QStringLiteral("Sistema")), monitor::systemColor()));
}
