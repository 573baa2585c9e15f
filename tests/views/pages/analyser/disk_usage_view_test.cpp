// The analyser page as a user meets it: which body shows for each state of the
// analysis, the header's age and cards, the footer, the keys, and the question before
// anything goes to the Trash.
#include "views/pages/analyser/disk_usage_view.h"

#include "analyser_fixture.h"
#include "model/explorer_model.h"
#include "platform/desktop/user_folders.h"
#include "platform/fs/file_status.h"
#include "support/test_dir.h"
#include "support/wait.h"
#include "views/pages/analyser/analyser_header.h"
#include "views/pages/analyser/analyser_selection.h"
#include "views/pages/analyser/folder_breakdown.h"
#include "views/pages/analyser/scan_status.h"
#include "views/pages/analyser/selection_bar.h"
#include "views/pages/analyser/unread_notice.h"
#include "views/pages/analyser/volume_card.h"
#include "views/widgets/hover_button.h"
#include "views/widgets/tool_button.h"

#include <QAction>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSplitter>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

using namespace qb;
using qb::test::TestDir;
using qb::test::waitUntil;

namespace {

// Records the keys that travel past the page.
class KeyWitness final : public QWidget {
public:
    QList<int> keys;

protected:
    // Qt hands a key event that a widget ignores to its parent. The page is a child of this
    // widget, so a key lands here only if the page did not take it.
    void keyPressEvent(QKeyEvent *event) override { keys.append(event->key()); }
};

// Holds a page together with the tab and the window it needs. A test gets a model, from fixture()
// or from a real scan, passes it to page() and then works on the page shown, while host records
// the keys the page lets through.
class DiskUsageViewTest : public ::testing::Test {
protected:
    // Builds the page over `usage` and returns it once its window is on screen. The fixture keeps
    // the page, so a second call in the same test would destroy the first one and leave its
    // reference dangling.
    DiskUsageView &page(DiskUsageModel &usage)
    {
        view = std::make_unique<DiskUsageView>(tab, usage, &host);
        host.resize(1100, 760);
        view->resize(1100, 760);
        // A widget counts as visible only when its ancestors are shown too, so the isVisible()
        // checks need the host on screen.
        host.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&host));
        return *view;
    }

    // A small analysed home: a folder with a file, a file and some unread folders.
    std::unique_ptr<DiskUsageModel> fixture()
    {
        // The figures agree with each other: 7,000,000 + 3,000,000 bytes appear as categories, as
        // largest files and as the children of a 10,000,000 byte root. Only paths are named here;
        // none of these files is created.
        DiskSnapshot snapshot;
        snapshot.duration = 12.34;
        // Matches the two paths listed next; the notice is expected to show both the number and
        // the paths.
        snapshot.unreadable = 2;
        snapshot.unreadablePaths = QList<FilePath>{dir / "root-only", dir / "other-user"};
        snapshot.categories = {{QStringLiteral("videos"), 7'000'000}, {QStringLiteral("documents"), 3'000'000}};
        snapshot.largest = {{dir / "Filmes/ferias.mkv", 7'000'000}, {dir / "notas.txt", 3'000'000}};
        snapshot.tree = qb::test::snapshotNode(dir.path(), true, 10'000'000, 2,
            {qb::test::snapshotNode(dir / "Filmes", true, 7'000'000, 1,
                 {qb::test::snapshotNode(dir / "Filmes/ferias.mkv", false, 7'000'000, 1)}),
                qb::test::snapshotNode(dir / "notas.txt", false, 3'000'000, 1)});
        return qb::test::storedAnalysis(snapshot);
    }

    // The order of the members matters. The tab is built from the folder's path, so dir comes
    // first; view comes last and is destroyed first, while the tab and the host it was built on
    // still exist.
    TestDir dir;
    ExplorerModel tab{dir.path()};
    KeyWitness host;
    // The host is also its Qt parent. Destroyed before the host, the page leaves the host's list
    // of children and so is deleted only once.
    std::unique_ptr<DiskUsageView> view;
};

} // namespace

