#pragma once

#include "model/permission_status.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <optional>

namespace qb {

// The one place that knows whether Quillbrook holds the permissions it depends on:
// access to the user's protected folders ("Full Disk Access", probed on the home
// trash) and the right to drive the file manager and the terminal ("automation").
// Linux has no consent for the latter, so automation always reports granted; the
// statuses, their order of updates and the polling stay as the permissions window
// expects them. Nothing is stored between runs. One instance per process, on the
// main thread; every assignment of a status notifies, also when it does not change.
class PermissionsManager final : public QObject {
    Q_OBJECT
    Q_PROPERTY(qb::PermissionStatus fullDiskAccess READ fullDiskAccess NOTIFY fullDiskAccessChanged)
    Q_PROPERTY(qb::PermissionStatus finder READ finder NOTIFY finderChanged)
    Q_PROPERTY(qb::PermissionStatus terminal READ terminal NOTIFY terminalChanged)
    Q_PROPERTY(bool requesting READ requesting NOTIFY requestingChanged)
    Q_PROPERTY(
        bool openedDiskSettings READ openedDiskSettings WRITE setOpenedDiskSettings NOTIFY openedDiskSettingsChanged)

public:
    // Automation targets; any target other than the file manager counts as the terminal.
    static inline const QString fileManagerTarget = QStringLiteral("file-manager");
    static inline const QString terminalTarget = QStringLiteral("terminal");
    static constexpr int defaultPollInterval = 1500; // milliseconds

    static PermissionsManager &shared();

    // Every status starts unknown; nothing is probed until the first refresh.
    explicit PermissionsManager(QObject *parent = nullptr);

    PermissionStatus fullDiskAccess() const { return m_fullDiskAccess; }
    PermissionStatus finder() const { return m_finder; }
    PermissionStatus terminal() const { return m_terminal; }
    bool requesting() const { return m_requesting; }
    bool openedDiskSettings() const { return m_openedDiskSettings; }
    // Set by whoever opens the disk-access help; nothing sets it back.
    void setOpenedDiskSettings(bool opened);

    // True when all three statuses are granted.
    bool allGranted() const;

    // The probe: true when the home trash can be listed (it is created first when
    // missing, so a fresh account passes). Uses no state; callable at any time.
    static bool hasFullDiskAccess();
    // The automation consent for `target`: always granted on Linux.
    static PermissionStatus automationStatus(const QString &target, bool askUserIfNeeded);

    // Probes disk access at once and applies the automation statuses from the event
    // loop, after this call returns.
    void refresh();
    // Stores a re-check's results: an unknown result keeps a known status and turns an
    // unknown one into notAsked.
    void applyAutomationStatus(PermissionStatus finderResult, PermissionStatus terminalResult);

    // Refreshes now and then every poll interval until stopMonitoring; calling it
    // again restarts the one timer.
    void startMonitoring();
    void stopMonitoring();
    bool isMonitoring() const { return m_timer.isActive(); }
    void setPollInterval(int milliseconds) { m_timer.setInterval(milliseconds); }

    // Asks for the automation consent of `target` and records the answer, from the
    // event loop; `requesting` is true meanwhile, and `done` runs at the end.
    void requestAutomation(const QString &target, std::function<void()> done = {});
    void requestFinder(std::function<void()> done = {}) { requestAutomation(fileManagerTarget, std::move(done)); }
    void requestTerminal(std::function<void()> done = {}) { requestAutomation(terminalTarget, std::move(done)); }
    // Requests what is missing, one after the other, and returns at once; when disk
    // access is missing (as the last refresh left it), sets openedDiskSettings and
    // opens the disk-access help.
    void requestAllMissing();

    // There is no automation setting to show on Linux: does nothing.
    void openAutomationSettings() { }

    // Starts this program again once this process has ended (relaunchWhenExited) and
    // asks this one to quit. When the relaunch cannot start, this instance keeps
    // running, returns false and puts the reason for the user in `error`.
    [[nodiscard]] bool relaunch(QString *error = nullptr);
    // The program relaunch starts; by default relaunchProgram().
    void setRelaunchProgram(const QString &program) { m_relaunchProgram = program; }

Q_SIGNALS:
    void fullDiskAccessChanged();
    void finderChanged();
    void terminalChanged();
    void requestingChanged();
    void openedDiskSettingsChanged();

private:
    void setFullDiskAccess(PermissionStatus status);
    void setFinder(PermissionStatus status);
    void setTerminal(PermissionStatus status);
    void setRequesting(bool requesting);

    PermissionStatus m_fullDiskAccess = PermissionStatus::unknown;
    PermissionStatus m_finder = PermissionStatus::unknown;
    PermissionStatus m_terminal = PermissionStatus::unknown;
    bool m_requesting = false;
    bool m_openedDiskSettings = false;
    QTimer m_timer;
    QString m_relaunchProgram;
};

// The nearest Linux has to the system's disk-access settings: repairs a missing home
// trash, then shows the folder that holds it (with the default application for
// folders), where its permissions can be put right. Nothing when it was shown, else
// the text for the user. Does not touch openedDiskSettings.
[[nodiscard]] std::optional<QString> openFullDiskAccessSettings();

} // namespace qb
