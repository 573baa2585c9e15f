// The analyser's panes: the folder breakdown (rows, header, clicks told apart), the
// category ring, the largest files and the item menu.
#include "views/pages/analyser/analyser_list.h"
#include "views/pages/analyser/analyser_selection.h"
#include "views/pages/analyser/breakdown_rows.h"
#include "views/pages/analyser/category_chart.h"
#include "views/pages/analyser/elided_label.h"
#include "views/pages/analyser/folder_breakdown.h"
#include "views/pages/analyser/item_actions.h"
#include "views/pages/analyser/largest_files_list.h"

#include "analyser_fixture.h"
#include "model/explorer_model.h"
#include "platform/fs/detached_work.h"
#include "platform/fs/file_status.h"
#include "support/event_loop_stalls.h"
#include "support/fake_programs.h"
#include "support/hanging_mount.h"
#include "support/test_dir.h"
#include "support/wait.h"
#include "views/adapters/command_ids.h"
#include "views/widgets/hover_button.h"

#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QGraphicsView>
#include <QGuiApplication>
#include <QLabel>
#include <QPieSeries>
#include <QPieSlice>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace qb;
using qb::test::snapshotNode;
using qb::test::TestDir;
using qb::test::waitUntil;

namespace {

// Shows a FolderBreakdown over a stored analysis, so no test here waits for a scan. The paths in
// the tree are only names: nothing is created on disk for them, and a test that needs a real
// folder creates it itself.
class BreakdownTest : public ::testing::Test {
protected:
    BreakdownTest()
    {
        // /: Projetos (folder with a file and smaller items), vazia (an empty folder),
        // App.AppImage-like package, solto.bin.
        DiskSnapshot snapshot;
        // The numbers must add up: the one listed child has 4,000,000 bytes and 1 file, the two
        // lines below bring 2,000,000 and 11, which makes the 6,000,000 bytes and 12 files given
        // here.
        auto projects = snapshotNode(
            dir / "Projetos", true, 6'000'000, 12, {snapshotNode(dir / "Projetos/grande.iso", false, 4'000'000, 1)});
        projects.os = 2'000'000;
        projects.oc = 11;
        // The package lists no children on purpose: that it can still be drilled into is checked
        // below.
        auto package = snapshotNode(dir / "Pacote.app", true, 1'000'000, 3, {});
        package.k = true;
        package.os = 1'000'000;
        package.oc = 3;
        // Bytes: 6,000,000 + 2,500,000 + 1,000,000 + 0, and 500,000 set below, make 10,000,000.
        // Files: 12 + 1 + 3 + 0, and 1 set below, make 17. The four children and the row of
        // smaller items give the five rows the tests count.
        auto root = snapshotNode(dir.path(), true, 10'000'000, 17,
            {projects, snapshotNode(dir / "solto.bin", false, 2'500'000, 1), package,
                snapshotNode(dir / "vazia", true, 0, 0)});
        root.os = 500'000;
        root.oc = 1;
        snapshot.tree = root;
        // The model has to hold its result before the breakdown is built on it; storedAnalysis
        // writes the snapshot, makes a model for the same folder and checks that the result is
        // there.
        usage = qb::test::storedAnalysis(snapshot);
        breakdown = std::make_unique<FolderBreakdown>(*usage, tab, selection);
        breakdown->resize(700, 400);
        breakdown->show();
        // The tests aim the mouse at row rectangles, which need a list that has been laid out in a
        // shown window.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(breakdown.get()));
        // A single click is held back for this many milliseconds, so that a double click can still
        // cancel it. Tests that expect no click wait just as long.
        breakdown->list()->setClickDelay(30);
        // Only records the folder asked for; no tab is made, hence the null result.
        tab.setOpenInNewTab([this](const FilePath &folder) {
            opened.append(folder);
            return nullptr;
        });
    }

    // Finds a row by its exact displayed text. The index belongs to the rows as they are now, so
    // look it up again after drilling in or going up.
    QModelIndex rowOf(const QString &name) const
    {
        const BreakdownRows &rows = breakdown->rows();
        for (int row = 0; row < rows.rowCount(); ++row) {
            if (rows.index(row).data().toString() == name)
                return rows.index(row);
        }
        // An invalid index when no row has that text.
        return {};
    }

