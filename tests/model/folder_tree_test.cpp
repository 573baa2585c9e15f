#include "model/folder_tree.h"

#include "platform/desktop/mounted_volumes.h"
#include "support/listing_wait.h"
#include "support/test_dir.h"
#include "support/wait.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QSignalSpy>
#include <QTimer>

#include <unistd.h>

#include <functional>

#include <gtest/gtest.h>

using namespace qb;
using qb::test::TestDir;

static QStringList names(const QList<FolderNode *> &nodes)
{
    QStringList list;
    for (const FolderNode *node : nodes)
        list.append(node->name());
    return list;
}

static FolderNode *child(FolderNode *node, const QString &name)
{
    for (FolderNode *candidate : node->children()) {
        if (candidate->name() == name)
            return candidate;
    }
    return nullptr;
}

// Volumes cannot be mounted by a test: these stand in for the system's list,
// with folders of a test directory as their mount points.
struct StandInVolumes {
    std::vector<MountedVolume> volumes;
    FolderTree::VolumeSource source()
    {
        return [this] { return volumes; };
    }
};

// Reveals `folder` and waits until the listings on the way have come.
static FolderNode *revealed(FolderTree &tree, const FilePath &folder)
{
    FolderNode *node = nullptr;
    const QMetaObject::Connection following =
        QObject::connect(&tree, &FolderTree::revealed, [&node](FolderNode *reached) { node = reached; });
    node = tree.reveal(folder);
    qb::test::waitUntil([&] { return !node || !node->isLoading(); });
    QObject::disconnect(following);
    return node;
}

TEST(FolderTree, SubfoldersAreListedOnFirstDisclosureInNameOrderWithoutFilesOrHiddenOnes)
{
    TestDir dir;
    for (const char *name : {"b", "a10", "a2", "A1", ".hidden"})
        dir.createDir(name);
    dir.createFile("file.txt");
    dir.createSymlink("b", "link-to-b");
    FolderNode node(dir.path(), "root", FolderTree::folderSymbol());
    EXPECT_FALSE(node.isListed());
    EXPECT_TRUE(node.children().isEmpty());

    QSignalSpy changes(&node, &FolderNode::childrenChanged);
    node.setExpanded(true);
    EXPECT_TRUE(qb::test::waitForChildren(node));
    ASSERT_TRUE(node.isListed());
    // One listing, and a second one when the folder's watch took only after it ended
    // (catching what changed in between); which comes first depends on the machine.
    EXPECT_GE(changes.count(), 1);
    EXPECT_LE(changes.count(), 2);
    const qsizetype afterDisclosure = changes.count();
    EXPECT_EQ(names(node.children()), (QStringList{"A1", "a2", "a10", "b", "link-to-b"}));
    EXPECT_EQ(node.children().first()->url(), dir / "A1");
    EXPECT_EQ(node.children().first()->symbol(), QStringLiteral("folder.fill"));
    EXPECT_FALSE(node.children().first()->isListed());

    // Collapsing lists nothing; disclosing again lists anew, keeping the nodes.
    const QList<FolderNode *> listed = node.children();
    node.setExpanded(false);
    EXPECT_EQ(changes.count(), afterDisclosure);
    node.setExpanded(true);
    EXPECT_TRUE(qb::test::waitForChildren(node));
    EXPECT_EQ(changes.count(), afterDisclosure + 1);
    EXPECT_EQ(node.children(), listed);
}

TEST(FolderTree, AFolderOfFilesOrAnUnreadableOneListsNoSubfolders)
{
    TestDir dir;
    dir.createDir("files");
    dir.createFile("files/a.txt");
    FolderNode files(dir / "files", "files", FolderTree::folderSymbol());
    files.setExpanded(true);
    EXPECT_TRUE(qb::test::waitForChildren(files));
    EXPECT_TRUE(files.isListed());
    EXPECT_TRUE(files.children().isEmpty());

    FolderNode gone(dir / "missing", "missing", FolderTree::folderSymbol());
    gone.loadChildren(false);
    EXPECT_TRUE(qb::test::waitForChildren(gone));
    EXPECT_TRUE(gone.isListed());
    EXPECT_TRUE(gone.children().isEmpty());
}

