// The sidebar's rows over a tab, a folder tree on stand-in volumes and the desk store:
// their order, what each row does, following the tab's folder, refreshes, mounts,
// drops and menus.
#include "views/adapters/sidebar_model.h"

#include "desk/quick_access_store.h"
#include "model/explorer_model.h"
#include "model/folder_tree.h"
#include "platform/desktop/mounted_volumes.h"
#include "platform/desktop/user_folders.h"
#include "platform/fs/file_status.h"
#include "platform/settings/user_defaults.h"
#include "support/mount_namespace.h"
#include "support/test_dir.h"
#include "support/wait.h"
#include "views/adapters/command_ids.h"
#include "views/adapters/folder_menu.h"

#include <QAbstractItemModelTester>
#include <QClipboard>
#include <QGuiApplication>
#include <QSignalSpy>

#include <sys/stat.h>
#include <unistd.h>

#include "views/qt_printers.h"
#include "support/listing_wait.h"

#include <gtest/gtest.h>

using namespace qb;
using qb::test::TestDir;
using RowKind = SidebarModel::RowKind;

namespace {

// Reads the rows through the display role, as a view would. An invalid parent gives the section
// titles.
QStringList rowTitles(const SidebarModel &rows, const QModelIndex &parent)
{
    QStringList titles;
    for (int row = 0; row < rows.rowCount(parent); ++row)
        titles.append(rows.index(row, 0, parent).data().toString());
    return titles;
}

// A tab on a fixture folder whose tree has two volumes: "/" and the fixture's
// "Volume" folder standing in for a mounted drive (a test cannot mount one outside a
// namespace of its own). The model tester checks every change the rows announce.
class SidebarModelTest : public ::testing::Test {
protected:
    // The order matters: the folders exist before `volumes` names them, and `volumes` is filled
    // before reloadRoots() asks for it. The pinned list is cleared because the store is shared by
    // all tests in the process, and the rows come after that so that they start without old pins.
    // The tester is last, since it watches the finished rows.
    SidebarModelTest()
    {
        volume = dir.createDir("Volume");
        // The names probe the sorting and the filter: "A1" for letter case, "a2" and "a10" for
        // numbers, ".hidden" for what stays out. The chain below "A1" gives depth for following a
        // folder, and each parent is listed before its child.
        for (const char *name : {"Volume/b", "Volume/a10", "Volume/a2", "Volume/A1", "Volume/.hidden", "Volume/A1/one",
                 "Volume/A1/one/two", "Volume/A1/one/two/three", "Volume/A1/one/two/three/four"})
            dir.createDir(name);
        dir.createFile("Volume/file.txt");
        volumes = {{FilePath("/"), rootVolumeLabel(), false, false}, {volume, "Pendrive", true, false}};
        tree.reloadRoots();
        UserDefaults::shared().setStringList(QuickAccessStore::pinnedKey, {});
        tab = std::make_unique<ExplorerModel>(dir.path());
        rows = std::make_unique<SidebarModel>(*tab, tree, QuickAccessStore::shared());
        tester = std::make_unique<QAbstractItemModelTester>(
            rows.get(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    }

    QModelIndex thisComputer() const { return rows->sectionIndex(0); }
    QModelIndex quickAccess() const { return rows->sectionIndex(1); }
    QModelIndex volumeRow() const { return rows->index(2, 0, thisComputer()); }
    // Returns the first row of the kind, or an invalid index if there is none. It is meant for
    // kinds that occur once, such as the Trash or the monitor.
    QModelIndex rowOf(RowKind kind) const
    {
        for (int row = 0; row < rows->rowCount(thisComputer()); ++row) {
            if (rows->kind(rows->index(row, 0, thisComputer())) == kind)
                return rows->index(row, 0, thisComputer());
        }
        return {};
    }
    // Looks the row up by its title each time. Tests call it again after a refresh because a plain
    // QModelIndex must not be kept across changes to the rows.
    QModelIndex child(const QModelIndex &parent, const QString &name) const
    {
        for (int row = 0; row < rows->rowCount(parent); ++row) {
            if (rows->index(row, 0, parent).data().toString() == name)
                return rows->index(row, 0, parent);
        }
        return {};
    }
    // Discloses the row and waits for its subfolders, which are listed on a worker.
    bool disclose(const QModelIndex &index)
    {
        // The row is marked as expanded first and its children arrive later, so a test has to
        // check the returned value before it reads child rows.
        rows->setExpanded(index, true);
        return qb::test::waitForChildren(*rows->node(index));
    }

    // Members are destroyed in reverse order, and this order depends on that: the tester goes
    // before the rows it watches, the rows before the tab and the tree they refer to, and the tree
    // before the `volumes` its function reads.
    TestDir dir;
    FilePath volume;
    std::vector<MountedVolume> volumes;
    // The function copies the list anew on each call, so a test can change `volumes` at will, but
    // the tree learns of it only at the next reloadRoots().
    FolderTree tree{[this] { return volumes; }};
    std::unique_ptr<ExplorerModel> tab;
    std::unique_ptr<SidebarModel> rows;
    std::unique_ptr<QAbstractItemModelTester> tester;
};

} // namespace

TEST_F(SidebarModelTest, TwoSectionsWithThePagesTheVolumesAndThePinnedFolders)
{
    // Pinned in this order, which is also the order of the rows below: "b" first, then the home
    // folder with its own symbol.
    QuickAccessStore::shared().pin(dir / "Volume/b");
    QuickAccessStore::shared().pin(homeFolder());
    EXPECT_EQ(rowTitles(*rows, {}), (QStringList{"Este computador", "Acesso rápido"}));
    EXPECT_EQ(rowTitles(*rows, thisComputer()),
        (QStringList{"Mesa de trabalho", rootVolumeLabel(), "Pendrive", "Lixeira", "Uso do disco", "Monitor",
            "Conectar a servidor…"}));
    const QModelIndex pendrive = volumeRow();
    EXPECT_EQ(pendrive.data(SidebarModel::SymbolRole).toString(), "externaldrive.fill");
    EXPECT_EQ(pendrive.data(SidebarModel::ToneRole).value<SidebarModel::Tone>(), SidebarModel::Tone::secondary);
    EXPECT_TRUE(pendrive.data(SidebarModel::VolumeRootRole).toBool());
    EXPECT_TRUE(rows->hasChildren(pendrive)) << "not listed yet, so it may have subfolders";

    ASSERT_EQ(rows->rowCount(quickAccess()), 2);
    const QModelIndex pinned = rows->index(0, 0, quickAccess());
    EXPECT_EQ(pinned.data().toString(), "b");
    EXPECT_EQ(pinned.data(SidebarModel::SymbolRole).toString(), "folder.fill");
    EXPECT_EQ(pinned.data(SidebarModel::ToneRole).value<SidebarModel::Tone>(), SidebarModel::Tone::folderYellow);
    EXPECT_EQ(rows->index(1, 0, quickAccess()).data(SidebarModel::SymbolRole).toString(), "house.fill");

    // Only folder, Trash and pinned rows can be selected.
    for (RowKind kind : {RowKind::desk, RowKind::diskUsage, RowKind::monitor, RowKind::connectServer})
        EXPECT_FALSE(rows->flags(rowOf(kind)) & Qt::ItemIsSelectable);
    EXPECT_TRUE(rows->flags(rowOf(RowKind::trash)) & Qt::ItemIsSelectable);

    // No reload follows: the rows have to hear of the change from the store itself.
    QuickAccessStore::shared().unpin(dir / "Volume/b");
    EXPECT_EQ(rowTitles(*rows, quickAccess()).size(), 1);
    EXPECT_TRUE(rows->isConsistent());
}

TEST_F(SidebarModelTest, DisclosingAVolumeListsItsFoldersInNameOrder)
{
    QSignalSpy expansion(rows.get(), &SidebarModel::expansionChanged);
    ASSERT_TRUE(disclose(volumeRow()));
    // Numbers compare by value and letter case does not separate names, so "a2" precedes "a10" and
    // "A1" comes first. Neither ".hidden" nor "file.txt" appears: hidden folders and plain files
    // are left out.
    EXPECT_EQ(rowTitles(*rows, volumeRow()), (QStringList{"A1", "a2", "a10", "b"}));
    ASSERT_EQ(expansion.count(), 1);
    EXPECT_EQ(expansion.first().at(0).toModelIndex(), volumeRow());

    // A folder without subfolders loses its disclosure control once listed.
    const QModelIndex a2 = child(volumeRow(), "a2");
    // True only because the folder has not been listed yet. A row has to offer its control until a
    // listing shows that there is nothing below it.
    EXPECT_TRUE(rows->hasChildren(a2));
    ASSERT_TRUE(disclose(a2));
    EXPECT_FALSE(rows->hasChildren(a2));
    EXPECT_TRUE(rows->isConsistent());
}

TEST_F(SidebarModelTest, FollowingAFolderThreeLevelsDownDisclosesOnlyItsAncestors)
{
    const FilePath target = dir / "Volume/A1/one/two";
    tab->navigate(target);
    EXPECT_TRUE(qb::test::waitForListing(*tab));
    // The first call only sets the listing of the ancestors going, and its result is ignored here.
    // The second call, after the wait, finds them all listed and can return the row.
    rows->followCurrentFolder();
    ASSERT_TRUE(qb::test::waitForReveal(tree));
    // Every folder on the way is listed now: the reveal reaches the folder at once.
    const QModelIndex found = rows->followCurrentFolder();
    ASSERT_TRUE(found.isValid());
    EXPECT_EQ(rows->url(found), target);
    EXPECT_EQ(rows->currentIndex(), found);

    QStringList expanded;
    // Each ancestor has to be open for the row to be visible; opening the target too would list a
    // folder nobody asked to see.
    for (const QModelIndex &index : rows->expandedIndexes())
        expanded.append(index.data().toString());
    EXPECT_EQ(expanded, (QStringList{"Pendrive", "A1", "one"})) << "the folder itself stays collapsed";
    EXPECT_FALSE(rows->node(found)->isExpanded());
    EXPECT_TRUE(rows->isConsistent());

    // A special page marks no row; the Trash marks its own row.
    tab->showMonitorPage();
    EXPECT_FALSE(rows->currentIndex().isValid());
    EXPECT_TRUE(rowOf(RowKind::monitor).data(SidebarModel::HighlightedRole).toBool());
    tab->navigate(ExplorerModel::trashURL());
    EXPECT_TRUE(qb::test::waitForListing(*tab));
    EXPECT_FALSE(rowOf(RowKind::monitor).data(SidebarModel::HighlightedRole).toBool());
    EXPECT_EQ(rows->currentIndex(), rowOf(RowKind::trash));

    // A folder no volume holds leaves the tree as it was.
    volumes.clear();
    tree.reloadRoots();
    EXPECT_FALSE(rows->followCurrentFolder().isValid());
    EXPECT_TRUE(rows->isConsistent());
}

TEST_F(SidebarModelTest, RefreshingKeepsDisclosedFoldersDropsVanishedOnesAndAddsNewOnes)
{
    ASSERT_TRUE(disclose(volumeRow()));
    ASSERT_TRUE(disclose(child(volumeRow(), "A1")));
    // Both changes happen on disk without telling the tree, so only the refresh below can bring
    // them in. rmdir works here because "a2" is empty.
    ASSERT_EQ(::rmdir((dir / "Volume/a2").c_str()), 0);
    dir.createDir("Volume/c");

    const QList<MenuEntry> menu = rows->menuEntries(volumeRow());
    // The entry found is a pointer into `menu`, so the list has to stay alive until trigger() has
    // run.
    const MenuEntry *refresh = findEntry(menu, command::refreshTreeNode);
    ASSERT_TRUE(refresh);
    refresh->trigger();
    ASSERT_TRUE(qb::test::waitForChildren(*rows->node(volumeRow())));
    EXPECT_EQ(rowTitles(*rows, volumeRow()), (QStringList{"A1", "a10", "b", "c"}));
    // Looked up anew, since rows have come and gone. "A1" must keep both its open state and the
    // children it had already listed.
    EXPECT_TRUE(rows->node(child(volumeRow(), "A1"))->isExpanded());
    EXPECT_EQ(rowTitles(*rows, child(volumeRow(), "A1")), QStringList{"one"});
    EXPECT_TRUE(rows->isConsistent());
}

TEST_F(SidebarModelTest, ARefreshOfManyScatteredChangesStaysConsistent)
{
    for (int i = 0; i < 300; ++i)
        dir.createDir("Volume/b/" + QByteArray::number(i));
    ASSERT_TRUE(disclose(volumeRow()));
    ASSERT_TRUE(disclose(child(volumeRow(), "b")));
    ASSERT_TRUE(disclose(child(child(volumeRow(), "b"), "7")));
    ASSERT_EQ(rows->rowCount(child(volumeRow(), "b")), 300);
    // Removes every other folder, 0, 2, 4 and so on up to 298, so the gaps are spread over the
    // whole list instead of forming one block. That leaves 150, and the 40 new "x" folders bring
    // the count to 190.
    for (int i = 0; i < 300; i += 2)
        ASSERT_EQ(::rmdir((dir / ("Volume/b/" + QByteArray::number(i))).c_str()), 0);
    for (int i = 0; i < 40; ++i)
        dir.createDir("Volume/b/x" + QByteArray::number(i));

    // What a view holds on to: its disclosed row, and one about to go.
    const QPersistentModelIndex kept = child(child(volumeRow(), "b"), "7");
    const QPersistentModelIndex going = child(child(volumeRow(), "b"), "8");
    rows->node(child(volumeRow(), "b"))->loadChildren(false);
    ASSERT_TRUE(qb::test::waitForChildren(*rows->node(child(volumeRow(), "b"))));
    const QModelIndex listed = child(volumeRow(), "b");
    EXPECT_EQ(rows->rowCount(listed), 190);
    EXPECT_TRUE(rows->isConsistent());
    // The kept folder "7" is still disclosed, and is still the row the view holds.
    ASSERT_TRUE(child(listed, "7").isValid());
    EXPECT_TRUE(rows->node(child(listed, "7"))->isExpanded());
    // The row sits at another position now, so this passes only if the model announced each
    // removal and insertion correctly. Resetting the whole model would also have invalidated
    // `kept`.
    EXPECT_EQ(QModelIndex(kept), child(listed, "7"));
    EXPECT_FALSE(going.isValid());
}

TEST_F(SidebarModelTest, VolumesComeAndGoWithoutCollapsingTheOthers)
{
    const FilePath stick = dir.createDir("Stick");
    ASSERT_TRUE(disclose(volumeRow()));
    volumes.push_back({stick, "Cartão", true, false});
    tree.reloadRoots();
    // mid(1, 3) skips the desk row and takes the three volumes, in the order the list gives them.
    EXPECT_EQ(rowTitles(*rows, thisComputer()).mid(1, 3), (QStringList{rootVolumeLabel(), "Pendrive", "Cartão"}));
    EXPECT_TRUE(rows->node(volumeRow())->isExpanded());
    EXPECT_EQ(rows->rowCount(volumeRow()), 4);

    // Entry 0 is "/", entry 1 the "Pendrive" and entry 2 the "Cartão", so this removes the one in
    // the middle and leaves its neighbours.
    volumes.erase(volumes.begin() + 1); // the first stick goes
    tree.reloadRoots();
    EXPECT_EQ(rowTitles(*rows, thisComputer()).mid(1, 2), (QStringList{rootVolumeLabel(), "Cartão"}));
    // With the desk, "/" and "Cartão" in rows 0 to 2, the Trash moves up to row 3.
    EXPECT_EQ(rows->kind(rows->index(3, 0, thisComputer())), RowKind::trash);
    EXPECT_TRUE(rows->isConsistent());
}

TEST_F(SidebarModelTest, EachRowOpensWhatItNames)
{
    rows->activate(rowOf(RowKind::desk));
    EXPECT_TRUE(tab->showHome());
    EXPECT_TRUE(rowOf(RowKind::desk).data(SidebarModel::HighlightedRole).toBool());
    rows->activate(volumeRow());
    EXPECT_EQ(tab->currentURL(), volume);
    // The pages and the folder exclude one another: opening a volume has to leave the desk page
    // that was showing before.
    EXPECT_FALSE(tab->showHome());
    EXPECT_FALSE(rows->node(volumeRow())->isExpanded()) << "opening a volume discloses nothing";
    rows->activate(rowOf(RowKind::monitor));
    EXPECT_TRUE(tab->showMonitor());
    rows->activate(rowOf(RowKind::diskUsage));
    EXPECT_TRUE(tab->diskUsage());
    rows->activate(rowOf(RowKind::connectServer));
    EXPECT_TRUE(tab->showConnectServer());
    rows->activate(rowOf(RowKind::trash));
    EXPECT_EQ(tab->currentURL(), ExplorerModel::trashURL());
}

TEST_F(SidebarModelTest, DropsPinFileOrMoveByTheRowTheyLandOn)
{
    const FilePath folder = dir.createDir("Projetos");
    const FilePath file = dir.createFile("notas.txt", "n");
    const FilePath launcher = dir.createFile("editor.desktop", "[Desktop Entry]\n");
    QuickAccessStore &store = QuickAccessStore::shared();

    // Files alone are refused by "Acesso rápido"; a folder is pinned, once.
    EXPECT_FALSE(rows->dropFiles(quickAccess(), {file}, Qt::NoModifier));
    EXPECT_TRUE(store.pinned().isEmpty());
    // A mixed drop succeeds if it holds at least one folder: the folder is pinned and the file is
    // ignored. Dropping the same folder again also returns true but adds no second pin.
    EXPECT_TRUE(rows->dropFiles(quickAccess(), {file, folder}, Qt::NoModifier));
    EXPECT_TRUE(rows->dropFiles(quickAccess(), {folder}, Qt::NoModifier));
    EXPECT_EQ(store.pinned(), QList<FilePath>{folder});
    EXPECT_EQ(rowTitles(*rows, quickAccess()), QStringList{"Projetos"});

    // The desk row files each item by its kind.
    EXPECT_TRUE(rows->dropFiles(rowOf(RowKind::desk), {dir / "Volume/b", file, launcher}, Qt::NoModifier));
    EXPECT_EQ(store.pinned(), (QList<FilePath>{folder, dir / "Volume/b"}));
    EXPECT_EQ(store.favorites(), QList<FilePath>{file});
    EXPECT_EQ(store.apps(), QList<FilePath>{launcher});

    // The Trash asks first when the settings say so.
    UserDefaults::shared().setBool(QStringLiteral("confirmTrash"), true);
    // A true result means that the drop was taken, not that it is done: with the setting on, the
    // tab only records which items to ask about, and the file stays where it is.
    EXPECT_TRUE(rows->dropFiles(rowOf(RowKind::trash), {file}, Qt::NoModifier));
    ASSERT_TRUE(tab->confirmTrashURLs());
    EXPECT_EQ(*tab->confirmTrashURLs(), QSet<FilePath>{file});
    EXPECT_TRUE(pathExists(file));

    // A pinned folder's row takes items into the folder; Ctrl keeps the original.
    EXPECT_TRUE(rows->dropFiles(rows->index(0, 0, quickAccess()), {file}, Qt::ControlModifier));
    // The copy runs in the background, so the test waits for the file to appear before it checks
    // that the original is still there.
    ASSERT_TRUE(qb::test::waitUntil([&] { return pathExists(folder.child(QByteArray("notas.txt"))); }));
    EXPECT_TRUE(pathExists(file));
    // A tree row moves them within one file system.
    ASSERT_TRUE(disclose(volumeRow()));
    EXPECT_TRUE(rows->dropFiles(child(volumeRow(), "b"), {file}, Qt::NoModifier));
    ASSERT_TRUE(qb::test::waitUntil([&] { return pathExists(dir / "Volume/b/notas.txt"); }));
    // The file has to be gone from its old place as soon as it shows in the new one, which holds
    // for a rename within one file system.
    EXPECT_FALSE(pathExists(file));

    // Page rows take nothing.
    EXPECT_FALSE(rows->acceptsFiles(rowOf(RowKind::monitor)));
    EXPECT_FALSE(rows->dropFiles(rowOf(RowKind::monitor), {folder}, Qt::NoModifier));
}

TEST_F(SidebarModelTest, PinnedRowsMoveAsTheDragAsks)
{
    QuickAccessStore &store = QuickAccessStore::shared();
    for (const char *name : {"Volume/A1", "Volume/a2", "Volume/a10"})
        store.pin(dir / name);
    // The target is a gap between rows, counted before the move: with three rows, 3 is the gap
    // after the last one, so "A1" goes from the front to the end.
    rows->movePinnedRows({0}, 3);
    EXPECT_EQ(rowTitles(*rows, quickAccess()), (QStringList{"a2", "a10", "A1"}));
    EXPECT_TRUE(rows->isConsistent());
}

TEST(FolderMenu, EntriesFollowThePinnedListAndDiskDetailsShowOnVolumeRootsOnly)
{
    TestDir dir;
    const FilePath folder = dir.createDir("Pasta");
    ExplorerModel tab(dir.path());
    EXPECT_TRUE(qb::test::waitForListing(tab));
    QuickAccessStore &store = QuickAccessStore::shared();
    // The store is shared with the other tests, so this one begins by making sure that its folder
    // is not pinned, and unpins it again at its end.
    store.unpin(folder);
    const auto titles = [](const QList<MenuEntry> &entries) {
        QStringList list;
        for (const MenuEntry &entry : entries)
            list.append(entry.kind == MenuEntry::Kind::divider ? QStringLiteral("—") : entry.title);
        return list;
    };
    EXPECT_EQ(titles(FolderMenu(tab, store, folder).entries()),
        (QStringList{"Abrir", "Abrir em nova aba", "—", "Fixar no Acesso rápido", "—", "Copiar caminho",
            "Mostrar na pasta", "Abrir no Terminal", "Analisar uso do disco", "Propriedades"}));
    // The temporary menu and its list live until the end of this full expression, so the pointer
    // from findEntry is still valid when trigger() runs.
    findEntry(FolderMenu(tab, store, folder).entries(), command::pin)->trigger();
    EXPECT_TRUE(store.isPinned(folder));
    // Entries show the state at the moment they are built, so the menu has to be made again to
    // offer unpinning. The entry is at index 3, after the two ways to open and the divider.
    const QList<MenuEntry> pinned = FolderMenu(tab, store, folder).entries();
    EXPECT_EQ(pinned[3].title, "Desafixar do Acesso rápido");

    const QList<MenuEntry> root = FolderMenu(tab, store, FilePath("/")).entries();
    ASSERT_TRUE(findEntry(root, command::diskDetails));
    // Beyond being there, the entry has a fixed place: directly before the properties.
    EXPECT_EQ(titles(root).indexOf("Detalhes do disco…"), titles(root).indexOf("Propriedades") - 1);
    findEntry(root, command::diskDetails)->trigger();
    ASSERT_TRUE(tab.diskInfoTarget());
    EXPECT_EQ(tab.diskInfoTarget()->url, FilePath("/"));

    // "Copiar caminho" puts one line, the path; "Abrir" opens the folder.
    findEntry(pinned, command::copyPath)->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), folder.toString());
    findEntry(pinned, command::open)->trigger();
    EXPECT_EQ(tab.currentURL(), folder);
    store.unpin(folder);
}