    // In the coordinates of the viewport, so mouse events at this point go to the list's
    // viewport() and not to the list.
    QPoint centreOf(const QModelIndex &index) const { return breakdown->list()->visualRect(index).center(); }

    // The order of these members matters: `tab` is built from the path of `dir`, and since members
    // are destroyed in reverse, the breakdown goes before the model, selection and tab it was
    // given.
    TestDir dir;
    ExplorerModel tab{dir.path()};
    AnalyserSelection selection;
    std::unique_ptr<DiskUsageModel> usage;
    std::unique_ptr<FolderBreakdown> breakdown;
    QList<FilePath> opened;
};

// The Qt Charts ring the chart module drew for `chart`.
QPieSeries *ringOf(const CategoryChart &chart)
{
    // The cast gives null both for a chart without a ring and for a ring of another type, so
    // callers can test the result in either case.
    auto *view = qobject_cast<QChartView *>(chart.ring());
    // first() must not be called on an empty list.
    if (!view || view->chart()->series().isEmpty())
        return nullptr;
    return qobject_cast<QPieSeries *>(view->chart()->series().first());
}

} // namespace

TEST_F(BreakdownTest, RowsFollowTheTreeWithTheSmallerItemsLast)
{
    const BreakdownRows &rows = breakdown->rows();
    ASSERT_EQ(rows.rowCount(), 5);
    EXPECT_EQ(rows.index(0).data().toString(), QStringLiteral("Projetos"));
    // 6,000,000 of the folder's 10,000,000 bytes.
    EXPECT_DOUBLE_EQ(rows.index(0).data(BreakdownRows::ShareRole).toDouble(), 0.6);
    EXPECT_EQ(rows.index(4).data().toString(), QStringLiteral("Outros itens menores (1 arquivos)"));
    // The row of smaller items stands for no single item, so it has no node; code that takes a
    // node from a row must check for null.
    EXPECT_EQ(rows.node(rows.index(4)), nullptr);
    // Sizes count in powers of ten: 10,000,000 bytes read as 10 MB.
    EXPECT_EQ(breakdown->summary()->text(), QStringLiteral("10 MB — 17 arquivos"));
    EXPECT_EQ(breakdown->crumbTitles(), QStringList{dir.path().lastComponent()});
    EXPECT_FALSE(breakdown->upButton()->isEnabled()) << "the analysed folder has no parent here";
    // What can be drilled into: a folder with children or smaller items, a package too.
    EXPECT_TRUE(BreakdownRows::canDrillInto(*rows.node(rowOf(QStringLiteral("Projetos")))));
    // It has no listed children, so its smaller items alone make it worth drilling into.
    EXPECT_TRUE(BreakdownRows::canDrillInto(*rows.node(rowOf(QStringLiteral("Pacote.app")))));
    EXPECT_FALSE(BreakdownRows::canDrillInto(*rows.node(rowOf(QStringLiteral("vazia")))));
    EXPECT_FALSE(BreakdownRows::canDrillInto(*rows.node(rowOf(QStringLiteral("solto.bin")))));

    // The rows and the crumbs must be gone as soon as this returns: no event loop runs before the
    // checks.
    usage->setCurrent(nullptr);
    EXPECT_EQ(breakdown->rows().rowCount(), 0);
    EXPECT_TRUE(breakdown->crumbTitles().isEmpty()) << "no node: no header";
}

