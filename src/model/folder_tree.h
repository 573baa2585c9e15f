#pragma once

#include "model/folder_watcher.h"
#include "platform/desktop/mounted_volumes.h"
#include "platform/fs/file_path.h"

#include <QBasicTimer>
#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace qb {

class FolderTree;
class ReturnPath;
struct ListedSubfolder;

// One folder or volume of the sidebar's tree. Its subfolders are listed lazily: the
// first time the node is disclosed, passed through by FolderTree::reveal, or
// refreshed. Listing again keeps the nodes of folders that are still there (with
// their own expansion and children), drops the vanished ones and adds new ones
// collapsed and unlisted. Owned by its parent node, a root by its tree.
//
// A node that shows its subfolders (it is expanded, and so is every node above it)
// follows its folder's changes through a FolderWatcher and lists itself again after
// them, so that folders made, renamed or removed by other programs come and go in the
// tree. While changes keep coming (a busy /tmp) it lists itself at most once every
// relistingInterval, and once more after the last change, so its rows neither jump
// with every change nor fall behind for long. A node that stops showing them stops
// watching; shown again, it lists itself again, since it may have missed changes
// meanwhile.
// Main thread only.
class FolderNode final : public QObject {
    Q_OBJECT
    Q_PROPERTY(qb::FilePath url READ url CONSTANT)
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(QString symbol READ symbol CONSTANT)
    Q_PROPERTY(QList<qb::FolderNode *> children READ children NOTIFY childrenChanged)
    Q_PROPERTY(bool isExpanded READ isExpanded WRITE setExpanded NOTIFY isExpandedChanged)

public:
    // The least time between two listings that changes in the folder start, in ms.
    static constexpr int relistingInterval = 500;

    FolderNode(const FilePath &path, const QString &name, const QString &symbol, QObject *parent = nullptr);
    ~FolderNode() override;

    // Standardized address; the node's identity.
    const FilePath &url() const { return m_url; }
    // Text of the row.
    const QString &name() const { return m_name; }
    // Symbol name of the row's icon (items/theme_icons.h).
    const QString &symbol() const { return m_symbol; }

    // Whether the subfolders have been listed; until then children() is empty.
    bool isListed() const { return m_isListed; }
    // The subfolders as last listed, in the locale's name order of their names on disk.
    const QList<FolderNode *> &children() const { return m_children; }

    bool isExpanded() const { return m_isExpanded; }
    // Disclosing a node that was never listed lists it at once, after the store;
    // disclosing one listed before lists it again. Collapsing keeps the children.
    void setExpanded(bool expanded);

    // Whether the node watches its folder for changes.
    bool isFollowingChanges() const { return m_watcher && m_watcher->isWatching(); }
    // Whether that watch is still being added (on a worker).
    bool isStartingToFollowChanges() const { return m_watcher && m_watcher->isStarting(); }

    // Lists the subfolders again (hidden ones only with `includeHidden`). Files are
    // left out; an unreadable folder lists as having no subfolders. The folder is read
    // on a worker (it may be on a mount that hangs): the children change, and
    // childrenChanged comes, when the listing is done; a newer listing supersedes an
    // older one still under way.
    void loadChildren(bool includeHidden);
    // A listing is under way.
    bool isLoading() const { return m_isLoading; }

protected:
    void timerEvent(QTimerEvent *event) override;

Q_SIGNALS:
    // Emitted once per listing, also when nothing changed. Dropped nodes are deleted
    // later, from the event loop, so a view may still read them inside this signal.
    void childrenChanged();
    void isExpandedChanged();

private:
    friend class FolderTree;