TEST(FolderMenu, TheTrashRowOpensItInANewTabOrAsksToEmptyIt)
{
    TestDir dir;
    ExplorerModel tab(dir.path());
    EXPECT_TRUE(qb::test::waitForListing(tab));
    QList<FilePath> opened;
    // Stands in for the window that would create the tab: it notes the folder asked for and
    // returns no tab.
    tab.setOpenInNewTab([&](const FilePath &folder) -> ExplorerModel * {
        opened.append(folder);
        return nullptr;
    });
    const QList<MenuEntry> menu = trashRowMenu(tab);
    ASSERT_EQ(menu.size(), 4);
    findEntry(menu, command::openInNewTab)->trigger();
    EXPECT_EQ(opened, QList<FilePath>{ExplorerModel::trashURL()});
    findEntry(menu, command::emptyTrash)->trigger();
    // The menu entry only raises the question; nothing is deleted by this test.
    EXPECT_TRUE(tab.confirmEmptyTrash());
}

TEST(SidebarMounts, AFileSystemMountedAndUnmountedComesAndGoesWithTheOtherRowsKept)
{
    // Inside a namespace of its own, where the test may mount a small tmpfs; the
    // desktop's volume monitor shows mounts below the home folder.
    if (qb::test::rerunInsideMountNamespace())
        return;
    const FilePath point = homeFolder().child(QByteArray("Pendrive"));
    ASSERT_EQ(::mkdir(point.c_str(), 0755), 0);
    // Built without a function of its own, so unlike the fixture's tree it lists the volumes that
    // the desktop reports.
    FolderTree tree;
    tree.reloadRoots();
    ExplorerModel tab(homeFolder());
    EXPECT_TRUE(qb::test::waitForListing(tab));
    SidebarModel rows(tab, tree, QuickAccessStore::shared());
    QAbstractItemModelTester tester(&rows, QAbstractItemModelTester::FailureReportingMode::Fatal);
    const QModelIndex thisComputer = rows.sectionIndex(0);
    rows.setExpanded(rows.index(1, 0, thisComputer), true); // "/" stays disclosed
    // Compares paths and not titles, because the label of a mounted volume is chosen by the
    // desktop.
    const auto shown = [&] {
        for (int row = 0; row < rows.rowCount(thisComputer); ++row) {
            if (rows.url(rows.index(row, 0, thisComputer)) == point)
                return true;
        }
        return false;
    };
    ASSERT_FALSE(shown());
    {
        // The mount lasts as long as this object: the end of the block unmounts it, and the wait
        // after the block looks for the row to go.
        qb::test::SmallFileSystem stick(point, 1 << 20);
        ASSERT_TRUE(stick.isMounted());
        const auto listed = [&] {
            const std::vector<MountedVolume> now = mountedVolumes();
            return std::any_of(now.cbegin(), now.cend(), [&](const MountedVolume &v) { return v.root == point; });
        };
        // Asks the desktop's own list first. If the mount never shows up there, the sidebar cannot
        // be blamed and the test is skipped; if it does, a missing row is a real failure.
        if (!qb::test::waitUntil(listed, 5000))
            GTEST_SKIP() << "the desktop's volume monitor does not list a tmpfs here (GIO counts it as a system "
                            "file system), so no volume row can show it";
        // Nobody calls reloadRoots() here: the mount has to reach the tree, and through it the
        // rows, without any help from the test.
        ASSERT_TRUE(qb::test::waitUntil(shown, 10000)) << "the mount never reached the sidebar";
        EXPECT_TRUE(rows.node(rows.index(1, 0, thisComputer))->isExpanded());
        EXPECT_TRUE(rows.isConsistent());
    }
    ASSERT_TRUE(qb::test::waitUntil([&] { return !shown(); }, 10000)) << "the unmount never reached the sidebar";
    // Row 1 is still "/", because other volumes come after it, and it must have stayed open
    // through both changes.
    EXPECT_TRUE(rows.node(rows.index(1, 0, thisComputer))->isExpanded());
    EXPECT_TRUE(rows.isConsistent());
}