TEST_F(BreakdownTest, ADoubleClickDrillsInWithoutAlsoSelecting)
{
    AnalyserList *list = breakdown->list();
    // Made before the first press, so that a click reported at any moment of the sequence is
    // counted.
    QSignalSpy selects(breakdown.get(), &FolderBreakdown::selectRequested);
    // As widgets receive a double click: press, release, double click, release. The
    // last release lands on a row of the folder drilled into, and is no click either.
    const QPoint projects = centreOf(rowOf(QStringLiteral("Projetos")));
    QTest::mousePress(list->viewport(), Qt::LeftButton, {}, projects);
    QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, projects);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, projects);
    QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, projects);
    // Drilling in happens during the double click itself, without waiting for the click delay.
    EXPECT_EQ(usage->current()->url, dir / "Projetos");
    // Makes sure the case is really tested: the new folder has a row under the same point, so the
    // last release could have been taken for a click on it.
    ASSERT_TRUE(breakdown->list()->indexAt(projects).isValid());
    // A click still held back would be reported within this time; checking sooner would prove
    // nothing.
    qb::test::letTimePass(list->clickDelay());
    EXPECT_EQ(selects.size(), 0) << "the double click is not also a click";
    EXPECT_EQ(breakdown->crumbTitles(), (QStringList{dir.path().lastComponent(), QStringLiteral("Projetos")}));
    EXPECT_TRUE(breakdown->upButton()->isEnabled());
    // The first crumb goes back; so does the up button.
    static_cast<QAbstractButton *>(breakdown->crumbs().first())->click();
    // Compares the pointers: going back shows the very root node of the result, not a copy.
    EXPECT_EQ(usage->current(), usage->result()->root.get());

    // A single click reports the item, with Ctrl when held.
    QTest::mouseClick(
        list->viewport(), Qt::LeftButton, Qt::ControlModifier, centreOf(rowOf(QStringLiteral("solto.bin"))));
    // The report comes only after the click delay, so it has to be waited for.
    ASSERT_TRUE(selects.wait(5000));
    EXPECT_EQ(selects.first().at(0).value<FilePath>(), dir / "solto.bin");
    EXPECT_EQ(selects.first().at(1).toLongLong(), 2'500'000);
    EXPECT_EQ(selects.first().at(2).value<Qt::KeyboardModifiers>(), Qt::ControlModifier);

    // An empty folder has nothing to drill into: it opens in a tab of its own.
    dir.createDir("vazia");
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, centreOf(rowOf(QStringLiteral("vazia"))));
    // Nothing was drilled into: the breakdown stays at the root while the folder opens elsewhere.
    EXPECT_EQ(usage->current(), usage->result()->root.get());
    // Whether it is a folder is asked on a worker.
    ASSERT_TRUE(waitUntil([&] { return !opened.isEmpty(); }));
    EXPECT_EQ(opened, QList<FilePath>{dir / "vazia"});
}

TEST_F(BreakdownTest, TheKeyboardDrillsSelectsAndGoesUp)
{
    AnalyserList *list = breakdown->list();
    QSignalSpy selects(breakdown.get(), &FolderBreakdown::selectRequested);
    list->setFocus();
    // Both keys act on the current row, so it is set first.
    list->setCurrentIndex(rowOf(QStringLiteral("Projetos")));
    QTest::keyClick(list, Qt::Key_Space);
    // Space reports at once, without the delay of a mouse click, as no second key press could
    // change its meaning.
    ASSERT_EQ(selects.size(), 1);
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_EQ(usage->current()->url, dir / "Projetos");
    breakdown->upButton()->click();
    EXPECT_EQ(usage->current(), usage->result()->root.get());
}

