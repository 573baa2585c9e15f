#include "model/folder_tree.h"

#include "platform/desktop/folder_names.h"
#include "platform/fs/detached_work.h"
#include "platform/fs/directory_listing.h"
#include "platform/fs/file_status.h"
#include "platform/texts/name_collation.h"

#include <QCollatorSortKey>
#include <QHash>
#include <QPointer>
#include <QSet>
#include <QTimerEvent>

#include <algorithm>
#include <utility>

namespace qb {

// Nodes that left the tree go later: a view may still hold them while it handles
// the change. They stop watching at once.
void FolderNode::dropLater(const QList<FolderNode *> &previous, const QList<FolderNode *> &kept)
{
    // A set, so that a folder of many thousands of subfolders is refreshed in linear time.
    const QSet<FolderNode *> keptNodes(kept.cbegin(), kept.cend());
    for (FolderNode *node : previous) {
        if (!keptNodes.contains(node)) {
            node->stopFollowingChanges();
            if (FolderTree *tree = node->tree())
                tree->nodeLeft(node);
            node->deleteLater();
        }
    }
}

FolderNode::FolderNode(const FilePath &path, const QString &name, const QString &symbol, QObject *parent)
    : QObject(parent), m_url(path), m_name(name), m_symbol(symbol)
{
}

FolderNode::~FolderNode()
{
    // A listing still under way (a hung mount's) finds nobody to deliver to.
    if (m_returnPath)
        m_returnPath->close();
}

void FolderNode::setExpanded(bool expanded)
{
    m_isExpanded = expanded;
    followChangesWhileShown();
    // One listing at a time: a reveal may have started it already.
    if (expanded && !m_isListed && !m_isLoading)
        loadChildren(false);
    Q_EMIT isExpandedChanged();
    if (FolderTree *tree = this->tree())
        Q_EMIT tree->nodeExpandedChanged(this);
}

bool FolderNode::showsChildren() const
{
    for (const FolderNode *node = this; node; node = qobject_cast<const FolderNode *>(node->parent())) {
        if (!node->m_isExpanded)
            return false;
    }
    return true;
}

void FolderNode::followChangesWhileShown()
{
    const bool shown = showsChildren();
    if (shown == m_following)
        return;
    m_following = shown;
    if (!shown) {
        if (m_watcher)
            m_watcher->stop();
        m_relisting.stop();
        m_changedWhileListing = false;
    } else {
        if (!m_watcher)
            makeWatcher();
        m_watcher->watch(m_url, [this] { watchedFolderChanged(); });
    }
    // Expanded subfolders show, or stop showing, with this one.
    for (FolderNode *child : std::as_const(m_children)) {
        if (child->m_isExpanded)
            child->followChangesWhileShown();
    }
}

void FolderNode::stopFollowingChanges()
{
    m_following = false;
    if (m_watcher)
        m_watcher->stop();
    m_relisting.stop();
    m_changedWhileListing = false;
    for (FolderNode *child : std::as_const(m_children))
        child->stopFollowingChanges();
}

void FolderNode::watchedFolderChanged()
{
    // The listing under way is followed by another once it is done, rather than
    // superseded by one more listing at every change.
    if (m_isLoading) {
        m_changedWhileListing = true;
        return;
    }
    scheduleRelisting();
}

void FolderNode::scheduleRelisting()
{
    if (m_relisting.isActive())
        return;
    const qint64 since = m_sinceListing.isValid() ? m_sinceListing.elapsed() : relistingInterval;
    m_relisting.start(int(std::clamp<qint64>(relistingInterval - since, 0, relistingInterval)), this);
}

void FolderNode::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != m_relisting.timerId()) {
        QObject::timerEvent(event);
        return;
    }
    m_relisting.stop();
    loadChildren(false);
}