TEST_F(DiskUsageViewTest, TheBodyFollowsTheAnalysis)
{
    const FilePath root = dir.createDir("casa");
    dir.createFile("casa/a.bin", QByteArray(20000, 'a'));
    // Nothing has been opened yet, so the page has neither a scan nor a result to show.
    DiskUsageModel usage(root);
    DiskUsageView &shown = page(usage);
    EXPECT_EQ(shown.body(), DiskUsageView::Body::empty);
    EXPECT_FALSE(shown.header()->ageLabel()->isVisible());

    // A first scan shows the scanning view; cancelling it leads back to the empty state.
    usage.open(root, true);
    // Checked without a wait: the page must have switched by the time open() returns.
    EXPECT_EQ(shown.body(), DiskUsageView::Body::scanning);
    EXPECT_EQ(shown.scanningView()->title()->text(), QStringLiteral("Analisando “casa”…"));
    QTest::mouseClick(shown.scanningView()->cancelButton(), Qt::LeftButton);
    EXPECT_EQ(shown.body(), DiskUsageView::Body::empty);

    // A finished scan shows the result, its age and the button to analyse again.
    QTest::mouseClick(shown.emptyStateButton(), Qt::LeftButton);
    EXPECT_EQ(usage.root(), homeFolder()) << "the empty state analyses the home folder";
    // Stopped at once, so that the test does not go on reading the real home folder; the next call
    // turns the model back to the small one.
    usage.cancelScan();
    usage.open(root, true);
    ASSERT_TRUE(waitUntil([&] { return shown.body() == DiskUsageView::Body::result; }, 30000));
    qb::test::settleAnalysis();
    EXPECT_FALSE(shown.showsRefreshBar());
    EXPECT_TRUE(shown.header()->ageLabel()->isVisible());
    EXPECT_EQ(shown.header()->ageLabel()->text(), QStringLiteral("Analisado agora"));
    EXPECT_TRUE(shown.header()->rescanButton()->isVisible());

    // Analysing again runs under the refresh bar; stopping keeps the result.
    QTest::mouseClick(shown.header()->rescanButton(), Qt::LeftButton);
    // Unlike the first scan, this one has a result to keep on screen, so the body stays and only
    // the bar tells that a scan runs.
    EXPECT_EQ(shown.body(), DiskUsageView::Body::result);
    EXPECT_TRUE(shown.showsRefreshBar());
    EXPECT_FALSE(shown.header()->ageLabel()->isVisible()) << "no age while a scan runs";
    QTest::mouseClick(shown.refreshBar()->stopButton(), Qt::LeftButton);
    EXPECT_EQ(shown.body(), DiskUsageView::Body::result);
    EXPECT_FALSE(shown.showsRefreshBar());
    EXPECT_TRUE(shown.header()->ageLabel()->isVisible());
    qb::test::settleAnalysis();
}

TEST_F(DiskUsageViewTest, TheScanningTitleOfTheRootSaysTheWholeDisk)
{
    DiskUsageModel usage(FilePath("/"));
    // Built on its own, without a page or a scan, so the counts below are those of a scan that has
    // found nothing yet.
    ScanningView scanning(usage);
    // The root folder has no name to put in quotes as “casa” had, hence a wording of its own.
    EXPECT_EQ(scanning.title()->text(), QStringLiteral("Analisando o disco inteiro…"));
    EXPECT_EQ(scanning.counts()->text(), QStringLiteral("0 arquivos — Zero KB"));
}