TEST(FolderTree, RefreshingKeepsSurvivingNodesDropsVanishedOnesAndAddsNewOnesCollapsed)
{
    TestDir dir;
    dir.createDir("stays");
    dir.createDir("stays/inner");
    dir.createDir("goes");
    FolderNode node(dir.path(), "root", FolderTree::folderSymbol());
    node.setExpanded(true);
    EXPECT_TRUE(qb::test::waitForChildren(node));
    FolderNode *stays = child(&node, "stays");
    ASSERT_TRUE(stays);
    stays->setExpanded(true);
    EXPECT_TRUE(qb::test::waitForChildren(*stays));
    QPointer<FolderNode> goes = child(&node, "goes");

    ASSERT_EQ(::rmdir((dir / "goes").c_str()), 0);
    dir.createDir("new");
    node.loadChildren(false);
    EXPECT_TRUE(qb::test::waitForChildren(node));
    EXPECT_EQ(names(node.children()), (QStringList{"new", "stays"}));
    EXPECT_EQ(child(&node, "stays"), stays);
    EXPECT_TRUE(stays->isExpanded());
    EXPECT_EQ(names(stays->children()), QStringList{"inner"});
    EXPECT_FALSE(child(&node, "new")->isExpanded());
    EXPECT_FALSE(child(&node, "new")->isListed());

    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(goes.isNull());
}

// Whoever mirrors the tree hears of every node's listing and disclosure through the
// tree alone; a subfolder never disclosed does not watch its folder.
TEST(FolderTree, TheTreeAnnouncesEachNodesListingAndDisclosure)
{
    TestDir dir;
    const FilePath data = dir.createDir("Data");
    dir.createDir("Data/a");
    dir.createDir("Data/a/inner");
    dir.createDir("Data/b");
    StandInVolumes volumes;
    volumes.volumes = {{data, "Dados", false, false}};
    FolderTree tree(volumes.source());
    tree.reloadRoots();
    FolderNode *root = tree.roots().first();
    QSignalSpy listed(&tree, &FolderTree::nodeChildrenChanged);
    QSignalSpy disclosed(&tree, &FolderTree::nodeExpandedChanged);

    root->setExpanded(true);
    ASSERT_TRUE(qb::test::waitForChildren(*root));
    ASSERT_GE(listed.count(), 1);
    EXPECT_EQ(listed.last().at(0).value<FolderNode *>(), root);
    ASSERT_EQ(disclosed.count(), 1);
    EXPECT_EQ(disclosed.last().at(0).value<FolderNode *>(), root);
    EXPECT_FALSE(child(root, "b")->isFollowingChanges());
    EXPECT_FALSE(child(root, "b")->isStartingToFollowChanges());

    FolderNode *a = child(root, "a");
    a->setExpanded(true);
    ASSERT_TRUE(qb::test::waitForChildren(*a));
    EXPECT_EQ(listed.last().at(0).value<FolderNode *>(), a);
    EXPECT_EQ(names(a->children()), QStringList{"inner"});
    ASSERT_EQ(disclosed.count(), 2);
    EXPECT_EQ(disclosed.last().at(0).value<FolderNode *>(), a);
    qb::test::waitUntil([&] { return !a->isStartingToFollowChanges(); });
    EXPECT_TRUE(a->isFollowingChanges());
}

TEST(FolderTree, RootsFollowTheVolumesAndKeepTheirNodes)
{
    TestDir dir;
    const FilePath data = dir.createDir("Data");
    const FilePath stick = dir.createDir("Stick");
    const FilePath share = dir.createDir("Share");
    StandInVolumes volumes;
    volumes.volumes = {{FilePath("/"), rootVolumeLabel(), false, false}, {data, "Dados", false, false},
        {stick, "", true, false}, {share, "Rede", false, true}};
    FolderTree tree(volumes.source());
    EXPECT_TRUE(tree.roots().isEmpty());
    tree.reloadRoots();
    EXPECT_EQ(names(tree.roots()), (QStringList{"Computador", "Dados", "Stick", "Rede"}));
    QStringList symbols;
    for (const FolderNode *root : tree.roots())
        symbols.append(root->symbol());
    EXPECT_EQ(symbols, (QStringList{"internaldrive.fill", "internaldrive.fill", "externaldrive.fill", "server.rack"}));

    FolderNode *dataNode = tree.roots()[1];
    dataNode->setExpanded(true);
    EXPECT_TRUE(qb::test::waitForChildren(*dataNode));
    volumes.volumes.erase(volumes.volumes.begin() + 2); // the stick is unmounted
    tree.reloadRoots();
    EXPECT_EQ(names(tree.roots()), (QStringList{"Computador", "Dados", "Rede"}));
    EXPECT_EQ(tree.roots()[1], dataNode);
    EXPECT_TRUE(dataNode->isExpanded());
}