TEST(CategoryChart, TheRingHoldsTheCategoriesWithBytesLargestFirst)
{
    // The map is ordered by category, not by bytes, so documents coming before videos below shows
    // that the chart sorts. The two categories at zero must drop out.
    const std::map<DiskCategory, qint64> categories{{DiskCategory::music, 0}, {DiskCategory::videos, 1'000'000},
        {DiskCategory::documents, 3'000'000}, {DiskCategory::other, 0}};
    CategoryChart chart(categories);
    ASSERT_EQ(chart.entries().size(), 2);
    EXPECT_EQ(chart.entries().at(0).first, DiskCategory::documents);
    EXPECT_EQ(chart.total(), 4'000'000);
    QPieSeries *ring = ringOf(chart);
    ASSERT_TRUE(ring) << "the chart module loads from the build tree";
    EXPECT_DOUBLE_EQ(ring->holeSize(), 0.6);
    ASSERT_EQ(ring->count(), 2);
    EXPECT_EQ(ring->slices().at(0)->label(), title(DiskCategory::documents));
    EXPECT_DOUBLE_EQ(ring->slices().at(0)->value(), 3'000'000);
    // The slice takes the colour of its category rather than one from the chart's theme.
    EXPECT_EQ(ring->slices().at(1)->color(), color(DiskCategory::videos));
    EXPECT_EQ(chart.totalLabel()->text(), QStringLiteral("4 MB"));
    // Each line is title, size and share, joined by bars: 3,000,000 of 4,000,000 is 75%, the other
    // 1,000,000 is 25%.
    EXPECT_EQ(chart.legendLines(),
        (QStringList{title(DiskCategory::documents) + QStringLiteral("|3 MB|75%"),
            title(DiskCategory::videos) + QStringLiteral("|1 MB|25%")}));

    // With no bytes at all the ring is still there, only without slices, and the total reads as
    // zero.
    CategoryChart nothing({{DiskCategory::music, 0}});
    ASSERT_TRUE(ringOf(nothing));
    EXPECT_EQ(ringOf(nothing)->count(), 0);
    EXPECT_EQ(nothing.totalLabel()->text(), QStringLiteral("Zero KB"));
    EXPECT_TRUE(nothing.legendLines().isEmpty());
}

// A build without the chart module: no ring, but the total and every legend row.
TEST(CategoryChart, WithoutTheChartModuleTheTotalAndLegendStand)
{
    // The null first argument takes the place of the chart module.
    CategoryChart chart(nullptr, {{DiskCategory::documents, 3'000'000}, {DiskCategory::videos, 1'000'000}});
    chart.resize(300, 400);
    chart.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&chart));
    EXPECT_EQ(chart.ring(), nullptr);
    // QChartView is a QGraphicsView, so this also catches a chart that was made but is not
    // returned by ring().
    EXPECT_EQ(chart.findChild<QGraphicsView *>(), nullptr);
    EXPECT_TRUE(chart.totalLabel()->isVisible());
    EXPECT_EQ(chart.totalLabel()->text(), QStringLiteral("4 MB"));
    EXPECT_EQ(chart.legendLines().size(), 2);
}

TEST(CategoryChart, ANarrowLegendShortensTitlesWithAnEllipsis)
{
    CategoryChart chart({{DiskCategory::documents, 3'000'000}, {DiskCategory::videos, 1'000'000}});
    const QList<ElidedLabel *> names = chart.findChildren<ElidedLabel *>();
    ASSERT_EQ(names.size(), 2);
    // Picks the label by its whole title, so the test does not depend on the order in which the
    // children are found.
    ElidedLabel *documents = names.first()->fullText() == title(DiskCategory::documents) ? names.first() : names.last();
    ASSERT_EQ(documents->fullText(), title(DiskCategory::documents));
    chart.resize(160, 400);
    chart.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&chart));
    // A precondition: unless the title is wider than its label, the checks below would say nothing
    // about shortening.
    ASSERT_LT(documents->width(), documents->fontMetrics().horizontalAdvance(documents->fullText()));
    EXPECT_TRUE(documents->text().endsWith(QChar(0x2026))) << documents->text().toStdString();
    // The shortened text, ellipsis included, has to fit inside the label.
    EXPECT_LE(documents->fontMetrics().horizontalAdvance(documents->text()), documents->contentsRect().width());
    EXPECT_EQ(documents->toolTip(), title(DiskCategory::documents)) << "the whole title on hover";

    // The whole title is kept and returns once there is room. The new layout arrives through the
    // event loop, hence the wait.
    chart.resize(600, 400);
    ASSERT_TRUE(qb::test::waitUntil([&] { return documents->text() == title(DiskCategory::documents); }));
}

