/*
 * Keeps the permission statuses current by polling and by explicit requests. A refresh sets the
 * disk status during the call and queues the automation statuses, so listeners hear of them in
 * that order. Requests are queued too, and their completion callbacks chain them one after
 * another. Queued steps use this object as their context, so Qt drops them if it is destroyed
 * first.
 */
#include "model/permissions_manager.h"

#include "model/model_logging.h"
#include "platform/desktop/applications.h"
#include "platform/system/relaunch.h"
#include "platform/trash/trash_location.h"

#include <QCoreApplication>

namespace qb {

PermissionsManager &PermissionsManager::shared()
{
    // Never deleted, so its timer is not torn down during static destruction, when the application
    // object may already be gone.
    static PermissionsManager *instance = new PermissionsManager; // lives as long as the process
    return *instance;
}

PermissionsManager::PermissionsManager(QObject *parent) : QObject(parent)
{
    m_timer.setInterval(defaultPollInterval);
    connect(&m_timer, &QTimer::timeout, this, &PermissionsManager::refresh);
}

void PermissionsManager::setOpenedDiskSettings(bool opened)
{
    m_openedDiskSettings = opened;
    Q_EMIT openedDiskSettingsChanged();
}

bool PermissionsManager::allGranted() const
{
    return m_fullDiskAccess == PermissionStatus::granted && m_finder == PermissionStatus::granted
        && m_terminal == PermissionStatus::granted;
}

bool PermissionsManager::hasFullDiskAccess()
{
    return canListHomeTrash();
}

PermissionStatus PermissionsManager::automationStatus(const QString &, bool)
{
    return PermissionStatus::granted;
}

void PermissionsManager::refresh()
{
    setFullDiskAccess(hasFullDiskAccess() ? PermissionStatus::granted : PermissionStatus::denied);
    QMetaObject::invokeMethod(
        this,
        [this] {
            applyAutomationStatus(automationStatus(fileManagerTarget, false), automationStatus(terminalTarget, false));
        },
        Qt::QueuedConnection);
}

void PermissionsManager::applyAutomationStatus(PermissionStatus finderResult, PermissionStatus terminalResult)
{
    // A denied status with an unknown result stays denied; unknown with unknown becomes notAsked.
    // A refresh passes granted for both, so the second return serves only callers that pass
    // unknown themselves.
    const auto merged = [](PermissionStatus current, PermissionStatus result) {
        if (result != PermissionStatus::unknown)
            return result;
        return current == PermissionStatus::unknown ? PermissionStatus::notAsked : current;
    };
    setFinder(merged(m_finder, finderResult));
    setTerminal(merged(m_terminal, terminalResult));
}

void PermissionsManager::startMonitoring()
{
    // The timer first fires a whole interval after its start, so without this call the statuses
    // would stay as they were until then.
    refresh();
    m_timer.start();
}

void PermissionsManager::stopMonitoring()
{
    m_timer.stop();
}

void PermissionsManager::requestAutomation(const QString &target, std::function<void()> done)
{
    // Set before the step is queued, so that listeners see the request as under way as soon as
    // this returns.
    setRequesting(true);
    QMetaObject::invokeMethod(
        this,
        [this, target, done = std::move(done)] {
            // The answer is stored as it is, without the merging that a re-check's results go
            // through.
            const PermissionStatus status = automationStatus(target, true);
            if (target == fileManagerTarget)
                setFinder(status);
            else
                setTerminal(status);
            if (status == PermissionStatus::denied)
                openAutomationSettings();
            // Cleared before the callback, which may start the next request and set it again. In
            // the other order, the flag would read false while that second request is still
            // waiting.
            setRequesting(false);
            if (done)
                done();
        },
        Qt::QueuedConnection);
}

void PermissionsManager::requestAllMissing()
{
    // The steps are built last to first, each holding a copy of the one after it, since they run
    // when this function has returned. They go file manager, terminal, disk access. With the file
    // manager granted and the terminal not, the first is skipped and the disk check runs once the
    // terminal's request is done. Each status is read when its step runs, so a refresh in between
    // counts.
    const auto diskAccess = [this] {
        if (m_fullDiskAccess != PermissionStatus::granted) {
            setOpenedDiskSettings(true);
            // The permissions window that asked has no place for an error: the folder
            // not showing is what the user sees, and the record says why.
            if (const std::optional<QString> failure = openFullDiskAccessSettings())
                qCWarning(modelLog, "the disk-access help could not be shown: %s", qUtf8Printable(*failure));
        }
    };
    const auto terminalThenDisk = [this, diskAccess] {
        if (m_terminal != PermissionStatus::granted)
            requestTerminal(diskAccess);
        else
            diskAccess();
    };
    // Always from the event loop, so that the caller has returned first.
    QMetaObject::invokeMethod(
        this,
        [this, terminalThenDisk] {
            if (m_finder != PermissionStatus::granted)
                requestFinder(terminalThenDisk);
            else
                terminalThenDisk();
        },
        Qt::QueuedConnection);
}

bool PermissionsManager::relaunch(QString *error)
{
    const QString program = m_relaunchProgram.isEmpty() ? relaunchProgram() : m_relaunchProgram;
    // The successor is arranged before quitting and given this process's id to wait for. If that
    // fails, nothing has been queued and the program goes on.
    if (!relaunchWhenExited(program, QCoreApplication::applicationPid(), error))
        return false;
    // Queued, so that the caller gets its result before the event loop ends.
    QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit, Qt::QueuedConnection);
    return true;
}

void PermissionsManager::setFullDiskAccess(PermissionStatus status)
{
    m_fullDiskAccess = status;
    Q_EMIT fullDiskAccessChanged();
}

void PermissionsManager::setFinder(PermissionStatus status)
{
    m_finder = status;
    Q_EMIT finderChanged();
}

void PermissionsManager::setTerminal(PermissionStatus status)
{
    m_terminal = status;
    Q_EMIT terminalChanged();
}

void PermissionsManager::setRequesting(bool requesting)
{
    m_requesting = requesting;
    Q_EMIT requestingChanged();
}

std::optional<QString> openFullDiskAccessSettings()
{
    // Done first, so that a missing trash is repaired before the folder above it is opened. Only
    // one folder is passed, so the first failure's message is enough.
    ensureHomeTrash();
    const FilePath folders[] = {homeTrashFolder().parent()};
    const std::vector<OpenFailure> failures = openWithDefaultApplications(folders);
    if (failures.empty())
        return std::nullopt;
    return failures.front().message;
}

} // namespace qb
