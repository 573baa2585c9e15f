#pragma once

#include "disk/disk_scanner.h"
#include "disk/scan_result.h"
#include "disk/volume_info.h"
#include "platform/fs/file_path.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace qb {

class CancelFlag;
class ReturnPath;

// The disk-usage analyser's model: one per process, shown by every tab that opens
// the analyser, so opening another folder in one tab changes what the others show.
// It holds the analysed folder, its last analysis and the node the page looks at,
// scans in the background, keeps each analysis as a snapshot file, and moves items to
// the trash keeping the analysis in step. Main thread only; every published field
// notifies after it changed.
//
// States: `idle` until something is shown or scanned; `scanning` from startScan;
// `done` once a result is shown (scan or snapshot); a scan that ends without a result
// (cancelled, or the folder could not be read) leaves `done` when a result is still
// held, `cancelled` otherwise. Results and progress of a scan that was cancelled or
// replaced are never applied.
class DiskUsageModel final : public QObject {
    Q_OBJECT
    Q_PROPERTY(qb::FilePath root READ root NOTIFY rootChanged)
    Q_PROPERTY(State state READ state NOTIFY stateChanged)
    Q_PROPERTY(qb::ScanProgress progress READ progress NOTIFY progressChanged)
    Q_PROPERTY(std::optional<qb::ScanResult> result READ result NOTIFY resultChanged)
    Q_PROPERTY(qb::DiskNode *current READ current WRITE setCurrent NOTIFY currentChanged)
    Q_PROPERTY(QList<qb::VolumeInfo> volumes READ volumes NOTIFY volumesChanged)
    Q_PROPERTY(std::optional<QDateTime> scannedAt READ scannedAt NOTIFY scannedAtChanged)
    Q_PROPERTY(qint64 revision READ revision NOTIFY revisionChanged)
    Q_PROPERTY(QString scanError READ scanError NOTIFY scanErrorChanged)

public:
    enum class State { idle, scanning, done, cancelled };
    Q_ENUM(State)

    // The process's model, created on first use with the home folder as its root.
    static DiskUsageModel &shared();

    // Where the volumes the user sees come from (mountedVolumes; tests script them).
    using VolumeSource = std::function<std::vector<MountedVolume>()>;

    // Asks for the volumes, then reads the snapshot of `root` (standardized) when there
    // is one. The volumes come later (volumesChanged): their capacities are asked on a
    // worker, as every refresh asks them.
    explicit DiskUsageModel(
        const FilePath &root, QObject *parent = nullptr, VolumeSource volumeSource = &mountedVolumes);
    ~DiskUsageModel() override;

    const FilePath &root() const { return m_root; }
    State state() const { return m_state; }
    // Totals of the running or last scan; reset when a scan starts.
    const ScanProgress &progress() const { return m_progress; }
    // The analysis shown for `root`.
    const std::optional<ScanResult> &result() const { return m_result; }
    // The node the folder breakdown shows: a node of the result's tree, or none. It
    // is the tree's root whenever a result is applied.
    DiskNode *current() const { return m_current; }
    void setCurrent(DiskNode *node);
    const QList<VolumeInfo> &volumes() const { return m_volumes; }
    // When the result was produced: the end of its scan, or the snapshot's date.
    const std::optional<QDateTime> &scannedAt() const { return m_scannedAt; }
    // Raised by 1 after each move to the trash while a result is held.
    qint64 revision() const { return m_revision; }
    // Why the last scan produced nothing: the folder could not be read. Empty
    // otherwise; cleared when a scan starts or another folder is opened.
    const QString &scanError() const { return m_scanError; }

    // Points the model at `folder` (standardized). Another folder than `root` stops
    // the running scan, clears the analysis and shows the folder's snapshot when there
    // is one. Then refreshes the volumes and scans when `rescan` asks for it, or when
    // there is neither a result nor a scan running; otherwise what is shown or running
    // stays.
    void open(const FilePath &folder, bool rescan);
    // Starts a new scan of `root`, cancelling the one still running.
    void startScan();
    // Stops the running scan; see State.
    void cancelScan();

    // The volume of `volumes` that holds `root` (volumeHolding).
    std::optional<VolumeInfo> currentVolume() const;

    // What became of an item asked to go to the trash: the message for the user when
    // it stayed where it was.
    struct TrashOutcome {
        FilePath item;
        std::optional<QString> failure;
        friend bool operator==(const TrashOutcome &, const TrashOutcome &) = default;
    };
    // Moves `items` to the trash (our trash layer: never copied, never deleted), one
    // after the other in their order; an item inside one that went before it went
    // with it and is skipped. The moves run on a worker (a mount may hang); once they
    // ended, each item that went, in order, is taken out of the analysis: its size and
    // count leave every folder above it, a file's size leaves the category of its
    // extension, its entries leave the largest files, and `current` moves to its
    // parent when it was shown or below. For each, the undo entry "Excluir" is
    // registered, FilesChanged posted and `revision` raised; then the volumes are
    // refreshed and the snapshot saved (these also when the analysis does not hold
    // the item, not when there is no analysis). Refuses "/", mount points, the home
    // folder, the analysed folder and any folder holding one of them; a folder holding
    // any other mount point, a bind mount of the same file system included, is refused
    // by the trash with the mount named. `done` then gets the outcome of every item
    // not skipped, in order; it is never called once the model is gone.
    void moveToTrash(const QList<FilePath> &items, std::function<void(QList<TrashOutcome>)> done);

    // The node of the tree below `node` whose address is `url`.
    static DiskNode *findNode(const FilePath &url, DiskNode *node);

    // Waits until the scans and snapshot writes started so far have ended; what they
    // hand back to the main thread arrives with its next events (tests, shutdown).
    static void waitForBackgroundWork();

Q_SIGNALS:
    void rootChanged();
    void stateChanged();
    void progressChanged();
    void resultChanged();
    void currentChanged();
    void volumesChanged();
    void scannedAtChanged();
    void revisionChanged();
    void scanErrorChanged();

private:
    template <typename Field, typename Value> void assign(Field &field, Value &&value, void (DiskUsageModel::*notify)())
    {
        field = std::forward<Value>(value);
        Q_EMIT(this->*notify)();
    }

    void refreshVolumes();
    // Shows `result`, produced at `date`, with its root as current node and state done.
    void applyResult(ScanResult result, const QDateTime &date);
    void finishScan(const std::shared_ptr<CancelFlag> &flag, ScanOutcome outcome);
    void loadSnapshot();
    void saveSnapshot();
    std::optional<QString> trashRefusal(const FilePath &item) const;
    struct TrashMove;
    void takeTrashedOut(const std::vector<TrashMove> &moves, const std::function<void(QList<TrashOutcome>)> &done);
    void forgetTrashed(const FilePath &item);

    FilePath m_root;
    State m_state = State::idle;
    ScanProgress m_progress;
    std::optional<ScanResult> m_result;
    DiskNode *m_current = nullptr;
    QList<VolumeInfo> m_volumes;
    std::optional<QDateTime> m_scannedAt;
    qint64 m_revision = 0;
    QString m_scanError;
    std::shared_ptr<CancelFlag> m_cancelFlag; // the latest scan's; every older one is set
    VolumeSource m_volumeSource;
    std::shared_ptr<ReturnPath> m_returnPath; // of the volume questions
    quint64 m_volumeRequest = 0; // the latest question's number
    quint64 m_volumesShown = 0; // the number of the question whose answer shows
};

} // namespace qb
