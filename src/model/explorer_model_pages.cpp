// ExplorerModel: the special pages that replace the file list, and sheet requests.
#include "model/explorer_model.h"

#include "disk/disk_usage_model.h"

#include <QTimer>

namespace qb {

bool ExplorerModel::isShowingSpecialPage() const
{
    return m_diskUsage || m_showMonitor || m_showHome;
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
    setShowMonitor(false);
    setShowHome(false);
    DiskUsageModel &model = DiskUsageModel::shared();
    // Without a folder the analyser shows what it analysed last.
    model.open(folder.value_or(model.root()), false);
    setDiskUsage(&model);
}

void ExplorerModel::showMonitorPage()
{
    leaveFileList();
    setDiskUsage(nullptr);
    setShowHome(false);
    setShowMonitor(true);
}

void ExplorerModel::showHomePage()
{
    leaveFileList();
    setDiskUsage(nullptr);
    setShowMonitor(false);
    setShowHome(true);
}

void ExplorerModel::showProperties(const QSet<FilePath> &paths)
{
    PropertiesTarget target;
    target.urls = paths.isEmpty() ? QList<FilePath>{m_currentURL} : sortedPaths(paths);
    setPropertiesTarget(target);
}

} // namespace qb
