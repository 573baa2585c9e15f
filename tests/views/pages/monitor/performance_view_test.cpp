// The performance tab: the shared section setting, the cards' figures and sparklines,
// and the detail panes with their charts, tiles and volume rows.
#include "views/pages/monitor/performance_view.h"

#include "disk/disk_info_target.h"
#include "model/explorer_model.h"
#include "support/drawn_colours.h"
#include "monitor_fixture.h"
#include "platform/settings/user_defaults.h"
#include "platform/texts/size_format.h"
#include "platform/fs/detached_work.h"
#include "support/event_loop_stalls.h"
#include "support/hanging_mount.h"
#include "support/test_dir.h"
#include "support/wait.h"
#include "views/pages/monitor/big_chart.h"
#include "views/pages/monitor/detail_panes.h"
#include "views/pages/monitor/memory_composition.h"
#include "views/pages/monitor/monitor_texts.h"
#include "views/pages/monitor/monitor_widgets.h"
#include "views/pages/monitor/section_card.h"
#include "views/widgets/theme.h"

#include <QChart>
#include <QChartView>
#include <QCoreApplication>
#include <QGraphicsLineItem>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsTextItem>
#include <QLineSeries>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <algorithm>

using namespace qb;
using qb::test::EventLoopStalls;
using qb::test::HangingMount;
using qb::test::TestDir;

namespace {

// The model reads the folder's path and m_monitor refers into m_fed, so the order of these members
// has to stay as it is.
class PerformancePage : public ::testing::Test {
protected:
    // The section is stored and shared between pages; without this, one test's choice would open
    // the next test's pages on another pane.
    void SetUp() override { UserDefaults::shared().remove(QLatin1String(PerformanceView::sectionKey)); }

    TestDir m_dir;
    ExplorerModel m_model{m_dir.path()};
    test::FedMonitor m_fed;
    SystemMonitor &m_monitor = m_fed.monitor;
};

using Section = PerformanceView::Section;

// The Qt Charts chart the chart module drew for `chart`.
QChart *drawnChart(const BigChart &chart)
{
    // Without the chart module there is no QChartView to find; null lets the caller's assertion
    // stop the test instead of crashing it.
    auto *view = chart.findChild<QChartView *>();
    return view ? view->chart() : nullptr;
}

} // namespace

// Two pages live side by side. The stored name "gpu" matches no section and reads as cpu; a click
// on one page then writes the setting, and the other page follows it without being touched.
TEST_F(PerformancePage, SectionIsSharedAndUnknownValuesReadAsCpu)
{
    UserDefaults::shared().setString(QLatin1String(PerformanceView::sectionKey), QStringLiteral("gpu"));
    PerformanceView page(m_model, m_monitor);
    PerformanceView other(m_model, m_monitor);
    EXPECT_EQ(page.section(), Section::cpu);
    EXPECT_TRUE(page.card(Section::cpu)->isSelected());
    EXPECT_NE(qobject_cast<CpuDetail *>(page.detail()), nullptr);

    page.card(Section::memory)->click();
    EXPECT_EQ(UserDefaults::shared().string(QLatin1String(PerformanceView::sectionKey)), QStringLiteral("memory"));
    EXPECT_TRUE(page.card(Section::memory)->isSelected());
    EXPECT_FALSE(page.card(Section::cpu)->isSelected());
    EXPECT_NE(qobject_cast<MemoryDetail *>(page.detail()), nullptr);
    EXPECT_NE(qobject_cast<MemoryDetail *>(other.detail()), nullptr) << "every page follows";

    const SectionCard *memory = page.card(Section::memory);
    // The selected card is told by three things: its section's colour at 12% for the fill, at 70%
    // for the edge, and an edge of 1.5 instead of 1.
    EXPECT_EQ(memory->fillColour(), theme::withOpacity(monitor::memoryColor(), 0.12f));
    EXPECT_EQ(memory->edgeColour(), theme::withOpacity(monitor::memoryColor(), 0.7f));
    EXPECT_EQ(memory->edgeWidth(), 1.5);
    EXPECT_EQ(page.card(Section::cpu)->edgeWidth(), 1.0);
}