    // Whether the subfolders show: this node and every node above it are expanded.
    bool showsChildren() const;
    // Starts or stops following changes as showsChildren() says, here and below.
    void followChangesWhileShown();
    // Stops following here and below: the node is leaving the tree.
    void stopFollowingChanges();
    // Deletes, later, the nodes of `previous` that are not in `kept`.
    static void dropLater(const QList<FolderNode *> &previous, const QList<FolderNode *> &kept);
    void watchedFolderChanged();
    // Lists again once relistingInterval has passed since the last listing began.
    void scheduleRelisting();
    void takeChildren(const std::vector<ListedSubfolder> &subfolders);
    void makeWatcher();
    FolderTree *tree() const;

    // Made when the node first shows its subfolders: a tree holds a node for every
    // subfolder of each folder on the way to the one shown, few of them ever disclosed.
    std::unique_ptr<FolderWatcher> m_watcher;
    bool m_following = false; // whether it should watch; the watch itself may fail
    FilePath m_url;
    QString m_name;
    QString m_symbol;
    QList<FolderNode *> m_children;
    bool m_isListed = false;
    bool m_isExpanded = false;
    bool m_isLoading = false;
    // A change came while a listing was under way, which may have read the folder before it.
    bool m_changedWhileListing = false;
    QBasicTimer m_relisting; // single shot: stopped when it fires
    QElapsedTimer m_sinceListing; // since the last listing began
    quint64 m_listingGeneration = 0;
    std::shared_ptr<ReturnPath> m_returnPath; // made with the first listing, closed with the node
};

// The tree of mounted volumes and their folders in a window's sidebar, shared by the
// window's tabs. Built empty; reloadRoots fills it. Main thread only.
class FolderTree final : public QObject {
    Q_OBJECT
    Q_PROPERTY(QList<qb::FolderNode *> roots READ roots NOTIFY rootsChanged)

public:
    using VolumeSource = std::function<std::vector<MountedVolume>()>;

    // `volumes` lists the mounted volumes; the system's list unless a test gives
    // another.
    explicit FolderTree(VolumeSource volumes = mountedVolumes, QObject *parent = nullptr);

    // One node per volume, "/" first.
    const QList<FolderNode *> &roots() const { return m_roots; }

    // Rebuilds roots from the mounted volumes, keeping the node (and its expansion)
    // of every volume still mounted.
    void reloadRoots();

    // The node that shows `folder`: the volume with the longest path containing it,
    // then down the tree one name at a time, listing and disclosing the nodes on the
    // way (the node found keeps its own expansion). Stops at the nearest listed
    // ancestor when a name is missing (a hidden or vanished folder). Nothing when no
    // volume contains the folder.
    //
    // A node on the way that was never listed is listed on a worker: reveal returns
    // that node for now, and goes on once its children come, then emits revealed with
    // the node found. A later reveal replaces one still going on. Should the node it
    // waits for leave the tree first, it goes on at once as far as the tree reaches.
    FolderNode *reveal(const FilePath &folder);
    // A reveal waits for a listing on its way.
    bool isRevealing() const { return m_pendingReveal.has_value(); }

    // Symbol names of the rows' icons.
    static QString folderSymbol();
    static QString volumeSymbol(const MountedVolume &volume);

Q_SIGNALS:
    void rootsChanged();
    // A reveal that waited for a listing has gone on, to this node (see reveal).
    void revealed(qb::FolderNode *node);
    // A node's childrenChanged and isExpandedChanged, for whoever mirrors the whole
    // tree: one connection here instead of two for every node.
    void nodeChildrenChanged(qb::FolderNode *node);
    void nodeExpandedChanged(qb::FolderNode *node);

private:
    FolderNode *volumeNode(const MountedVolume &volume, const QHash<FilePath, FolderNode *> &present);

    friend class FolderNode;
    void continueReveal(FolderNode *listed);
    // `node` leaves the tree, with what lies below it.
    void nodeLeft(FolderNode *node);

    VolumeSource m_volumes;
    QList<FolderNode *> m_roots;
    std::optional<FilePath> m_pendingReveal;
    QPointer<FolderNode> m_revealWaitsOn; // the node whose listing the reveal waits for
};

} // namespace qb
