// The disk-details sheet over fixture reports: which cards show and in what order, the
// partition bar's widths and colours, volume rows, swap files, warnings in red, the
// keys, and loads that overlap and finish in either order.
#include "support/wait.h"
#include "views/pages/disk_info/disk_info_cards.h"
#include "views/pages/disk_info/disk_info_view.h"
#include "views/pages/disk_info/partition_bar.h"
#include "views/widgets/contrast.h"
#include "views/widgets/theme.h"
#include "views/widgets/theme_following.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QToolTip>
#include <QHelpEvent>

#include "views/qt_printers.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <set>

using namespace qb;
using qb::test::waitUntil;

namespace {

using Partition = DiskInfoReport::Partition;
using Volume = DiskInfoReport::APFSVolume;

// The name is built from the id, so `partition("sda2", 0)` is called "Partição sda2", the text the
// tooltip test expects. Volumes and the container's free space stay unset; a test that needs them
// fills them in afterwards.
Partition partition(const QString &id, qint64 size)
{
    Partition made;
    made.id = id;
    made.name = QStringLiteral("Partição ") + id;
    made.type = QStringLiteral("Linux");
    made.size = size;
    return made;
}

// The size is fixed at 10^12 whatever the partitions add up to, so a test that works out segment
// widths passes `size` along with them. The id is also put in as a field value, which lets a test
// tell one disk's card from another's by its labels.
DiskInfoReport::PhysicalDisk disk(const QString &id, const QString &scheme, std::vector<Partition> partitions)
{
    DiskInfoReport::PhysicalDisk made;
    made.id = id;
    made.model = QStringLiteral("Disco ") + id;
    made.fields = {{QStringLiteral("Identificador"), id}};
    made.scheme = scheme;
    made.size = 1'000'000'000'000;
    made.partitions = std::move(partitions);
    return made;
}

// Without an argument there are no physical disks, and swap fields and swap files are left empty
// in either case. A test about swap adds them itself.
DiskInfoReport report(std::vector<DiskInfoReport::PhysicalDisk> disks = {})
{
    DiskInfoReport made;
    made.volumeName = QStringLiteral("Sistema");
    made.volumeFields = {{QStringLiteral("Montado em"), QStringLiteral("/")}};
    made.disks = std::move(disks);
    made.activityFields = {{QStringLiteral("Lido"), QStringLiteral("1 GB")},
        {QStringLiteral("Gravado"), QStringLiteral("2 GB")}, {QStringLiteral("Desde"), QStringLiteral("3 h")}};
    return made;
}

DiskInfoSheetState::LoadReport returning(DiskInfoReport made)
{
    // The report is captured by value, so the load still has its own copy after the caller has
    // changed or dropped the one it passed in.
    return [made](const FilePath &) { return made; };
}

// Loads that each wait until the test lets them return, in whatever order it likes.
// Load n (counted from 0) reports the volume "carga n".
class HeldLoads final {
public:
    ~HeldLoads()
    {
        // No worker is left waiting once the test is over.
        std::lock_guard lock(m_shared->mutex);
        // The flag stays set, so a load that gets to its wait after this point passes straight
        // through, where a notification alone would have been missed.
        m_shared->releaseAll = true;
        m_shared->changed.notify_all();
    }