TEST(FolderTree, RevealStartsAtTheVolumeWithTheLongestPathAndDisclosesTheWay)
{
    TestDir dir;
    const FilePath data = dir.createDir("Data");
    dir.createDir("Data/x");
    dir.createDir("Data/x/y");
    dir.createDir("Data2");
    dir.createDir("Data2/y");
    StandInVolumes volumes;
    volumes.volumes = {{FilePath("/"), rootVolumeLabel(), false, false}, {data, "Dados", false, false}};
    FolderTree tree(volumes.source());
    tree.reloadRoots();
    FolderNode *dataRoot = tree.roots()[1];

    FolderNode *y = revealed(tree, dir / "Data/x/y");
    ASSERT_TRUE(y);
    EXPECT_EQ(y->url(), dir / "Data/x/y");
    EXPECT_TRUE(dataRoot->isExpanded());
    EXPECT_TRUE(child(dataRoot, "x")->isExpanded());
    EXPECT_FALSE(y->isExpanded()); // revealing a folder does not disclose it
    EXPECT_FALSE(tree.roots()[0]->isListed()); // "/" was not walked

    // Data2 does not lie on Data: it is found under "/".
    FolderNode *other = revealed(tree, dir / "Data2/y");
    ASSERT_TRUE(other);
    EXPECT_EQ(other->url(), dir / "Data2/y");
    EXPECT_TRUE(tree.roots()[0]->isExpanded());

    // The root's own path gives the root, unchanged.
    dataRoot->setExpanded(false);
    EXPECT_EQ(tree.reveal(data), dataRoot);
    EXPECT_FALSE(dataRoot->isExpanded());
}

TEST(FolderTree, RevealStopsAtTheNearestVisibleAncestor)
{
    TestDir dir;
    dir.createDir("shown");
    dir.createDir("shown/.hidden");
    dir.createDir("shown/.hidden/deep");
    StandInVolumes volumes;
    volumes.volumes = {{dir.path(), "Teste", false, false}};
    FolderTree tree(volumes.source());
    tree.reloadRoots();
    FolderNode *found = revealed(tree, dir / "shown/.hidden/deep");
    ASSERT_TRUE(found);
    EXPECT_EQ(found->url(), dir / "shown");
    EXPECT_TRUE(tree.roots()[0]->isExpanded());

    EXPECT_EQ(tree.reveal(FilePath("/elsewhere")), nullptr);
}

TEST(FolderTree, TheSystemListStartsWithTheRoot)
{
    const std::vector<MountedVolume> volumes = mountedVolumes();
    ASSERT_FALSE(volumes.empty());
    EXPECT_EQ(volumes.front().root, FilePath("/"));
    EXPECT_EQ(volumes.front().name, QStringLiteral("Computador"));
    for (size_t i = 1; i < volumes.size(); ++i)
        EXPECT_FALSE(volumes[i].root.isRoot());
}

// Another program changes folders the tree shows: the tree follows without a refresh,
// through the same watcher the listing uses.
TEST(FolderTree, AnExpandedNodeFollowsFoldersMadeRenamedAndRemovedOutside)
{
    TestDir dir;
    dir.createDir("a");
    dir.createDir("keep");
    FolderNode node(dir.path(), "root", FolderTree::folderSymbol());
    node.setExpanded(true);
    EXPECT_TRUE(qb::test::waitForChildren(node));
    ASSERT_TRUE(node.isFollowingChanges());
    FolderNode *keep = child(&node, "keep");
    QPointer<FolderNode> a = child(&node, "a");

    const struct {
        const char *what;
        std::function<void()> change;
        QStringList expected;
    } steps[] = {
        {"made", [&] { dir.createDir("b"); }, {"a", "b", "keep"}},
        {"renamed", [&] { ASSERT_EQ(::rename((dir / "b").c_str(), (dir / "c").c_str()), 0); }, {"a", "c", "keep"}},
        {"removed", [&] { ASSERT_EQ(::rmdir((dir / "a").c_str()), 0); }, {"c", "keep"}},
        {"a file, which the tree leaves out, then a folder",
            [&] {
                dir.createFile("file.txt");
                dir.createDir("d");
            },
            {"c", "d", "keep"}},
    };
    for (const auto &step : steps) {
        SCOPED_TRACE(step.what);
        step.change();
        EXPECT_TRUE(qb::test::waitUntil([&] { return names(node.children()) == step.expected; }))
            << qPrintable(names(node.children()).join(','));
    }
    // The folder that stayed kept its node all along; the removed one's went.
    EXPECT_EQ(child(&node, "keep"), keep);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(a.isNull());
}