void FolderNode::makeWatcher()
{
    m_watcher = std::make_unique<FolderWatcher>();
    // The node spaces its listings itself (scheduleRelisting): the watcher's own wait
    // for a quiet moment would hold a listing back for as long as changes keep coming.
    m_watcher->setQuietInterval(0);
    // Changes made while nothing watched are caught up once the watch is there (it is
    // added on a worker): a change between the two is then listed twice rather than
    // missed. A watch that could not be added catches up all the same.
    connect(m_watcher.get(), &FolderWatcher::started, this, [this] {
        if (m_following && m_isListed)
            loadChildren(false);
    });
}

struct ListedSubfolder {
    QByteArray name;
    QCollatorSortKey key;
    bool onThisDevice;
};

namespace {

// The subfolders of `folder`, sorted by their names on disk, as the rest of the
// program sorts names. Runs on a worker: the folder may be on a mount that hangs.
std::vector<ListedSubfolder> readSubfolders(const FilePath &folder, bool includeHidden)
{
    std::vector<ListedSubfolder> subfolders;
    const DirectoryListing listing = listDirectory(folder, {.includeHidden = includeHidden});
    const std::optional<FileStatus> self = statPath(folder, FollowLinks::yes);
    if (!listing.error) {
        for (const DirectoryEntry &entry : listing.entries) {
            if (entry.status.isDirectory()) {
                const bool onThisDevice = self && !entry.status.isSymlink && entry.status.device == self->device;
                subfolders.push_back({entry.name, nameSortKey(FilePath::displayText(entry.name)), onThisDevice});
            }
        }
    }
    std::stable_sort(subfolders.begin(), subfolders.end(),
        [](const ListedSubfolder &a, const ListedSubfolder &b) { return a.key.compare(b.key) < 0; });
    return subfolders;
}

} // namespace

void FolderNode::loadChildren(bool includeHidden)
{
    const quint64 generation = ++m_listingGeneration;
    m_isLoading = true;
    // This listing sees every change made so far.
    m_relisting.stop();
    m_changedWhileListing = false;
    m_sinceListing.start();
    if (!m_returnPath)
        m_returnPath = std::make_shared<ReturnPath>(this);
    runDetached(
        m_returnPath, [folder = m_url, includeHidden] { return readSubfolders(folder, includeHidden); },
        [node = QPointer<FolderNode>(this), generation](const std::vector<ListedSubfolder> &subfolders) {
            // Only the newest listing counts: an older one may have read the folder
            // before a change the newer one saw.
            if (node && generation == node->m_listingGeneration)
                node->takeChildren(subfolders);
        });
}

void FolderNode::takeChildren(const std::vector<ListedSubfolder> &subfolders)
{
    QHash<FilePath, FolderNode *> present;
    for (FolderNode *child : std::as_const(m_children))
        present.insert(child->url(), child);

    QList<FolderNode *> children;
    children.reserve(qsizetype(subfolders.size()));
    for (const ListedSubfolder &subfolder : subfolders) {
        const FilePath path = m_url.child(subfolder.name).standardized();
        FolderNode *node = present.value(path);
        if (!node) {
            // Only a folder on another device can be a mount point with a volume name;
            // the others are named by their own name without asking the system.
            const QString name =
                subfolder.onThisDevice ? FilePath::displayText(subfolder.name) : folderDisplayName(path);
            node = new FolderNode(path, name, FolderTree::folderSymbol(), this);
        }
        children.append(node);
    }
    const QList<FolderNode *> previous = m_children;
    m_children = children;
    m_isListed = true;
    m_isLoading = false;
    if (std::exchange(m_changedWhileListing, false) && m_following)
        scheduleRelisting();
    Q_EMIT childrenChanged();
    FolderTree *tree = this->tree();
    if (tree)
        Q_EMIT tree->nodeChildrenChanged(this);
    dropLater(previous, m_children);
    if (tree)
        tree->continueReveal(this);
}

FolderTree *FolderNode::tree() const
{
    QObject *above = parent();
    while (above && !qobject_cast<FolderTree *>(above))
        above = above->parent();
    return qobject_cast<FolderTree *>(above);
}