// Applies three samples by hand, without showing the page, so that the values and the length of
// each history are known exactly.
TEST_F(PerformancePage, CardsReadEachSample)
{
    PerformanceView page(m_model, m_monitor);
    EXPECT_EQ(page.card(Section::memory)->value(), QStringLiteral("0%")) << "a total of 0";
    EXPECT_TRUE(page.card(Section::disk)->history().isEmpty());

    Sampler::Snapshot snapshot =
        test::sample({0.123, 0.05}, {.total = 16LL << 30, .app = 4LL << 30, .wired = 2LL << 30}, {0.5, 0});
    // Each apply adds one entry to every history, also where the figures did not change; the cpu
    // history therefore ends with three entries.
    m_monitor.apply(snapshot);
    snapshot.disk = {0.2, 0};
    m_monitor.apply(snapshot);
    snapshot.disk = {0, 0};
    // The card shows the sum and the detail line its parts: 1,536.9 + 1,000 is cut to 2,536 and
    // reads 3 KB/s, next to 2 KB/s and 1 KB/s.
    snapshot.network = {1536.9, 1000};
    m_monitor.apply(snapshot);

    EXPECT_EQ(page.card(Section::cpu)->value(), QStringLiteral("17%"));
    EXPECT_EQ(page.card(Section::cpu)->detail(), QStringLiteral("%1 núcleos").arg(m_monitor.coreCount()));
    // 4 and 2 of 16 GiB are 0.375, which rounds up to 38%.
    EXPECT_EQ(page.card(Section::memory)->value(), QStringLiteral("38%"));
    EXPECT_EQ(page.card(Section::memory)->detail(), QStringLiteral("6 GB de 16 GB"));
    EXPECT_EQ(page.card(Section::disk)->history(), (QList<double>{0.5, 0.2, 0})) << "divided by 1, not by 0.5";
    EXPECT_EQ(page.card(Section::network)->value(), QStringLiteral("3 KB/s"));
    EXPECT_EQ(page.card(Section::network)->detail(), QStringLiteral("↓ 2 KB/s · ↑ 1 KB/s"));
    EXPECT_EQ(page.card(Section::cpu)->history().size(), 3);
}

// Uses one chart that scales to its data and one with a fixed top, and looks at the points the
// chart holds, not at what is painted.
TEST_F(PerformancePage, ChartsPadTheirWindowAndScaleToTheData)
{
    BigChart chart(
        {{QStringLiteral("a"), Qt::red}, {QStringLiteral("b"), Qt::blue}}, std::nullopt, monitor::formatRate);
    EXPECT_DOUBLE_EQ(chart.top(), 1.15) << "before any sample";
    QList<double> ten;
    // Ten values from 1 to 10 million fill slots 50 to 59; the 50 slots before them are padded
    // with zeros.
    for (int i = 1; i <= 10; ++i)
        ten.append(i * 1'000'000.0);
    // The second series has a single value, so it is padded on its own and its 3 lands in slot 59,
    // in line with the newest value of the first.
    chart.setValues({ten, {3.0}});
    const QList<QPointF> points = chart.points(0);
    ASSERT_EQ(points.size(), 60);
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(points[i], QPointF(i, 0)) << i;
    EXPECT_EQ(points[50], QPointF(50, 1'000'000));
    EXPECT_EQ(points[59], QPointF(59, 10'000'000));
    EXPECT_EQ(chart.points(1)[59], QPointF(59, 3));
    // One scale serves both series: 10,000,000 × 1.15, taken from the larger one.
    EXPECT_DOUBLE_EQ(chart.top(), 11'500'000);
    // The second number of each mark is the slot it stands at, on the same axis as the points' x.
    EXPECT_EQ(chart.timeMarks(),
        (QList<std::pair<QString, double>>{
            {QStringLiteral("88 s"), 0}, {QStringLiteral("43 s"), 30}, {QStringLiteral("agora"), 59}}));
    EXPECT_EQ(chart.valueLabels().first(), monitor::formatRate(0));

    BigChart percent({{QStringLiteral("c"), Qt::red}}, 1.0, monitor::formatPercent);
    percent.setValues({{0.2, 3.5}});
    EXPECT_DOUBLE_EQ(percent.top(), 1.0) << "fixed, whatever the values";
    EXPECT_EQ(percent.valueLabels().last(), QStringLiteral("100%"));
}