TEST(FolderTree, AHiddenNodeStopsWatchingAndCatchesUpWhenShownAgain)
{
    TestDir dir;
    dir.createDir("sub");
    dir.createDir("sub/inner");
    FolderNode node(dir.path(), "root", FolderTree::folderSymbol());
    node.setExpanded(true);
    EXPECT_TRUE(qb::test::waitForChildren(node));
    FolderNode *sub = child(&node, "sub");
    ASSERT_TRUE(sub);
    sub->setExpanded(true);
    EXPECT_TRUE(qb::test::waitForChildren(*sub));
    ASSERT_TRUE(sub->isFollowingChanges());

    // Collapsing the parent hides the expanded subfolder too: neither watches.
    node.setExpanded(false);
    EXPECT_FALSE(node.isFollowingChanges());
    EXPECT_FALSE(sub->isFollowingChanges());
    EXPECT_TRUE(sub->isExpanded());
    dir.createDir("late");
    dir.createDir("sub/later");
    EXPECT_EQ(names(node.children()), QStringList{"sub"});

    // Shown again, both list what they missed and watch again.
    node.setExpanded(true);
    EXPECT_TRUE(qb::test::waitForChildren(node));
    EXPECT_TRUE(qb::test::waitForChildren(*sub));
    EXPECT_EQ(names(node.children()), (QStringList{"late", "sub"}));
    EXPECT_EQ(child(&node, "sub"), sub);
    EXPECT_EQ(names(sub->children()), (QStringList{"inner", "later"}));
    EXPECT_TRUE(sub->isFollowingChanges());
    dir.createDir("sub/latest");
    EXPECT_TRUE(qb::test::waitUntil([&] { return names(sub->children()).contains("latest"); }));
}

TEST(FolderTree, RevealedFoldersFollowChangesAndAFolderGoneFromTheTreeStopsWatching)
{
    TestDir dir;
    const FilePath data = dir.createDir("Data");
    dir.createDir("Data/x");
    dir.createDir("Data/x/y");
    StandInVolumes volumes;
    volumes.volumes = {{data, "Dados", false, false}};
    FolderTree tree(volumes.source());
    tree.reloadRoots();
    FolderNode *y = revealed(tree, dir / "Data/x/y");
    ASSERT_TRUE(y);
    EXPECT_EQ(y->url(), dir / "Data/x/y");
    FolderNode *x = tree.roots().first()->children().first();
    EXPECT_TRUE(tree.roots().first()->isFollowingChanges());
    EXPECT_TRUE(x->isFollowingChanges());
    EXPECT_FALSE(y->isFollowingChanges()); // revealed, not disclosed

    dir.createDir("Data/x/z");
    EXPECT_TRUE(qb::test::waitUntil([&] { return names(x->children()) == QStringList{"y", "z"}; }));

    // The watched folder itself goes: its parent drops it, and it watches no more.
    QPointer<FolderNode> gone = x;
    ASSERT_EQ(::rmdir((dir / "Data/x/y").c_str()), 0);
    ASSERT_EQ(::rmdir((dir / "Data/x/z").c_str()), 0);
    ASSERT_EQ(::rmdir((dir / "Data/x").c_str()), 0);
    EXPECT_TRUE(qb::test::waitUntil([&] { return tree.roots().first()->children().isEmpty(); }));
    EXPECT_TRUE(gone.isNull() || !gone->isFollowingChanges());
}

