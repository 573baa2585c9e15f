/*
 * Loads a disk's report in the background and announces through reportChanged() both the dropping
 * of the old report and the arrival of the new one. Each reload() takes a number, and only the
 * latest number's report is kept.
 */
#include "views/pages/disk_info/disk_info_sheet_state.h"

#include "disk/disk_info_loader.h"
#include "platform/fs/detached_work.h"

#include <QPointer>

namespace qb {

DiskInfoSheetState::DiskInfoSheetState(FilePath url, LoadReport load, QObject *parent)
    : QObject(parent), m_url(std::move(url)), m_load(std::move(load)), m_returnPath(std::make_shared<ReturnPath>(this))
{
    // An empty function selects the real loader.
    if (!m_load)
        m_load = [](const FilePath &address) { return DiskInfoLoader::load(address); };
}

DiskInfoSheetState::~DiskInfoSheetState()
{
    // A load still waiting on a tool finishes on its own thread; its report goes nowhere.
    m_returnPath->close();
}

void DiskInfoSheetState::reload()
{
    const quint64 load = ++m_lastStarted;
    ++m_running;
    m_report.reset();
    Q_EMIT reportChanged();
    runDetached(
        m_returnPath, [work = m_load, url = m_url] { return work(url); },
        [state = QPointer<DiskInfoSheetState>(this), load](DiskInfoReport report) {
            if (state)
                state->takeReport(load, std::move(report));
        });
}

void DiskInfoSheetState::takeReport(quint64 load, DiskInfoReport report)
{
    // Counted down before the check, because outdated loads were counted too. With loads 1 and 2
    // running, the end of load 1 lowers the count to 1 and its report is dropped.
    --m_running;
    if (load != m_lastStarted)
        return;
    m_report = std::move(report);
    Q_EMIT reportChanged();
}

} // namespace qb
