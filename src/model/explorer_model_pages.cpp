// ExplorerModel: the special pages that replace the file list, and sheet requests.
#include "model/explorer_model.h"

#include "disk/disk_usage_model.h"

#include <QTimer>

#include <utility>

namespace qb {

bool ExplorerModel::isShowingSpecialPage() const
{
    return page() != Page::files;
}

ExplorerModel::Page ExplorerModel::page() const
{
    if (m_diskUsage)
        return Page::diskUsage;
    if (m_showMonitor)
        return Page::monitor;
    if (m_showHome)
        return Page::desk;
    return Page::files;
}

void ExplorerModel::setPageFields(bool showHome, bool showMonitor, DiskUsageModel *diskUsage)
{
    const Page before = page();
    const bool homeChanged = std::exchange(m_showHome, showHome) != showHome;
    const bool monitorChanged = std::exchange(m_showMonitor, showMonitor) != showMonitor;
    const bool diskUsageChanged = std::exchange(m_diskUsage, diskUsage) != diskUsage;
    if (homeChanged)
        Q_EMIT showHomeChanged();
    if (monitorChanged)
        Q_EMIT showMonitorChanged();
    if (diskUsageChanged)
        Q_EMIT this->diskUsageChanged();
    if (page() != before)
        Q_EMIT pageChanged();
}

void ExplorerModel::showPage(Page page)
{
    DiskUsageModel *analyser = page == Page::diskUsage ? &DiskUsageModel::shared() : nullptr;
    setPageFields(page == Page::desk, page == Page::monitor, analyser);
}

void ExplorerModel::leaveFileList()
{
    setQuickLookURL(std::nullopt);
    setViewerURL(std::nullopt);
    // A search still waiting for typing to pause would otherwise start after the page
    // opened and close it again.
    m_searchDebounce->stop();
    if (m_isSearchActive)
        clearSearch();
}

void ExplorerModel::showDiskUsage(const std::optional<FilePath> &folder)
{
    leaveFileList();
    DiskUsageModel &model = DiskUsageModel::shared();
    // Without a folder the analyser shows what it analysed last.
    model.open(folder.value_or(model.root()), false);
    showPage(Page::diskUsage);
}

void ExplorerModel::showMonitorPage()
{
    leaveFileList();
    showPage(Page::monitor);
}

void ExplorerModel::showHomePage()
{
    leaveFileList();
    showPage(Page::desk);
}

void ExplorerModel::showProperties(const QSet<FilePath> &paths)
{
    PropertiesTarget target;
    target.urls = paths.isEmpty() ? QList<FilePath>{m_currentURL} : sortedPaths(paths);
    setPropertiesTarget(target);
}

} // namespace qb