// A reveal waiting for a node's listing while that node leaves the tree (its volume
// went, or its folder) ends at once where the tree still reaches, instead of waiting
// for the next reveal.
TEST(FolderTree, ARevealWaitingOnANodeThatLeavesEndsWhereTheTreeStillReaches)
{
    TestDir dir;
    const FilePath outer = dir.createDir("Outer");
    const FilePath inner = dir.createDir("Outer/Inner");
    dir.createDir("Outer/Inner/deep");
    StandInVolumes volumes;
    volumes.volumes = {{outer, "Fora", false, false}, {inner, "Dentro", false, false}};
    FolderTree tree(volumes.source());
    tree.reloadRoots();
    ASSERT_EQ(tree.roots().size(), 2);
    QList<FolderNode *> reached;
    QObject::connect(&tree, &FolderTree::revealed, [&](FolderNode *node) { reached.append(node); });

    // The inner volume is the way; its listing has not come when it goes.
    FolderNode *waiting = tree.reveal(inner.child(QByteArrayLiteral("deep")));
    ASSERT_EQ(waiting, tree.roots().at(1));
    ASSERT_TRUE(tree.isRevealing());
    volumes.volumes.pop_back();
    tree.reloadRoots();
    // The reveal goes on from the volume left, which holds the folder too.
    ASSERT_TRUE(qb::test::waitForReveal(tree));
    ASSERT_FALSE(reached.isEmpty());
    EXPECT_EQ(reached.last()->url(), inner.child(QByteArrayLiteral("deep")));

    // No volume holds it any more: the reveal simply ends.
    const FilePath other = dir.createDir("Other");
    dir.createDir("Other/x");
    volumes.volumes = {{other, "Outro", false, false}};
    tree.reloadRoots();
    ASSERT_EQ(tree.reveal(other.child(QByteArrayLiteral("x"))), tree.roots().first());
    ASSERT_TRUE(tree.isRevealing());
    volumes.volumes.clear();
    const qsizetype before = reached.size();
    tree.reloadRoots();
    EXPECT_FALSE(tree.isRevealing());
    ASSERT_TRUE(qb::test::waitForPostedCall());
    EXPECT_EQ(reached.size(), before);
}

// Another program keeps changing a shown folder (a busy /tmp): the node lists it at most
// once per interval while the changes go on, shows them as it goes rather than only
// once they stop, and ends on the folder's final state.
TEST(FolderTree, ABurstOfChangesIsListedAFewTimesAndEndsOnTheFinalState)
{
    TestDir dir;
    dir.createDir("gone");
    FolderNode node(dir.path(), "root", FolderTree::folderSymbol());
    node.setExpanded(true);
    ASSERT_TRUE(qb::test::waitForChildren(node));
    ASSERT_TRUE(node.isFollowingChanges());

    QSignalSpy listings(&node, &FolderNode::childrenChanged);
    int made = 0;
    bool seenPartway = false;
    QObject::connect(&node, &FolderNode::childrenChanged,
        [&] { seenPartway = seenPartway || (made < 200 && node.children().size() > 1); });
    // 200 changes, one every 10 ms: a folder made, or a file, which the tree leaves out
    // but which changes the folder all the same.
    QElapsedTimer burst;
    burst.start();
    QTimer changes;
    QObject::connect(&changes, &QTimer::timeout, [&] {
        if (made == 100)
            ASSERT_EQ(::rmdir((dir / "gone").c_str()), 0);
        else if (made % 2 == 0)
            dir.createDir(QStringLiteral("d%1").arg(made, 3, 10, QLatin1Char('0')).toUtf8());
        else
            dir.createFile(QStringLiteral("f%1").arg(made, 3, 10, QLatin1Char('0')).toUtf8());
        if (++made == 200)
            changes.stop();
    });
    changes.start(10);
    ASSERT_TRUE(qb::test::waitUntil([&] { return made == 200; }, 30000));
    const qint64 burstMs = burst.elapsed();

    EXPECT_TRUE(qb::test::waitUntil([&] { return node.children().size() == 99 && !node.isLoading(); }));
    qb::test::letTimePass(2 * FolderNode::relistingInterval);
    QStringList expected;
    for (int i = 0; i < 200; i += 2) {
        if (i != 100)
            expected.append(QStringLiteral("d%1").arg(i, 3, 10, QLatin1Char('0')));
    }
    EXPECT_EQ(names(node.children()), expected);
    EXPECT_TRUE(seenPartway) << "the tree followed the changes while they went on";
    // One listing per interval over the burst, the one at its first change and the one
    // after its last; then nothing while the folder stays quiet.
    EXPECT_LE(listings.count(), burstMs / FolderNode::relistingInterval + 3) << "over " << burstMs << " ms";
    EXPECT_GE(listings.count(), 2);
    EXPECT_FALSE(node.isLoading());
}