// The chart holds two states: points() is the window it is heading for, while the QLineSeries
// holds what is drawn now. They differ only while the line moves, and the test compares them at
// each stage.
TEST_F(PerformancePage, AGrowingHistoryMovesIntoPlaceAndAFullOneIsDrawnAtOnce)
{
    BigChart chart({{QStringLiteral("a"), Qt::red}}, 1.0, monitor::formatPercent);
    ASSERT_TRUE(drawnChart(chart)) << "the chart module loads from the build tree";
    // The cast fails if the last series added is not the line, so the checks below cannot read
    // some other series by mistake.
    auto *drawn = qobject_cast<QLineSeries *>(drawnChart(chart)->series().last());
    ASSERT_TRUE(drawn);
    chart.setValues({{0.5}});
    EXPECT_FALSE(chart.isMoving()) << "the first sample is drawn at once";
    EXPECT_EQ(drawn->points(), chart.points(0));

    // One more value: the line moves from where it was to the new window.
    chart.setValues({{0.5, 1.0}});
    EXPECT_TRUE(chart.isMoving());
    // No event loop has run since setValues, so the drawn line still ends at 0.5, where the
    // previous window left it.
    EXPECT_EQ(drawn->points()[59], QPointF(59, 0.5)) << "not there yet";
    EXPECT_EQ(chart.points(0)[59], QPointF(59, 1.0)) << "where it goes";
    QList<double> seen;
    ASSERT_TRUE(qb::test::waitUntil([&] {
        // Notes the height of the newest point at every poll, until the move ends; these heights
        // show both its direction and that it did not jump.
        seen.append(drawn->points()[59].y());
        return !chart.isMoving();
    }));
    EXPECT_EQ(drawn->points(), chart.points(0)) << "it ends on the new window";
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end())) << "and moves one way";
    // At least one value strictly between 0.5 and 1.0 must have been seen; a jump from one end to
    // the other would also count as sorted.
    EXPECT_GT(std::count_if(seen.begin(), seen.end(), [](double y) { return y > 0.5 && y < 1.0; }), 0)
        << "through the values between";

    // A sample cut short by the next starts from where the line stood.
    chart.setValues({{0.5, 1.0, 0.0}});
    ASSERT_TRUE(chart.isMoving());
    // Arrives before the first move has drawn a frame, so the line still stands at 1.0. Starting
    // from the first move's goal instead would show a jump to 0.0.
    chart.setValues({{0.5, 1.0, 0.0, 0.0}});
    EXPECT_EQ(drawn->points()[59], QPointF(59, 1.0));
    ASSERT_TRUE(qb::test::waitUntil([&] { return !chart.isMoving(); }));
    EXPECT_EQ(drawn->points(), chart.points(0));

    // The same number of values: no animation, drawn at once.
    chart.setValues({{0.1, 0.2, 0.3, 0.4}});
    EXPECT_FALSE(chart.isMoving());
    EXPECT_EQ(drawn->points(), chart.points(0));
}

// The chart hides a label that reaches past its edge: the first mark's, centred on the
// plot's left edge, must still be drawn, as must the others.
TEST_F(PerformancePage, TheChartDrawsEveryTimeMarkEvenAtItsLeftEdge)
{
    // A narrow and a wide chart, since the room left of the plot and the labels' fit depend on the
    // width.
    for (const int width : {420, 900}) {
        SCOPED_TRACE(width);
        BigChart chart({{QStringLiteral("a"), Qt::red}}, 1.0, monitor::formatPercent);
        ASSERT_TRUE(drawnChart(chart));
        chart.resize(width, 240);
        chart.show();
        QStringList drawn;
        // The labels are placed only once the chart has been laid out, so the scene is read again
        // on each poll until the last mark appears. The list is cleared first, so it holds just
        // the latest state.
        ASSERT_TRUE(test::waitUntil([&] {
            QCoreApplication::processEvents();
            drawn.clear();
            for (QGraphicsItem *item : drawnChart(chart)->scene()->items()) {
                // A label the chart has hidden remains in the scene, so only visible items count
                // as drawn.
                if (!item->isVisible())
                    continue;
                // Scene texts come as two unrelated classes, and QGraphicsItem is no QObject, so
                // both are tried with dynamic_cast.
                if (auto *text = dynamic_cast<QGraphicsTextItem *>(item))
                    drawn.append(text->toPlainText());
                else if (auto *simple = dynamic_cast<QGraphicsSimpleTextItem *>(item))
                    drawn.append(simple->text());
            }
            return drawn.contains(QStringLiteral("agora"));
        })) << drawn.join(u'|').toStdString();
        for (const QString &mark : {QStringLiteral("88 s"), QStringLiteral("43 s"), QStringLiteral("agora")})
            EXPECT_TRUE(drawn.contains(mark)) << mark.toStdString() << " among " << drawn.join(u'|').toStdString();
    }
}

