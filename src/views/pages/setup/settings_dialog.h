#pragma once

#include <QDialog>

#include <functional>

class QTabWidget;

namespace qb {

class GeneralSettingsPane;
class PermissionSettingsPane;
class UpdateControls;
class UpdateSettingsPane;

// The settings window: the "Geral", "Atualizações" and "Permissões" tabs, 540 × 460.
// What its panes hold in view (the language picked, "Limpo", the disk-access probe)
// lives as long as the dialog.
class SettingsDialog final : public QDialog {
    Q_OBJECT

public:
    // `openPermissions` shows the permissions window (or brings it forward).
    SettingsDialog(UpdateControls &updates, std::function<void()> openPermissions, QWidget *parent = nullptr);

    static constexpr int fixedWidth = 540;
    static constexpr int fixedHeight = 460;

    QTabWidget *tabs() const { return m_tabs; }
    GeneralSettingsPane *general() const { return m_general; }
    UpdateSettingsPane *updates() const { return m_updates; }
    PermissionSettingsPane *permissions() const { return m_permissions; }

private:
    QTabWidget *m_tabs;
    GeneralSettingsPane *m_general;
    UpdateSettingsPane *m_updates;
    PermissionSettingsPane *m_permissions;
};

} // namespace qb