TEST(LargestFiles, FifteenRowsThenAtMostAHundred)
{
    TestDir dir;
    ExplorerModel tab(dir.path());
    AnalyserSelection selection;
    // Makes files of 1000, 999, 998… bytes, already largest first.
    const auto files = [&](int count) {
        QList<LargeFile> list;
        for (int i = 0; i < count; ++i)
            list.append({dir / QByteArray("f" + QByteArray::number(i)), qint64(1000 - i)});
        return list;
    };
    // The edges: 15 files fit and need no button, 16 show 15 and then all 16, 150 show 15 and then
    // stop at 100.
    const struct {
        int files;
        bool button;
        int first, expanded;
    } cases[] = {{3, false, 3, 3}, {15, false, 15, 15}, {16, true, 15, 16}, {150, true, 15, 100}};
    for (const auto &row : cases) {
        SCOPED_TRACE(row.files);
        LargestFiles list(files(row.files), tab, selection);
        EXPECT_EQ(list.rows().rowCount(), row.first);
        EXPECT_EQ(list.moreButton() != nullptr, row.button);
        if (!list.moreButton())
            continue;
        EXPECT_EQ(list.moreButton()->text(), QStringLiteral("Mostrar mais"));
        list.moreButton()->click();
        EXPECT_EQ(list.rows().rowCount(), row.expanded);
        EXPECT_EQ(list.moreButton()->text(), QStringLiteral("Mostrar menos"));
        EXPECT_EQ(list.list()->height(), list.list()->sizeHint().height()) << "every row shows, none scrolls";
        list.moreButton()->click();
        EXPECT_EQ(list.rows().rowCount(), row.first);
    }
}

TEST(LargestFiles, ADoubleClickOpensTheFilesFolderInANewTab)
{
    TestDir dir;
    ExplorerModel tab(dir.path());
    AnalyserSelection selection;
    QList<FilePath> opened;
    // The file is never created: its folder is taken from the path alone, without asking the disk.
    LargestFiles list({{dir / "sub/a.iso", 10}}, tab, selection);
    list.resize(300, 200);
    list.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
    const QPoint at = list.list()->visualRect(list.rows().index(0)).center();
    // Without a way to open tabs nothing happens.
    QTest::mouseDClick(list.list()->viewport(), Qt::LeftButton, {}, at);
    tab.setOpenInNewTab([&](const FilePath &folder) {
        opened.append(folder);
        return nullptr;
    });
    QTest::mouseDClick(list.list()->viewport(), Qt::LeftButton, {}, at);
    // Exactly one folder: the double click made before the handler was set is not kept and
    // replayed.
    EXPECT_EQ(opened, QList<FilePath>{dir / "sub"});
}

TEST(ItemActions, FoldersAndFilesGetTheirOwnEntriesAndTrashingOnlyAsks)
{
    TestDir dir;
    ExplorerModel tab(dir.path());
    dir.createDir("pasta");
    const FilePath file = dir.createFile("pasta/nota.txt", "n");
    QList<FilePath> opened;
    QList<FilePath> trashAsked;
    const auto onTrash = [&](const FilePath &url) { trashAsked.append(url); };
    // Turns a divider into "-", so one comparison checks the titles, their order and where the
    // divider stands.
    const auto titles = [](const QList<MenuEntry> &entries) {
        QStringList list;
        for (const MenuEntry &entry : entries)
            list.append(entry.kind == MenuEntry::Kind::divider ? QStringLiteral("-") : entry.title);
        return list;
    };

    const QList<MenuEntry> folder = itemActions(dir / "pasta", true, tab, onTrash);
    EXPECT_EQ(titles(folder),
        (QStringList{QStringLiteral("Abrir em nova aba"), QStringLiteral("Mostrar na pasta"),
            QStringLiteral("Copiar caminho"), QStringLiteral("-"), QStringLiteral("Mover para a Lixeira…")}));
    const QList<MenuEntry> forFile = itemActions(file, false, tab, onTrash);
    EXPECT_EQ(titles(forFile),
        (QStringList{QStringLiteral("Abrir"), QStringLiteral("Mostrar a pasta em nova aba"),
            QStringLiteral("Mostrar na pasta"), QStringLiteral("Copiar caminho"), QStringLiteral("-"),
            QStringLiteral("Mover para a Lixeira…")}));
    EXPECT_TRUE(forFile.last().destructive);

    // Without a way to open tabs the tab entries do nothing.
    findEntry(folder, QLatin1String(command::openInNewTab))->trigger();
    findEntry(forFile, QLatin1String(command::openEnclosingFolder))->trigger();
    tab.setOpenInNewTab([&](const FilePath &opening) {
        opened.append(opening);
        return nullptr;
    });
    findEntry(folder, QLatin1String(command::openInNewTab))->trigger();
    findEntry(forFile, QLatin1String(command::openEnclosingFolder))->trigger();
    // The folder's entry opens the folder itself and the file's entry opens its parent, which here
    // are the same. Two entries and not four: the triggers without a handler left nothing behind.
    EXPECT_EQ(opened, (QList<FilePath>{dir / "pasta", dir / "pasta"}));

    findEntry(forFile, QLatin1String(command::copyPath))->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), file.toString());
    findEntry(forFile, QLatin1String(command::moveToTrash))->trigger();
    EXPECT_EQ(trashAsked, QList<FilePath>{file});
    EXPECT_TRUE(pathExists(file)) << "the menu only asks";
}

