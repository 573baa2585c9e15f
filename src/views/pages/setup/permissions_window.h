#pragma once

#include <QDialog>

class QCheckBox;
class QLabel;
class QPushButton;

namespace qb {

class ActivitySpinner;
class PermissionRow;
class PermissionsManager;

// "Permissões do Quillbrook": the assistant over the shared PermissionsManager. Each
// permission's row shows its live status and, only while it is not held, the one
// action that moves it forward; the footer finishes, skips, or keeps the assistant from
// opening at start-up. While shown, the manager polls; when the window goes, by any
// way, polling stops and the onboarding counts as done.
class PermissionsWindow final : public QDialog {
    Q_OBJECT

public:
    static inline const QString neverShowKey = QStringLiteral("permissionsNeverShow");
    static inline const QString onboardingDoneKey = QStringLiteral("permissionsOnboardingDone");
    static constexpr int fixedWidth = 560;

    explicit PermissionsWindow(PermissionsManager &permissions, QWidget *parent = nullptr);

    // Records the onboarding as done and closes the window.
    void finish();

    PermissionRow *diskRow() const { return m_disk; }
    PermissionRow *fileManagerRow() const { return m_fileManager; }
    PermissionRow *terminalRow() const { return m_terminal; }
    QWidget *diskHelp() const { return m_diskHelp; }
    QPushButton *skipButton() const { return m_skip; }
    QCheckBox *neverShowToggle() const { return m_neverShow; }
    QPushButton *primaryButton() const { return m_primary; }
    ActivitySpinner *spinner() const { return m_spinner; }

    // The fixed width and the height its content needs there.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void showState();
    void fitToContent();
    void teardown();

    PermissionsManager &m_permissions;
    PermissionRow *m_disk;
    PermissionRow *m_fileManager;
    PermissionRow *m_terminal;
    QPushButton *m_diskAction;
    QPushButton *m_fileManagerAction;
    QPushButton *m_terminalAction;
    QWidget *m_diskHelp;
    QPushButton *m_skip;
    QCheckBox *m_neverShow;
    ActivitySpinner *m_spinner;
    QPushButton *m_primary;
};

} // namespace qb
