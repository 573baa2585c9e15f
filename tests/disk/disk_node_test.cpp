// The size tree's nodes: folding a folder's files into nodes, and taking a node out.
#include "disk/disk_node.h"

#include "platform/desktop/mounted_volumes.h"

#include <gtest/gtest.h>

#include <QRandomGenerator>

#include <algorithm>

using namespace qb;

namespace {

// Builds small DiskNode trees in memory and checks the folded files, the child order, the totals
// and the names that come out. Files go in through collect, which does the folder's own counting,
// and finalizeFiles then turns them into children plus a remainder in otherFilesSize and
// otherFilesCount. The folded children are read only after finalizeFiles has run. Removal is
// checked on a hand-made chain of folders whose totals are set directly.
std::unique_ptr<DiskNode> folder(const QByteArray &path)
{
    return std::make_unique<DiskNode>(FilePath(path), true, false);
}

// Collects files as a walk does: counted into the folder, then collected.
void collect(DiskNode &node, const QByteArray &name, qint64 size)
{
    // collectFile and finalizeFiles leave these totals alone, so they must be raised here, once
    // per file.
    node.size += size;
    ++node.fileCount;
    node.collectFile(name, size);
}

QStringList childNames(const DiskNode &node)
{
    QStringList names;
    for (const auto &child : node.children)
        names << child->name();
    return names;
}

} // namespace

TEST(DiskNode, KeepsTheLargestTwentyFiveFilesAsNodes)
{
    // One run exactly at the limit and one just past it: sizes go up from 1000 by one, so with 26
    // files only file0, of 1000 bytes, is left without a node.
    for (const int files : {25, 26}) {
        auto node = folder("/f");
        for (int i = 0; i < files; ++i)
            collect(*node, "file" + QByteArray::number(i), 1000 + i);
        node->finalizeFiles();
        EXPECT_EQ(node->children.size(), 25u);
        EXPECT_EQ(node->otherFilesCount, files - 25);
        EXPECT_EQ(node->otherFilesSize, files == 26 ? 1000 : 0) << "the smallest is folded";
        EXPECT_TRUE(node->pendingFiles.empty());
        EXPECT_EQ(node->children.front()->url, FilePath("/f/file" + QByteArray::number(files - 1)));
        EXPECT_EQ(node->children.front()->fileCount, 1);
        EXPECT_EQ(node->children.front()->parent, node.get());
    }
}

TEST(DiskNode, EqualSizesKeepWalkingOrderAndFoldersComeFirst)
{
    auto node = folder("/f");
    node->appendChild(folder("/f/sub"))->size = 500;
    collect(*node, "b", 500);
    collect(*node, "a", 500);
    collect(*node, "big", 900);
    node->size += 500; // the sub-folder's share, added when the walk leaves it
    node->finalizeFiles();
    // At 500 bytes the folder wins over both files, and b stays ahead of a because it was
    // collected first; names play no part.
    EXPECT_EQ(childNames(*node), QStringList({"big", "sub", "b", "a"}));
    EXPECT_EQ(node->size, 2400);
}

// A folder of many files is trimmed while it is walked; the outcome must be the one
// of sorting them all at the end.
TEST(DiskNode, TrimmingDuringTheWalkKeepsTheSameFiles)
{
    QRandomGenerator random(7);
    auto node = folder("/f");
    std::vector<std::pair<QByteArray, qint64>> all;
    for (int i = 0; i < 5000; ++i) {
        // Sixty possible sizes for 5000 files give about 83 files per size, so the cut at 25 will
        // normally fall among equals, where only the walking order decides.
        const qint64 size = qint64(random.bounded(60)) * 4096; // many equal sizes
        const QByteArray name = "file" + QByteArray::number(i);
        all.emplace_back(name, size);
        collect(*node, name, size);
    }
    EXPECT_LE(node->pendingFiles.size(), 100u) << "a big folder does not hold every name";
    node->finalizeFiles();

    // A plain sort could shuffle files of equal size and so expect the wrong 25.
    std::stable_sort(all.begin(), all.end(), [](const auto &a, const auto &b) { return a.second > b.second; });
    ASSERT_EQ(node->children.size(), 25u);
    qint64 kept = 0;
    for (size_t i = 0; i < 25; ++i) {
        EXPECT_EQ(node->children[i]->url, FilePath("/f/" + all[i].first)) << i;
        kept += all[i].second;
    }
    EXPECT_EQ(node->otherFilesCount, 5000 - 25);
    EXPECT_EQ(node->otherFilesSize + kept, node->size);
}

TEST(DiskNode, RemovingANodeTakesItsShareOffEveryAncestor)
{
    auto root = folder("/r");
    DiskNode *a = root->appendChild(folder("/r/a"));
    DiskNode *b = a->appendChild(folder("/r/a/b"));
    DiskNode *c = b->appendChild(folder("/r/a/b/c"));
    DiskNode *sibling = b->appendChild(folder("/r/a/b/sibling"));
    c->size = 300;
    c->fileCount = 3;
    sibling->size = 10;
    sibling->fileCount = 1;
    // The totals are round figures rather than sums of the children, so only the subtraction is
    // tested: 1000 - 300 and 10 - 3 at each of the three levels.
    for (DiskNode *node : {b, a, root.get()}) {
        node->size = 1000;
        node->fileCount = 10;
    }

    // The returned pointer owns c from here on; dropping it would destroy the node that the checks
    // below still read.
    const std::unique_ptr<DiskNode> removed = c->removeFromParent();
    ASSERT_EQ(removed.get(), c);
    for (DiskNode *node : {b, a, root.get()}) {
        EXPECT_EQ(node->size, 700);
        EXPECT_EQ(node->fileCount, 7);
    }
    EXPECT_EQ(c->parent, b) << "the removed node still answers its old parent";
    ASSERT_EQ(b->children.size(), 1u);
    EXPECT_EQ(b->children.front().get(), sibling);

    EXPECT_EQ(root->removeFromParent(), nullptr);
    EXPECT_EQ(root->size, 700) << "a root has nothing to leave";
}

TEST(DiskNode, TheRootOfTheFileSystemIsNamedLikeTheVolume)
{
    EXPECT_EQ(DiskNode(FilePath("/"), true, false).name(), rootVolumeLabel());
    EXPECT_EQ(DiskNode(FilePath("/home/ana"), true, false).name(), QStringLiteral("ana"));
}
