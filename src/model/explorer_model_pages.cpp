// ExplorerModel: the special pages that replace the file list, and sheet requests.
#include "model/explorer_model.h"

#include "disk/disk_usage_model.h"

#include <algorithm>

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

void ExplorerModel::showPage(bool ExplorerModel::*switchOff, void (ExplorerModel::*notifyOff)(),
    bool ExplorerModel::*switchOn, void (ExplorerModel::*notifyOn)())
{
    leaveFileList();
    setDiskUsage(nullptr);
    assign(this->*switchOff, false, notifyOff);
    assign(this->*switchOn, true, notifyOn);
}

void ExplorerModel::showMonitorPage()
{
    showPage(&ExplorerModel::m_showHome, &ExplorerModel::showHomeChanged, &ExplorerModel::m_showMonitor,
        &ExplorerModel::showMonitorChanged);
}

void ExplorerModel::showHomePage()
{
    showPage(&ExplorerModel::m_showMonitor, &ExplorerModel::showMonitorChanged, &ExplorerModel::m_showHome,
        &ExplorerModel::showHomeChanged);
}

void ExplorerModel::showProperties(const QSet<FilePath> &urls)
{
    PropertiesTarget target;
    if (urls.isEmpty()) {
        target.urls = {m_currentURL};
    } else {
        target.urls = QList<FilePath>(urls.cbegin(), urls.cend());
        std::sort(target.urls.begin(), target.urls.end());
    }
    setPropertiesTarget(target);
}

} // namespace qb