// The tiles sit between the chart and the note with their whole height, in as many
// columns as the pane's width holds.
TEST_F(PerformancePage, TheTilesGetTheirRoomInThePage)
{
    PerformanceView page(m_model, m_monitor);
    page.resize(1100, 760);
    page.show();
    auto *pane = qobject_cast<CpuDetail *>(page.detail());
    ASSERT_TRUE(pane);
    QCoreApplication::processEvents();
    StatTile *user = pane->tile(QStringLiteral("Usuário"));
    StatTile *threads = pane->tile(QStringLiteral("Threads"));
    ASSERT_TRUE(user && threads);
    for (StatTile *tile : {user, threads}) {
        EXPECT_TRUE(tile->isVisible());
        EXPECT_GE(tile->height(), tile->sizeHint().height()) << tile->label().toStdString();
    }
    // Tiles, chart and note may have different parents, so their positions are compared only after
    // mapping them all to the pane.
    const auto top = [pane](QWidget *widget) { return widget->mapTo(pane, QPoint(0, 0)).y(); };
    EXPECT_GE(top(user), top(pane->chart()) + pane->chart()->height());
    EXPECT_GE(top(pane->note()), top(threads) + threads->height()) << "the note below the last tile";
    // Tiles are filled in reading order, so an early and a late tile at the same height mean that
    // the row did not wrap.
    EXPECT_EQ(top(user), top(threads)) << "five tiles fit one row at this width";
}