    DiskInfoSheetState::LoadReport load() const
    {
        // The lambda holds the shared state and not `this`, so a worker that wakes after the
        // HeldLoads object is gone still has a valid mutex and condition to use.
        return [shared = m_shared](const FilePath &) {
            std::unique_lock lock(shared->mutex);
            // The number is taken under the lock, so two loads can't get the same one. It follows
            // the order in which the loads begin to run, which is why tests wait on started()
            // before they ask for the next load.
            const int number = shared->started++;
            // The predicate is checked before sleeping, so a number released before its load
            // started is not lost. While the load waits the mutex is free, which lets started()
            // and release() be called from the test.
            shared->changed.wait(lock, [&] { return shared->releaseAll || shared->released.count(number); });
            DiskInfoReport made = report();
            made.volumeName = QStringLiteral("carga %1").arg(number);
            return made;
        };
    }
    int started() const
    {
        std::lock_guard lock(m_shared->mutex);
        return m_shared->started;
    }
    void release(int number)
    {
        std::lock_guard lock(m_shared->mutex);
        // Numbers are added and not taken out again, so a release may come before or after the
        // load it is meant for.
        m_shared->released.insert(number);
        // Several loads can be waiting on the one condition, each for its own number. Waking a
        // single one might pick the wrong load, which would go back to sleep and leave the right
        // one waiting.
        m_shared->changed.notify_all();
    }

private:
    // The mutex guards the other members, which the test and the loads both touch.
    struct Shared {
        std::mutex mutex;
        std::condition_variable changed;
        std::set<int> released;
        int started = 0;
        bool releaseAll = false;
    };
    std::shared_ptr<Shared> m_shared = std::make_shared<Shared>();
};

// Gives nullopt while no report is shown, so comparing the result with a name fails cleanly
// instead of reading an empty optional.
std::optional<QString> shownVolume(const DiskInfoSheetState &state)
{
    return state.report() ? std::optional(state.report()->volumeName) : std::nullopt;
}

TEST(DiskInfoSheetState, TheLoadStartedLastIsShownWhicheverFinishesFirst)
{
    // Released in this order: the later load first, then the earlier; and the other way.
    for (const std::pair<int, int> &order : {std::pair{1, 0}, std::pair{0, 1}}) {
        SCOPED_TRACE(QStringLiteral("%1 then %2").arg(order.first).arg(order.second).toStdString());
        // Declared before the state and so destroyed after it: if an assertion ends the test
        // early, the sheet state goes first and the held loads are let go afterwards.
        HeldLoads loads;
        DiskInfoSheetState state(FilePath("/"), loads.load());
        // Connected before the first reload, so that the clearing which that reload announces is
        // counted too.
        QSignalSpy changes(&state, &DiskInfoSheetState::reportChanged);
        // Each load under way before the next starts, so that their numbers follow the
        // order the sheet started them in.
        state.reload();
        ASSERT_TRUE(waitUntil([&] { return loads.started() == 1; }));
        state.reload();
        ASSERT_TRUE(waitUntil([&] { return loads.started() == 2; }));
        // A second reload doesn't cancel or replace the first in the count: both loads are
        // running, and neither has delivered yet.
        EXPECT_EQ(state.loadsRunning(), 2);
        EXPECT_FALSE(state.report());

        // With {1, 0} load 1 delivers and load 0 must then not overwrite it; with {0, 1} load 0
        // ends first and must be dropped although nothing newer has arrived yet. The running count
        // falls in both cases, superseded load or not.
        loads.release(order.first);
        ASSERT_TRUE(waitUntil([&] { return state.loadsRunning() == 1; }));
        loads.release(order.second);
        ASSERT_TRUE(waitUntil([&] { return state.loadsRunning() == 0; }));
        EXPECT_EQ(shownVolume(state), QStringLiteral("carga 1"));
        // Two clearings and one report: the superseded load changed nothing.
        EXPECT_EQ(changes.count(), 3);
    }
}

TEST(DiskInfoSheetState, AReloadClearsTheReportAndASheetThatWentDropsItsLoad)
{
    HeldLoads loads;
    auto state = std::make_unique<DiskInfoSheetState>(FilePath("/"), loads.load());
    // Released before it starts, so load 0 runs through without stopping.
    loads.release(0);
    state->reload();
    ASSERT_TRUE(waitUntil([&] { return state->report().has_value(); }));
    // The report is checked right after this call with no wait between, so the clearing has to
    // happen inside reload() itself and not when the new load ends.
    state->reload();
    EXPECT_FALSE(state->report());
    // Makes sure load 1 has really begun, so that the state is destroyed under a running load and
    // not before one.
    ASSERT_TRUE(waitUntil([&] { return loads.started() == 2; }));

    // Closed while its tools are still busy: the load ends later and reaches nothing.
    state.reset();
    loads.release(1);
    EXPECT_TRUE(qb::test::waitForPostedCall());
}

// The widths expected here follow max(4, size / max(disk size, sum of the partitions) * 400). For
// 300 and 100 on a disk of 100 the divisor is their sum, 400, which gives 300 and 100. The
// sliver's share is 0.0004 and is raised to 4. What is added to reach the minimum is not taken
// from the neighbours: 4 and 400 together are wider than the bar. Where both disk and partitions
// are zero, each segment still gets its 4.
TEST(PartitionBar, SegmentsAreSharesOfTheLargerOfDiskAndPartitionsAndNeverBelowFourPoints)
{
    struct Case {
        const char *what;
        qint64 diskSize;
        std::vector<qint64> sizes;
        std::vector<qreal> widths; // in a bar 400 wide
    };
    const Case cases[] = {
        {"shares of the disk", 1000, {500, 250}, {200, 100}},
        {"an empty partition", 1000, {0, 1000}, {4, 400}},
        {"an empty disk of empty partitions", 0, {0, 0, 0}, {4, 4, 4}},
        {"partitions larger than the disk", 100, {300, 100}, {300, 100}},
        {"a sliver", 1'000'000, {1, 999'999}, {4, 399.9996}},
        {"no partitions", 1000, {}, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<Partition> partitions;
        for (qint64 size : c.sizes)
            partitions.push_back(partition(QString::number(partitions.size()), size));
        const std::vector<QRectF> segments = PartitionBar::segments(partitions, c.diskSize, 400);
        ASSERT_EQ(segments.size(), c.widths.size());
        // Runs along as the left edge expected for the next segment: the widths so far plus one
        // gap after each. For 200 and 100 the second segment starts at 200 plus the gap.
        qreal x = 0;
        for (std::size_t i = 0; i < segments.size(); ++i) {
            // Widths come from a division and are compared with a tolerance, while the position
            // below must match the running sum exactly.
            EXPECT_NEAR(segments[i].width(), c.widths[i], 1e-6) << i;
            EXPECT_EQ(segments[i].x(), x) << i;
            EXPECT_EQ(segments[i].height(), PartitionBar::barHeight);
            x += segments[i].width() + PartitionBar::gap;
        }
    }
}

// The colour at the centre of `area` of `widget` as drawn.
QColor colourAt(QWidget &widget, const QRectF &area)
{
    // The grabbed image is in device pixels while `area` is in the widget's own coordinates, hence
    // the scaling: at a ratio of 2 a centre at x = 20 is read from pixel 40.
    const QImage image = widget.grab().toImage();
    const qreal ratio = image.devicePixelRatio();
    return image.pixelColor((area.center() * ratio).toPoint());
}

TEST(PartitionBar, TheNinthPartitionTakesTheFirstOnesColourInTheBarAndTheLegend)
{
    std::vector<Partition> nine;
    // Nine times 100 thousand million is 900 thousand million, below the disk's 10^12, so the disk
    // size is the divisor and each segment takes a tenth of the bar, wide enough to sample at its
    // centre.
    for (int i = 0; i < 9; ++i)
        nine.push_back(partition(QStringLiteral("sda%1").arg(i + 1), 100'000'000'000));
    const DiskInfoReport::PhysicalDisk sda = disk(QStringLiteral("sda"), QStringLiteral("GPT"), nine);
    // Made without a parent, so the unique_ptr is the sole owner.
    std::unique_ptr<QWidget> content(makePartitionsContent(sda, nullptr));
    content->resize(620, content->sizeHint().height());
    content->show();
    // The bar's width is read below, and it is settled only once the layout has run for the shown
    // window.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(content.get()));

    auto *bar = content->findChild<PartitionBar *>();
    ASSERT_TRUE(bar);
    // The same function is asked again with the bar's real width, so the sampled centres fall
    // inside the segments as drawn.
    const std::vector<QRectF> segments = PartitionBar::segments(sda.partitions, sda.size, bar->width());
    const QColor blue = partitionColour(0);
    EXPECT_EQ(colourAt(*bar, segments[0]), blue);
    // Index 8 is the ninth partition; with eight colours it comes back to colour 0.
    EXPECT_EQ(colourAt(*bar, segments[8]), blue);
    EXPECT_NE(colourAt(*bar, segments[1]), blue);
    // Eight different colours before they come round again.
    std::set<QRgb> first8;
    for (std::size_t i = 0; i < 8; ++i)
        first8.insert(colourAt(*bar, segments[i]).rgb());
    EXPECT_EQ(first8.size(), 8u);

    // Swatches are matched to partitions by position, so the legend has to create them in
    // partition order: swatch 8 stands for sda9.
    const QList<PartitionSwatch *> swatches = content->findChildren<PartitionSwatch *>();
    ASSERT_EQ(swatches.size(), 9);
    for (int i : {0, 8})
        EXPECT_EQ(colourAt(*swatches[i], swatches[i]->rect()), blue) << i;
    EXPECT_EQ(colourAt(*swatches[1], swatches[1]->rect()), colourAt(*bar, segments[1]));
}

TEST(PartitionBar, AnEmptyPartitionIsDrawnFourPointsWideAndNamedInItsTooltip)
{
    // Both sizes are zero on a disk of 10^12, so both segments get the minimum width: the first
    // covers 0 to 4, the second 6 to 10.
    const DiskInfoReport::PhysicalDisk sda = disk(
        QStringLiteral("sda"), QStringLiteral("GPT"), {partition(QStringLiteral("sda1"), 0), partition("sda2", 0)});
    PartitionBar bar(sda);
    bar.resize(300, PartitionBar::barHeight);
    bar.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&bar));
    const QImage image = bar.grab().toImage();
    const qreal ratio = image.devicePixelRatio();
    // Pixels 0 to 3 blue, a gap of two, pixels 6 to 9 the second partition's purple,
    // then nothing of the bar.
    const auto at = [&](int x) {
        // Adding 0.5 aims at the middle of the logical pixel, away from its edges. For x = 3 this
        // reads image column 3 at a ratio of 1 and column 7 at a ratio of 2.
        return image.pixel(int((x + 0.5) * ratio), int(PartitionBar::barHeight / 2 * ratio));
    };
    for (int x : {0, 3})
        EXPECT_EQ(at(x), partitionColour(0).rgba()) << x;
    // 4 and 5 are the gap, 10 is the first pixel past the second segment and 200 is far along the
    // bar. They show the window colour, so the unused part of the disk has no track drawn for it.
    for (int x : {4, 5, 10, 200})
        EXPECT_EQ(at(x), bar.palette().color(QPalette::Window).rgba()) << x;
    for (int x : {6, 9})
        EXPECT_EQ(at(x), partitionColour(1).rgba()) << x;

    // Pointed at, the second segment names its partition and size.
    const QPoint inSecond(8, PartitionBar::barHeight / 2);
    // The help event is built by hand and sent directly, so the tooltip's text can be read at once
    // without hovering and waiting for its delay.
    QHelpEvent help(QEvent::ToolTip, inSecond, bar.mapToGlobal(inSecond));
    QApplication::sendEvent(&bar, &help);
    EXPECT_EQ(QToolTip::text(), "Partição sda2 — Zero KB");
}

// The texts of the labels inside `widget`, in the order they were made.
QStringList labelTexts(const QWidget &widget)
{
    // The search goes through nested children as well. Labels without text are left out, so a
    // picture or an empty date does not appear in the lists the tests compare.
    QStringList texts;
    for (const QLabel *label : widget.findChildren<QLabel *>()) {
        if (!label->text().isEmpty())
            texts.append(label->text());
    }
    return texts;
}

class DiskInfoViewTest : public ::testing::Test {
protected:
    DiskInfoView &open(DiskInfoSheetState::LoadReport load)
    {
        // Assigning here destroys the view of an earlier open(), so references to that view or its
        // children must not be used after a second call.
        view = std::make_unique<DiskInfoView>(FilePath("/"), nullptr, std::move(load));
        view->show();
        // EXPECT and not ASSERT, because a fatal assertion returns without a value and can't be
        // used in a function that returns a reference.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(view.get()));
        return *view;
    }
    DiskInfoView &openWith(const DiskInfoReport &made)
    {
        DiskInfoView &sheet = open(returning(made));
        // The cards are built from the report, so a test that went on before loading ended would
        // find none.
        EXPECT_TRUE(waitUntil([&] { return !sheet.isLoading(); }));
        return sheet;
    }
    QStringList cardTitles() const
    {
        QStringList titles;
        for (const DiskInfoCard *card : view->cards())
            titles.append(card->title());
        return titles;
    }

    std::unique_ptr<DiskInfoView> view;
};

TEST_F(DiskInfoViewTest, WithoutDisksOnlyTheVolumeSwapAndActivityCardsShow)
{
    DiskInfoView &sheet = openWith(report());
    EXPECT_EQ(cardTitles(), (QStringList{"Volume", "Swap (memória virtual)", "Atividade"}));
    EXPECT_EQ(sheet.title(), "Detalhes do disco — Sistema");
    // The swap card has no rows to show here: its title stands alone.
    const DiskInfoCard *swap = sheet.cards()[1];
    // report() sets no swap fields, so the title is the card's one label. The card itself remains,
    // which keeps its place between the volume and the activity.
    EXPECT_EQ(labelTexts(*swap), QStringList{"Swap (memória virtual)"});
    EXPECT_EQ(
        labelTexts(*sheet.cards()[2]), (QStringList{"Atividade", "Lido", "1 GB", "Gravado", "2 GB", "Desde", "3 h"}));
    EXPECT_FALSE(swap->findChild<SwapFilesGroup *>());
}

TEST_F(DiskInfoViewTest, EachDiskShowsItsOwnCardAndItsPartitionsBeforeTheVolume)
{
    // Each disk gives two cards, its own and its partitions', so two disks take indices 0 to 3:
    // the even ones are the disks, the odd ones their partitions. The three common cards follow.
    DiskInfoView &sheet = openWith(report({disk("nvme0n1", "GPT", {partition("nvme0n1p1", 500)}),
        disk("sda", "MBR", {partition("sda1", 100), partition("sda2", 200)})}));
    EXPECT_EQ(cardTitles(),
        (QStringList{"Disco físico", "Partições — GPT", "Disco físico", "Partições — MBR", "Volume",
            "Swap (memória virtual)", "Atividade"}));
    EXPECT_TRUE(labelTexts(*sheet.cards()[0]).contains("nvme0n1"));
    EXPECT_TRUE(labelTexts(*sheet.cards()[2]).contains("sda"));
    EXPECT_EQ(sheet.cards()[1]->findChildren<PartitionSwatch *>().size(), 1);
    EXPECT_EQ(sheet.cards()[3]->findChildren<PartitionSwatch *>().size(), 2);
    // The cards fill the sheet's width, less the scroll bar and the margins.
    const int inner = sheet.findChild<QScrollArea *>()->viewport()->width() - 2 * 18;
    for (const DiskInfoCard *card : sheet.cards())
        EXPECT_EQ(card->width(), inner) << card->title().toStdString();
}

TEST_F(DiskInfoViewTest, AValueStartingWithTheWarningSignIsReadableRed)
{
    // The two values share the same words and differ in the leading sign, which shows that the
    // sign decides the colour and not the wording.
    DiskInfoReport made = report({disk("sda", "GPT", {})});
    made.disks[0].fields = {{QStringLiteral("Saúde (SMART)"), QStringLiteral("⚠️ Falhando — faça backup agora")},
        {QStringLiteral("Nota"), QStringLiteral("Falhando — faça backup agora")}};
    DiskInfoView &sheet = openWith(made);
    QLabel *warning = nullptr;
    QLabel *plain = nullptr;
    for (QLabel *label : sheet.cards()[0]->findChildren<QLabel *>()) {
        if (label->text() == made.disks[0].fields[0].value)
            warning = label;
        if (label->text() == made.disks[0].fields[1].value)
            plain = label;
    }
    ASSERT_TRUE(warning && plain);
    const QColor background = cardBackground(sheet.palette());
    const QColor red = warning->palette().color(QPalette::WindowText);
    // The red is worked out against the card's background, not the window's, and must also reach
    // the contrast needed for text there.
    EXPECT_EQ(red, theme::errorRed(background));
    EXPECT_GE(theme::contrastRatio(red, background), theme::textContrast);
    EXPECT_EQ(plain->palette().color(QPalette::WindowText), sheet.palette().color(QPalette::WindowText));
    // Both can be selected and copied.
    EXPECT_TRUE(warning->textInteractionFlags() & Qt::TextSelectableByMouse);
    EXPECT_TRUE(plain->textInteractionFlags() & Qt::TextSelectableByMouse);
}

// Three partitions cover the cases: one with volumes and free space, one with free space alone,
// and one of size zero whose volume still reports use.
TEST_F(DiskInfoViewTest, VolumeRowsShowTheirUseAgainstThePartitionAndTheContainersFreeSpaceOnlyBelowVolumes)
{
    Volume home;
    home.id = QStringLiteral("vg-home");
    home.name = QStringLiteral("home");
    home.role = QStringLiteral("Dados");
    home.used = 250;
    home.mountPoint = QStringLiteral("/home");
    home.encrypted = true;
    Volume swap;
    swap.id = QStringLiteral("vg-swap");
    swap.name = QStringLiteral("swap");
    swap.role = QStringLiteral("VM");
    swap.used = 0;

    Partition withBoth = partition("sda1", 1000);
    withBoth.volumes = {home, swap};
    withBoth.containerFree = 5'000'000'000;
    Partition freeOnly = partition("sda2", 1000);
    freeOnly.containerFree = 7'000'000'000;
    Partition empty = partition("sda3", 0);
    empty.volumes = {home};
    const std::unique_ptr<QWidget> content(
        makePartitionsContent(disk("sda", "GPT", {withBoth, freeOnly, empty}), nullptr));

    // The bars are found in the order of the rows: home and swap of sda1, then home of sda3. sda2
    // has no volumes and so adds no bar.
    const QList<QProgressBar *> bars = content->findChildren<QProgressBar *>();
    ASSERT_EQ(bars.size(), 3);
    // A quarter of its partition; nothing; and the whole of a partition of no size.
    EXPECT_EQ(bars[0]->value() * 4, bars[0]->maximum());
    EXPECT_EQ(bars[1]->value(), 0);
    // 250 used of a size of 0 has no ratio, so the bar is expected full.
    EXPECT_EQ(bars[2]->value(), bars[2]->maximum());
    EXPECT_EQ(bars[0]->accessibleName(), "home");

    const QWidget *homeRow = bars[0]->parentWidget();
    const QWidget *swapRow = bars[1]->parentWidget();
    // The mount point is joined to the id where there is one; swap has none and shows its id
    // alone, with no dash left over.
    EXPECT_EQ(homeRow->toolTip(), "vg-home — /home");
    EXPECT_EQ(swapRow->toolTip(), "vg-swap");
    // The lock takes the place of the usual volume symbol when the volume is encrypted.
    EXPECT_EQ(homeRow->findChild<SymbolLabel *>()->symbol(), "lock.fill");
    EXPECT_EQ(swapRow->findChild<SymbolLabel *>()->symbol(), "cylinder.split.1x2");
    EXPECT_TRUE(labelTexts(*swapRow).contains("· VM"));

    const QStringList texts = labelTexts(*content);
    EXPECT_TRUE(texts.contains("Livre no contêiner: 5 GB")) << texts.join('|').toStdString();
    EXPECT_FALSE(texts.contains("Livre no contêiner: 7 GB"));
    // Counts matches on the text without its number, so a line with any other amount would be
    // noticed as well.
    EXPECT_EQ(texts.filter("Livre no contêiner").size(), 1);
}

TEST_F(DiskInfoViewTest, SwapFilesAreCountedAndSummedBehindAClosedDisclosure)
{
    DiskInfoReport made = report();
    made.swapFields = {{QStringLiteral("Em uso"), QStringLiteral("1 GB")}};
    DiskInfoView &without = openWith(made);
    // Swap fields alone don't bring up the disclosure; it takes at least one swap file.
    EXPECT_FALSE(without.findChild<SwapFilesGroup *>());

    // Sizes whose sum does not fit in 32 bits.
    made.swapFiles = {{QStringLiteral("/swapfile"), 3'000'000'000, QDateTime(QDate(2026, 3, 4), QTime(5, 6))},
        {QStringLiteral("/var/swap2"), 2'000'000'000, std::nullopt}};
    // This replaces the view opened above, so `without` refers to a destroyed sheet from here on.
    DiskInfoView &sheet = openWith(made);
    auto *group = sheet.findChild<SwapFilesGroup *>();
    ASSERT_TRUE(group);
    // With no disks in the report the cards are volume, swap and activity, which puts swap at
    // index 1.
    EXPECT_EQ(group->parentWidget(), sheet.cards()[1]);
    // 3,000,000,000 + 2,000,000,000 is 5 GB in units of a thousand; cut to 32 bits the sum would
    // be 705,032,704.
    EXPECT_EQ(group->toggle()->text(), "Arquivos de swap (2, 5 GB)");
    EXPECT_FALSE(group->isOpen());
    QLabel *secondName = nullptr;
    // The rows exist while the group is closed and are merely hidden, so the label can be found
    // first and its visibility checked before and after the click.
    for (QLabel *label : group->findChildren<QLabel *>()) {
        if (label->text() == "/var/swap2")
            secondName = label;
    }
    ASSERT_TRUE(secondName);
    EXPECT_FALSE(secondName->isVisible());

    group->toggle()->click();
    EXPECT_TRUE(group->isOpen());
    EXPECT_TRUE(secondName->isVisible());
    // The file without a date has an empty date beside it; the other one its date.
    const QStringList secondRow = labelTexts(*secondName->parentWidget());
    EXPECT_EQ(secondRow, (QStringList{"/var/swap2", "2 GB"}));
    // The date is formatted here with the default locale and local time, so the check holds on a
    // machine with other regional settings.
    EXPECT_TRUE(
        labelTexts(*group).contains(QLocale().toString(made.swapFiles[0].date->toLocalTime(), QLocale::ShortFormat)));
}

TEST_F(DiskInfoViewTest, RefreshReturnsToTheProgressIndicatorAndStartsAnotherLoadWhileOneRuns)
{
    HeldLoads loads;
    DiskInfoView &sheet = open(loads.load());
    EXPECT_EQ(sheet.size(), QSize(DiskInfoView::sheetWidth, DiskInfoView::sheetHeight));
    // Waiting for each start before the next click ties number 0 to the opening load and number 1
    // to the refresh.
    ASSERT_TRUE(waitUntil([&] { return loads.started() == 1; }));
    EXPECT_TRUE(sheet.isLoading());
    EXPECT_EQ(sheet.title(), "Detalhes do disco");
    EXPECT_TRUE(sheet.refreshButton()->isEnabled());

    sheet.refreshButton()->click();
    ASSERT_TRUE(waitUntil([&] { return loads.started() == 2; }));
    loads.release(1);
    ASSERT_TRUE(waitUntil([&] { return !sheet.isLoading(); }));
    EXPECT_EQ(sheet.title(), "Detalhes do disco — carga 1");
    loads.release(0);
    // isLoading() can't be used for this wait: it has been false since load 1 arrived, although
    // load 0 was still running. The count of running loads tells when the late one has ended.
    ASSERT_TRUE(waitUntil([&] { return sheet.state().loadsRunning() == 0; }));
    EXPECT_EQ(sheet.title(), "Detalhes do disco — carga 1");
    EXPECT_EQ(sheet.windowTitle(), sheet.title());

    // Starts a third load that the test doesn't release by number. It stays held, so the empty,
    // loading sheet can be checked without a race, and it is let go when `loads` is destroyed.
    sheet.refreshButton()->click();
    EXPECT_TRUE(sheet.isLoading());
    EXPECT_TRUE(sheet.cards().empty());
    EXPECT_EQ(sheet.title(), "Detalhes do disco");
}

TEST_F(DiskInfoViewTest, TabWalksItsNamedControlsReturnPressesOkAndEscapeCloses)
{
    DiskInfoReport made = report();
    // One swap file is enough to bring up the disclosure, whose button is part of the tab order
    // checked here.
    made.swapFiles = {{QStringLiteral("/swapfile"), 1000, std::nullopt}};
    DiskInfoView &sheet = openWith(made);
    // Keyboard focus belongs to the active window; without this wait QApplication::focusWidget()
    // could be null and the key clicks below would have no target.
    sheet.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&sheet));
    QToolButton *toggle = sheet.findChild<SwapFilesGroup *>()->toggle();
    QScrollArea *scroll = sheet.findChild<QScrollArea *>();

    sheet.refreshButton()->setFocus();
    QList<QWidget *> walked{QApplication::focusWidget()};
    // Four presses pass the four controls and end on the first again, so the list has five entries
    // and also proves that the focus wraps round.
    for (int i = 0; i < 4; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        walked.append(QApplication::focusWidget());
    }
    EXPECT_EQ(
        walked, (QList<QWidget *>{sheet.refreshButton(), sheet.okButton(), scroll, toggle, sheet.refreshButton()}));
    for (QWidget *control : {static_cast<QWidget *>(sheet.refreshButton()), static_cast<QWidget *>(sheet.okButton()),
             static_cast<QWidget *>(scroll), static_cast<QWidget *>(toggle)}) {
        // The name is read through the accessibility interface, so one that Qt derives from a
        // button's text counts as well as one set explicitly.
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(control);
        ASSERT_TRUE(iface);
        EXPECT_FALSE(iface->text(QAccessible::Name).isEmpty()) << control->metaObject()->className();
    }
    EXPECT_EQ(QAccessible::queryAccessibleInterface(sheet.refreshButton())->text(QAccessible::Name), "Atualizar");

    // Return goes to "OK" wherever the focus is, the disclosure included.
    QSignalSpy finished(&sheet, &QDialog::finished);
    toggle->setFocus();
    // Sent to the disclosure's button itself, which has to let the key through to the dialog and
    // not use it to open the group.
    QTest::keyClick(toggle, Qt::Key_Return);
    ASSERT_EQ(finished.count(), 1);
    EXPECT_EQ(finished.at(0).at(0).toInt(), QDialog::Accepted);

    // Accepting the dialog hid it, so it is shown again before Escape is tried. The spy keeps its
    // first entry, hence the count of 2 below.
    sheet.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&sheet));
    QTest::keyClick(scroll, Qt::Key_Escape);
    ASSERT_EQ(finished.count(), 2);
    EXPECT_EQ(finished.at(1).at(0).toInt(), QDialog::Rejected);
    EXPECT_FALSE(sheet.isVisible());
}

} // namespace
