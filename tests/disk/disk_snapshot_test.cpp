// Snapshots: their file names, the pruned tree, the round trip through the file, and
// files that are damaged or written with fewer keys.
#include "disk/disk_snapshot.h"

#include "platform/desktop/user_folders.h"
#include "platform/plist/property_list.h"

#include "support/test_dir.h"

#include <gtest/gtest.h>

using namespace qb;

namespace {

// Builds a small analysis by hand and follows it into a snapshot and back. addFolder and addFile
// hang nodes on a tree with provisional totals, settle then makes the sums true and sorts, and
// sampleResult adds the lists and figures around it. From there fromResult prunes and converts,
// encode or writeSnapshot stores, decode or readSnapshot loads, and toResult rebuilds a ScanResult
// to compare. Other cases feed the loader damaged or sparser input and check where snapshots are
// kept. Some names are deliberately not UTF-8, so the helpers compare paths as bytes.
DiskNode *addFolder(DiskNode &parent, const QByteArray &name, qint64 size, qint64 files = 1)
{
    auto node = std::make_unique<DiskNode>(parent.url.child(name), true, false);
    node->size = size;
    node->fileCount = files;
    // A new folder's whole size lies in the remainder, so its sums hold before it has children and
    // settle can start from them afterwards.
    node->otherFilesSize = size;
    node->otherFilesCount = files;
    return parent.appendChild(std::move(node));
}

DiskNode *addFile(DiskNode &parent, const QByteArray &name, qint64 size)
{
    auto node = std::make_unique<DiskNode>(parent.url.child(name), false, false);
    node->size = size;
    node->fileCount = 1;
    return parent.appendChild(std::move(node));
}

// Gives every folder the sums of its children, bottom-up, and orders them.
void settle(DiskNode &node)
{
    if (!node.isDirectory || node.children.empty())
        return;
    node.size = node.otherFilesSize;
    node.fileCount = node.otherFilesCount;
    for (const auto &child : node.children) {
        // The child is settled first, since its size is only final then; sorting waits until the
        // loop has fixed the sizes it goes by.
        settle(*child);
        node.size += child->size;
        node.fileCount += child->fileCount;
    }
    node.sortChildren();
}

void expectSumsHold(const DiskSnapshot::Node &node)
{
    if (!node.d)
        return;
    // The same rule as in settle, on the stored form: s must equal os plus the s of the nodes in
    // c, and f likewise with oc. It holds after pruning only if whatever is dropped is added to os
    // and oc.
    qint64 size = node.os;
    qint64 files = node.oc;
    for (const DiskSnapshot::Node &child : node.c) {
        size += child.s;
        files += child.f;
        expectSumsHold(child);
    }
    EXPECT_EQ(node.s, size) << node.p.toString().toStdString();
    EXPECT_EQ(node.f, files) << node.p.toString().toStdString();
}

const DiskSnapshot::Node *find(const DiskSnapshot::Node &node, const QByteArray &name)
{
    for (const DiskSnapshot::Node &child : node.c) {
        if (child.p.lastComponentBytes() == name)
            return &child;
    }
    return nullptr;
}

// A result with a tree three levels deep around the pruning bounds.
ScanResult sampleResult()
{
    ScanResult result;
    result.root = std::make_shared<DiskNode>(FilePath("/home/ana"), true, false);
    DiskNode *level1 = addFolder(*result.root, "Projetos", 0);
    DiskNode *level2 = addFolder(*level1, "caf\xe9 antigo", 0, 0); // not UTF-8
    // From here four entries at depth 3 sit on the two sides of a bound, exactly at the minimum
    // and one byte below it, for folders and for files.
    addFolder(*level2, "kept folder", DiskSnapshot::minFolderSize, 3);
    addFolder(*level2, "folded folder", DiskSnapshot::minFolderSize - 1, 4);
    addFile(*level2, "kept file", DiskSnapshot::minFileSize);
    addFile(*level2, "folded file", DiskSnapshot::minFileSize - 1);
    DiskNode *many = addFolder(*result.root, "Muitos", 0, 0);
    for (int i = 0; i < 20; ++i)
        addFile(*many, "big" + QByteArray::number(i), 50'000'000 + i);
    addFile(*result.root, "small at the top", 10);
    // One byte only, but at depth 2, where size does not matter.
    addFolder(*level1, "tiny at level two", 1, 1);
    // Needed before the result is used: several folders above were made with size 0 and get their
    // sums here.
    settle(*result.root);
    result.root->category = DiskCategory::other;

    // big19 is listed twice with different sizes, to show that the first entry is the one kept.
    result.largestFiles = {{FilePath("/home/ana/Muitos/big19"), 50'000'019},
        {FilePath("/home/ana/Projetos/caf\xe9 antigo/kept file"), 1'000'000}, {FilePath("/home/ana/Muitos/big19"), 7},
        {FilePath("/home/ana/small at the top"), 10}};
    result.categories = {{DiskCategory::videos, 123}, {DiskCategory::documents, -4096}, {DiskCategory::other, 0}};
    result.unreadable = 61;
    result.duration = 2.5;
    result.fullDiskAccess = true;
    result.unreadablePaths = {FilePath("/home/ana/fechada")};
    return result;
}

void describe(const DiskNode &node, QStringList &out)
{
    // Hex of the raw bytes, since two different byte strings that are not UTF-8 could look the
    // same as text.
    out << QStringLiteral("%1 %2 %3 %4 %5 %6 %7")
               .arg(QString::fromLatin1(node.url.bytes().toHex()))
               .arg(node.isDirectory)
               .arg(node.size)
               .arg(node.fileCount)
               .arg(node.otherFilesSize)
               .arg(node.otherFilesCount)
               .arg(node.children.size());
    for (const auto &child : node.children) {
        EXPECT_EQ(child->parent, &node);
        EXPECT_FALSE(child->category) << "restored nodes have no category";
        describe(*child, out);
    }
}

} // namespace