// A build without the chart module: the chart draws nothing and takes no room, and the
// figures below it move up into its place; its scale still follows the samples.
TEST_F(PerformancePage, WithoutTheChartModuleTheFiguresTakeTheChartsPlace)
{
    QWidget pane;
    auto *layout = new QVBoxLayout(&pane);
    // Without margins the figure's place is exactly 0 once the chart takes no room.
    layout->setContentsMargins(0, 0, 0, 0);
    // The null first argument stands in for the chart module, so the case can be tested in a build
    // that has it.
    auto *chart = new BigChart(nullptr, {{QStringLiteral("a"), Qt::red}}, std::nullopt, monitor::formatRate, &pane);
    layout->addWidget(chart);
    auto *figure = new QLabel(QStringLiteral("12%"), &pane);
    layout->addWidget(figure);
    // Takes up the spare height, so the label keeps its own and is not stretched over the pane.
    layout->addStretch(1);
    pane.resize(600, 400);
    pane.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&pane));
    EXPECT_EQ(chart->plot(), nullptr);
    EXPECT_FALSE(chart->isVisible());
    EXPECT_TRUE(figure->isVisible());
    EXPECT_EQ(figure->y(), 0);

    chart->setValues({{1'000, 10'000'000}});
    // One value more than before, which would start a move if there were a plot.
    chart->setValues({{1'000, 10'000'000, 5}});
    EXPECT_FALSE(chart->isMoving()) << "nothing to move";
    // The scale still comes from the largest value: 10,000,000 × 1.15.
    EXPECT_DOUBLE_EQ(chart->top(), 11'500'000);
    EXPECT_EQ(chart->points(0)[59], QPointF(59, 5));
    EXPECT_TRUE(chart->valueLabels().isEmpty());
    // A palette change reaches the chart too and has to pass without a plot to recolour; there is
    // nothing to compare, the test only has to get through it.
    pane.setPalette(QPalette(Qt::black));
    QCoreApplication::processEvents();
}

TEST_F(PerformancePage, ValueMarksAreRoundSteps)
{
    // The last mark is the highest round step that does not pass the top: 11.5 gives steps of 5 up
    // to 10, and 1.15 the same marks as 1.0.
    EXPECT_EQ(valueMarks(1.0), (QList<double>{0, 0.5, 1.0}));
    EXPECT_EQ(valueMarks(11.5), (QList<double>{0, 5, 10}));
    EXPECT_EQ(valueMarks(1.15), (QList<double>{0, 0.5, 1.0}));
}

TEST_F(PerformancePage, CpuPaneTiles)
{
    CpuDetail pane(m_monitor);
    // Built before any sample, the pane has no processes to count and shows a dash instead of 0.
    EXPECT_EQ(pane.tile(QStringLiteral("Processos"))->value(), QStringLiteral("—"));
    // The second process has -1 threads, which must not be subtracted: the sum stays 1,200. The
    // load is 0.7 + 0.4 = 1.1, so the idle share would be -10% and is held at 0%.
    m_monitor.apply(test::withProcesses(
        {ProcessRow{.pid = 1, .threads = 1200}, ProcessRow{.pid = 2, .threads = -1}}, test::sample({0.7, 0.4})));
    EXPECT_EQ(pane.header()->value(), QStringLiteral("110%"));
    EXPECT_EQ(pane.tile(QStringLiteral("Ocioso"))->value(), QStringLiteral("0%"));
    EXPECT_EQ(pane.tile(QStringLiteral("Processos"))->value(), QStringLiteral("2"));
    EXPECT_EQ(pane.tile(QStringLiteral("Threads"))->value(), QStringLiteral("1.200"));
    EXPECT_FALSE(pane.note()->isHidden()) << "the note stays once processes are counted";
    // The cpu chart has a fixed top: a load of 110% does not stretch its scale.
    EXPECT_DOUBLE_EQ(pane.chart()->top(), 1.0);
}

// Runs the pressure levels through one pane, so each round also checks that the previous tone and
// warning are replaced. Swap stays exactly on its limit during the loop and passes it by one byte
// afterwards.
TEST_F(PerformancePage, MemoryPanePressureAndSwap)
{
    MemoryDetail pane(m_monitor);
    // Tones are adjusted to the background they stand on, so the expected colours have to be made
    // with the same Base colour.
    const QColor base = pane.palette().color(QPalette::Base);
    const struct {
        int level;
        const char *text;
        monitor::Tone tone;
        bool warns;
    } cases[] = {
        {1, "Normal", monitor::Tone::green, false},
        {2, "Aviso", monitor::Tone::orange, true},
        {4, "Crítica", monitor::Tone::red, true},
    };
    for (const auto &c : cases) {
        m_monitor.apply(test::sample({}, {.total = 1000, .swapUsed = 4'000'000'000, .pressureLevel = c.level}));
        StatTile *pressure = pane.tile(QStringLiteral("Pressão de memória"));
        EXPECT_EQ(pressure->value(), QString::fromUtf8(c.text));
        EXPECT_EQ(pressure->valueColour(), monitor::toneColour(c.tone, pane.palette(), base)) << c.level;
        // The pane is never shown, so no layout has sized the tile; it needs a size of its own
        // before it can be drawn and searched for the colour.
        pressure->resize(pressure->sizeHint().expandedTo(QSize(160, 60)));
        EXPECT_TRUE(test::drawsIn(*pressure, pressure->valueColour()))
            << "the figure is drawn in its colour: " << c.level;
        // isHidden() tells whether the warning itself was hidden. isVisible() would be false at
        // every level, because the pane is not on screen.
        EXPECT_EQ(pane.warning()->isHidden(), !c.warns) << c.level;
        // An invalid colour means that the tile was given none and draws in the plain text colour.
        EXPECT_FALSE(pane.tile(QStringLiteral("Swap usado"))->valueColour().isValid()) << "exactly 4 GB is primary";
    }
    m_monitor.apply(test::sample({}, {.total = 1000, .swapUsed = 4'000'000'001}));
    EXPECT_EQ(pane.tile(QStringLiteral("Swap usado"))->valueColour(),
        monitor::toneColour(monitor::Tone::orange, pane.palette(), base));
    EXPECT_EQ(pane.tile(QStringLiteral("Swap usado"))->value(), formatMemorySize(4'000'000'001));
}

TEST_F(PerformancePage, CompositionBarSharesTheTotal)
{
    // 200 pixels for a total of 1,000 make 0.2 pixel a unit: 500, 100, 0 and 200 become 100, 20, 0
    // and 40. The rest of the total gets no part.
    const MemorySample memory{.total = 1000, .app = 500, .wired = 100, .compressed = 0, .cached = 200};
    const QList<QRectF> parts = CompositionBar::segments(memory, 200, 22);
    ASSERT_EQ(parts.size(), 4);
    EXPECT_DOUBLE_EQ(parts[0].width(), 100);
    EXPECT_DOUBLE_EQ(parts[1].width(), 20);
    EXPECT_DOUBLE_EQ(parts[2].width(), 0);
    EXPECT_DOUBLE_EQ(parts[3].width(), 40);
    // The first part ends at 100 and the gap adds one.
    EXPECT_DOUBLE_EQ(parts[1].left(), 101) << "one pixel between parts";
    // With a total of 0 there is no share to compute, so each part is empty instead of infinitely
    // wide.
    for (const QRectF &part : CompositionBar::segments(MemorySample{.total = 0, .app = 5}, 200, 22))
        EXPECT_DOUBLE_EQ(part.width(), 0);
}

TEST_F(PerformancePage, DiskPaneVolumesAndItsWaysOut)
{
    const auto volume = [](const char *name, qint64 total, qint64 free) {
        VolumeInfo made;
        made.url = FilePath::fromString(QStringLiteral("/mnt/") + QString::fromUtf8(name));
        made.name = QString::fromUtf8(name);
        made.total = total;
        made.free = free;
        return made;
    };
    // One volume on the limit and one just past it: 900 of 1,000 used keeps the normal colour, 901
    // turns the bar red.
    DiskDetail pane(m_model, m_monitor, {volume("noventa", 1000, 100), volume("cheio", 1000, 99)});
    ASSERT_EQ(pane.volumeRows().size(), 2);
    EXPECT_EQ(DiskDetail::barColour(DiskDetail::usedFraction(pane.volumeRows()[0].volume)), monitor::diskColor());
    EXPECT_EQ(DiskDetail::barColour(DiskDetail::usedFraction(pane.volumeRows()[1].volume)), monitor::red());
    // Neither volume has a usable share: the first would divide by zero, the second has more free
    // than total and would come out negative. Both give 0.
    EXPECT_EQ(DiskDetail::usedFraction(volume("vazio", 0, 0)), 0.0);
    EXPECT_EQ(DiskDetail::usedFraction(volume("estranho", 10, 20)), 0.0);
    EXPECT_EQ(pane.volumeRows()[0].bar->value(), 900);

    pane.volumeRows()[0].details->click();
    // Copied before the second click, which replaces the model's target.
    const std::optional<DiskInfoTarget> first = m_model.diskInfoTarget();
    pane.volumeRows()[0].details->click();
    ASSERT_TRUE(first && m_model.diskInfoTarget());
    EXPECT_EQ(m_model.diskInfoTarget()->url, FilePath::fromString(QStringLiteral("/mnt/noventa")));
    // The volume is the same both times, so only the id can tell the second request from the
    // first.
    EXPECT_NE(m_model.diskInfoTarget()->id, first->id) << "every click is a new request";

    // Puts the model on the monitor page first, so that the page found afterwards can only come
    // from the button.
    m_model.showMonitorPage();
    pane.analyseButton()->click();
    EXPECT_EQ(m_model.page(), ExplorerModel::Page::diskUsage);
}

// The disk pane asks for its volumes away from the main thread: one whose mount hangs
// holds no event loop, is left out while it hangs and has its row once it answers;
// the rows that come late follow "Ver o que ocupa espaço" in the keyboard's order.
TEST_F(PerformancePage, TheDiskPaneAsksItsVolumesWithoutHoldingTheEventLoop)
{
    // Apart from the tab's folder, whose listing would hang on the mount too.
    TestDir mounts;
    HangingMount mount(mounts.createDir("share"));
    // Not every machine can make such a mount; there the test is skipped with the reason rather
    // than failed.
    if (!mount.isMounted())
        GTEST_SKIP() << mount.reason().toStdString();
    // A fixed list in place of the machine's own mounts: the root, which answers, and the one that
    // will hang.
    const std::vector<MountedVolume> mounted{
        {FilePath(QByteArrayLiteral("/")), QStringLiteral("Sistema"), false, false},
        {mount.path(), QStringLiteral("Pendurado"), true, false}};
    const auto rowNames = [](const DiskDetail &pane) {
        QStringList names;
        for (const DiskDetail::VolumeRow &row : pane.volumeRows())
            names.append(row.volume.name);
        return names;
    };
    // Has the shape askVolumes expects: it gets the way back to the pane and what to do with the
    // volumes, and passes both on with the fixed list.
    const auto askMounted = [mounted](const std::shared_ptr<ReturnPath> &path, auto then) {
        loadVolumesLater(mounted, path, std::move(then));
    };

    // Its charts take a while to make under the sanitizers: they are not what is timed.
    DiskDetail pane(m_model, m_monitor, {});
    // The order matters: the pane is built while the mount still answers, then the mount hangs,
    // and only then does the timing start.
    mount.hang();
    EventLoopStalls stalls;
    pane.askVolumes(askMounted);
    EXPECT_TRUE(pane.volumeRows().isEmpty()) << "nothing was waited for";
    ASSERT_TRUE(test::waitUntil([&] { return !pane.volumeRows().isEmpty(); }, 10000));
    EXPECT_EQ(rowNames(pane), QStringList{QStringLiteral("Sistema")});
    // Asking the hanging mount on the main thread would hold the loop for as long as it hangs, far
    // beyond 100 ms.
    EXPECT_LT(stalls.longestMs(), 100);

    mount.release();
    // Rows change only in answer to a request, so each round asks again and gives the answer 400
    // ms to arrive; the mount may need a while to recover after its release.
    ASSERT_TRUE(test::waitUntil(
        [&] {
            pane.askVolumes(askMounted);
            test::letTimePass(400);
            return rowNames(pane).contains(QStringLiteral("Pendurado"));
        },
        20000));
    // Repeated requests replace the rows instead of adding to them, and the order is that of the
    // mounted list.
    EXPECT_EQ(rowNames(pane), (QStringList{QStringLiteral("Sistema"), QStringLiteral("Pendurado")}));
    // Follows Qt's focus chain past the widgets that do not take Tab. The chain is a ring, so the
    // loop ends as long as one widget in it accepts Tab.
    const auto nextTabStop = [](QWidget *widget) {
        do
            widget = widget->nextInFocusChain();
        while (!(widget->focusPolicy() & Qt::TabFocus));
        return widget;
    };
    EXPECT_EQ(nextTabStop(pane.analyseButton()), pane.volumeRows()[0].details);
    EXPECT_EQ(nextTabStop(pane.volumeRows()[0].details), pane.volumeRows()[1].details);
}

// Both panes listen to the same monitor, so one sample with different disk and network rates shows
// that each takes its own.
TEST_F(PerformancePage, DiskAndNetworkPanesFollowTheRates)
{
    DiskDetail disk(m_model, m_monitor, {});
    NetworkDetail network(m_monitor);
    EXPECT_DOUBLE_EQ(disk.chart()->top(), 1.15);
    m_monitor.apply(test::sample({}, {}, {10'000'000, 2'000}, {3'000, 500}));
    // The scale follows the larger single series, 10,000,000 × 1.15, while the header shows the
    // sum of both, 10,002,000.
    EXPECT_DOUBLE_EQ(disk.chart()->top(), 11'500'000);
    EXPECT_EQ(disk.header()->value(), monitor::formatRate(10'002'000));
    EXPECT_EQ(disk.tile(QStringLiteral("Gravação"))->value(), QStringLiteral("2 KB/s"));
    EXPECT_EQ(network.tile(QStringLiteral("Recebendo ↓"))->value(), QStringLiteral("3 KB/s"));
    EXPECT_EQ(network.tile(QStringLiteral("Enviando ↑"))->value(), QStringLiteral("500 bytes/s"));
    // Series 1 is the sending rate; the only sample so far stands in the last slot.
    EXPECT_EQ(network.chart()->points(1)[59].y(), 500);
}

TEST_F(PerformancePage, ATileGridNeverCutsACaption)
{
    // Room for six columns of the least width, but not for six of these captions.
    TileGrid grid;
    const QStringList captions{QStringLiteral("Pressão de memória da máquina inteira"), QStringLiteral("Apps"),
        QStringLiteral("Conectada"), QStringLiteral("Comprimida"), QStringLiteral("Arquivos em cache"),
        QStringLiteral("Swap usado")};
    for (const QString &caption : captions)
        grid.addTile(caption);
    // 890 pixels: six columns of the least width, 140, with five gaps of 10 between them.
    grid.resize(6 * 140 + 5 * 10, grid.height());
    grid.show();
    QCoreApplication::processEvents();
    // A condition for the rest: if the font made this caption fit into 140, six columns would be
    // right and the next check would mean nothing.
    ASSERT_GT(grid.tiles().first()->captionWidth(), 140);
    EXPECT_LT(grid.columns(), 6) << "the tiles wrap onto another row";
    // The grid sets its own height to suit its width, so a wrapped row is not cut off.
    EXPECT_EQ(grid.height(), grid.heightForWidth(grid.width()));
    for (const StatTile *tile : grid.tiles())
        EXPECT_GE(tile->width(), tile->captionWidth()) << tile->label().toStdString();

    // Short captions keep the least width of a column: six fit.
    TileGrid plain;
    for (const char *caption : {"CPU", "Apps", "Livre", "Usada", "Swap", "Cache"})
        plain.addTile(QString::fromLatin1(caption));
    plain.resize(6 * 140 + 5 * 10, plain.height());
    plain.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(plain.columns(), 6);
}

TEST_F(PerformancePage, WrappedTilesShareTheirRowsEvenly)
{
    // Tiles are spread evenly over the fewest rows that hold them: 6 with room for 4 go 3 and 3,
    // not 4 and 2; 5 go 3 and 2. Room to spare adds no empty columns.
    const struct {
        int tiles;
        int room; // columns of the least width the grid's width holds
        QList<int> perRow;
    } cases[] = {
        {6, 6, {6}},
        {6, 5, {3, 3}},
        {6, 4, {3, 3}},
        {6, 2, {2, 2, 2}},
        {5, 4, {3, 2}},
        {6, 1, {1, 1, 1, 1, 1, 1}},
        {2, 7, {2}},
    };
    for (const auto &each : cases) {
        SCOPED_TRACE(testing::Message() << each.tiles << " tiles, room for " << each.room);
        TileGrid grid;
        for (int i = 0; i < each.tiles; ++i)
            grid.addTile(QStringLiteral("T%1").arg(i));
        // The width for exactly that many columns: room for 5 is 5 × 140 + 4 × 10 = 740.
        grid.resize(each.room * 140 + (each.room - 1) * 10, grid.height());
        grid.show();
        QCoreApplication::processEvents();
        QList<int> perRow;
        // No tile stands at -1, so the first one opens a row; after that, each change of height in
        // the order of the tiles opens the next.
        int rowTop = -1;
        for (const StatTile *tile : grid.tiles()) {
            if (tile->y() != rowTop) {
                perRow.append(0);
                rowTop = tile->y();
            }
            ++perRow.last();
        }
        EXPECT_EQ(perRow, each.perRow);
        EXPECT_EQ(grid.height(), grid.heightForWidth(grid.width()));
        // Each tile keeps at least the least width, and the tiles stay inside the grid.
        for (const StatTile *tile : grid.tiles()) {
            // One pixel less is accepted, as a width shared between columns may not divide into
            // whole pixels.
            EXPECT_GE(tile->width(), 140 - 1);
            EXPECT_LE(tile->geometry().right(), grid.width());
        }
    }
}

// Grid lines stand still while the series move: once drawn they come from caches, also
// the lines of marks made when the scale changed, so that a frame does not rasterize
// them again.
TEST_F(PerformancePage, TheChartsGridLinesAreDrawnFromTheirCaches)
{
    BigChart chart({{QStringLiteral("a"), Qt::red}}, std::nullopt, monitor::formatRate);
    ASSERT_TRUE(drawnChart(chart));
    chart.resize(900, 240);
    chart.show();
    // Counts the grid lines that have no cache. The grab makes the chart draw itself first, so
    // lines and caches are looked at in the state a frame leaves them in.
    const auto uncachedLines = [&chart] {
        chart.grab();
        int lines = 0;
        int uncached = 0;
        for (QGraphicsItem *item : drawnChart(chart)->scene()->items()) {
            if (item->type() == QGraphicsLineItem::Type) {
                ++lines;
                uncached += item->cacheMode() == QGraphicsItem::NoCache;
            }
        }
        // A scene without lines would give 0 uncached ones as well and pass for the wrong reason.
        EXPECT_GT(lines, 0);
        return uncached;
    };
    // Gives work posted to the event loop its turn before the first count.
    ASSERT_TRUE(test::waitForPostedCall());
    EXPECT_EQ(uncachedLines(), 0);
    // Raises the top from 1.15 to 11,500,000, which needs new marks and therefore new lines; the
    // assertion on top() confirms that the scale did change before the lines are counted again.
    chart.setValues({{10'000'000, 2'000'000}});
    ASSERT_TRUE(test::waitUntil([&] { return !chart.isMoving(); }));
    ASSERT_DOUBLE_EQ(chart.top(), 11'500'000);
    EXPECT_EQ(uncachedLines(), 0) << "the new marks' lines too";
}
