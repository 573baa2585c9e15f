#pragma once

#include "disk/disk_category.h"
#include "platform/fs/file_path.h"

#include <QByteArrayView>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace qb {

// One node of a disk-usage size tree: a folder, or one of the largest files of its
// folder. A parent owns its children; a child's `parent` is a plain back pointer.
//
// A finished tree keeps these invariants: `size` is the sum of the children's sizes
// plus `otherFilesSize`, `fileCount` the sum of their counts plus `otherFilesCount`;
// children are ordered largest first; nothing is pending. Folders themselves add
// nothing: only files count. Not safe for use from two threads at once.
class DiskNode final {
public:
    // A folder keeps at most this many of its files as nodes; the rest only count.
    static constexpr qsizetype maxFileNodes = 25;

    // A file collected while its folder is walked, before it may become a node.
    struct PendingFile {
        QByteArray name;
        qint64 size = 0;
    };

    DiskNode(FilePath url, bool isDirectory, bool isPackage);
    DiskNode(const DiskNode &) = delete;
    DiskNode &operator=(const DiskNode &) = delete;

    const FilePath url;
    const bool isDirectory;
    const bool isPackage;
    DiskNode *parent = nullptr; // the folder holding this node; none for a tree's root
    qint64 size = 0; // bytes on disk of the item and everything counted below it
    qint64 fileCount = 0; // files counted at or below it (1 for a file node)
    std::vector<std::unique_ptr<DiskNode>> children;
    qint64 otherFilesSize = 0; // files of this folder not held as child nodes
    qint64 otherFilesCount = 0;
    std::optional<DiskCategory> category; // set while scanning; none for files and restored nodes
    // Files collected while the folder is walked; only those that may still be among
    // its largest are kept (the others go to otherFilesSize at once).
    std::vector<PendingFile> pendingFiles;

    // The name shown: rootVolumeLabel() for "/", the last path component otherwise.
    QString name() const;

    // Appends `child` (its parent becomes this node) and returns it.
    DiskNode *appendChild(std::unique_ptr<DiskNode> child);

    // Collects one file of this folder met by a walk, in walking order. Its size and
    // count are not added here: the walk adds them as it counts the file.
    void collectFile(QByteArrayView name, qint64 size);
    // Turns the collected files into child nodes: the largest `maxFileNodes` (equal
    // sizes in collection order) are appended as file nodes, in that order; the rest
    // go into otherFilesSize and otherFilesCount.
    void foldPendingFiles();
    // Orders the children largest first. Stable: among equal sizes, sub-folders (met
    // by the walk) stay before the file nodes appended after them.
    void sortChildren();
    // Both, once the walk has left the folder.
    void finalizeFiles();

    // Detaches this node from its parent and takes its size and file count off every
    // ancestor. Nothing happens for a root. The node keeps its subtree and its
    // `parent` pointer (for the caller's next step); the returned owner holds it.
    std::unique_ptr<DiskNode> removeFromParent();

    // Whether this node is `ancestor` or lies below it in the tree.
    bool isSameOrBelow(const DiskNode *ancestor) const;

private:
    // Collected files of this size or smaller cannot be among the largest any more;
    // negative until the first trim.
    qint64 m_pendingThreshold = -1;
};

} // namespace qb