TEST(DiskSnapshot, FileNames)
{
    const QByteArray longAscii(300, 'a');
    const QByteArray longAccented = QString(300, QChar(0xE7)).toUtf8(); // "ç", two bytes each
    // With .plist taking 6 bytes, a name limit of 255 leaves 249, and two-byte characters fill 248
    // of them: 124 characters. The ASCII case stops earlier, at 200 characters. The lone byte e9
    // comes out as the three bytes of the replacement character.
    const struct {
        QByteArray folder;
        QByteArray name;
    } cases[] = {
        {"/", "raiz.plist"},
        {"/Users/ana", "_Users_ana.plist"},
        {"/a/b", "_a_b.plist"},
        {"/a_b", "_a_b.plist"},
        {"/" + longAscii, longAscii.right(200) + ".plist"},
        // Two hundred characters of two bytes would not fit a file name: whole
        // characters, as many as fit.
        {"/" + longAccented, longAccented.right(248) + ".plist"},
        {"/home/caf\xe9", "_home_caf\xef\xbf\xbd.plist"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(snapshotFileName(FilePath(c.folder)), c.name) << c.folder.toStdString();
}

TEST(DiskSnapshot, PrunesBelowTheSecondLevel)
{
    const ScanResult result = sampleResult();
    // The 0 is the root's depth, so Projetos is at 1, its sub-folders at 2 and the entries that
    // can be folded at 3.
    const DiskSnapshot::Node tree = DiskSnapshot::Node::fromNode(*result.root, 0);
    expectSumsHold(tree);

    const DiskSnapshot::Node *level1 = find(tree, "Projetos");
    ASSERT_TRUE(level1);
    EXPECT_TRUE(find(*level1, "tiny at level two")) << "everything at depth 2 is kept";
    const DiskSnapshot::Node *level2 = find(*level1, "caf\xe9 antigo");
    ASSERT_TRUE(level2);
    EXPECT_TRUE(find(*level2, "kept folder"));
    EXPECT_FALSE(find(*level2, "folded folder"));
    EXPECT_TRUE(find(*level2, "kept file"));
    EXPECT_FALSE(find(*level2, "folded file"));
    // level2 started from 0, so this is exactly what was folded: one folder just under its minimum
    // and one file just under its own, with 4 + 1 files.
    EXPECT_EQ(level2->os, DiskSnapshot::minFolderSize - 1 + DiskSnapshot::minFileSize - 1);
    EXPECT_EQ(level2->oc, 4 + 1);

    const DiskSnapshot::Node *many = find(tree, "Muitos");
    ASSERT_TRUE(many);
    // The fifteen largest stay, big19 down to big5; the five left over are big0 to big4, together
    // 250,000,010 bytes.
    ASSERT_EQ(many->c.size(), 15u) << "no folder keeps more than 15 files";
    EXPECT_EQ(many->c.front().p.lastComponentBytes(), "big19");
    EXPECT_EQ(many->oc, 5);
    EXPECT_EQ(many->os, 50'000'000 * 5 + 0 + 1 + 2 + 3 + 4);
}

TEST(DiskSnapshot, ARoundTripKeepsTheAnalysis)
{
    const ScanResult original = sampleResult();
    // The 535 milliseconds are there for the last check, which asks for the exact date back.
    const QDateTime date(QDate(2025, 3, 14), QTime(15, 9, 26, 535), Qt::UTC);
    const DiskSnapshot snapshot = DiskSnapshot::fromResult(original, date);
    EXPECT_EQ(snapshot.largest.size(), 3) << "a path listed twice is stored once";

    qb::test::TestDir dir;
    const FilePath file = dir / "snapshot.plist";
    ASSERT_TRUE(writeSnapshot(snapshot, file));
    const std::optional<DiskSnapshot> read = readSnapshot(file);
    ASSERT_TRUE(read);
    EXPECT_TRUE(read->tree == snapshot.tree);
    EXPECT_EQ(read->categories, snapshot.categories);

    const ScanResult restored = read->toResult();
    QStringList expected;
    QStringList actual;
    // The expected tree comes from the pruned snapshot, not from the original, which has nodes
    // that were folded away. The root's totals must still match the original, as folding only
    // moves sizes.
    describe(*nodeFromSnapshot(snapshot.tree, nullptr), expected);
    describe(*restored.root, actual);
    EXPECT_EQ(actual, expected);
    EXPECT_EQ(restored.root->size, original.root->size);
    EXPECT_EQ(restored.root->fileCount, original.root->fileCount);
    EXPECT_TRUE(restored.root->children.front()->url.bytes().contains("Muitos"));

    EXPECT_EQ(restored.categories, original.categories) << "a negative total survives";
    const QList<LargeFile> largest{{FilePath("/home/ana/Muitos/big19"), 50'000'019},
        {FilePath("/home/ana/Projetos/caf\xe9 antigo/kept file"), 1'000'000},
        {FilePath("/home/ana/small at the top"), 10}};
    EXPECT_EQ(restored.largestFiles, largest) << "a name that is not UTF-8 keeps its bytes";
    EXPECT_EQ(restored.unreadable, 61);
    EXPECT_EQ(restored.duration, 2.5);
    EXPECT_TRUE(restored.fullDiskAccess);
    EXPECT_EQ(restored.unreadablePaths, original.unreadablePaths);
    EXPECT_EQ(read->date, date);
}

TEST(DiskSnapshot, AFileCutAnywhereLoadsAsNothing)
{
    const QByteArray bytes = DiskSnapshot::fromResult(sampleResult(), QDateTime::currentDateTimeUtc()).encode();
    ASSERT_TRUE(DiskSnapshot::decode(bytes));
    // The cuts run from no bytes at all to one byte short; the ASSERT above shows that the full
    // length does load, so the failures are due to the cut.
    for (qsizetype length = 0; length < bytes.size(); ++length)
        EXPECT_FALSE(DiskSnapshot::decode(bytes.left(length))) << "cut at " << length;

    qb::test::TestDir dir;
    EXPECT_FALSE(readSnapshot(dir / "missing.plist"));
    // The right first bytes for a binary plist, so that it is the missing rest that must be
    // noticed and not just a wrong header.
    EXPECT_FALSE(readSnapshot(dir.createFile("junk.plist", "bplist00 but nothing else")));
}

// A file with only the keys every writer writes, as another program of ours may have
// left it: no "fda", no "unreadablePaths", no byte keys, and a category it does not know.
TEST(DiskSnapshot, AFileWithFewerKeysLoads)
{
    const auto node = [](const QString &path, bool folder, qint64 size, PlistArray children) {
        return PlistValue(
            PlistDictionary{{QStringLiteral("p"), path}, {QStringLiteral("d"), folder}, {QStringLiteral("k"), false},
                {QStringLiteral("s"), size}, {QStringLiteral("f"), qint64(1)}, {QStringLiteral("os"), qint64(0)},
                {QStringLiteral("oc"), qint64(0)}, {QStringLiteral("c"), std::move(children)}});
    };
    const PlistValue top = PlistDictionary{
        {QStringLiteral("date"), QDateTime(QDate(2024, 1, 2), QTime(3, 4, 5), Qt::UTC)},
        {QStringLiteral("duration"), 1.0},
        {QStringLiteral("unreadable"), qint64(0)},
        {QStringLiteral("categories"),
            PlistDictionary{{QStringLiteral("music"), qint64(4096)}, {QStringLiteral("holograms"), qint64(1)}}},
        {QStringLiteral("largest"), PlistDictionary{{QStringLiteral("/r/song.mp3"), qint64(4096)}}},
        {QStringLiteral("tree"),
            node(QStringLiteral("/r"), true, 4096, {node(QStringLiteral("/r/song.mp3"), false, 4096, {})})},
    };
    const std::optional<DiskSnapshot> snapshot = DiskSnapshot::decode(encodeBinaryPlist(top));
    ASSERT_TRUE(snapshot);
    const ScanResult result = snapshot->toResult();
    // Keys that may be absent fall back to false and an empty list instead of failing the load.
    EXPECT_FALSE(result.fullDiskAccess);
    EXPECT_TRUE(result.unreadablePaths.isEmpty());
    // holograms is dropped without an error; music stays.
    EXPECT_EQ(result.categories, (std::map<DiskCategory, qint64>{{DiskCategory::music, 4096}}));
    EXPECT_EQ(result.root->url, FilePath("/r"));
    ASSERT_EQ(result.root->children.size(), 1u);
    EXPECT_EQ(result.largestFiles, QList<LargeFile>({{FilePath("/r/song.mp3"), 4096}}));

    // Without a required key, or with one of another type, it is no snapshot.
    for (const char *key : {"date", "duration", "unreadable", "categories", "largest", "tree"}) {
        // A fresh copy each round, so exactly one key is wrong at a time.
        PlistDictionary damaged = *top.as<PlistDictionary>();
        std::erase_if(damaged, [&](const auto &entry) { return entry.first == QLatin1String(key); });
        EXPECT_FALSE(DiskSnapshot::decode(encodeBinaryPlist(PlistValue(damaged)))) << key;
        // The old entry is already erased, so the key occurs once, now as a string, which none of
        // the six accepts.
        damaged.emplace_back(QString::fromLatin1(key), QStringLiteral("texto"));
        EXPECT_FALSE(DiskSnapshot::decode(encodeBinaryPlist(PlistValue(damaged)))) << key;
    }
}

TEST(DiskSnapshot, LivesInTheUsersDataFolder)
{
    const FilePath path = snapshotPath(FilePath("/home/ana"));
    EXPECT_EQ(path,
        dataHomeFolder()
            .child(QByteArrayLiteral("Quillbrook"))
            .child(QByteArrayLiteral("DiskUsage"))
            .child(QByteArrayLiteral("_home_ana.plist")));
    // Asking for the path creates its folder as a side effect. The other tests here store their
    // snapshots in temporary folders, so this one stays empty.
    EXPECT_TRUE(qb::test::TestDir::namesIn(path.parent()).isEmpty()) << "the folder is made, empty";
}

// The data folder's path is bytes like any other: one that is not UTF-8 still holds the
// snapshots, written and read again, and nothing lands at a re-encoded path instead.
TEST(DiskSnapshot, IsStoredWhateverTheDataFolderIsCalled)
{
    qb::test::TestDir dir;
    // The byte ff occurs in no UTF-8 text, so a detour through a QString would change the path.
    const FilePath data = dir / "dados\xff";
    const QByteArray saved = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", data.bytes());
    const FilePath file = snapshotPath(FilePath("/home/ana"));
    // Put back before the first ASSERT: the environment belongs to the whole process, and an early
    // return would leave later tests in this folder. The path was worked out in the call above and
    // does not depend on it any more.
    qputenv("XDG_DATA_HOME", saved);
    ASSERT_EQ(file, FilePath(data.bytes() + "/Quillbrook/DiskUsage/_home_ana.plist"));

    const DiskSnapshot snapshot = DiskSnapshot::fromResult(sampleResult(), QDateTime::currentDateTimeUtc());
    ASSERT_TRUE(writeSnapshot(snapshot, file));
    EXPECT_EQ(qb::test::TestDir::namesIn(dir.path()), QStringList{FilePath::displayText("dados\xff")});
    EXPECT_EQ(qb::test::TestDir::namesIn(file.parent()), QStringList{"_home_ana.plist"}) << "no temporary file is left";
    const std::optional<DiskSnapshot> read = readSnapshot(file);
    ASSERT_TRUE(read);
    EXPECT_TRUE(read->tree == snapshot.tree);

    // Written again over it, whole.
    DiskSnapshot changed = snapshot;
    // A different count makes it visible whether the second write really replaced the first.
    changed.unreadable = 7;
    ASSERT_TRUE(writeSnapshot(changed, file));
    EXPECT_EQ(readSnapshot(file)->unreadable, 7);
    EXPECT_EQ(qb::test::TestDir::namesIn(file.parent()), QStringList{"_home_ana.plist"});
    // A FIFO in a snapshot's place is not waited on.
    EXPECT_FALSE(readSnapshot(dir.createFifo("pipe.plist")));
}
