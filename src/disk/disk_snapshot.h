#pragma once

#include "disk/scan_result.h"
#include "platform/fs/file_path.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace qb {

// An analysis as stored on disk, one binary property list per analysed folder, so
// that the analyser shows the last analysis of a folder at once. It holds the whole
// result but a pruned tree: the upper levels completely, the deeper ones only where
// they are large.
//
// Keys: "date", "duration", "unreadable", "categories" (raw value → bytes), "largest"
// (path → bytes), "tree", and the optional "fda" and "unreadablePaths"; a node has
// "p", "d", "k", "s", "f", "os", "oc", "c". Paths that are not valid UTF-8 are also
// stored as bytes, in the optional keys "pb" (beside a node's "p") and "largestBytes"
// (an array of {"p": bytes, "s": size}, beside "largest"); files without them load.
struct DiskSnapshot {
    // Below the second level, folders smaller than this are folded into their parent.
    static constexpr qint64 minFolderSize = 5'000'000;
    // … and so are files smaller than this.
    static constexpr qint64 minFileSize = 1'000'000;
    // No folder keeps more files than this.
    static constexpr int maxFilesPerFolder = 15;

    struct Node {
        FilePath p;
        bool d = false; // a folder
        bool k = false; // a package
        qint64 s = 0; // size
        qint64 f = 0; // file count
        qint64 os = 0; // bytes not held as child nodes, folded children included
        qint64 oc = 0; // files behind `os`
        std::vector<Node> c;

        // The pruned copy of `node` at `depth` (0 for the analysed folder).
        static Node fromNode(const DiskNode &node, int depth);

        friend bool operator==(const Node &, const Node &) = default;
    };

    QDateTime date; // when the analysis was produced
    double duration = 0;
    qint64 unreadable = 0;
    std::vector<std::pair<QString, qint64>> categories; // by raw value; unknown keys kept
    QList<LargeFile> largest; // each path once, in the order stored
    Node tree;
    std::optional<bool> fda;
    std::optional<QList<FilePath>> unreadablePaths;

    // The snapshot of `result`, produced at `date`. A plain value: nothing in it points
    // into the live tree.
    static DiskSnapshot fromResult(const ScanResult &result, const QDateTime &date);

    // The result it stands for (a restored tree has no categories and nothing pending).
    ScanResult toResult() const;
    // The largest files, largest first (equal sizes in stored order).
    QList<LargeFile> largestFiles() const;

    QByteArray encode() const;
    // None when `bytes` is not a whole snapshot: damaged, cut short, another shape.
    static std::optional<DiskSnapshot> decode(const QByteArray &bytes);

    friend bool operator==(const DiskSnapshot &, const DiskSnapshot &) = default;
};

// The tree a snapshot node stands for, under `parent`.
std::unique_ptr<DiskNode> nodeFromSnapshot(const DiskSnapshot::Node &node, DiskNode *parent);

// The snapshot file's name for the analysed folder: "raiz.plist" for "/", otherwise
// the path with every "/" made "_", cut to its last 200 characters (and to what a
// file name can hold), then ".plist". Different folders may share a name (/a/b and
// /a_b): a snapshot says which folder it holds in its tree's "p".
QByteArray snapshotFileName(const FilePath &folder);
// $XDG_DATA_HOME/Quillbrook/DiskUsage/<name>; makes the folder when it is missing.
FilePath snapshotPath(const FilePath &folder);

// Writes `snapshot` to `file` whole or not at all (replaceFileContents: the path's bytes
// as they are, whatever the data folder is called); false when it failed.
[[nodiscard]] bool writeSnapshot(const DiskSnapshot &snapshot, const FilePath &file);
// The snapshot in `file`; none when there is none, it cannot be read or decoded.
std::optional<DiskSnapshot> readSnapshot(const FilePath &file);

} // namespace qb