FolderTree::FolderTree(VolumeSource volumes, QObject *parent) : QObject(parent), m_volumes(std::move(volumes))
{
}

QString FolderTree::folderSymbol()
{
    return QStringLiteral("folder.fill");
}

QString FolderTree::volumeSymbol(const MountedVolume &volume)
{
    if (volume.isNetwork)
        return QStringLiteral("server.rack");
    return volume.isRemovable ? QStringLiteral("externaldrive.fill") : QStringLiteral("internaldrive.fill");
}

FolderNode *FolderTree::volumeNode(const MountedVolume &volume, const QHash<FilePath, FolderNode *> &present)
{
    const FilePath path = volume.root.standardized();
    if (FolderNode *node = present.value(path))
        return node;
    const QString name = volume.name.isEmpty() ? path.lastComponent() : volume.name;
    return new FolderNode(path, name, volumeSymbol(volume), this);
}

void FolderTree::reloadRoots()
{
    QHash<FilePath, FolderNode *> present;
    for (FolderNode *root : std::as_const(m_roots))
        present.insert(root->url(), root);
    QList<FolderNode *> roots;
    for (const MountedVolume &volume : m_volumes())
        roots.append(volumeNode(volume, present));
    const QList<FolderNode *> previous = m_roots;
    m_roots = roots;
    Q_EMIT rootsChanged();
    FolderNode::dropLater(previous, m_roots);
}

FolderNode *FolderTree::reveal(const FilePath &folder)
{
    m_pendingReveal.reset();
    const QByteArray path = folder.standardized().bytes();
    FolderNode *root = nullptr;
    qsizetype rootLength = -1;
    for (FolderNode *candidate : std::as_const(m_roots)) {
        const QByteArray &rootPath = candidate->url().bytes();
        const bool contains = rootPath == "/" || path == rootPath || path.startsWith(QByteArray(rootPath + '/'));
        // The longest containing path wins, so a folder on a mounted volume is found
        // under that volume rather than under "/"; the first of equals wins.
        if (contains && rootPath.size() > rootLength) {
            root = candidate;
            rootLength = rootPath.size();
        }
    }
    if (!root)
        return nullptr;

    const QByteArray rest = root->url().isRoot() ? path : path.mid(rootLength);
    FolderNode *current = root;
    for (const QByteArray &piece : rest.split('/')) {
        if (piece.isEmpty())
            continue;
        if (!current->isListed()) {
            // The way on is known once this node is listed; the reveal goes on then.
            if (!current->isLoading())
                current->loadChildren(false);
            m_pendingReveal = folder;
            m_revealWaitsOn = current;
            return current;
        }
        const auto children = current->children();
        const auto found = std::find_if(children.cbegin(), children.cend(),
            [&](FolderNode *child) { return child->url().lastComponentBytes() == piece; });
        if (found == children.cend())
            return current;
        if (!current->isExpanded())
            current->setExpanded(true);
        current = *found;
    }
    return current;
}

void FolderTree::continueReveal(FolderNode *listed)
{
    if (!m_pendingReveal)
        return;
    const QByteArray path = m_pendingReveal->standardized().bytes();
    const QByteArray &nodePath = listed->url().bytes();
    if (path != nodePath && !path.startsWith(listed->url().isRoot() ? nodePath : QByteArray(nodePath + '/')))
        return;
    const FilePath folder = *m_pendingReveal;
    Q_EMIT revealed(reveal(folder));
}

void FolderTree::nodeLeft(FolderNode *node)
{
    if (!m_pendingReveal)
        return;
    for (QObject *above = m_revealWaitsOn; above; above = above->parent()) {
        if (above != node)
            continue;
        // Its listing will never be shown: the reveal ends at the nearest node left.
        const FilePath folder = *m_pendingReveal;
        m_pendingReveal.reset();
        if (FolderNode *reached = reveal(folder))
            Q_EMIT revealed(reached);
        return;
    }
}

} // namespace qb
