/*
 * Turns a finished scan into a compact property list on disk and back again. On the way out,
 * `fromResult` copies the result and prunes its tree, `encode` builds the property list and
 * `writeSnapshot` replaces the file with it. On the way in, `readSnapshot` loads the bytes,
 * `decode` checks every value's type and `toResult` rebuilds a live tree with its parent links.
 * Decoding is all or nothing: one malformed entry, however deep in the tree, gives none for the
 * whole snapshot. Paths are stored as text where text can carry them exactly and as raw bytes
 * otherwise, so encoder and decoder must change together.
 */
#include "disk/disk_snapshot.h"

#include "platform/desktop/user_folders.h"
#include "platform/fs/file_contents.h"
#include "platform/fs/new_entries.h"
#include "platform/plist/property_list.h"

#include <algorithm>
#include <set>

namespace qb {

namespace {

constexpr qsizetype maxNameCharacters = 200;
// `sizeof` counts the terminating zero, hence the -1: the suffix takes 6 bytes and leaves 249 for
// the name.
constexpr qsizetype maxNameBytes = 255 - qsizetype(sizeof(".plist") - 1);
// Far beyond any snapshot of ours; a bigger file is not read into memory.
constexpr qint64 maxSnapshotBytes = 256 * 1024 * 1024;

// Tested by a round trip: bytes that text cannot carry come back changed, so they differ from what
// went in.
bool isUtf8(const QByteArray &bytes)
{
    return FilePath::encode(FilePath::displayText(bytes)) == bytes;
}

// ---- writing

PlistValue encodeNode(const DiskSnapshot::Node &node)
{
    PlistArray children;
    children.reserve(node.c.size());
    for (const DiskSnapshot::Node &child : node.c)
        children.push_back(encodeNode(child));
    PlistDictionary dictionary{
        {QStringLiteral("p"), node.p.toString()},
        {QStringLiteral("d"), node.d},
        {QStringLiteral("k"), node.k},
        {QStringLiteral("s"), node.s},
        {QStringLiteral("f"), node.f},
        {QStringLiteral("os"), node.os},
        {QStringLiteral("oc"), node.oc},
        {QStringLiteral("c"), std::move(children)},
    };
    // The text under "p" has lost information for such a path; the exact bytes go beside it, and
    // `decodePath` prefers them.
    if (!isUtf8(node.p.bytes()))
        dictionary.emplace_back(QStringLiteral("pb"), node.p.bytes());
    return dictionary;
}

// ---- reading: every accessor answers none for a missing key or a value of another type

template <typename T> std::optional<T> field(const PlistValue &dictionary, const char *key)
{
    const PlistValue *value = dictionary.find(QString::fromLatin1(key));
    if (!value || !value->as<T>())
        return std::nullopt;
    return *value->as<T>();
}

// The bytes come first because the text beside them is only an approximation. A "pb" of another
// type counts as absent, and "p" is used instead.
std::optional<FilePath> decodePath(const PlistValue &dictionary)
{
    if (const std::optional<QByteArray> bytes = field<QByteArray>(dictionary, "pb"))
        return FilePath(*bytes);
    if (const std::optional<QString> text = field<QString>(dictionary, "p"))
        return FilePath::fromString(*text);
    return std::nullopt;
}

std::optional<DiskSnapshot::Node> decodeNode(const PlistValue &value)
{
    DiskSnapshot::Node node;
    const std::optional<FilePath> path = decodePath(value);
    const std::optional<bool> d = field<bool>(value, "d");
    const std::optional<bool> k = field<bool>(value, "k");
    const std::optional<qint64> s = field<qint64>(value, "s");
    const std::optional<qint64> f = field<qint64>(value, "f");
    const std::optional<qint64> os = field<qint64>(value, "os");
    const std::optional<qint64> oc = field<qint64>(value, "oc");
    // "c" is required even for a node without children; `encodeNode` writes an empty array there.
    const PlistValue *children = value.find(u"c");
    if (!path || !d || !k || !s || !f || !os || !oc || !children || !children->as<PlistArray>())
        return std::nullopt;
    node.p = *path;
    node.d = *d;
    node.k = *k;
    node.s = *s;
    node.f = *f;
    node.os = *os;
    node.oc = *oc;
    for (const PlistValue &child : *children->as<PlistArray>()) {
        std::optional<DiskSnapshot::Node> decoded = decodeNode(child);
        // A bad child fails its parent too, and so on up to the root: skipping it would leave
        // totals that no longer match the children.
        if (!decoded)
            return std::nullopt;
        node.c.push_back(std::move(*decoded));
    }
    return node;
}

// Accepts the null that `find` gives for a missing key. Pairs keep the order in which the
// dictionary yields them, and one value that is not an integer rejects them all.
std::optional<std::vector<std::pair<QString, qint64>>> decodeSizes(const PlistValue *value)
{
    if (!value || !value->as<PlistDictionary>())
        return std::nullopt;
    std::vector<std::pair<QString, qint64>> sizes;
    for (const auto &[key, size] : *value->as<PlistDictionary>()) {
        if (!size.as<qint64>())
            return std::nullopt;
        sizes.emplace_back(key, *size.as<qint64>());
    }
    return sizes;
}

// The "largest" entries, then those stored as bytes.
std::optional<QList<LargeFile>> decodeLargest(const PlistValue &top)
{
    const std::optional<std::vector<std::pair<QString, qint64>>> byText = decodeSizes(top.find(u"largest"));
    if (!byText)
        return std::nullopt;
    QList<LargeFile> largest;
    for (const auto &[path, size] : *byText)
        largest.append({FilePath::fromString(path), size});
    // Optional, since `encode` writes it only when there is such a path; once present, it must be
    // well formed.
    if (const PlistValue *byBytes = top.find(u"largestBytes")) {
        if (!byBytes->as<PlistArray>())
            return std::nullopt;
        for (const PlistValue &entry : *byBytes->as<PlistArray>()) {
            const std::optional<QByteArray> path = field<QByteArray>(entry, "p");
            const std::optional<qint64> size = field<qint64>(entry, "s");
            if (!path || !size)
                return std::nullopt;
            largest.append({FilePath(*path), *size});
        }
    }
    return largest;
}

// `value` must not be null: the caller looks the key up first, because a missing list is valid
// while a malformed one is not.
std::optional<QList<FilePath>> decodePathList(const PlistValue *value)
{
    if (!value->as<PlistArray>())
        return std::nullopt;
    QList<FilePath> paths;
    for (const PlistValue &item : *value->as<PlistArray>()) {
        if (!item.as<QString>())
            return std::nullopt;
        paths.append(FilePath::fromString(*item.as<QString>()));
    }
    return paths;
}

} // namespace

// Recursive: `s` and `f` are copied before pruning, so a node's totals stay whole whatever is
// dropped below it. A child that is not kept moves into `os` and `oc`. For example, a folder of
// 4,000,000 bytes and 12 files directly inside a node at depth 2 is folded, adding 4,000,000 to
// `os` and 12 to `oc`; inside a node at depth 1 it would be kept.
DiskSnapshot::Node DiskSnapshot::Node::fromNode(const DiskNode &node, int depth)
{
    Node pruned;
    pruned.p = node.url;
    pruned.d = node.isDirectory;
    pruned.k = node.isPackage;
    pruned.s = node.size;
    pruned.f = node.fileCount;
    pruned.os = node.otherFilesSize;
    pruned.oc = node.otherFilesCount;
    int keptFiles = 0;
    for (const std::unique_ptr<DiskNode> &child : node.children) {
        bool keep = false;
        if (child->isDirectory) {
            // `depth` is the parent's, so folders on the first two levels below the root are kept
            // whatever their size.
            keep = depth < 2 || child->size >= minFolderSize;
        } else if (keptFiles < maxFilesPerFolder) {
            // The limit on files holds at every depth, the top included, and takes them in the
            // order of `children`. A file that is too small does not use up a place.
            keep = depth < 2 || child->size >= minFileSize;
            keptFiles += keep ? 1 : 0;
        }
        if (keep) {
            pruned.c.push_back(fromNode(*child, depth + 1));
        } else {
            pruned.os += child->size;
            pruned.oc += child->fileCount;
        }
    }
    return pruned;
}

DiskSnapshot DiskSnapshot::fromResult(const ScanResult &result, const QDateTime &date)
{
    DiskSnapshot snapshot;
    snapshot.date = date;
    snapshot.duration = result.duration;
    snapshot.unreadable = result.unreadable;
    for (const auto &[category, bytes] : result.categories)
        snapshot.categories.emplace_back(rawValue(category), bytes);
    // `encode` writes these paths as dictionary keys, so each may occur only once.
    std::set<FilePath> stored;
    for (const LargeFile &file : result.largestFiles) {
        // The list is largest first: a path met again is the smaller entry.
        if (stored.insert(file.url).second)
            snapshot.largest.append(file);
    }
    if (result.root)
        snapshot.tree = Node::fromNode(*result.root, 0);
    snapshot.fda = result.fullDiskAccess;
    snapshot.unreadablePaths = result.unreadablePaths;
    return snapshot;
}

QList<LargeFile> DiskSnapshot::largestFiles() const
{
    // Sorts a copy, as the stored order need not be by size: after decoding, paths kept as bytes
    // follow all those kept as text, even when their files are larger.
    QList<LargeFile> files = largest;
    std::stable_sort(
        files.begin(), files.end(), [](const LargeFile &a, const LargeFile &b) { return a.size > b.size; });
    return files;
}

ScanResult DiskSnapshot::toResult() const
{
    ScanResult result;
    result.root = nodeFromSnapshot(tree, nullptr);
    for (const auto &[raw, bytes] : categories) {
        // A category this program does not know is left out of the result but stays in the
        // snapshot, so encoding it again loses nothing.
        if (const std::optional<DiskCategory> category = diskCategoryFromRaw(raw))
            result.categories[*category] = bytes;
    }
    result.largestFiles = largestFiles();
    result.unreadable = unreadable;
    result.duration = duration;
    result.fullDiskAccess = fda.value_or(false);
    result.unreadablePaths = unreadablePaths.value_or(QList<FilePath>());
    return result;
}

QByteArray DiskSnapshot::encode() const
{
    PlistDictionary categoryTotals;
    for (const auto &[raw, bytes] : categories)
        categoryTotals.emplace_back(raw, bytes);
    PlistDictionary largestByText;
    PlistArray largestByBytes;
    for (const LargeFile &file : largest) {
        if (isUtf8(file.url.bytes())) {
            largestByText.emplace_back(file.url.toString(), file.size);
        } else {
            largestByBytes.push_back(
                PlistDictionary{{QStringLiteral("p"), file.url.bytes()}, {QStringLiteral("s"), file.size}});
        }
    }
    PlistArray refusedPaths;
    for (const FilePath &path : unreadablePaths.value_or(QList<FilePath>()))
        refusedPaths.push_back(path.toString());

    PlistDictionary top{
        {QStringLiteral("date"), date},
        {QStringLiteral("duration"), duration},
        {QStringLiteral("unreadable"), unreadable},
        {QStringLiteral("categories"), std::move(categoryTotals)},
        {QStringLiteral("largest"), std::move(largestByText)},
        {QStringLiteral("tree"), encodeNode(tree)},
    };
    // The optional keys are written only when set, so that "not recorded" stays distinct from
    // false or from an empty list after reading back.
    if (fda)
        top.emplace_back(QStringLiteral("fda"), *fda);
    if (unreadablePaths)
        top.emplace_back(QStringLiteral("unreadablePaths"), std::move(refusedPaths));
    if (!largestByBytes.empty())
        top.emplace_back(QStringLiteral("largestBytes"), std::move(largestByBytes));
    return encodeBinaryPlist(PlistValue(std::move(top)));
}

std::optional<DiskSnapshot> DiskSnapshot::decode(const QByteArray &bytes)
{
    const std::optional<PlistValue> top = decodeBinaryPlist(bytes);
    if (!top)
        return std::nullopt;
    DiskSnapshot snapshot;
    const std::optional<QDateTime> date = field<QDateTime>(*top, "date");
    const std::optional<double> duration = field<double>(*top, "duration");
    const std::optional<qint64> unreadable = field<qint64>(*top, "unreadable");
    std::optional<std::vector<std::pair<QString, qint64>>> categories = decodeSizes(top->find(u"categories"));
    std::optional<QList<LargeFile>> largest = decodeLargest(*top);
    const PlistValue *tree = top->find(u"tree");
    std::optional<Node> root = tree ? decodeNode(*tree) : std::nullopt;
    // These keys are required. A missing "tree" ends here as well, as `root` is then none.
    if (!date || !duration || !unreadable || !categories || !largest || !root)
        return std::nullopt;
    snapshot.date = *date;
    snapshot.duration = *duration;
    snapshot.unreadable = *unreadable;
    snapshot.categories = std::move(*categories);
    snapshot.largest = std::move(*largest);
    snapshot.tree = std::move(*root);
    // May be absent, but a value of another type rejects the snapshot rather than passing for a
    // missing one.
    if (const PlistValue *fda = top->find(u"fda")) {
        if (!fda->as<bool>())
            return std::nullopt;
        snapshot.fda = *fda->as<bool>();
    }
    if (const PlistValue *paths = top->find(u"unreadablePaths")) {
        snapshot.unreadablePaths = decodePathList(paths);
        if (!snapshot.unreadablePaths)
            return std::nullopt;
    }
    return snapshot;
}

// Each node owns its children, while `parent` is a plain pointer upwards: the caller must keep
// `parent` alive as long as the returned node refers to it. Null marks the root of a tree.
std::unique_ptr<DiskNode> nodeFromSnapshot(const DiskSnapshot::Node &node, DiskNode *parent)
{
    auto rebuilt = std::make_unique<DiskNode>(node.p, node.d, node.k);
    rebuilt->parent = parent;
    rebuilt->size = node.s;
    rebuilt->fileCount = node.f;
    rebuilt->otherFilesSize = node.os;
    rebuilt->otherFilesCount = node.oc;
    rebuilt->children.reserve(node.c.size());
    // `rebuilt` is already on the heap, so the address given to the children stays valid when
    // ownership passes to the caller.
    for (const DiskSnapshot::Node &child : node.c)
        rebuilt->children.push_back(nodeFromSnapshot(child, rebuilt.get()));
    return rebuilt;
}

QByteArray snapshotFileName(const FilePath &folder)
{
    // Handled apart, since the general rule would turn "/" into a bare "_". Other folders follow
    // that rule: /srv/data gives "_srv_data.plist".
    if (folder.isRoot())
        return QByteArrayLiteral("raiz.plist");
    QByteArray name = folder.bytes();
    name.replace('/', '_');
    // Kept as UTF-8, so that the cut below counts whole characters. The tree's "p"
    // tells two folders whose names then meet apart.
    if (!isUtf8(name))
        name = FilePath::encode(FilePath::displayText(name));
    // The last 200 characters, whole ones, within what a file name can hold.
    qsizetype start = name.size();
    qsizetype characters = 0;
    // Walks back from the end one character at a time, because the end of a path tells folders
    // apart better than its beginning. `start` is always the first byte of a character.
    while (start > 0 && characters < maxNameCharacters) {
        qsizetype previous = start - 1;
        // Bytes of the form 10xxxxxx continue a character. For "é" (C3 A9) the step lands on A9
        // and goes on back to C3, so the cut never splits it.
        while (previous > 0 && (uchar(name.at(previous)) & 0xC0) == 0x80)
            --previous;
        // The byte limit can end the walk before 200 characters: with three-byte characters, 83
        // fill 249 bytes and the next would make 252.
        if (name.size() - previous > maxNameBytes)
            break;
        start = previous;
        ++characters;
    }
    return name.mid(start) + ".plist";
}

// Reading goes through here too, so merely looking for a snapshot also creates the folder.
FilePath snapshotPath(const FilePath &folder)
{
    const FilePath directory =
        dataHomeFolder().child(QByteArrayLiteral("Quillbrook")).child(QByteArrayLiteral("DiskUsage"));
    // Without the folder the snapshot's write fails, and says so.
    static_cast<void>(makeFolderPath(directory));
    return directory.child(snapshotFileName(folder));
}

bool writeSnapshot(const DiskSnapshot &snapshot, const FilePath &file)
{
    const QByteArray bytes = snapshot.encode();
    // Stops before the file is touched, so an encoding that yields nothing cannot replace an
    // earlier snapshot.
    if (bytes.isEmpty())
        return false;
    // `replaceFileContents` gives back something only on failure, hence the negation.
    return !replaceFileContents(file, bytes);
}

std::optional<DiskSnapshot> readSnapshot(const FilePath &file)
{
    const std::optional<QByteArray> bytes = readFileContents(file, maxSnapshotBytes);
    if (!bytes)
        return std::nullopt;
    return DiskSnapshot::decode(*bytes);
}

} // namespace qb