TEST_F(DiskUsageViewTest, AStoredAnalysisShowsItsPanesFooterAndNotice)
{
    std::unique_ptr<DiskUsageModel> usage = fixture();
    DiskUsageView &shown = page(*usage);
    EXPECT_EQ(shown.body(), DiskUsageView::Body::result);
    ASSERT_TRUE(shown.footer());
    // The 12.34 seconds of the snapshot are written with one decimal.
    EXPECT_EQ(shown.footer()->text(), QStringLiteral("Análise em 12.3 s. Tamanhos = espaço ocupado no disco."));
    ASSERT_TRUE(shown.notice());
    EXPECT_TRUE(shown.notice()->text()->text().startsWith(QStringLiteral("2 pasta(s)")));
    EXPECT_FALSE(shown.notice()->text()->text().contains(QStringLiteral("não afeta")));
    ASSERT_TRUE(shown.notice()->disclosure());
    EXPECT_FALSE(shown.notice()->pathList()->isVisible());
    shown.notice()->disclosure()->click();
    EXPECT_TRUE(shown.notice()->pathList()->isVisible());
    // One line break separates the two unread paths, each on its own line.
    EXPECT_EQ(shown.notice()->pathList()->text().count(u'\n'), 1);
    // The limits sit on the widgets themselves, and QSplitter keeps to them when its handle is
    // dragged: the first pane cannot shrink below 420 and the second cannot grow beyond 520.
    EXPECT_GE(shown.panes()->widget(0)->minimumWidth(), 420);
    EXPECT_EQ(shown.panes()->widget(1)->maximumWidth(), 520);
    EXPECT_FALSE(shown.selectionBar()->isVisible()) << "no bar without a selection";
}

TEST_F(DiskUsageViewTest, TheMenuAnalysesAnewAndTheCardsAskForDetails)
{
    std::unique_ptr<DiskUsageModel> usage = fixture();
    DiskUsageView &shown = page(*usage);
    AnalyserHeader &header = *shown.header();
    // The menu is never opened here, so the test fills it itself before reading its actions.
    header.fillMenu();
    QStringList titles;
    for (QAction *action : header.analyseMenu()->actions())
        titles.append(action->isSeparator() ? QStringLiteral("-") : action->text());
    // Stops the test here if entries are missing, since at(1) and first() need them.
    ASSERT_GE(titles.size(), 5);
    EXPECT_EQ(titles.first(), QStringLiteral("Pasta pessoal"));
    EXPECT_EQ(titles.at(1), QStringLiteral("Pasta atual (%1)").arg(ExplorerModel::displayName(dir.path())));
    EXPECT_EQ(titles.last(), QStringLiteral("Escolher pasta…"));
    EXPECT_EQ(titles.count(QStringLiteral("-")), 2);
    // The fixed five are the home folder, the current folder, the folder chooser and two
    // separators. Each volume adds one, so a machine with two volumes gives 7. The number is taken
    // from the model because it depends on the machine.
    EXPECT_EQ(titles.size(), 5 + usage->volumes().size());

    // The folder already analysed is analysed again, over its result.
    header.analyseMenu()->actions().at(1)->trigger();
    // The second action is the tab's folder, which is also the root of the stored analysis. That
    // is why the refresh bar appears over the result and not the scanning view.
    EXPECT_EQ(usage->state(), DiskUsageModel::State::scanning);
    EXPECT_TRUE(shown.showsRefreshBar());
    usage->cancelScan();

    // The folder dialog starts at the analysed folder and says what it does.
    header.chooseFolder();
    // The call returns with the dialog still open, so the test can read its settings and then
    // close it.
    ASSERT_TRUE(header.folderDialog());
    EXPECT_EQ(header.folderDialog()->labelText(QFileDialog::Accept), QStringLiteral("Analisar"));
    EXPECT_EQ(header.folderDialog()->fileMode(), QFileDialog::Directory);
    header.folderDialog()->reject();
    EXPECT_EQ(usage->root(), dir.path()) << "a closed dialog changes nothing";

    // Only the volume holding the analysed folder is marked; its details button asks
    // the tab for the sheet, a new request every time.
    ASSERT_FALSE(header.cards().isEmpty()) << "the test machine has at least its root volume";
    // Empty when no volume is found for the folder; the comparison below then expects every card
    // to be unmarked.
    const std::optional<VolumeInfo> holding = usage->currentVolume();
    for (VolumeCard *card : header.cards())
        EXPECT_EQ(card->isSelected(), holding && holding->url == card->volume().url)
            << card->volume().name.toStdString();
    VolumeCard *first = header.cards().first();
    first->infoButton()->click();
    ASSERT_TRUE(tab.diskInfoTarget());
    EXPECT_EQ(tab.diskInfoTarget()->url, first->volume().url);
    // The second click asks for the same volume, so the url could not tell the two requests apart;
    // only the id changes.
    const QUuid before = tab.diskInfoTarget()->id;
    first->infoButton()->click();
    EXPECT_NE(tab.diskInfoTarget()->id, before);
    qb::test::settleAnalysis();
}

