#pragma once

#include "disk/disk_info_report.h"
#include "platform/fs/file_path.h"

#include <QObject>

#include <functional>
#include <memory>
#include <optional>

namespace qb {

class ReturnPath;

// What the disk-details sheet shows for one address: no report while a load runs, then
// the report of the load started last. A load waits on system tools, so it runs on a
// thread of its own, and it is never cancelled: a refresh while one runs starts another.
// Whatever order they finish in, a load that a later one has superseded is dropped when
// it arrives, so a slow early load never replaces the newer facts of a refresh.
// Main thread only.
class DiskInfoSheetState final : public QObject {
    Q_OBJECT

public:
    // Runs on a worker thread: it must own what it uses.
    using LoadReport = std::function<DiskInfoReport(const FilePath &)>;

    // `load` defaults to DiskInfoLoader::load on the running system. Nothing is loaded
    // before the first reload().
    explicit DiskInfoSheetState(FilePath url, LoadReport load = {}, QObject *parent = nullptr);
    ~DiskInfoSheetState() override;

    const FilePath &url() const { return m_url; }
    // Absent while the load started last has not returned.
    const std::optional<DiskInfoReport> &report() const { return m_report; }
    // Loads started and not returned yet, superseded ones included.
    int loadsRunning() const { return m_running; }

    // Drops the report and starts a load of the address.
    void reload();

Q_SIGNALS:
    // After report() changed: cleared by reload(), or set by the load started last.
    void reportChanged();

private:
    void takeReport(quint64 load, DiskInfoReport report);

    FilePath m_url;
    LoadReport m_load;
    std::shared_ptr<ReturnPath> m_returnPath;
    std::optional<DiskInfoReport> m_report;
    quint64 m_lastStarted = 0;
    int m_running = 0;
};

} // namespace qb
