/*
 * Builds and edits the size tree of a disk scan. While a folder is walked, its files are held as
 * name and size pairs, and those too small to matter are reduced to totals. Folding then turns the
 * largest into child nodes, and sorting orders the children. Collecting and folding leave the
 * folder's own `size` and `fileCount` to the caller; detaching a node does correct them on its
 * ancestors.
 */
#include "disk/disk_node.h"

#include "platform/desktop/mounted_volumes.h"

#include <algorithm>

namespace qb {

namespace {

// Collected files are trimmed back to the largest ones once there are this many, so
// that a folder of a million files holds a few dozen names, not a million.
constexpr qsizetype pendingTrimAt = 4 * DiskNode::maxFileNodes;

// Strictly greater, so equal sizes count as equivalent and a stable sort keeps them in collection
// order.
bool largerFile(const DiskNode::PendingFile &a, const DiskNode::PendingFile &b)
{
    return a.size > b.size;
}

} // namespace

DiskNode::DiskNode(FilePath url_, bool isDirectory_, bool isPackage_)
    : url(std::move(url_)), isDirectory(isDirectory_), isPackage(isPackage_)
{
}

QString DiskNode::name() const
{
    return url.isRoot() ? rootVolumeLabel() : url.lastComponent();
}

DiskNode *DiskNode::appendChild(std::unique_ptr<DiskNode> child)
{
    child->parent = this;
    children.push_back(std::move(child));
    // The pointer stays valid as the vector grows, because only the owning pointers move, not the
    // nodes.
    return children.back().get();
}

void DiskNode::collectFile(QByteArrayView name, qint64 fileSize)
{
    // A tie loses too, since the kept file was collected earlier. The initial threshold of -1 lets
    // even empty files through until the first trim.
    if (fileSize <= m_pendingThreshold) {
        otherFilesSize += fileSize;
        ++otherFilesCount;
        return;
    }
    pendingFiles.push_back({name.toByteArray(), fileSize});
    if (pendingFiles.size() < size_t(pendingTrimAt))
        return;
    // The files behind the first maxFileNodes (by size, then collection order) can
    // never move ahead of them: later files come later in collection order.
    std::stable_sort(pendingFiles.begin(), pendingFiles.end(), largerFile);
    // With 100 files pending, 25 stay and 75 go into the totals.
    for (auto file = pendingFiles.begin() + maxFileNodes; file != pendingFiles.end(); ++file) {
        otherFilesSize += file->size;
        ++otherFilesCount;
    }
    pendingFiles.resize(size_t(maxFileNodes));
    // The smallest kept file sets the new bar, which can stay or rise but never fall.
    m_pendingThreshold = pendingFiles.back().size;
}

void DiskNode::foldPendingFiles()
{
    // Files collected since the last trim stand unsorted at the end, so the order must be made
    // again.
    std::stable_sort(pendingFiles.begin(), pendingFiles.end(), largerFile);
    const size_t kept = std::min(pendingFiles.size(), size_t(maxFileNodes));
    for (size_t index = 0; index < pendingFiles.size(); ++index) {
        const PendingFile &file = pendingFiles[index];
        if (index < kept) {
            auto node = std::make_unique<DiskNode>(url.child(file.name), false, false);
            node->size = file.size;
            node->fileCount = 1;
            appendChild(std::move(node));
        } else {
            otherFilesSize += file.size;
            ++otherFilesCount;
        }
    }
    pendingFiles.clear();
    // Clearing alone keeps the memory reserved, which would add up over the many folders of a
    // tree.
    pendingFiles.shrink_to_fit();
}

void DiskNode::sortChildren()
{
    std::stable_sort(children.begin(), children.end(),
        [](const std::unique_ptr<DiskNode> &a, const std::unique_ptr<DiskNode> &b) { return a->size > b->size; });
}

void DiskNode::finalizeFiles()
{
    // Folding appends file nodes at the end, so it has to come before the sort.
    foldPendingFiles();
    sortChildren();
}

std::unique_ptr<DiskNode> DiskNode::removeFromParent()
{
    if (!parent)
        return nullptr;
    auto own = std::find_if(parent->children.begin(), parent->children.end(),
        [this](const std::unique_ptr<DiskNode> &child) { return child.get() == this; });
    // Also reached when the node was detached before: `parent` is still set, but the folder no
    // longer lists it, so nothing is subtracted twice.
    if (own == parent->children.end())
        return nullptr;
    // Ownership is taken before the erase, which would otherwise destroy this node while its own
    // method runs.
    std::unique_ptr<DiskNode> detached = std::move(*own);
    parent->children.erase(own);
    // Removing 30 bytes from a folder of 100 under a root of 500 leaves 70 and 470.
    for (DiskNode *ancestor = parent; ancestor; ancestor = ancestor->parent) {
        ancestor->size -= size;
        ancestor->fileCount -= fileCount;
    }
    return detached;
}

bool DiskNode::isSameOrBelow(const DiskNode *ancestor) const
{
    // A null `ancestor` gives false, because the loop ends before comparing a null node.
    for (const DiskNode *node = this; node; node = node->parent) {
        if (node == ancestor)
            return true;
    }
    return false;
}

} // namespace qb