TEST_F(DiskUsageViewTest, EscIsAlwaysTakenDeleteOnlyWithASelection)
{
    std::unique_ptr<DiskUsageModel> usage = fixture();
    DiskUsageView &shown = page(*usage);
    shown.breakdown()->setFocus();

    // Nothing is selected yet: Esc has nothing to clear and is still taken, while the other two
    // keys go on to the host.
    QTest::keyClick(shown.breakdown(), Qt::Key_Escape);
    QTest::keyClick(shown.breakdown(), Qt::Key_Delete);
    QTest::keyClick(shown.breakdown(), Qt::Key_Backspace);
    EXPECT_EQ(host.keys, (QList<int>{Qt::Key_Delete, Qt::Key_Backspace})) << "Esc is consumed, Delete travels on";
    EXPECT_FALSE(shown.confirmation());

    // The item exists only in the snapshot. That is enough, since the question is rejected each
    // time and no move starts.
    shown.select(dir / "notas.txt", 3'000'000, Qt::NoModifier);
    EXPECT_TRUE(shown.selectionBar()->isVisible());
    // Drops the two keys recorded above, so an empty list afterwards means that Delete was taken
    // this time.
    host.keys.clear();
    QTest::keyClick(shown.breakdown(), Qt::Key_Delete);
    EXPECT_TRUE(host.keys.isEmpty());
    ASSERT_TRUE(shown.confirmation());
    // confirmTrash() holds the items being asked about, and is empty again once the question is
    // closed.
    EXPECT_EQ(shown.confirmTrash(), QSet<FilePath>{dir / "notas.txt"});
    shown.confirmation()->reject();
    // The box may go away only after reject() has returned, so the test waits until the page no
    // longer has one.
    ASSERT_TRUE(waitUntil([&] { return !shown.confirmation(); }));
    EXPECT_EQ(shown.confirmTrash(), std::nullopt);
    EXPECT_FALSE(shown.selection().isEmpty()) << "cancelling keeps the selection";

    // Ctrl+Delete is the bar's button.
    QTest::keyClick(shown.breakdown(), Qt::Key_Delete, Qt::ControlModifier);
    ASSERT_TRUE(shown.confirmation());
    shown.confirmation()->reject();
    ASSERT_TRUE(waitUntil([&] { return !shown.confirmation(); }));

    // The same key that had nothing to do at the start now empties the selection; the bar and the
    // action must follow it.
    QTest::keyClick(shown.breakdown(), Qt::Key_Escape);
    EXPECT_TRUE(shown.selection().isEmpty());
    EXPECT_FALSE(shown.selectionBar()->isVisible());
    EXPECT_FALSE(shown.trashAction()->isEnabled());
}