// Whether an analysed item is a folder asks its mount, which may not answer: the page
// goes on meanwhile, and the item opens once the mount answers, as it would at once;
// not when the tab has left the page by then.
TEST(ItemActions, OpeningAnItemOnAHungMountHoldsNoEventLoopAndHappensOnceItAnswers)
{
    TestDir dir;
    qb::test::FakeApplication editor(QStringLiteral("editor"), {QStringLiteral("text/plain")});
    // The mount holds one folder and one file, since the answer decides which way an item opens.
    qb::test::HangingMount mount(dir.createDir("share"), {"pasta"}, {"nota.txt"});
    if (!mount.isMounted())
        GTEST_SKIP() << mount.reason().toStdString();
    const FilePath folder = mount.path().child(QByteArray("pasta"));
    const FilePath file = mount.path().child(QByteArray("nota.txt"));
    ExplorerModel tab(dir.path());
    QList<FilePath> opened;
    tab.setOpenInNewTab([&](const FilePath &opening) {
        opened.append(opening);
        return nullptr;
    });
    // Hangs the mount, asks for the item and waits until a call is really blocked. Then the event
    // loop runs for 300 ms and must never stall for 100 ms, and nothing may have opened yet.
    const auto whileHung = [&](const FilePath &item) {
        mount.hang();
        qb::test::EventLoopStalls stalls;
        openAnalysedItem(tab, item);
        ASSERT_TRUE(waitUntil([&] { return mount.blockedCalls() > 0; }));
        qb::test::letTimePass(300);
        EXPECT_LT(stalls.longestMs(), 100) << item.c_str();
        EXPECT_TRUE(opened.isEmpty());
        EXPECT_TRUE(editor.starts().empty());
    };

    whileHung(folder);
    mount.release();
    ASSERT_TRUE(waitUntil([&] { return !opened.isEmpty(); }));
    EXPECT_EQ(opened, QList<FilePath>{folder});
    // Emptied so that the file's check below sees only what the file caused.
    opened.clear();

    whileHung(file);
    mount.release();
    // A file starts its application with the path as the one argument, and opens no tab.
    EXPECT_EQ(editor.waitForStarts(1), std::vector<QByteArrayList>{{file.bytes()}});
    EXPECT_TRUE(opened.isEmpty());

    // Left for another page before the answer.
    mount.hang();
    openAnalysedItem(tab, folder);
    ASSERT_TRUE(waitUntil([&] { return mount.blockedCalls() > 0; }));
    // The tab leaves the page while the question is still blocked; the order matters, as an answer
    // before this would open the folder.
    tab.showHomePage();
    mount.release();
    // First the worker has to end, then its posted answer has to be delivered. Only after both
    // does an empty list mean that the answer was dropped.
    ASSERT_TRUE(waitForDetachedWork(std::chrono::seconds(5)));
    qb::test::processReadyEvents();
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_FALSE(tab.alertMessage());
}
