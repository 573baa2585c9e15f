/*
 * Maps a page kind to a new widget owned by the given parent and connected to the tab's model. The
 * files and desk pages also receive the window's shared actions.
 */
#include "views/pages/page_factory.h"

#include "disk/disk_usage_model.h"
#include "monitor/system_monitor.h"
#include "views/files/file_browser_view.h"
#include "views/pages/analyser/disk_usage_view.h"
#include "views/pages/desk/home_view.h"
#include "views/pages/monitor/monitor_view.h"

namespace qb {

namespace {

QWidget *buildFileBrowser(const PageContext &context, QWidget *parent)
{
    auto *browser = new FileBrowserView(context.model, parent);
    // The hook is optional, and calling an empty std::function would throw.
    if (context.attachFileArea)
        context.attachFileArea(*browser);
    browser->setSharedActions(context.actions);
    return browser;
}

} // namespace

QWidget *buildPage(ExplorerModel::Page page, const PageContext &context, QWidget *parent)
{
    switch (page) {
    case ExplorerModel::Page::files:
        return buildFileBrowser(context, parent);
    case ExplorerModel::Page::desk: {
        auto *desk = new HomeView(context.model, parent);
        desk->setSharedActions(context.actions);
        return desk;
    }
    case ExplorerModel::Page::diskUsage:
        // A model without disk usage data of its own falls back on the shared one.
        return new DiskUsageView(
            context.model, context.model.diskUsage() ? *context.model.diskUsage() : DiskUsageModel::shared(), parent);
    case ExplorerModel::Page::monitor:
        return new MonitorView(context.model, SystemMonitor::shared(), parent);
    }
    // Reached only by a value that matches no case above.
    return nullptr;
}

} // namespace qb