TEST_F(DiskUsageViewTest, AConfirmedMoveTrashesTheSelectionAndReportsFailuresAsTheTabsAlert)
{
    const FilePath root = dir.createDir("casa");
    const FilePath keep = dir.createFile("casa/fica.txt", QByteArray(9000, 'k'));
    const FilePath goes = dir.createFile("casa/vai.bin", QByteArray(30000, 'v'));
    dir.createDir("casa/trancada");
    const FilePath stuck = dir.createFile("casa/trancada/preso.bin", QByteArray(20000, 'p'));
    std::unique_ptr<DiskUsageModel> usage = qb::test::analysed(root);
    DiskUsageView &shown = page(*usage);
    // Without write permission on its folder preso.bin cannot be moved out, unless the test runs
    // as root. The folder stays readable, and casa itself stays writable, so vai.bin can go.
    ASSERT_EQ(::chmod((dir / "casa/trancada").c_str(), 0555), 0);

    shown.select(goes, 30000, Qt::NoModifier);
    shown.select(stuck, 20000, Qt::ControlModifier);
    // preso.bin is one of the two selected items, so the question covers both; an item outside the
    // selection would be asked about alone.
    shown.requestTrash(stuck);
    ASSERT_TRUE(shown.confirmation());
    QPushButton *move = nullptr;
    for (QAbstractButton *button : shown.confirmation()->buttons()) {
        // The button is found by its text, which also proves that the question counted two items.
        if (button->text() == QStringLiteral("Mover 2 itens para a Lixeira"))
            move = static_cast<QPushButton *>(button);
    }
    ASSERT_TRUE(move);
    // The wait after the click is an EXPECT, so that even without an alert the test goes on to
    // give the folder its permissions back.
    move->click();
    // The moves run on a worker; the alert comes once they ended.
    EXPECT_TRUE(waitUntil([&] { return tab.alertMessage().has_value(); }));
    ::chmod((dir / "casa/trancada").c_str(), 0755);
    ASSERT_TRUE(waitUntil([&] { return !shown.confirmation(); }));

    EXPECT_FALSE(pathExists(goes));
    EXPECT_TRUE(pathExists(stuck));
    // fica.txt was never selected and must outlive the move of its neighbour.
    EXPECT_TRUE(pathExists(keep));
    EXPECT_TRUE(shown.selection().isEmpty());
    ASSERT_TRUE(tab.alertMessage());
    EXPECT_TRUE(tab.alertMessage()->startsWith(QStringLiteral("preso.bin: "))) << tab.alertMessage()->toStdString();
    // Two items were asked for and one moved: the model ends at a single revision.
    EXPECT_EQ(usage->revision(), 1);
    qb::test::settleAnalysis();
}

TEST_F(DiskUsageViewTest, AFailedScanIsTheTabsAlertAndLeavingThePageForgetsTheSelection)
{
    const FilePath root = dir.createDir("sumiu");
    DiskUsageModel usage(root);
    // The tab is given the model before the page is built. Taking it away again further down is
    // how the test leaves the page.
    tab.setDiskUsage(&usage);
    DiskUsageView &shown = page(usage);
    // rmdir removes only an empty folder, which this one still is. With its root gone, the scan
    // that follows must fail.
    ASSERT_EQ(::rmdir(root.c_str()), 0);
    usage.open(root, true);
    // Waits for the end of the scan and not for a certain body, because a failed scan brings no
    // result to wait for.
    ASSERT_TRUE(waitUntil([&] { return usage.state() != DiskUsageModel::State::scanning; }, 30000));
    ASSERT_TRUE(tab.alertMessage());
    EXPECT_EQ(*tab.alertMessage(), usage.scanError());
    // There is no earlier result to fall back on, so the page returns to its empty state.
    EXPECT_EQ(shown.body(), DiskUsageView::Body::empty);

    // Nothing exists at this path; the selection only needs an entry to lose.
    shown.select(dir / "x", 1, Qt::NoModifier);
    // The page itself is not called: it must notice the change in the tab and drop its selection.
    tab.setDiskUsage(nullptr);
    EXPECT_TRUE(shown.selection().isEmpty());
    qb::test::settleAnalysis();
}
