#include "disk/disk_usage_model.h"

#include "platform/desktop/user_folders.h"

namespace qb {

DiskUsageModel &DiskUsageModel::shared()
{
    static DiskUsageModel *instance = new DiskUsageModel(homeFolder());
    return *instance;
}

DiskUsageModel::DiskUsageModel(const FilePath &root, QObject *parent) : QObject(parent), m_root(root.standardized())
{
}

void DiskUsageModel::open(const FilePath &folder, [[maybe_unused]] bool rescan)
{
    // Nothing is scanned yet: the analyser's scanner, which `rescan` restarts, is
    // still to come; until then opening only changes the root.
    const FilePath target = folder.standardized();
    if (target != m_root) {
        m_root = target;
        Q_EMIT rootChanged();
    }
}

} // namespace qb
