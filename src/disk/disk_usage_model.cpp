#include "disk/disk_usage_model.h"

#include "disk/disk_logging.h"
#include "disk/disk_snapshot.h"
#include "operations/file_operations.h"
#include "platform/desktop/mounted_volumes.h"
#include "platform/desktop/user_folders.h"
#include "platform/fs/cancel_flag.h"
#include "platform/fs/detached_work.h"
#include "platform/fs/file_name.h"
#include "platform/fs/files_changed.h"
#include "platform/fs/mount_points.h"
#include "platform/texts/texts.h"
#include "platform/trash/trash.h"

#include <QCoreApplication>
#include <QPointer>
#include <QThreadPool>

#include <algorithm>

namespace qb {

namespace {

// A pool of the analyser's, living on the main thread as a child of the application:
// it outlives every task it runs (its destructor waits for them), so it is also the
// object those tasks queue their deliveries to.
QThreadPool *ownPool(QPointer<QThreadPool> &pool, const char *name, int threads)
{
    if (!pool) {
        pool = new QThreadPool(QCoreApplication::instance());
        pool->setObjectName(QString::fromLatin1(name));
        pool->setMaxThreadCount(threads);
    }
    return pool;
}

// Scans run here, away from the main thread; each fans out to walking threads of its
// own. A cancelled scan may still be winding down when the next one starts.
QThreadPool *scanPool()
{
    static QPointer<QThreadPool> pool;
    return ownPool(pool, "disk usage", 4);
}

// Snapshots are written one after the other, in the order they were asked for, so
// that an older analysis never lands after a newer one of the same folder.
QThreadPool *snapshotPool()
{
    static QPointer<QThreadPool> pool;
    return ownPool(pool, "disk usage snapshots", 1);
}

QString folderName(const FilePath &folder)
{
    return folder.isRoot() ? rootVolumeLabel() : folder.lastComponent();
}

bool isMountPoint(const FilePath &path)
{
    const std::vector<MountPoint> mounts = mountPoints();
    return std::any_of(
        mounts.begin(), mounts.end(), [&](const MountPoint &mount) { return mount.path.standardized() == path; });
}

} // namespace

DiskUsageModel &DiskUsageModel::shared()
{
    static DiskUsageModel *instance = new DiskUsageModel(homeFolder());
    return *instance;
}

DiskUsageModel::DiskUsageModel(const FilePath &root, QObject *parent, VolumeSource volumeSource)
    : QObject(parent), m_root(root.standardized()), m_cancelFlag(std::make_shared<CancelFlag>()),
      m_volumeSource(std::move(volumeSource)), m_returnPath(std::make_shared<ReturnPath>(this))
{
    refreshVolumes();
    loadSnapshot();
    // The scan pool waits for its scans when the application goes: stop them first.
    if (QCoreApplication *application = QCoreApplication::instance())
        connect(application, &QCoreApplication::aboutToQuit, this, [this] { m_cancelFlag->cancel(); });
}

DiskUsageModel::~DiskUsageModel()
{
    m_cancelFlag->cancel();
    m_returnPath->close();
}

void DiskUsageModel::setCurrent(DiskNode *node)
{
    assign(m_current, node, &DiskUsageModel::currentChanged);
}

void DiskUsageModel::refreshVolumes()
{
    const quint64 request = ++m_volumeRequest;
    loadVolumesLater(m_volumeSource(), m_returnPath, [this, request](std::vector<VolumeInfo> volumes) {
        // Questions may end out of order; an answer older than the one shown is stale.
        if (request < m_volumesShown)
            return;
        m_volumesShown = request;
        assign(m_volumes, QList<VolumeInfo>(volumes.begin(), volumes.end()), &DiskUsageModel::volumesChanged);
    });
}

void DiskUsageModel::open(const FilePath &folder, bool rescan)
{
    const FilePath target = folder.standardized();
    if (target != m_root) {
        m_cancelFlag->cancel();
        // Every field first, so that no observer sees the new folder beside the old
        // analysis; the current node goes with the tree that holds it.
        m_root = target;
        m_current = nullptr;
        m_result.reset();
        m_scannedAt.reset();
        m_state = State::idle;
        m_scanError.clear();
        Q_EMIT rootChanged();
        Q_EMIT currentChanged();
        Q_EMIT resultChanged();
        Q_EMIT scannedAtChanged();
        Q_EMIT stateChanged();
        Q_EMIT scanErrorChanged();
        loadSnapshot();
    }
    refreshVolumes();
    if (rescan || (!m_result && m_state != State::scanning))
        startScan();
}

void DiskUsageModel::startScan()
{
    m_cancelFlag->cancel();
    auto flag = std::make_shared<CancelFlag>();
    m_cancelFlag = flag;
    assign(m_state, State::scanning, &DiskUsageModel::stateChanged);
    assign(m_progress, ScanProgress{}, &DiskUsageModel::progressChanged);
    if (!m_scanError.isEmpty())
        assign(m_scanError, QString(), &DiskUsageModel::scanErrorChanged);
    refreshVolumes();

    QThreadPool *pool = scanPool();
    QPointer<DiskUsageModel> self(this);
    const FilePath root = m_root;
    pool->start([pool, self, flag, root] {
        // Reports of a scan cancelled or replaced meanwhile are dropped on arrival.
        const ScanReport report = [pool, self, flag](const ScanProgress &progress) {
            QMetaObject::invokeMethod(
                pool,
                [self, flag, progress] {
                    if (self && !flag->isCancelled())
                        self->assign(self->m_progress, progress, &DiskUsageModel::progressChanged);
                },
                Qt::QueuedConnection);
        };
        ScanOutcome outcome = performScan(root, *flag, report);
        QMetaObject::invokeMethod(
            pool,
            [self, flag, outcome = std::move(outcome)]() mutable {
                if (self)
                    self->finishScan(flag, std::move(outcome));
            },
            Qt::QueuedConnection);
    });
}

void DiskUsageModel::finishScan(const std::shared_ptr<CancelFlag> &flag, ScanOutcome outcome)
{
    // Whoever set the flag has already set the state.
    if (flag->isCancelled())
        return;
    if (outcome.result) {
        applyResult(std::move(*outcome.result), QDateTime::currentDateTimeUtc());
        saveSnapshot();
        return;
    }
    // The folder could not be read: what was shown stays, and so does its snapshot.
    if (outcome.error) {
        assign(m_scanError,
            Quillbrook::tr("Não foi possível analisar “%1”: %2").arg(folderName(m_root), outcome.error->message),
            &DiskUsageModel::scanErrorChanged);
    }
    assign(m_state, m_result ? State::done : State::cancelled, &DiskUsageModel::stateChanged);
}

void DiskUsageModel::cancelScan()
{
    m_cancelFlag->cancel();
    assign(m_state, m_result ? State::done : State::cancelled, &DiskUsageModel::stateChanged);
}

void DiskUsageModel::applyResult(ScanResult result, const QDateTime &date)
{
    // Every field first: the old tree is gone once the result is replaced, so no
    // observer may see the new result beside the old current node.
    m_result = std::move(result);
    m_current = m_result->root.get();
    m_scannedAt = date;
    m_state = State::done;
    Q_EMIT resultChanged();
    Q_EMIT currentChanged();
    Q_EMIT scannedAtChanged();
    Q_EMIT stateChanged();
}

std::optional<VolumeInfo> DiskUsageModel::currentVolume() const
{
    return volumeHolding(std::vector<VolumeInfo>(m_volumes.begin(), m_volumes.end()), m_root);
}

std::optional<QString> DiskUsageModel::trashRefusal(const FilePath &item) const
{
    if (item.isRoot() || isMountPoint(item))
        return Quillbrook::tr("“%1” é um volume e não pode ir para a Lixeira.").arg(folderName(item));
    const FilePath home = homeFolder();
    if (item == home)
        return Quillbrook::tr("A pasta pessoal não pode ir para a Lixeira.");
    if (item == m_root)
        return Quillbrook::tr("“%1” é a pasta em análise e não pode ir para a Lixeira.").arg(folderName(item));
    if (home.isSameOrInside(item) || m_root.isSameOrInside(item)) {
        return Quillbrook::tr("“%1” contém a pasta pessoal ou a pasta em análise e não pode ir para a Lixeira.")
            .arg(folderName(item));
    }
    return std::nullopt;
}

// One item of a move to the trash, as its worker saw it.
struct DiskUsageModel::TrashMove {
    FilePath item;
    std::optional<QString> refusal; // decided before the worker ran
    std::optional<TrashFailure> failure;
    FilePath trashed; // where it went, when the trash says
    bool carried = false; // inside an item that went before it
};

void DiskUsageModel::moveToTrash(const QList<FilePath> &items, std::function<void(QList<TrashOutcome>)> done)
{
    std::vector<TrashMove> moves;
    for (const FilePath &url : items) {
        const FilePath item = url.standardized();
        moves.push_back({item, trashRefusal(item), std::nullopt, {}, false});
    }
    runDetached(
        m_returnPath,
        [moves = std::move(moves)]() mutable {
            std::vector<FilePath> gone;
            for (TrashMove &move : moves) {
                move.carried = std::any_of(gone.begin(), gone.end(),
                    [&](const FilePath &outer) { return move.item != outer && move.item.isSameOrInside(outer); });
                if (move.refusal || move.carried)
                    continue;
                move.failure = qb::moveToTrash(move.item, &move.trashed);
                if (!move.failure)
                    gone.push_back(move.item);
            }
            return moves;
        },
        [this, done = std::move(done)](const std::vector<TrashMove> &ended) { takeTrashedOut(ended, done); });
}

void DiskUsageModel::takeTrashedOut(
    const std::vector<TrashMove> &moves, const std::function<void(QList<TrashOutcome>)> &done)
{
    QList<TrashOutcome> outcomes;
    bool anyGone = false;
    for (const TrashMove &move : moves) {
        if (move.carried)
            continue;
        if (move.refusal || move.failure) {
            outcomes.append({move.item, move.refusal ? move.refusal : move.failure->text(move.item)});
            continue;
        }
        outcomes.append({move.item, std::nullopt});
        if (!move.trashed.isEmpty())
            FileOperations::shared().registerUndo(
                Quillbrook::tr("Excluir"), {UndoStep::moved(move.item, move.trashed)});
        FilesChanged::post();
        if (!m_result)
            continue;
        anyGone = true;
        forgetTrashed(move.item);
        assign(m_revision, m_revision + 1, &DiskUsageModel::revisionChanged);
    }
    if (anyGone) {
        refreshVolumes();
        saveSnapshot();
    }
    if (done)
        done(outcomes);
}

void DiskUsageModel::forgetTrashed(const FilePath &item)
{
    // The tree is shared with the published result and changes in place; the lists
    // and totals change in a copy that is then published.
    ScanResult changed = *m_result;
    std::unique_ptr<DiskNode> removed;
    if (DiskNode *node = findNode(item, changed.root.get())) {
        if (!node->isDirectory) {
            const QString extension = QString::fromUtf8(NameParts::extensionOf(item.lastComponentBytes())).toLower();
            changed.categories[fileCategory(extension)] -= node->size;
        }
        if (m_current && m_current->isSameOrBelow(node))
            m_current = node->parent;
        removed = node->removeFromParent();
    }
    changed.largestFiles.removeIf([&](const LargeFile &file) { return file.url.isSameOrInside(item); });
    m_result = std::move(changed);
    Q_EMIT resultChanged();
    Q_EMIT currentChanged();
}

DiskNode *DiskUsageModel::findNode(const FilePath &url, DiskNode *node)
{
    if (!node)
        return nullptr;
    if (node->url == url)
        return node;
    const QByteArray &path = url.bytes();
    for (const std::unique_ptr<DiskNode> &child : node->children) {
        const QByteArray &childPath = child->url.bytes();
        const bool leadsThere = child->url == url
            || (child->isDirectory && path.startsWith(childPath) && path.size() > childPath.size()
                && path.at(childPath.size()) == '/');
        if (!leadsThere)
            continue;
        if (DiskNode *found = findNode(url, child.get()))
            return found;
    }
    return nullptr;
}

void DiskUsageModel::loadSnapshot()
{
    const std::optional<DiskSnapshot> snapshot = readSnapshot(snapshotPath(m_root));
    // Two folders may share a file name; the tree says whose snapshot it is.
    if (!snapshot || snapshot->tree.p != m_root)
        return;
    applyResult(snapshot->toResult(), snapshot->date);
}

void DiskUsageModel::saveSnapshot()
{
    if (!m_result || !m_scannedAt)
        return;
    const DiskSnapshot snapshot = DiskSnapshot::fromResult(*m_result, *m_scannedAt);
    const FilePath file = snapshotPath(m_root);
    snapshotPool()->start([snapshot, file] {
        if (!writeSnapshot(snapshot, file))
            qCWarning(diskLog, "the snapshot %s could not be saved", file.c_str());
    });
}

void DiskUsageModel::waitForBackgroundWork()
{
    scanPool()->waitForDone();
    snapshotPool()->waitForDone();
}

} // namespace qb
